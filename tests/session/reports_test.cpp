// --coverage and --profile: a program assembled by zeb with its symbol file,
// whose loop runs a known number of times; lcov and genhtml read the
// tracefile, the profile's ranges and hottest addresses hold the counts.
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "session/session_support.h"

namespace {

// The loop body runs 5 times; SUB once; NEVER and the table never.
constexpr char Source[] =
    "* loop counts for the coverage\n"
    "        ORG  $0100\n"
    "START   LDAB #5\n"
    "LOOP    DECB\n"
    "        BNE  LOOP\n"
    "        JSR  SUB\n"
    "        FCB  $00\n"
    "NEVER   LDAA #1\n"
    "SUB     NOP\n"
    "        RTS\n"
    "TABLE   FCB  1,2,3\n"
    "        END\n";

bool have_lcov() { return std::system("lcov --version >/dev/null 2>&1") == 0; }

}  // namespace

using ReportsTest = StreamSession;

TEST_F(ReportsTest, CoverageCountsEveryLineThatHoldsCode) {
  write_file("count.asm", Source);
  ASSERT_EQ(std::system(ZEB_BINARY " -q -s count.asm >/dev/null 2>&1"), 0);
  const Result r = korval("--run --start 100 --coverage count.info count.m68");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(read_file("count.info"),
            "TN:\n"
            "SF:count.asm\n"
            "DA:3,1\n"
            "DA:4,5\n"
            "DA:5,5\n"
            "DA:6,1\n"
            "DA:7,1\n"  // the stop, an FCB that ran
            "DA:8,0\n"
            "DA:9,1\n"
            "DA:10,1\n"
            "LF:8\n"
            "LH:7\n"
            "end_of_record\n");
  ASSERT_TRUE(have_lcov()) << "lcov is installed by scripts/deps.sh";
  const Result summary = [] {
    Result s;
    s.status = std::system("lcov --summary count.info >lcov.out 2>&1");
    s.out = read_file("lcov.out");
    return s;
  }();
  EXPECT_EQ(summary.status, 0) << summary.out;
  EXPECT_NE(summary.out.find("lines......: 87.5% (7 of 8 lines)"), std::string::npos)
      << summary.out;
  ASSERT_EQ(std::system("genhtml -q -o html count.info >genhtml.out 2>&1"), 0)
      << read_file("genhtml.out");
  std::string page;  // genhtml puts it in a folder named after the source's
  for (const auto& entry : std::filesystem::recursive_directory_iterator("html"))
    if (entry.path().filename() == "count.asm.gcov.html") page = read_file(entry.path().string());
  EXPECT_NE(page.find("<span class=\"lineCov\">          5 : LOOP    DECB</span>"),
            std::string::npos)
      << page;
  EXPECT_NE(page.find("<span class=\"lineNoCov\">          0 : NEVER   LDAA #1</span>"),
            std::string::npos);
}

TEST_F(ReportsTest, NoLineMapNoCoverageFile) {
  write_bytes("prog.bin", {0x01, 0x00});
  const Result r = korval("--run --coverage none.info prog.bin");
  EXPECT_EQ(r.status, 0);
  EXPECT_NE(r.err.find("korval: no line map for the coverage"), std::string::npos) << r.err;
  EXPECT_FALSE(std::ifstream("none.info").good());
}

TEST_F(ReportsTest, ProfileOfLabelRangesAndHottestAddresses) {
  write_file("count.asm", Source);
  ASSERT_EQ(std::system(ZEB_BINARY " -q -s count.asm >/dev/null 2>&1"), 0);
  const Result r = korval("--run --start 100 --profile count.prof count.m68");
  ASSERT_EQ(r.status, 0) << r.err;
  const std::vector<std::string> rows = lines(read_file("count.prof"));
  // LDAB 2 cycles; DECB 2 and BNE 4, five times; JSR 9; the stop 0; NOP 2;
  // RTS 5: 15 instructions, 48 cycles.
  const std::vector<std::string> expected = {
      "korval profile: 15 instructions, 48 cycles",
      "",
      "      cycles   share  instructions  range",
      "          39   81.2%            12  LOOP             0102-0108",
      "           7   14.6%             2  SUB              010B-010C",
      "           2    4.2%             1  START            0100-0101",
      "           0    0.0%             0  NEVER            0109-010A",
      "           0    0.0%             0  TABLE            010D-FFFF",
      "",
      "The hottest addresses:",
      "address  label                   cycles   share  instructions  source line",
      "0103     LOOP+1                      20   41.7%             5  count.asm:5          BNE  "
      "LOOP",
      "0102     LOOP                        10   20.8%             5  count.asm:4  LOOP    DECB",
      "0105     LOOP+3                       9   18.8%             1  count.asm:6          JSR  "
      "SUB",
      "010C     SUB+1                        5   10.4%             1  count.asm:10          RTS",
      "0100     START                        2    4.2%             1  count.asm:3  START   LDAB #5",
      "010B     SUB                          2    4.2%             1  count.asm:9  SUB     NOP",
      "0108     LOOP+6                       0    0.0%             1  count.asm:7          FCB  "
      "$00",
  };
  EXPECT_EQ(rows, expected);
}

