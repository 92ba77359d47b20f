// Jumps, subroutine calls and returns, and the software interrupt.
#pragma once
#include "cpu/flags.h"
#include "cpu/inherent.h"
#include "cpu/interrupts.h"
#include "cpu/operands.h"

namespace op {
template <Form F>
KORVAL_INLINE unsigned JMP(MachineState& s) {
  s.PC = operand_ea<F>(s);
  count_cycles<F>(s);
  return 0;
}

// Pushes the address after the operand bytes, low byte first.
template <Form F>
KORVAL_INLINE unsigned JSR(MachineState& s) {
  uint16_t target = operand_ea<F>(s);
  uint16_t sp = s.SP;
  unsigned stops = push_word(sp, s.PC);
  stops |= set_SP(s, sp);
  s.PC = target;
  count_cycles<F>(s);
  return stops;
}

template <Form F>
KORVAL_INLINE unsigned RTS(MachineState& s) {
  uint16_t sp = s.SP;
  s.PC = pull_word(sp);
  count_cycles<F>(s);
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
  count_cycles<F>(s);
  return set_SP(s, sp) | inherent::interrupt_may_be_due();
}

template <Form F>
KORVAL_INLINE unsigned SWI(MachineState& s) {
  unsigned stops = enter_interrupt<F.variant>(s, swi_vector(F.variant));
  count_cycles<F>(s);
  return stops;
}
}  // namespace op
