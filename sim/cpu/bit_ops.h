// 68HC11 bit instructions: direct (12-15), indexed by X (1C-1F), indexed by
// Y (18 1C-1F). The address byte or offset comes first, then the mask (and
// for BRSET/BRCLR the displacement).
#pragma once
#include "cpu/flags.h"
#include "cpu/operands.h"

namespace bit_op {
template <Form F, bool Set>
KORVAL_INLINE unsigned change(Cpu& s) {
  uint16_t ea = operand_ea<F>(s);
  uint8_t mask = next_byte<F>(s);
  uint8_t v = mem_read(s.core, ea);
  uint8_t r = Set ? (v | mask) : (v & ~mask);
  unsigned stops = mem_write(s.core, ea, r);
  set_logic8(s, r);
  count_cycles<F>(s);
  return stops;
}

// BRSET branches when every mask bit is 1, BRCLR when every mask bit is 0.
template <Form F, bool WhenSet>
KORVAL_INLINE unsigned branch(Cpu& s) {
  uint16_t ea = operand_ea<F>(s);
  uint8_t v = mem_read(s.core, ea);
  uint8_t mask = next_byte<F>(s);
  int8_t d = static_cast<int8_t>(next_byte<F>(s));
  uint8_t t = (WhenSet ? static_cast<uint8_t>(~v) : v) & mask;
  if (t == 0) s.PC = static_cast<uint16_t>(s.PC + d);
  count_cycles<F>(s);
  return 0;
}
}  // namespace bit_op

namespace op {
// clang-format off
template <Form F> KORVAL_INLINE unsigned BSET(Cpu& s) { return bit_op::change<F, true>(s); }
template <Form F> KORVAL_INLINE unsigned BCLR(Cpu& s) { return bit_op::change<F, false>(s); }
template <Form F> KORVAL_INLINE unsigned BRSET(Cpu& s) { return bit_op::branch<F, true>(s); }
template <Form F> KORVAL_INLINE unsigned BRCLR(Cpu& s) { return bit_op::branch<F, false>(s); }
// clang-format on
}  // namespace op
