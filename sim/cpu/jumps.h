// Jumps, subroutine calls and returns, and the software interrupt.
#pragma once
#include "cpu/flags.h"
#include "cpu/inherent.h"
#include "cpu/interrupts.h"
#include "cpu/operands.h"

namespace op {
template <Form F>
KORVAL_INLINE unsigned JMP(Cpu& s) {
  s.PC = operand_ea<F>(s);
  count_cycles<F>(s);
  return 0;
}

// Pushes the address after the operand bytes, low byte first.
template <Form F>
KORVAL_INLINE unsigned JSR(Cpu& s) {
  uint16_t target = operand_ea<F>(s);
  uint16_t sp = s.SP;
  unsigned stops = push_word(s, sp, s.PC);
  stops |= set_SP(s, sp);
  s.PC = target;
  count_cycles<F>(s);
  return stops;
}

template <Form F>
KORVAL_INLINE unsigned RTS(Cpu& s) {
  uint16_t sp = s.SP;
  s.PC = pull_word(s, sp);
  count_cycles<F>(s);
  return set_SP(s, sp);
}

// Pulls what interrupt entry pushed; CCR goes through the CPU's CCR rule,
// so on the 68HC11 the pulled byte can clear X but never set it.
template <Form F>
KORVAL_INLINE unsigned RTI(Cpu& s) {
  uint16_t sp = s.SP;
  s.CCR = flag::written_ccr(F.variant, s.CCR, pull_byte(s, sp));
  s.B = pull_byte(s, sp);
  s.A = pull_byte(s, sp);
  s.X = pull_word(s, sp);
  if constexpr (on_68hc11<F>()) s.Y = pull_word(s, sp);
  s.PC = pull_word(s, sp);
  count_cycles<F>(s);
  return set_SP(s, sp) | inherent::interrupt_may_be_due(s);
}

template <Form F>
KORVAL_INLINE unsigned SWI(Cpu& s) {
  unsigned stops = enter_interrupt<F.variant>(s, swi_vector(F.variant));
  count_cycles<F>(s);
  return stops;
}
}  // namespace op
