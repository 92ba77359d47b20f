// The target CPU: --cpu (-m) and the CPU line, the instructions each CPU
// refuses, and the cycle column they count. (zeb_korval_tests checks every
// opcode's count against korval's core.)
#include <gtest/gtest.h>

#include "harness.h"

using namespace zebtest;

namespace {

// The cycle column of the listing line of `text`: -1 when blank.
int listed_cycles(const std::string& listing, const std::string& text) {
  for (const std::string& l : lines_of(listing))
    if (l.size() > 40 && l.compare(40, std::string::npos, text) == 0)
      return l[24] == '[' ? std::stoi(l.substr(25, 2)) : -1;
  return -2;  // not listed
}

}  // namespace

TEST(Cpu, RefusalsNameTheCpu) {
  struct Row {
    const char* cpu;
    const char* line;
    const char* message;  // nullptr: accepted
  };
  // clang-format off
  const Row rows[] = {
      {"6800", " ldd #1", "Not a 6800 instruction"},
      {"6800", " pshx", "Not a 6800 instruction"},
      {"6800", " mul", "Not a 6800 instruction"},
      {"6800", " ldaa 5,y", "Not a 6800 instruction"},
      {"6800", " bset $10 $01", "Not a 6800 instruction"},
      {"6800", " brn *", "Not a 6800 instruction"},
      {"6800", " ldaa 5,x", nullptr},
      {"6801", " ldd #1", nullptr},
      {"6801", " brn *", nullptr},
      {"6801", " xgdx", "Not a 6801 instruction"},
      {"6801", " idiv", "Not a 6801 instruction"},
      {"6801", " ldy #1", "Not a 6801 instruction"},
      {"6803", " cmpx 5,y", "Not a 6801 instruction"},
      {"68hc11", " ldy #1", nullptr},
      {"68HC11", " bset 4,y $80", nullptr},
  };
  // clang-format on
  for (const Row& row : rows) {
    TempDir dir;
    dir.write("t.asm", std::string(row.line) + "\n");
    ZebRun r = run_zeb({"--cpu", row.cpu, "t"}, dir.path);
    if (!row.message) {
      EXPECT_EQ(r.status, 0) << row.cpu << row.line;
      EXPECT_TRUE(r.messages.empty()) << row.cpu << row.line;
      continue;
    }
    EXPECT_EQ(r.status, 2) << row.cpu << row.line;
    EXPECT_EQ(r.messages, std::vector<std::string>{std::string("1: ") + row.message}) << row.line;
    EXPECT_EQ(r.errors, std::string("t.asm:1:2: error: ") + row.message + "\n") << row.line;
  }
  // without a CPU every instruction of the 68HC11 set is taken
  EXPECT_EQ(assemble(" ldy #1\n bset $10 $01\n").status, 0);
}

TEST(Cpu, CycleColumnOfEachCpu) {
  const std::string source =
      " opt c\n"
      " staa $1234\n"
      " inx\n"
      " bra *\n"
      " jsr 0,x\n"
      " pshb\n"
      " rti\n";
  struct Row {
    const char* cpu;  // nullptr: no CPU chosen
    int staa, inx, bra, jsr, pshb, rti;
  };
  // clang-format off
  const Row rows[] = {
      {nullptr,  4, 3, 3, 6, 3, 12},  // the instruction table, as always
      {"6800",   5, 4, 4, 8, 4, 10},
      {"6801",   4, 3, 3, 6, 3, 10},
      {"68hc11", 4, 3, 3, 6, 3, 12},
  };
  // clang-format on
  for (const Row& row : rows) {
    TempDir dir;
    dir.write("t.asm", source);
    std::vector<std::string> args = {"t"};
    if (row.cpu) args = {"-m", row.cpu, "t"};
    ZebRun r = run_zeb(args, dir.path);
    ASSERT_EQ(r.status, 0) << (row.cpu ? row.cpu : "none") << r.console;
    std::string l = read_file(dir.file("t.lst"));
    const char* cpu = row.cpu ? row.cpu : "none";
    EXPECT_EQ(listed_cycles(l, " staa $1234"), row.staa) << cpu;
    EXPECT_EQ(listed_cycles(l, " inx"), row.inx) << cpu;
    EXPECT_EQ(listed_cycles(l, " bra *"), row.bra) << cpu;
    EXPECT_EQ(listed_cycles(l, " jsr 0,x"), row.jsr) << cpu;
    EXPECT_EQ(listed_cycles(l, " pshb"), row.pshb) << cpu;
    EXPECT_EQ(listed_cycles(l, " rti"), row.rti) << cpu;
  }
}

TEST(Cpu, TheLastChoiceWinsFromItsLineOn) {
  // the CPU line wins over --cpu, and a later one over an earlier one
  Assembly a = assemble(" cpu 6800\n ldaa #1\n cpu 68hc11\n ldy #1\n");
  EXPECT_EQ(a.status, 0);
  EXPECT_EQ(a.hex(), "86 01 18 CE 00 01");
  TempDir dir;
  dir.write("t.asm", " ldy #1\n cpu 68HC11\n ldy #2\n cpu 6801\n ldy #3\n");
  ZebRun r = run_zeb({"t", "--cpu=6800"}, dir.path);
  EXPECT_EQ(r.messages,
            (std::vector<std::string>{"1: Not a 6800 instruction", "5: Not a 6801 instruction"}));
  // the option holds again for the next source
  dir.write("u.asm", " cpu 68hc11\n");
  dir.write("v.asm", " ldd #1\n");
  ZebRun two = run_zeb({"-m6800", "u", "v"}, dir.path);
  EXPECT_EQ(two.messages, std::vector<std::string>{"V,1: Not a 6800 instruction"});
}

TEST(Cpu, TheFormTheCpuHas) {
  // the 6800 has no JSR direct: a low address takes the extended form
  TempDir dir;
  dir.write("t.asm", " jsr $10\n");
  ZebRun r = run_zeb({"-m", "6800", "t"}, dir.path);
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(parse_records(read_file(dir.file("t.m68"))).at(0).bytes,
            (std::vector<uint8_t>{0xBD, 0x00, 0x10}));
  EXPECT_EQ(assemble(" cpu 6801\n jsr $10\n").hex(), "9D 10");
  EXPECT_EQ(assemble(" jsr $10\n").hex(), "9D 10");
  // asked for with "<", the direct form is refused
  dir.write("t.asm", " jsr <$10\n");
  EXPECT_EQ(run_zeb({"-m", "6800", "t"}, dir.path).messages,
            std::vector<std::string>{"1: Not a 6800 instruction"});
}

TEST(Cpu, UnknownCpus) {
  Assembly a = assemble(" cpu 6809\n nop\n");
  EXPECT_EQ(a.status, 2);
  EXPECT_EQ(a.messages, std::vector<std::string>{"1: Unknown CPU: '6809' (6800, 6801 or 68HC11)"});
  EXPECT_EQ(assemble(" cpu\n").messages,
            std::vector<std::string>{"1: Unknown CPU: '' (6800, 6801 or 68HC11)"});
  TempDir dir;
  dir.write("t.asm", " nop\n");
  ZebRun r = run_zeb({"--cpu", "z80", "t"}, dir.path);
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.errors, "zeb: --cpu z80: the CPU is 6800, 6801 or 68hc11\nTry 'zeb --help'.\n");
  EXPECT_FALSE(file_exists(dir.file("t.m68")));
}
