// Jumps, subroutine calls and returns, and the software interrupt.
#pragma once
#include "cpu/cycle_formulas.h"
#include "cpu/flags.h"
#include "cpu/inherent.h"
#include "cpu/interrupts.h"
#include "cpu/operands.h"

namespace op {
// 6800: indexed 4, extended 3; later CPUs: 3, 3, indexed by Y 4.
template <Form F>
KORVAL_INLINE unsigned JMP(MachineState& s) {
  s.PC = operand_ea<F>(s);
  add_cycles(s, cycles::less_ix(F.base, F.variant) - 1);
  return 0;
}

// Pushes the address after the operand bytes, low byte first. 6800:
// extended 9, indexed 8; later CPUs: direct 5, extended 6, indexed 6,
// indexed by Y 7.
template <Form F>
KORVAL_INLINE unsigned JSR(MachineState& s) {
  constexpr unsigned count = on_6800<F>() ? (F.base == 4 ? 9 : 8)
                                          : (F.base == 3   ? 5
                                             : F.base == 6 ? 7
                                                           : 6);
  static_assert(on_6800<F>() ? (F.base == 4 || F.base == 5) : (F.base >= 3 && F.base <= 6));
  uint16_t target = operand_ea<F>(s);
  uint16_t sp = s.SP;
  unsigned stops = push_word(sp, s.PC);
  stops |= set_SP(s, sp);
  s.PC = target;
  add_cycles(s, count);
  return stops;
}

template <Form F>
KORVAL_INLINE unsigned RTS(MachineState& s) {
  uint16_t sp = s.SP;
  s.PC = pull_word(sp);
  add_cycles(s, 5);
  return set_SP(s, sp);
}

// Pulls what interrupt entry pushed; CCR goes through the CPU's CCR rule,
// so on the 68HC11 the pulled byte can clear X but never set it.
template <Form F>
KORVAL_INLINE unsigned RTI(MachineState& s) {
  uint16_t sp = s.SP;
  s.CCR = flag::written_ccr(F.variant, s.CCR, pull_byte(sp));
  s.B = pull_byte(sp);
  s.A = pull_byte(sp);
  s.X = pull_word(sp);
  if constexpr (on_68hc11<F>()) s.Y = pull_word(sp);
  s.PC = pull_word(sp);
  add_cycles(s, on_68hc11<F>() ? 12 : 10);
  return set_SP(s, sp) | inherent::interrupt_may_be_due();
}

template <Form F>
KORVAL_INLINE unsigned SWI(MachineState& s) {
  return take_interrupt<F.variant>(s, swi_vector(F.variant));
}
}  // namespace op
