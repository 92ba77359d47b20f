// Stack instructions. Push: store at SP, then decrement; pull: increment,
// then read. The prefix-18 forms (TSY, TYS, PSHY, PULY) are the X forms'
// handlers made for page 2, where they work on Y.
#pragma once
#include "cpu/operands.h"

namespace stack_op {
// The push works on a local SP, which set_SP then commits once; the stop bits of the store and of
// the SP change are joined, so neither is lost.
template <Form F>
KORVAL_INLINE unsigned push8(Cpu& s, uint8_t v) {
  uint16_t sp = s.SP;
  unsigned stops = push_byte(s, sp, v);
  stops |= set_SP(s, sp);
  count_cycles<F>(s);
  return stops;
}
// The return value is the byte, so the stop bits leave through the reference. They are assigned,
// not merged, which is why PULA and PULB may pass an uninitialized variable.
template <Form F>
KORVAL_INLINE uint8_t pull8(Cpu& s, unsigned& stops) {
  uint16_t sp = s.SP;
  uint8_t v = pull_byte(s, sp);
  stops = set_SP(s, sp);
  count_cycles<F>(s);
  return v;
}
}  // namespace stack_op

namespace op {
template <Form F>
KORVAL_INLINE unsigned TSX(Cpu& s) {
  // SP names the next free byte, so the index register gets the address of the last byte pushed:
  // SP = 01FF gives 0200, and FFFF wraps to 0000.
  uint16_t v = static_cast<uint16_t>(s.SP + 1);
  if constexpr (F.page == 2)
    s.Y = v;
  else
    s.X = v;
  count_cycles<F>(s);
  return 0;
}
template <Form F>
KORVAL_INLINE unsigned TXS(Cpu& s) {
  count_cycles<F>(s);
  // Mirrors the + 1 of TSX, so a TSX followed by TXS leaves SP unchanged: 0200 gives 01FF.
  return set_SP(s, static_cast<uint16_t>((F.page == 2 ? s.Y : s.X) - 1));
}
template <Form F>
KORVAL_INLINE unsigned INS(Cpu& s) {
  count_cycles<F>(s);
  return set_SP(s, static_cast<uint16_t>(s.SP + 1));
}
template <Form F>
KORVAL_INLINE unsigned DES(Cpu& s) {
  count_cycles<F>(s);
  return set_SP(s, static_cast<uint16_t>(s.SP - 1));
}
template <Form F>
KORVAL_INLINE unsigned PSHA(Cpu& s) {
  return stack_op::push8<F>(s, s.A);
}
template <Form F>
KORVAL_INLINE unsigned PSHB(Cpu& s) {
  return stack_op::push8<F>(s, s.B);
}
template <Form F>
KORVAL_INLINE unsigned PULA(Cpu& s) {
  unsigned stops;
  s.A = stack_op::pull8<F>(s, stops);
  return stops;
}
template <Form F>
KORVAL_INLINE unsigned PULB(Cpu& s) {
  unsigned stops;
  s.B = stack_op::pull8<F>(s, stops);
  return stops;
}

template <Form F>
KORVAL_INLINE unsigned PSHX(Cpu& s) {
  uint16_t sp = s.SP;
  // SP is committed after both bytes are stored, not between them.
  unsigned stops = push_word(s, sp, F.page == 2 ? s.Y : s.X);
  stops |= set_SP(s, sp);
  count_cycles<F>(s);
  return stops;
}
template <Form F>
KORVAL_INLINE unsigned PULX(Cpu& s) {
  uint16_t sp = s.SP;
  uint16_t v = pull_word(s, sp);
  unsigned stops = set_SP(s, sp);
  if constexpr (F.page == 2)
    s.Y = v;
  else
    s.X = v;
  count_cycles<F>(s);
  return stops;
}
// clang-format off
template <Form F> KORVAL_INLINE unsigned TSY(Cpu& s) { return TSX<F>(s); }
// F.page selects Y, not the name: with a form of another page this would load SP from X.
template <Form F> KORVAL_INLINE unsigned TYS(Cpu& s) { return TXS<F>(s); }
template <Form F> KORVAL_INLINE unsigned PSHY(Cpu& s) { return PSHX<F>(s); }
template <Form F> KORVAL_INLINE unsigned PULY(Cpu& s) { return PULX<F>(s); }
// clang-format on
}  // namespace op
