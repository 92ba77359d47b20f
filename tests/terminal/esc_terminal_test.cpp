// Esc on the real terminal: it gives up the line being edited, at the
// command prompt and at every prompt for an argument, and never submits
// anything; Esc on an answer with nothing typed cancels the command, which
// then changes nothing.
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <string>
#include <vector>

#include "terminal/tmux_session.h"

namespace {

class TerminalEsc : public TmuxSession {
 protected:
  void start_korval(const std::string& args = "") {
    start(shell_quote(KORVAL_BINARY) + " " + args);
  }
  // The command-window part (columns 1-53) of screen row `y` (0-based),
  // trailing blanks removed.
  std::string command_row(int y) const {
    const std::vector<std::string> r = rows();
    return y >= 0 && static_cast<size_t>(y) < r.size() ? command_part(r[static_cast<size_t>(y)])
                                                       : "";
  }
  // How many rows of the screen begin with `prefix`.
  int rows_reading_prefix(const std::string& prefix) const {
    int count = 0;
    for (const std::string& row : rows()) count += row.rfind(prefix, 0) == 0;
    return count;
  }
  int cursor_y() const { return std::stoi("0" + pane_flag("cursor_y")); }
  std::string cursor_row() const { return command_row(cursor_y()); }
  // Polls until the row of the cursor reads `text` (trailing blanks aside).
  bool wait_for_cursor_row(const std::string& text, int ms = 5000) const {
    return wait_until([&] { return cursor_row() == text; }, ms);
  }
  // Types `text` at a prompt and takes it back with Esc: the prompt's row
  // then reads `prompt` again.
  bool type_and_take_back(const std::string& text, const std::string& prompt) const {
    keys("-l " + shell_quote(text));
    keys("Escape");
    return wait_for_cursor_row(prompt);
  }
  bool file_exists(const std::string& name) const {
    return ::access((dir_ + "/" + name).c_str(), F_OK) == 0;
  }
};

TEST_F(TerminalEsc, AtTheCommandPromptTheLineIsGivenUpAndNotRun) {
  start_korval();
  ASSERT_TRUE(wait_for_cursor_row("command >")) << screen();
  type_line("F 300 30F 11");
  ASSERT_TRUE(wait_for_cursor_row("command >")) << screen();
  // Typed, then Esc: the field is blank and the editor waits on the same row.
  keys("-l " + shell_quote("F 300 30F 77"));
  ASSERT_TRUE(wait_for_cursor_row("command >F 300 30F 77")) << screen();
  keys("Escape");
  ASSERT_TRUE(wait_for_cursor_row("command >")) << screen();
  // Recalled with Up, then Esc: the recalled line is given up too.
  keys("Up");
  ASSERT_TRUE(wait_for_cursor_row("command >F 300 30F 11")) << screen();
  keys("Escape");
  ASSERT_TRUE(wait_for_cursor_row("command >")) << screen();
  type_line("D 300");
  ASSERT_TRUE(wait_for("0300  11 11 11 11 11 11 11 11 11 11 11 11 11 11 11 11")) << screen();
  EXPECT_EQ(rows_reading_prefix("command >F 300 30F 77"), 0) << screen();
  EXPECT_EQ(rows_reading_prefix("command >F 300 30F 11"), 1) << screen();
}

TEST_F(TerminalEsc, TypedDuringARunItDoesNotRepeatTheRun) {
  start_korval();
  ASSERT_TRUE(wait_for_cursor_row("command >")) << screen();
  type_line("S 100 20");
  type_line("S 101 FE");  // BRA to itself: runs until ABORT
  type_line("G 100");
  ASSERT_TRUE(wait_for("PC:  0100")) << "the run has begun\n" << screen();
  keys("Escape");
  keys("C-a");
  ASSERT_TRUE(wait_for("Address: 0100  Instruction: 20 FE")) << screen();
  // The Esc waited in the key queue; at the prompt it submits nothing, so
  // G is not run again and the next command is answered.
  type_line("Y");
  ASSERT_TRUE(wait_for("IY = 0000", 3000)) << screen();
  EXPECT_EQ(rows_reading_prefix(" Address: 0100"), 1) << screen();
}

// Each prompt for an argument: text typed and Esc leaves the prompt empty
// and waiting; a second Esc cancels the command, which writes, loads,
// lists and changes nothing.
TEST_F(TerminalEsc, AtEveryPromptForAnArgumentEscCancels) {
  std::ofstream(dir_ + "/p.bin", std::ios::binary) << "\x99\x99";
  start_korval("p.bin");
  ASSERT_TRUE(wait_for_cursor_row(" Offset:")) << screen();
  ASSERT_TRUE(type_and_take_back("100", " Offset:")) << screen();
  keys("Escape");
  ASSERT_TRUE(wait_for_cursor_row("command >")) << screen();
  type_line("F 300 30F 11");
  ASSERT_TRUE(wait_for_cursor_row("command >")) << screen();

  struct Case {
    const char* command;
    const char* prompt;  // as the row reads with nothing typed
    const char* typed;
  };
  // clang-format off
  const Case cases[] = {
      {"F", "  start address: 0", "300"},
      {"F 300", "    end address: 0", "30F"},
      {"F 300 30F", "  fill value(s): 0", "77"},
      {"S", "  address:", "300"},
      {"S 300", "   0300 (11):", "77"},
      {"W", "  start address:", "300"},
      {"W 300", "  end   address:", "30F"},
      {"W 300 30F", "  filename:", "out.bin"},
      {"L", "  filename:", "p.bin"},
      {"R", "  register/flag:", "A"},
      {"R A", "  new value:", "77"},
      {"A", "  address:", "300"},
      {"A 300", "  0300:", "NOP"},
      {"U 300", "Output to a file? (Y/N):", ""},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.command);
    type_line(c.command);
    ASSERT_TRUE(wait_for_cursor_row(c.prompt)) << screen();
    std::string empty = c.prompt;
    if (*c.typed) {
      // The default shown under the cursor is typed over and goes with the text.
      if (empty.back() == '0') empty = empty.substr(0, empty.find_last_not_of(" 0") + 1);
      ASSERT_TRUE(type_and_take_back(c.typed, empty)) << screen();
    }
    keys("Escape");
    ASSERT_TRUE(wait_for_cursor_row("command >")) << screen();
    // Nothing was printed between the prompt and the next command prompt
    // (S ends its lines with an empty one, as it does after ".").
    int above = cursor_y() - 1;
    while (above > 0 && command_row(above).empty()) --above;
    EXPECT_EQ(command_row(above), empty) << screen();
  }
  // The same for U's file name, after Y.
  type_line("U 300");
  ASSERT_TRUE(wait_for_cursor_row("Output to a file? (Y/N):")) << screen();
  keys("Y");
  ASSERT_TRUE(wait_for_cursor_row("File:")) << screen();
  ASSERT_TRUE(type_and_take_back("list.txt", "File:")) << screen();
  keys("Escape");
  ASSERT_TRUE(wait_for_cursor_row("command >")) << screen();
  EXPECT_EQ(rows_reading_prefix("0300  11"), 0) << "no listing\n" << screen();

  // Esc then Enter answers with nothing, as Enter alone does.
  type_line("W 300 30F");
  ASSERT_TRUE(wait_for_cursor_row("  filename:")) << screen();
  ASSERT_TRUE(type_and_take_back("out.bin", "  filename:")) << screen();
  keys("Enter");
  ASSERT_TRUE(wait_for("No file written")) << screen();

  type_line("D 0");
  ASSERT_TRUE(wait_for("0000  00 00 00")) << "nothing loaded\n" << screen();
  type_line("D 300");
  ASSERT_TRUE(wait_for("0300  11 11 11 11 11 11 11 11 11 11 11 11 11 11 11 11")) << screen();
  EXPECT_NE(screen().find("A: (■) 00"), std::string::npos) << screen();
  EXPECT_FALSE(file_exists("out.bin"));
  EXPECT_FALSE(file_exists("list.txt"));
  EXPECT_EQ(screen().find("Loading"), std::string::npos) << screen();
}

}  // namespace
