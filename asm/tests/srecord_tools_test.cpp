// The object files are read by an independent S-record implementation,
// Debian's srecord tools (installed by scripts/deps.sh).
#include <gtest/gtest.h>

#include <cstdlib>

#include "harness.h"

using namespace zebtest;

namespace {

// Asks the shell whether it can find the command. The name goes into the command line unquoted, so
// it must be a plain word.
bool have_tool(const char* name) {
  std::string cmd = std::string("command -v ") + name + " >/dev/null 2>&1";
  return std::system(cmd.c_str()) == 0;
}

// Returns the raw system() status, so callers should compare it with zero and not read it as an
// exit code.
int run(const std::string& cmd) { return std::system(cmd.c_str()); }

}  // namespace

TEST(SrecordTools, ReadAndConvertTheObjectFile) {
  ASSERT_TRUE(have_tool("srec_info") && have_tool("srec_cat"))
      << "srec_info/srec_cat not found: install Debian's srecord package (sh scripts/deps.sh)";
  TempDir dir;
  std::string src = " org $0100\n";
  // Forty adjacent bytes fill one record of 32 and another of 8.
  for (int i = 1; i <= 40; ++i) src += " fcb " + std::to_string(i) + "\n";  // two records
  src += " org $0200\n fdb $1234\n rmb 2\n fcc /OK/\n";
  dir.write("prog.asm", src);
  ZebRun r = run_zeb({"prog"}, dir.path);
  ASSERT_EQ(r.status, 0) << r.console;

  std::string obj = dir.file("prog.m68");
  ASSERT_EQ(run("srec_info " + obj + " >" + dir.file("info.txt") + " 2>" + dir.file("err.txt")), 0)
      << read_file(dir.file("err.txt"));
  // The only remark allowed is the missing S0 header, which these files never carry.
  for (const std::string& line : lines_of(read_file(dir.file("err.txt"))))
    EXPECT_NE(line.find("warning: no header record"), std::string::npos) << line;
  std::string info = read_file(dir.file("info.txt"));
  // The two records join into one range ending at $0100 + 40 - 1 = $0127.
  EXPECT_NE(info.find("0100 - 0127"), std::string::npos) << info;
  EXPECT_NE(info.find("0200 - 0201"), std::string::npos) << info;
  // rmb 2 skips $0202 and $0203, hence the separate range.
  EXPECT_NE(info.find("0204 - 0205"), std::string::npos) << info;

  std::string bin = dir.file("prog.bin");
  // Moving the data down by $100 puts the first byte at the start of the binary file.
  ASSERT_EQ(run("srec_cat " + obj + " -offset -0x100 -o " + bin + " -binary 2>/dev/null"), 0);
  std::string b = read_file(bin);
  // The last byte is at $0205, so the length is $0205 - $0100 + 1 = $106.
  ASSERT_EQ(b.size(), 0x106u);
  for (int i = 0; i < 40; ++i) EXPECT_EQ(uint8_t(b[size_t(i)]), i + 1) << i;
  EXPECT_EQ(uint8_t(b[0x100]), 0x12);
  EXPECT_EQ(uint8_t(b[0x101]), 0x34);
  EXPECT_EQ(b.substr(0x104, 2), "OK");
}
