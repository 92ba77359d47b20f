// The disassembler's instruction length against the simulated CPU: for
// every instruction that does not change the flow of control, one step
// moves PC by exactly the length that format_instruction gives.
#include <set>

#include "asmlang/disassembler.h"
#include "asmlang/mnemonic_map.h"
#include "asmlang_support.h"
#include "cpu/instruction_cycle.h"

using namespace asmlang_test;

namespace {

// Branches, jumps, calls, returns, SWI and WAI set PC themselves.
bool changes_flow(int op) {
  static const std::set<int> flow = {0x39, 0x3B, 0x3E, 0x3F, 0x6E, 0x7E,
                                     0x8D, 0x9D, 0xAD, 0xBD};
  return (op >= 0x20 && op <= 0x2F) || flow.count(op) > 0;
}

TEST(DisassemblerLength, MatchesHowFarTheCpuMovesPc) {
  for (uint8_t variant : {Cpu6800, Cpu6801, Cpu68HC11}) {
    int checked = 0;
    for (int op = 0; op < 256; ++op) {
      uint8_t b = static_cast<uint8_t>(op);
      machine_reset_state();
      install_trap_opcodes();
      select_cpu_variant(variant, false);
      CpuVariant = variant;
      if (!has_mnemonic(b) || is_illegal_opcode(b) || changes_flow(op)) continue;
      use_test_ram();
      poke(0x4000, {b, 0x10, 0x20});
      Machine.PC = 0x4000;
      Machine.X = 0x2000;
      Machine.B = 1;  // a divisor for IDIV and FDIV
      int length = format_instruction(0x4000, nullptr);
      uint16_t at = fetch_instruction();
      dispatch_instruction(Machine.CurrentOpcode);
      ASSERT_EQ(at, 0x4000);
      EXPECT_EQ(Machine.PC, 0x4000 + length)
          << "opcode " << std::hex << op << " on variant " << int(variant);
      ++checked;
    }
    EXPECT_GT(checked, 150) << int(variant);
  }
  machine_reset_state();
  CpuVariant = Cpu6800;
}

}  // namespace
