// The whole opcode space: on every CPU and every code page, each of the 256
// second bytes either runs a handler or reports an illegal instruction, and
// the legal (page, opcode) pairs are exactly the ones each CPU defines.
#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <string>

#include "cpu/opcode_table.h"
#include "cpu_fixture.h"
#include "debugger/korval_core.h"
#include "debugger/run_control.h"
#include "hex_set.h"

namespace {

// Written from the Motorola opcode maps, independently of the table grids.
const char* Illegal6800 =
    "02 03 04 05 12 13 14 15 18 1A 1C 1D 1E 1F 21 38 3A 3C 3D 42 45 4B 4E 52 55 5B 5E 61 62 65 "
    "6B 71 72 75 7B 83 87 8F 93 9D A3 B3 C3 C7 CC CD CF D3 DC DD E3 EC ED F3 FC FD";
const char* Added6801 = "04 05 21 38 3A 3C 3D 83 93 A3 B3 9D C3 D3 E3 F3 CC DC EC FC DD ED FD";
const char* Added68HC11 = "02 03 12 1E 13 1F 14 1C 15 1D 8F CF";
const char* IllegalHC11Page1 = "18 1A 42 45 4B 4E 52 55 5B 5E 61 62 65 6B 71 72 75 7B 87 C7 CD";
// The three simulator instructions run on every page.
const char* Page2 =
    "00 41 51 08 09 1C 1D 1E 1F 30 35 38 3A 3C 60 63 64 66 67 68 69 6A 6C 6D 6E 6F 8C 8F 9C "
    "A0 A1 A2 A3 A4 A5 A6 A7 A8 A9 AA AB AC AD AE AF BC CE DE DF "
    "E0 E1 E2 E3 E4 E5 E6 E7 E8 E9 EA EB EC ED EE EF FE FF";
const char* Page3 = "00 41 51 83 93 A3 B3 AC EE EF";
const char* Page4 = "00 41 51 A3 AC EE EF";

std::set<int> legal_page1(uint8_t cpu) {
  std::set<int> legal;
  std::set<int> illegal = hex_set(Illegal6800);
  for (int op = 0; op < 256; ++op)
    if (!illegal.count(op)) legal.insert(op);
  if (cpu != Cpu6800)
    for (int op : hex_set(Added6801)) legal.insert(op);
  if (cpu == Cpu68HC11)
    for (int op : hex_set(Added68HC11)) legal.insert(op);
  return legal;
}

struct Outcome {
  bool illegal;
  std::string text;
  bool untouched;  // registers, cycles and PC as an illegal opcode leaves them
};

// Runs prefix (if any) + op + three operand bytes at 1000, with a stop
// already requested so that WAI, STOP and INKEY return at once.
Outcome run_one(uint8_t cpu, int page, int op) {
  fresh_machine(cpu);
  Machine.PC = 0x1000;
  Machine.SP = 0x0200;
  Machine.X = 0x2000;
  Machine.Y = 0x3000;
  Machine.CCR = cpu == Cpu68HC11 ? 0x10 : 0xD0;
  StopRequest = 1;
  static const uint8_t prefix[5] = {0, 0, 0x18, 0x1A, 0xCD};
  uint16_t at = 0x1000;
  if (page > 1) write_memory(at++, prefix[page]);
  write_memory(at++, static_cast<uint8_t>(op));
  step();
  Outcome o;
  o.text = output_window_text();
  o.illegal = o.text.find("Illegal") != std::string::npos;
  o.untouched = Machine.PC == at && Machine.CycleCount == 0 && Machine.SP == 0x0200 &&
                Machine.X == 0x2000 && Machine.Y == 0x3000 && Machine.A == 0 && Machine.B == 0 &&
                Machine.CCR == (cpu == Cpu68HC11 ? 0x10 : 0xD0);
  return o;
}

TEST(OpcodeSpace, LegalPairsAreExactlyTheDefinedOnesAndTheRestReportIllegal) {
  for (uint8_t cpu : {Cpu6800, Cpu6801, Cpu68HC11}) {
    int last_page = cpu == Cpu68HC11 ? 4 : 1;
    for (int page = 1; page <= last_page; ++page) {
      std::set<int> legal = page == 1 ? legal_page1(cpu)
                                      : hex_set(page == 2   ? Page2
                                                : page == 3 ? Page3
                                                            : Page4);
      if (cpu == Cpu68HC11 && page == 1)
        for (int op : hex_set(IllegalHC11Page1)) legal.erase(op);
      for (int op = 0; op < 256; ++op) {
        if (cpu == Cpu68HC11 && page == 1 && (op == 0x18 || op == 0x1A || op == 0xCD))
          continue;  // prefixes
        Outcome o = run_one(cpu, page, op);
        char want[80];
        if (page == 1)
          std::snprintf(want, sizeof want, "Illegal instruction: %02X, Address: 1000", op);
        else
          std::snprintf(want, sizeof want,
                        "Illegal code page %d instruction: %02X %02X, Address: 1000", page,
                        page == 2   ? 0x18
                        : page == 3 ? 0x1A
                                    : 0xCD,
                        op);
        SCOPED_TRACE(std::string(cpu_label(cpu)) + " page " + std::to_string(page) + " opcode " +
                     std::to_string(op));
        if (legal.count(op)) {
          EXPECT_FALSE(o.illegal) << o.text;
        } else {
          EXPECT_EQ(o.text, want);
          EXPECT_TRUE(o.untouched);
        }
      }
    }
  }
}

// The legal opcodes of page 1 in the single step's table of the CPU
// selected now.
int legal_in_page1() {
  const Handler* table = opcode_page(CpuVariant, 1);
  int n = 0;
  for (int op = 0; op < 256; ++op) n += table[op] != illegal_instruction;
  return n;
}

TEST(OpcodeSpace, TableHoldsTheLegalCountPerCpu) {
  for (auto [cpu, count] :
       {std::pair{Cpu6800, 200}, std::pair{Cpu6801, 223}, std::pair{Cpu68HC11, 235}}) {
    fresh_machine(cpu);
    EXPECT_EQ(legal_in_page1(), count) << cpu_label(cpu);
  }
}

// Switching back and forth leaves exactly the target CPU's table, and the
// Parameters screen's switch to a CPU without S and X sets CCR bits 6-7.
TEST(OpcodeSpace, VariantSwitchRebuildsTheTable) {
  fresh_machine(Cpu68HC11);
  Machine.CCR = 0x05;
  select_cpu_variant(Cpu6801, true);
  EXPECT_EQ(legal_in_page1(), 223);
  EXPECT_EQ(Machine.CCR, 0xC5);
  EXPECT_STREQ(CpuName, "6801/6803");
  select_cpu_variant(Cpu6800, true);
  EXPECT_EQ(legal_in_page1(), 200);
  EXPECT_STREQ(CpuName, "6800");
  select_cpu_variant(Cpu68HC11, false);
  EXPECT_EQ(Machine.CCR, 0xC5);  // unchanged: S and X stay set until software clears X
  EXPECT_STREQ(CpuName, "68HC11");
}

}  // namespace
