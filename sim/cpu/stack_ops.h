// Stack instructions. Push: store at SP, then decrement; pull: increment,
// then read. The prefix-18 forms work on Y and take one cycle more than the
// X forms on the 68HC11 (TSY, TYS 4; PSHY 5; PULY 6).
#pragma once
#include "cpu/operands.h"

namespace stack_op {
template <Form F>
KORVAL_INLINE constexpr unsigned four_or_three() {
  return on_6800<F>() ? 4 : 3;
}
// The push works on a local copy, so s.SP changes once, after the byte is stored. Both results are
// merged: the store may report a stop of its own, and the new SP may be below StackLimit.
template <Form F>
KORVAL_INLINE unsigned push8(MachineState& s, uint8_t v) {
  uint16_t sp = s.SP;
  unsigned stops = push_byte(sp, v);
  stops |= set_SP(s, sp);
  add_cycles(s, four_or_three<F>());
  return stops;
}
// Assigns stops rather than ORing into it, so PULA and PULB can pass it uninitialized.
KORVAL_INLINE uint8_t pull8(MachineState& s, unsigned& stops) {
  uint16_t sp = s.SP;
  uint8_t v = pull_byte(sp);
  stops = set_SP(s, sp);
  add_cycles(s, 4);
  return v;
}
}  // namespace stack_op

namespace op {
template <Form F>
KORVAL_INLINE unsigned TSX(MachineState& s) {
  // SP names the next free byte, so the last byte pushed is at SP + 1: SP 0x01FD gives 0x01FE, and
  // 0xFFFF wraps to 0x0000.
  uint16_t v = static_cast<uint16_t>(s.SP + 1);
  if constexpr (F.page == 2) {
    s.Y = v;
    add_cycles(s, 4);
  } else {
    s.X = v;
    add_cycles(s, stack_op::four_or_three<F>());
  }
  return 0;
}
template <Form F>
KORVAL_INLINE unsigned TXS(MachineState& s) {
  // The inverse of TSX. Unlike TSX it changes SP, so the result of set_SP has to reach the caller.
  if constexpr (F.page == 2) {
    add_cycles(s, 4);
    return set_SP(s, static_cast<uint16_t>(s.Y - 1));
  } else {
    add_cycles(s, stack_op::four_or_three<F>());
    return set_SP(s, static_cast<uint16_t>(s.X - 1));
  }
}
template <Form F>
KORVAL_INLINE unsigned INS(MachineState& s) {
  add_cycles(s, stack_op::four_or_three<F>());
  return set_SP(s, static_cast<uint16_t>(s.SP + 1));
}
template <Form F>
KORVAL_INLINE unsigned DES(MachineState& s) {
  add_cycles(s, stack_op::four_or_three<F>());
  return set_SP(s, static_cast<uint16_t>(s.SP - 1));
}
template <Form F>
KORVAL_INLINE unsigned PSHA(MachineState& s) {
  return stack_op::push8<F>(s, s.A);
}
template <Form F>
KORVAL_INLINE unsigned PSHB(MachineState& s) {
  return stack_op::push8<F>(s, s.B);
}
template <Form F>
KORVAL_INLINE unsigned PULA(MachineState& s) {
  unsigned stops;
  s.A = stack_op::pull8(s, stops);
  return stops;
}
template <Form F>
KORVAL_INLINE unsigned PULB(MachineState& s) {
  unsigned stops;
  s.B = stack_op::pull8(s, stops);
  return stops;
}

template <Form F>
KORVAL_INLINE unsigned PSHX(MachineState& s) {
  uint16_t sp = s.SP;
  // With SP 0x0100, pushing 0x1234 puts 0x34 at 0x0100 and 0x12 at 0x00FF, leaving 0x00FE. set_SP
  // sees only that final value, not the one between the two bytes.
  unsigned stops = push_word(sp, F.page == 2 ? s.Y : s.X);
  stops |= set_SP(s, sp);
  add_cycles(s, F.page == 2 ? 5 : 4);
  return stops;
}
template <Form F>
KORVAL_INLINE unsigned PULX(MachineState& s) {
  uint16_t sp = s.SP;
  uint16_t v = pull_word(sp);
  unsigned stops = set_SP(s, sp);
  if constexpr (F.page == 2) {
    s.Y = v;
    add_cycles(s, 6);
  } else {
    s.X = v;
    add_cycles(s, 5);
  }
  return stops;
}
}  // namespace op
