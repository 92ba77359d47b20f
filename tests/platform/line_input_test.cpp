// Buffered line input: echo in the window, Backspace, Esc, the length limit.
#include <gtest/gtest.h>

#include <string>

#include "platform/headless.h"
#include "platform/line_input.h"
#include "platform/video.h"

namespace {

class LineInput : public ::testing::Test {
 protected:
  void SetUp() override {
    plat::headless_reset();
    plat::set_window(1, 1, 53, 8);
    plat::set_text_attr(0x03);
    // Comes after the attribute is set, because clearing paints the cells with the current one; it
    // also puts the cursor at 1,1.
    plat::clear_window();
  }
  // On a blank row find_last_not_of gives npos, and npos + 1 wraps to 0, so the result is an empty
  // string.
  static std::string row(int r, int left, int right) {
    std::string s = plat::region_text(left, r, right, r);
    return s.substr(0, s.find_last_not_of(' ') + 1);
  }
};

TEST_F(LineInput, EchoesAtTheCursorAndReturnsTheLine) {
  plat::put_string("  filename: ");
  plat::script_bytes("prog.M68\r");
  std::string line = "previous";
  EXPECT_EQ(plat::read_line(line, 77), 8);
  EXPECT_EQ(line, "prog.M68");
  EXPECT_EQ(row(1, 1, 53), "  filename: prog.M68");
  // The prompt fills 12 columns, so the first echoed character is in column 13.
  EXPECT_EQ(plat::attr_at(13, 1), 0x03);
}

TEST_F(LineInput, EditingKeys) {
  struct Case {
    const char* name;
    std::string first, second;  // second: bytes after a lone Esc, if any
    std::string line, screen;
  };
  // clang-format off
  const Case cases[] = {
      {"backspace", "abc\x7f" "d\r", "", "abd", "abd"},
      {"backspace on empty line", "\x7f\x7f" "x\r", "", "x", "x"},
      {"esc takes back the line", "abc\x1b", "xy\r", "xy", "xy"},
      {"cursor and function keys are ignored", "a\x1b[D\x1b[3~\x1bOPb\r", "", "ab", "ab"},
      {"empty line", "\r", "", "", ""},
  };
  // clang-format on
  for (const auto& c : cases) {
    // The fixture's own call runs once per test, so each further case needs a fresh window and
    // script.
    SetUp();
    plat::script_bytes(c.first);
    // A separate chunk keeps the Esc alone; ESC directly followed by x would be read as Alt+x.
    if (!c.second.empty()) plat::script_bytes(c.second);
    std::string line;
    EXPECT_EQ(plat::read_line(line, 77), static_cast<int>(c.line.size())) << c.name;
    EXPECT_EQ(line, c.line) << c.name;
    EXPECT_EQ(row(1, 1, 53), c.screen) << c.name;
  }
}

// The first Esc takes back "ab"; the second finds an empty line and cancels, leaving the caller's
// string as it was.
TEST_F(LineInput, EscWithNothingTypedCancels) {
  plat::script_bytes("ab\x1b");
  plat::script_bytes("\x1b");
  std::string line = "kept";
  EXPECT_EQ(plat::read_line(line, 77), plat::LineCancelled);
  EXPECT_EQ(line, "kept");
  EXPECT_EQ(row(1, 1, 53), "");
}

// With a limit of 5, f and g are refused with one bell apiece. Backspace then removes e, which
// makes room for Z.
TEST_F(LineInput, RefusesCharactersBeyondTheLimit) {
  plat::script_bytes("abcdefg\x7fZ\r");
  std::string line;
  EXPECT_EQ(plat::read_line(line, 5), 5);
  EXPECT_EQ(line, "abcdZ");
  EXPECT_EQ(plat::bell_count(), 2u);
  EXPECT_EQ(row(1, 1, 53), "abcdZ");
}

TEST_F(LineInput, BackspaceGoesBackOverAWrappedRow) {
  plat::set_window(1, 1, 10, 4);
  plat::put_string("prompt : ");             // 9 columns
  plat::script_bytes("abc\x7f\x7f\x7fZ\r");  // 'a' ends row 1, "bc" wrap to row 2
  std::string line;
  EXPECT_EQ(plat::read_line(line, 77), 1);
  EXPECT_EQ(line, "Z");
  // The third Backspace has to climb from row 2 to column 10 of row 1, where Z then replaces the
  // 'a'.
  EXPECT_EQ(row(1, 1, 10), "prompt : Z");
  EXPECT_EQ(row(2, 1, 10), "");
}

// Without an Enter the typed "abc" is dropped: the result is -1 and the caller's string is
// untouched.
TEST_F(LineInput, EndOfScriptEndsTheInput) {
  plat::script_bytes("abc");
  std::string line = "kept";
  EXPECT_EQ(plat::read_line(line, 77), -1);
  EXPECT_EQ(line, "kept");
  EXPECT_TRUE(plat::script_exhausted());
}

}  // namespace
