// The calculator through the headless console: the three answer lines, the
// caret under the place where reading stopped, closing on an empty line, and
// the hooks taken down while it is open.
#include <algorithm>
#include <string>
#include <vector>

#include "debugger/korval_run.h"
#include "platform/headless.h"

namespace {

class Calculator : public KorvalTest {
 protected:
  // The pop-up's text rows (columns 6-73) of the n-th snapshot.
  static std::vector<std::string> window(std::size_t n) {
    std::vector<std::string> rows;
    for (int row = 6; row <= 21; ++row) {
      std::string r = plat::screen_snapshots()[n].row(row).substr(5, 68);
      r.erase(r.find_last_not_of(' ') + 1);
      rows.push_back(r);
    }
    return rows;
  }
  static void snapshot() { plat::script_snapshot(); }
  // The three rows after the last echo of `line` in the window.
  static std::vector<std::string> after_echo(std::size_t n, const std::string& line) {
    const auto rows = window(n);
    for (std::size_t i = rows.size(); i-- > 0;)
      if (rows[i] == "  " + line)
        return std::vector<std::string>(rows.begin() + i + 1,
                                        rows.begin() + std::min(i + 4, rows.size()));
    return {};
  }
};

std::string hex_line(const char* digits) {
  return std::string("ANS:             $") + digits + " (hex)";
}

// Every example: priorities, shifts, character operands, parentheses, the
// digit rule, an operator without an operand, and the syntax errors with
// the caret under the character where reading stopped.
TEST_F(Calculator, ExpressionsAndTheirAnswers) {
  const struct {
    const char* line;
    const char* hex;  // nullptr: a syntax error
    int caret;        // column of the caret within the window
    // clang-format off
  } cases[] = {
      {"8-2+1", "0005", 0},     {"8/4*2", "0001", 0},        {"2*3+4*5", "001A", 0},
      {"16/4/2", "0002", 0},    {"10-2-3", "0005", 0},       {"2-3+4", "FFFB", 0},
      {"1+2&3", "0003", 0},     {"1<4", "0010", 0},          {"$8000>15", "0001", 0},
      {"1<16", "0000", 0},      {"$F0|$0F&$3C", "00FC", 0},  {"%1010^%0110", "000C", 0},
      {"'A", "0041", 0},        {"'A'", "0041", 0},          {"\"A", "0041", 0},
      {"\"A\"", "0041", 0},     {"'''", "0027", 0},          {"(5)", "0005", 0},
      {"((2+3))*2", "000A", 0}, {"(1+2)*(3+4)", "0015", 0},  {"(5 )", "0005", 0},
      {"5+", "0005", 0},        {"65536", "FFFF", 0},        {"99999", "869F", 0},
      {"$12345", "2345", 0},    {"5/0", "FFFF", 0},          {"( 5)", nullptr, 4},
      {"5 6", nullptr, 4},      {"5+ ", nullptr, 5},         {"(1+2", nullptr, 7},
      {"1)", nullptr, 4},       {"   ", nullptr, 6},         {"$", nullptr, 3},
  };
  // clang-format on
  for (const auto& c : cases) {
    fresh();
    type(std::string("C\r") + c.line + "\r");
    snapshot();
    run();
    ASSERT_EQ(plat::screen_snapshots().size(), 1u) << c.line;
    const auto rows = window(0);
    EXPECT_EQ(rows[1], ("  " + std::string(c.line)).substr(0, rows[1].size())) << c.line;
    if (c.hex) {
      EXPECT_EQ(rows[3], hex_line(c.hex)) << c.line;
    } else {
      EXPECT_EQ(rows[2], std::string(static_cast<std::size_t>(c.caret - 1), ' ') + "^") << c.line;
      EXPECT_EQ(rows[3], " Expression syntax error") << c.line;
      EXPECT_EQ(rows[5], " Enter expression:") << c.line << ": the calculator goes on";
    }
  }
}

// The decimal line is signed, right-aligned in five places; the binary line
// has sixteen digits; the answers are black on light grey.
TEST_F(Calculator, DecimalHexadecimalAndBinaryLines) {
  type("C\r0-1\r");
  snapshot();
  type("99999\r");
  snapshot();
  type("\r");
  run();
  ASSERT_EQ(plat::screen_snapshots().size(), 2u);
  EXPECT_EQ(after_echo(0, "0-1"),
            (std::vector<std::string>{"ANS:                -1 (dec)", hex_line("FFFF"),
                                      "ANS: %1111111111111111 (bin)"}));
  EXPECT_EQ(after_echo(1, "99999"),
            (std::vector<std::string>{"ANS:             -31073 (dec)", hex_line("869F"),
                                      "ANS: %1000011010011111 (bin)"}));
  const auto& s = plat::screen_snapshots()[0];
  EXPECT_EQ(s.attrs[8 - 1][6 - 1], 0x70) << "answer";
  EXPECT_EQ(s.attrs[8 - 1][6 + 28 - 1], 0x70) << "the answer's closing blank";
  EXPECT_EQ(window(0)[0], " Enter expression:");
}

// Only an empty line closes it: the covered screen comes back, the command
// window is current again. While it is open the keyboard hook is down
// (Ctrl+R does nothing); afterwards it is back (Ctrl+R resets).
TEST_F(Calculator, EmptyLineClosesAndTheHooksAreDownMeanwhile) {
  type("R PC 1234\r");
  snapshot();
  type("C\r\x12");
  type("1\r");
  type("\r");
  snapshot();
  type("\x12");
  plat::script_pause(200);
  type("Y\r");
  run();
  ASSERT_EQ(plat::screen_snapshots().size(), 2u);
  const auto& before = plat::screen_snapshots()[0];
  const auto& after = plat::screen_snapshots()[1];
  EXPECT_EQ(before.row(6).substr(74, 4), "1234");
  EXPECT_EQ(after.row(6).substr(74, 4), "1234") << "no RESET while the calculator was open";
  for (int row = 9; row <= 25; ++row) EXPECT_EQ(after.row(row), before.row(row)) << "row " << row;
  EXPECT_EQ(text_at(75, 6, 4), "0000") << "RESET once the calculator has closed";
  EXPECT_EQ(rows_containing("IY = 0000"), 1) << "the command loop goes on";
}

}  // namespace
