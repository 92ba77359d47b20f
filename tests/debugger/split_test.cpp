// Splitting a line into the command letter and its fields, and case folding.
#include <gtest/gtest.h>

#include "debugger/command.h"

namespace {

// Checks how a typed line is cut up and which of its letters are turned into capitals.
// split_command() takes the first character as the letter, whatever it is, then two runs of word
// characters as arg1 and arg2, skipping what lies between, and keeps the remainder as rest. The
// results land in the global CommandLine, which the tests read back. No console is started here.
struct SplitCase {
  const char* line;
  char letter;
  const char* arg1;
  const char* arg2;
  const char* rest;
};

// clang-format off
const SplitCase SplitCases[] = {
    {"D1000", 'D', "1000", "", ""},
    {"D 1000", 'D', "1000", "", ""},
    {"D $1000", 'D', "1000", "", ""},
    {"DIR", 'D', "IR", "", ""},
    {"DEL B:X.M68", 'D', "EL", "B:X.M68", ""},
    {"HELP", 'H', "ELP", "", ""},
    {"RESET", 'R', "ESET", "", ""},
    {"ML", 'M', "L", "", ""},
    {"TS 5", 'T', "S", "5", ""},
    {"B C 1000", 'B', "C", "1000", ""},
    {"B 1000,5", 'B', "1000", "5", ""},
    {"G-100+200", 'G', "100", "200", ""},
    {"F 100 200 1, 2 'AB'", 'F', "100", "200", "1, 2 'AB'"},
    {"F 100 200 ,,1 2", 'F', "100", "200", "1 2"},
    {"L 'my.m68'", 'L', "'my.m68'", "", ""},
    {"L C:\\DIR\\P.M68 100", 'L', "C:\\DIR\\P.M68", "100", ""},
    {" X", ' ', "X", "", ""},
    {"$", '$', "", "", ""},
    {"R A_1", 'R', "A", "1", ""},
};
// clang-format on

}  // namespace

TEST(SplitCommand, Fields) {
  for (const SplitCase& c : SplitCases) {
    // Emptied first, so that a field left over from the previous line cannot pass for a result.
    CommandLine = CommandLineFields{};
    split_command(c.line);
    EXPECT_EQ(CommandLine.letter, c.letter) << c.line;
    EXPECT_EQ(CommandLine.arg1, c.arg1) << c.line;
    EXPECT_EQ(CommandLine.arg2, c.arg2) << c.line;
    EXPECT_EQ(CommandLine.rest, c.rest) << c.line;
  }
}

// The first call fills every field, so the second shows which of them an empty line clears.
TEST(SplitCommand, EmptyLineKeepsTheLetterAndEmptiesTheFields) {
  split_command("D 1000 2000 X");
  split_command("");
  EXPECT_EQ(CommandLine.letter, 'D');
  EXPECT_EQ(CommandLine.arg1, "");
  EXPECT_EQ(CommandLine.arg2, "");
  EXPECT_EQ(CommandLine.rest, "");
}

// The 11 characters beyond the 79 are dropped, not passed on: arg2 would otherwise be just those
// 11.
TEST(SplitCommand, FieldsHoldAtMost79Characters) {
  const std::string word(90, 'A');
  split_command("L" + word + " " + word + " " + word);
  EXPECT_EQ(CommandLine.arg1, std::string(79, 'A'));
  EXPECT_EQ(CommandLine.arg2, std::string(79, 'A'));
  EXPECT_EQ(CommandLine.rest, std::string(79, 'A'));
}

// The characters @ [ ` { and / are the direct neighbours of the letter and digit ranges and catch
// a limit that is off by one.
TEST(SplitCommand, WordCharacters) {
  const struct {
    char c;
    bool word;
  } cases[] = {{'a', true},  {'Z', true},  {'0', true},     {'9', true},  {'.', true},
               {'\\', true}, {':', true},  {'\'', true},    {'"', true},  {' ', false},
               {'$', false}, {'-', false}, {',', false},    {'+', false}, {'/', false},
               {'_', false}, {'#', false}, {'\t', false},   {'@', false}, {'[', false},
               {'`', false}, {'{', false}, {'\x82', false}, {0, false}};
  for (const auto& c : cases) EXPECT_EQ(is_word_char(c.c), c.word) << "character " << int(c.c);
}

// Only the kind of quote that opened a string closes it, so the ' inside "a'b" changes nothing. An
// unclosed quote protects the text to the end of the line, and 82 outside quotes stays as it is.
TEST(FoldCase, OutsideQuotesOnly) {
  const struct {
    const char* in;
    const char* out;
    // clang-format off
  } cases[] = {
      {"d 1000", "D 1000"},
      {"l 'my.m68' x", "L 'my.m68' X"},
      {"s \"a'b\" c", "S \"a'b\" C"},
      {"s 'a\"b' c", "S 'a\"b' C"},
      {"f 'abc", "F 'abc"},
      {"'a'b'c'", "'a'B'c'"},
      {"x\x82y", "X\x82Y"},
  };
  // clang-format on
  for (const auto& c : cases) {
    std::string text = c.in;
    fold_case_outside_quotes(text);
    EXPECT_EQ(text, c.out) << c.in;
  }
}
