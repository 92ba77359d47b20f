// The expression evaluator as a library: values, where reading stops, and
// the failures, for the line assembler and the calculator.
#include <gtest/gtest.h>

#include <string>

#include "expression/expression.h"

namespace {

struct Case {
  const char* text;
  int result;        // 1 or -1
  unsigned value;    // when 1
  std::size_t stop;  // where reading stopped
};

// clang-format off
const Case Cases[] = {
    // Each operator on a priority level of its own: * / + - & ^ | < >.
    {"8-2+1", 1, 5, 5},
    {"8/4*2", 1, 1, 5},
    {"2*3+4*5", 1, 26, 7},
    {"16/4/2", 1, 2, 6},
    {"10-2-3", 1, 5, 6},
    {"2-3+4", 1, 0xFFFB, 5},
    {"1+2&3", 1, 3, 5},
    {"$F0|$0F&$3C", 1, 0xFC, 11},
    {"%1010^%0110", 1, 12, 11},
    {"1|1^1", 1, 1, 5},  // ^ before |
    {"6&3|8", 1, 10, 5},
    {"1<4", 1, 16, 3},
    {"$8000>15", 1, 1, 8},
    {"1<16", 1, 0, 4},
    {"$FFFF>16", 1, 0, 8},
    {"1<$108", 1, 0x100, 6},  // only the low 8 bits of the count
    {"1+1<2", 1, 8, 5},
    {"300*300", 1, (300 * 300) & 0xFFFF, 7},
    {"0-1", 1, 0xFFFF, 3},
    // Division: unsigned, truncated; by zero the largest value, no trap.
    {"7/2", 1, 3, 3},
    {"$FFFF/2", 1, 0x7FFF, 7},
    {"5/0", 1, 0xFFFF, 3},
    {"0/0", 1, 0xFFFF, 3},
    // Character operands, either quote, closing quote optional.
    {"'A", 1, 65, 2},
    {"'A'", 1, 65, 3},
    {"\"A", 1, 65, 2},
    {"\"A\"", 1, 65, 3},
    {"'''", 1, 39, 3},
    {"' '+1", 1, 33, 5},
    {"'A\"", 1, 65, 2},  // the other quote does not close: it is a stray character
    {"'\x7f", -1, 0, 0},
    {"'", -1, 0, 0},
    // The digit rule: a step below the value before gives $FFFF, which sticks.
    {"65535", 1, 0xFFFF, 5},
    {"65536", 1, 0xFFFF, 5},
    {"655360", 1, 0xFFFF, 6},
    {"99999", 1, 34463, 5},
    {"$10000", 1, 0xFFFF, 6},
    {"$12345", 1, 0x2345, 6},
    {"%11111111111111111", 1, 0xFFFF, 18},
    {"$abCD", 1, 0xABCD, 5},
    // Parentheses; no blank directly after "(".
    {"(5)", 1, 5, 3},
    {"((2+3))*2", 1, 10, 9},
    {"(1+2)*(3+4)", 1, 21, 11},
    {"2*(3+4)-1", 1, 13, 9},
    {"(5 )", 1, 5, 4},
    {"( 5)", -1, 0, 1},
    {"(5", -1, 0, 2},
    {"(5,", -1, 0, 2},
    {"5)", -1, 0, 1},
    {"()", -1, 0, 1},
    {"(5+)", -1, 0, 3},
    // Blanks and where reading stops.
    {"  5 + 3  ", 1, 8, 9},
    {"\t5\t*\t3", 1, 15, 6},
    {"5 6", 1, 5, 1},
    {"$10,X", 1, 0x10, 3},
    {"$10 ,X", 1, 0x10, 3},
    {"7\n9", 1, 7, 1},
    {"5+", 1, 5, 2},
    {"5+  ", 1, 5, 2},
    {"5*", 1, 0, 2},
    {"5+,X", 1, 5, 2},
    {"2*3+$", 1, 6, 4},
    // Failures.
    {"", -1, 0, 0},
    {"   ", -1, 0, 3},
    {"+5", -1, 0, 0},
    {"-1", -1, 0, 0},
    {"$G", -1, 0, 0},
    {"%2", -1, 0, 0},
    {"X", -1, 0, 0},
};
// clang-format on

TEST(Expression, ValuesAndStops) {
  for (const Case& c : Cases) {
    std::size_t pos = 0;
    uint16_t value = 0xA5A5;
    const int r = evaluate_expression(c.text, pos, value);
    EXPECT_EQ(r, c.result) << c.text;
    EXPECT_EQ(pos, c.stop) << c.text;
    EXPECT_EQ(value, c.result == 1 ? c.value : 0xA5A5u) << c.text;
  }
}

// The start position is honoured; a NUL ends the text like a line feed.
TEST(Expression, StartsWhereAskedAndStopsAtNul) {
  const std::string text = std::string("LDAA $10+1\0+5", 13);
  std::size_t pos = 5;
  uint16_t value = 0;
  ASSERT_EQ(evaluate_expression(text, pos, value), 1);
  EXPECT_EQ(value, 0x11);
  EXPECT_EQ(pos, 10u);
}

std::string chain(int operands) {
  std::string s = "1";
  for (int i = 1; i < operands; ++i) s += "+1";
  return s;
}

std::string nested(int depth) { return std::string(depth, '(') + "1" + std::string(depth, ')'); }

// The working storage holds 40 operands and 39 levels of parentheses; more is
// a syntax error, never a write past it (the sanitizers watch this).
TEST(Expression, WorkingStorageLimits) {
  struct Limit {
    std::string text;
    int result;
    unsigned value;
  };
  // clang-format off
  const Limit limits[] = {
      {chain(40), 1, 40},
      {chain(41), -1, 0},
      {chain(40) + "+", -1, 0},  // the missing last operand would be the 41st
      {chain(39) + "+", 1, 39},
      {nested(39), 1, 1},
      {nested(40), -1, 0},
      {"(" + chain(40) + ")", 1, 40},
      {std::string(200, '(') + "1", -1, 0},
  };
  // clang-format on
  for (const Limit& l : limits) {
    std::size_t pos = 0;
    uint16_t value = 0;
    EXPECT_EQ(evaluate_expression(l.text, pos, value), l.result) << l.text;
    if (l.result == 1) {
      EXPECT_EQ(value, l.value) << l.text;
    }
  }
}

// Each evaluation starts afresh: a failure inside parentheses leaves nothing
// behind for the next one.
TEST(Expression, NoStateCarriesOver) {
  std::size_t pos = 0;
  uint16_t value = 0;
  ASSERT_EQ(evaluate_expression("(((1+2*", pos, value), -1);
  pos = 0;
  ASSERT_EQ(evaluate_expression("3*4", pos, value), 1);
  EXPECT_EQ(value, 12);
}

}  // namespace
