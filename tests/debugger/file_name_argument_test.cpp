// The file-name word of a typed line, and the split of a file command: the
// name as typed, the arguments after it split and folded as usual.
#include <gtest/gtest.h>

#include <string>

#include "debugger/command.h"

namespace {

struct NameWord {
  const char* typed;
  size_t start;
  const char* name;
  size_t end;  // where reading stopped
};

TEST(FileNameArgument, TextAsTypedUpToABlankOrInQuotes) {
  // clang-format off
  const NameWord cases[] = {
      {"L my-prog.m68 100", 1, "my-prog.m68", 13},
      {"L   dir/Prog_1+.M68", 1, "dir/Prog_1+.M68", 19},
      {"L ~/p,q$r", 1, "~/p,q$r", 9},
      {"L 'my prog.m68' 7", 1, "my prog.m68", 15},
      {"L \"it's.bin\"", 1, "it's.bin", 12},
      {"L 'no end", 1, "no end", 9},
      {"L it's", 1, "it's", 6},
      {"L ''", 1, "", 4},
      {"L   ", 1, "", 4},
      {"DEL old.bin", 3, "old.bin", 11},
  };
  // clang-format on
  for (const NameWord& c : cases) {
    size_t pos = c.start;
    EXPECT_EQ(file_name_argument(c.typed, pos), c.name) << c.typed;
    EXPECT_EQ(pos, c.end) << c.typed;
  }
}

TEST(FileNameArgument, FileCommandSplit) {
  TypedCommandLine = "L a-b.m68 1f0 rest of it";
  split_file_name_command(1);
  EXPECT_EQ(CommandLine.arg1, "a-b.m68");
  EXPECT_EQ(CommandLine.arg2, "1F0");
  EXPECT_EQ(CommandLine.rest, "REST OF IT");

  TypedCommandLine = "L 'x y' $100";
  split_file_name_command(1);
  EXPECT_EQ(CommandLine.arg1, "x y");
  EXPECT_EQ(CommandLine.arg2, "100");
  EXPECT_EQ(CommandLine.rest, "");

  TypedCommandLine = "";  // an empty line repeats L with nothing
  split_file_name_command(1);
  EXPECT_EQ(CommandLine.arg1, "");
  EXPECT_EQ(CommandLine.arg2, "");
}

}  // namespace
