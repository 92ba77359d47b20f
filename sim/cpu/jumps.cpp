// Jumps, subroutine calls and returns, and the software interrupt.
#include "cpu/cycle_formulas.h"
#include "cpu/flags.h"
#include "cpu/handlers.h"
#include "cpu/instruction_cycle.h"
#include "cpu/operands.h"
#include "cpu/registers.h"
#include "debugger/screen.h"
#include "platform/video.h"

namespace op {
// 6800: indexed 4, extended 3; later CPUs: 3, 3, indexed by Y 4.
void JMP() {
  Machine.PC = operand_ea();
  add_cycles(cycles::less_ix(Machine.BaseCycles, CpuVariant) - 1);
}

// Pushes the address after the operand bytes, low byte first.
void JSR() {
  MachineState& m = Machine;
  unsigned count = 0;
  if (on_6800()) {
    if (m.BaseCycles == 4) count = 9;
    if (m.BaseCycles == 5) count = 8;
  } else {
    constexpr unsigned later[7] = {0, 0, 0, 5, 6, 6, 7};
    if (m.BaseCycles >= 3 && m.BaseCycles <= 6) count = later[m.BaseCycles];
  }
  if (count == 0) {
    int previous = CurrentRegion;
    select_region(RegionOutput);
    plat::print("JSR with illegal addressing mode: %02X, Address: %04X\r\n", m.CurrentOpcode,
                static_cast<uint16_t>(m.PC - 1));
    select_region(previous);
    return;
  }
  uint16_t target = operand_ea();
  uint16_t sp = m.SP;
  push_word(sp, m.PC);
  set_SP(sp);
  m.PC = target;
  add_cycles(count);
}

void RTS() {
  uint16_t sp = Machine.SP;
  Machine.PC = pull_word(sp);
  set_SP(sp);
  add_cycles(5);
}

// Pulls what interrupt entry pushed; CCR goes through the CPU's CCR rule,
// so on the 68HC11 the pulled byte can clear X but never set it.
void RTI() {
  MachineState& m = Machine;
  uint16_t sp = m.SP;
  write_ccr(pull_byte(sp));
  set_B(pull_byte(sp));
  set_A(pull_byte(sp));
  set_X(pull_word(sp));
  if (CpuVariant == Cpu68HC11) set_Y(pull_word(sp));
  m.PC = pull_word(sp);
  set_SP(sp);
  add_cycles(CpuVariant == Cpu68HC11 ? 12 : 10);
}

void SWI() { take_interrupt(CpuVariant == Cpu68HC11 ? 0xFFF6 : 0xFFFA); }
}  // namespace op