TEST_F(ReportsTest, BatchCountsTracesAndRunsAsTheRunDoes) {
  write_file("count.asm", Source);
  ASSERT_EQ(std::system(ZEB_BINARY " -q -s count.asm >/dev/null 2>&1"), 0);
  ASSERT_EQ(korval("--run --start 100 --coverage run.info count.m68").status, 0);
  // T, TS, G; and N, whose step over the JSR runs SUB at full speed.
  for (const char* script : {"\nR PC START\nT 3\nTS 2\nG\n", "\nR PC START\nT 1\nN 11\nG\n"}) {
    SCOPED_TRACE(script);
    write_file("script", script);
    const Result r = korval("--batch --script script --coverage batch.info count.m68");
    ASSERT_EQ(r.status, 0) << r.out;
    EXPECT_EQ(read_file("batch.info"), read_file("run.info"));
  }
}

TEST_F(ReportsTest, SymbolsInTheRunsReportAndItsStart) {
  write_file("count.asm", Source);
  ASSERT_EQ(std::system(ZEB_BINARY " -q -s count.asm >/dev/null 2>&1"), 0);
  // From LOOP: DECB (2 cycles), BNE (4) passes the limit of 3.
  Result r = korval("--run --start loop --cycles 3 count.m68");
  EXPECT_EQ(r.status, 4);
  EXPECT_EQ(r.err, "korval: cycle limit 3 reached at LOOP (0102)\n");
  r = korval("--run --start LOOP+1 --cycles 3 count.m68");
  EXPECT_EQ(r.err, "korval: cycle limit 3 reached at LOOP (0102)\n");  // BNE, then DECB
  r = korval("--run --start NOSUCH count.m68");
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.err, "korval: --start needs an address or a symbol, not 'NOSUCH'\n");
}

// An ELF executable of the GNU binutils runs from its entry point, and its
// DWARF line table gives the coverage its lines.
TEST_F(ReportsTest, ElfRunsFromItsEntryWithItsLineTable) {
  if (std::system("command -v m68hc11-as >/dev/null && command -v m68hc11-ld >/dev/null") != 0)
    GTEST_SKIP()
        << "the GNU binutils for the 68HC11 (Debian package binutils-m68hc1x) are not installed";
  write_file("prog.s",
             "        .sect .text\n"
             "        .globl _start\n"
             "skip:   ldaa #1\n"    // 3: before the entry, never run
             "_start: ldaa #3\n"    // 4
             "loop:   deca\n"       // 5
             "        bne loop\n"   // 6
             "        ldaa #42\n"   // 7
             "        .byte 0\n");  // 8: the stop
  // At E000: the linker's default, 8000, puts the code under the PIA (8004).
  ASSERT_EQ(std::system("m68hc11-as -g -o prog.o prog.s && "
                        "m68hc11-ld -e _start -Ttext 0xE000 -o prog.elf prog.o"),
            0);
  const Result r = korval("--run --status-a --coverage prog.info /ISHC11 prog.elf");
  EXPECT_EQ(r.status, 42) << r.err;
  const std::string info = read_file("prog.info");
  for (const char* line : {"DA:3,0\n", "DA:4,1\n", "DA:5,3\n", "DA:6,3\n", "DA:7,1\n"})
    EXPECT_NE(info.find(line), std::string::npos) << line << info;
}
