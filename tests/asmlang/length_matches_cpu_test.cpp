// The disassembler against the simulated CPU: for every instruction that
// does not change the flow of control, one step moves PC by exactly the
// length that format_instruction gives; on the 68HC11 this covers all four
// opcode pages, and the forms each page decodes are the ones the CPU runs.
#include <set>
#include <string>

#include "asmlang/disassembler.h"
#include "asmlang_support.h"
#include "cpu/opcode_grid.h"
#include "cpu/opcode_table.h"
#include "debugger/korval_core.h"

using namespace asmlang_test;

namespace {

// Branches (the bit tests too), jumps, calls, returns, SWI and WAI set PC
// themselves.
bool changes_flow(int op) {
  static const std::set<int> flow = {0x12, 0x13, 0x1E, 0x1F, 0x39, 0x3B, 0x3E,
                                     0x3F, 0x6E, 0x7E, 0x8D, 0x9D, 0xAD, 0xBD};
  return (op >= 0x20 && op <= 0x2F) || flow.count(op) > 0;
}

const uint8_t Prefix[5] = {0, 0, 0x18, 0x1A, 0xCD};

// Steps the CPU over the instruction at 4000 (with an optional prefix) and
// compares the PC with the disassembler's length.
void expect_step_moves_by_length(uint8_t variant, int page, uint8_t op) {
  machine_reset_state();
  select_cpu_variant(variant, false);
  use_test_ram();
  if (page == 1)
    poke(0x4000, {op, 0x10, 0x20, 0x30});
  else
    poke(0x4000, {Prefix[page], op, 0x10, 0x20, 0x30});
  Machine.PC = 0x4000;
  Machine.X = 0x2000;
  Machine.Y = 0x2100;
  Machine.B = 1;  // a divisor for IDIV and FDIV
  int length = format_cpu_instruction(0x4000, nullptr);
  uint16_t at = fetch_instruction();
  dispatch_instruction(Machine.CurrentOpcode);
  ASSERT_EQ(at, 0x4000);
  EXPECT_EQ(Machine.PC, 0x4000 + length)
      << "page " << page << " opcode " << std::hex << int(op) << " on variant " << int(variant);
}

// An instruction the disassembler decodes: named, and not a simulator trap.
bool decoded(uint8_t variant, int page, uint8_t op) {
  Instruction in = instruction_at(variant, static_cast<uint8_t>(page), op);
  return in.defined() && !is_trap(in.name);
}

TEST(DisassemblerLength, MatchesHowFarTheCpuMovesPc) {
  for (uint8_t variant : {Cpu6800, Cpu6801}) {
    int checked = 0;
    for (int op = 0; op < 256; ++op) {
      uint8_t b = static_cast<uint8_t>(op);
      if (!decoded(variant, 1, b) || changes_flow(op)) continue;
      expect_step_moves_by_length(variant, 1, b);
      ++checked;
    }
    EXPECT_GT(checked, 150) << int(variant);
  }
  int checked = 0;
  for (int page = 1; page <= 4; ++page) {
    for (int op = 0; op < 256; ++op) {
      uint8_t b = static_cast<uint8_t>(op);
      if (!decoded(Cpu68HC11, page, b) || changes_flow(op)) continue;
      expect_step_moves_by_length(Cpu68HC11, page, b);
      ++checked;
    }
  }
  EXPECT_GT(checked, 250);
  machine_reset_state();
  CpuVariant = Cpu6800;
}

// The forms the disassembler names are exactly those the CPU's opcode
// tables run, less the simulator's traps (on the 68HC11 on all four pages).
TEST(DisassemblerLength, NamesWhatTheCpuRuns) {
  const std::set<int> traps = {0x00, 0x41, 0x51};
  for (uint8_t variant : {Cpu6800, Cpu6801, Cpu68HC11}) {
    machine_reset_state();
    select_cpu_variant(variant, false);
    use_test_ram();
    const int last_page = variant == Cpu68HC11 ? 4 : 1;
    for (int page = 1; page <= last_page; ++page) {
      const Handler* table = opcode_page(variant, static_cast<uint8_t>(page));
      for (int op = 0; op < 256; ++op) {
        uint8_t b = static_cast<uint8_t>(op);
        if (page == 1 && prefix_page(variant, b) != 1) continue;
        if (page == 1)
          poke(0x4000, {b, 0x10, 0x20, 0x30});
        else
          poke(0x4000, {Prefix[page], b, 0x10, 0x20, 0x30});
        char text[InstructionTextMax + 1];
        format_cpu_instruction(0x4000, text);
        bool named = std::string(text).rfind("Illegal", 0) != 0 &&
                     std::string(text).rfind("Simulator", 0) != 0;
        bool runs = table[b] != illegal_instruction && !traps.count(op);
        EXPECT_EQ(named, runs) << "variant " << int(variant) << " page " << page << " opcode "
                               << std::hex << op << ": " << text;
      }
    }
  }
  machine_reset_state();
  CpuVariant = Cpu6800;
}

}  // namespace
