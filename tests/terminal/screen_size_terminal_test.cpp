// The real korval at the terminal's size: 80x24, 80x25 and 120x40, a
// resize while a program prints, scrollback, the session log, and ABORT
// during a long DISPLAY.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "terminal/tmux_session.h"

namespace {

class ScreenSizeTerminal : public TmuxSession {
 protected:
  // The first row (1-based) that shows `text`; 0 when none does.
  int row_of(const std::string& text) const {
    const std::vector<std::string> l = rows();
    for (size_t i = 0; i < l.size(); ++i)
      if (l[i].find(text) != std::string::npos) return static_cast<int>(i) + 1;
    return 0;
  }
  // The first row that reads `text` and nothing else (up to the frames on
  // its right).
  int row_reading(const std::string& text) const {
    const std::vector<std::string> l = rows();
    for (size_t i = 0; i < l.size(); ++i)
      if (command_part(l[i]) == text) return static_cast<int>(i) + 1;
    return 0;
  }
  bool wait_for_row(const std::string& text, int row, int ms = 5000, bool whole = false) const {
    return wait_until([&] { return (whole ? row_reading(text) : row_of(text)) == row; }, ms);
  }
};

// 0100 LDX #$0110 / DISPLAY / BRA 0100, the text "tick" and CR LF at 0110.
constexpr char TickProgram[] =
    "S1090100CE01104120FABB\n"
    "S10A01107469636B0D0A0022\n"
    "S9030000FC\n";

// Where the help hint, a D line and the observer frame stand at each size;
// the calculator's pop-up opens over them and gives them back.
TEST_F(ScreenSizeTerminal, EachSizeHasItsLayout) {
  struct Case {
    int cols, rows, shift;
  };
  for (const Case c : {Case{80, 24, 0}, Case{80, 25, 0}, Case{120, 40, 5}}) {
    SCOPED_TRACE(std::to_string(c.cols) + "x" + std::to_string(c.rows));
    start(shell_quote(KORVAL_BINARY), c.cols, c.rows);
    ASSERT_TRUE(wait_for("command >")) << screen();
    EXPECT_EQ(row_of("? for help"), 14 + c.shift) << screen();
    EXPECT_EQ(row_of("║PIA│  A"), 10 + c.shift) << screen();
    type_line("D 0");
    EXPECT_TRUE(wait_for_row("0000  00 00", 16 + c.shift)) << screen();
    type_line("O 100");
    EXPECT_TRUE(wait_for_row("Observer : 0100", c.rows - 3)) << screen();
    EXPECT_EQ(row_of("0100: 00 00"), c.rows - 2) << screen();
    EXPECT_EQ(rows()[static_cast<size_t>(c.rows - 4)].rfind("╔═ Observer", 0), 0u) << screen();
    type_line("C");
    ASSERT_TRUE(wait_for("Enter expression:")) << screen();
    type_line("2*3");
    EXPECT_TRUE(wait_for("ANS:                 6 (dec)")) << screen();
    keys("Enter");
    EXPECT_TRUE(wait_for_row("command >", 4, 5000, true)) << screen();
    EXPECT_EQ(row_of("? for help"), 14 + c.shift) << screen();
    EXPECT_EQ(row_of("0100: 00 00"), c.rows - 2) << screen();
    EXPECT_EQ(row_of("0000  00 00"), 16 + c.shift) << screen();
    type_line("Q");
    ASSERT_TRUE(wait_for("EXIT=0")) << screen();
    stop();
  }
}

// A program printing without end while the terminal goes from 80x25 to
// 120x40 and to 80x24: the screen is laid out again each time and the text
// goes on in the new output window; ABORT then gives the prompt, which
// works at the new place.
TEST_F(ScreenSizeTerminal, ResizeDuringARun) {
  write_file("tick.m68", TickProgram);
  start(shell_quote(KORVAL_BINARY) + " tick.m68");
  ASSERT_TRUE(wait_for("Offset:")) << screen();
  keys("Enter");
  ASSERT_TRUE(wait_for("command >")) << screen();
  type_line("G 100");
  ASSERT_TRUE(wait_for("tick")) << screen();
  run(tmux() + " resize-window -x 120 -y 40");
  EXPECT_TRUE(wait_for_row("? for help", 19)) << screen();
  EXPECT_TRUE(wait_for_row("tick", 20, 5000, true))
      << "the output window from row 20: " << screen();
  EXPECT_EQ(rows()[38].rfind("tick", 0), 0u) << screen();
  run(tmux() + " resize-window -x 80 -y 24");
  EXPECT_TRUE(wait_for_row("? for help", 14)) << screen();
  EXPECT_TRUE(wait_for_row("tick", 15, 5000, true)) << screen();
  keys("C-a");
  ASSERT_TRUE(wait_for("Address: 010")) << screen();
  type_line("Y");
  EXPECT_TRUE(wait_for("IY = 0000")) << screen();
  EXPECT_LT(row_of("IY = 0000"), 9) << "in the command window: " << screen();
  EXPECT_LT(row_of("command >G 100"), row_of("command >Y")) << screen();
}

// Shift+PgUp shows earlier lines of a long output, Shift+PgDn later ones,
// another key the window's own lines; --log has every line in order.
TEST_F(ScreenSizeTerminal, ScrollbackAndLog) {
  // 0100 LDX #$0110 / DISPLAY / stop, and at 0110 1500 lines "n NNNN".
  std::string image("\xCE\x01\x10\x41\x00", 5);
  image.resize(0x10, '\0');
  char line[32];
  for (int n = 1; n <= 1500; ++n) {
    std::snprintf(line, sizeof line, "n %04d\r\n", n);
    image += line;
  }
  image += '\0';
  write_file("long.bin", image);

  start(shell_quote(KORVAL_BINARY) + " --log session.log");
  ASSERT_TRUE(wait_for("command >")) << screen();
  type_line("L long.bin 100");
  type_line("G 100");
  ASSERT_TRUE(wait_for("Simulator STOP")) << screen();
  ASSERT_EQ(row_of("n 1496"), 15) << screen();
  for (int i = 0; i < 10; ++i) keys("S-PPage");  // ten windows of 11 lines back
  EXPECT_TRUE(wait_for_row("n 1386", 15)) << screen();
  keys("S-NPage");
  EXPECT_TRUE(wait_for_row("n 1397", 15)) << screen();
  keys("Left");
  EXPECT_TRUE(wait_for_row("n 1496", 15)) << screen();
  type_line("Q");
  ASSERT_TRUE(wait_for("EXIT=0")) << screen();

  std::ifstream in(dir_ + "/session.log");
  std::stringstream log;
  log << in.rdbuf();
  const std::string s = log.str();
  EXPECT_NE(s.find("command >G 100\nn 0001\nn 0002\n"), std::string::npos) << s.substr(0, 300);
  EXPECT_LT(s.find("n 1499\nn 1500\n"), s.find(" Address: 0104  Instruction: 00"));
  EXPECT_NE(s.find("command >Q\n"), std::string::npos);
}

// Memory full of line feeds and a DISPLAY in a loop: Ctrl+A brings the
// prompt back while the text prints (the run ends after the DISPLAY), and
// Ctrl+C ends korval.
TEST_F(ScreenSizeTerminal, KeysActWhileALongTextPrints) {
  for (const char* key : {"C-a", "C-c"}) {
    SCOPED_TRACE(key);
    start(shell_quote(KORVAL_BINARY));
    ASSERT_TRUE(wait_for("command >")) << screen();
    type_line("F 0 FFFF 0A");
    type_line("S 100");
    for (const char* byte : {"CE", "01", "10", "41", "20", "FD", "."}) type_line(byte);
    type_line("G 100");
    ASSERT_TRUE(wait_for("IX:  0110")) << "the run has begun\n" << screen();
    keys(key);  // before the fix the keys were read after about 45 s
    if (std::string(key) == "C-a") {
      ASSERT_TRUE(wait_for("Address: 0103  Instruction: 41", 3000)) << screen();
      type_line("Y");
      EXPECT_TRUE(wait_for("IY = 0000", 3000)) << screen();
    } else {
      ASSERT_TRUE(wait_for("EXIT=0", 3000)) << screen();
    }
    stop();
  }
}

}  // namespace
