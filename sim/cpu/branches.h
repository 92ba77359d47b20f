// Relative branches: a signed displacement from the address after it. The
// count is the same taken or not.
#pragma once
#include "cpu/operands.h"

namespace branch {
using namespace ccr;
using Condition = bool (*)(uint16_t ccr);

// After a compare, N differs from V exactly when the first operand is less as a signed number: 80
// - 01 gives 7F with N = 0 and V = 1, and -128 is less than 1. Each flag is reduced to a bool
// first, because N and V are different bits of the CCR and their masked values can't be compared
// directly.
KORVAL_INLINE constexpr bool n_xor_v(uint16_t c) { return ((c & N) != 0) != ((c & V) != 0); }

KORVAL_INLINE constexpr bool bra(uint16_t) { return true; }
// Unsigned greater after a compare: C set means a borrow (less), Z set means equal, so both must
// be clear.
KORVAL_INLINE constexpr bool bhi(uint16_t c) { return !(c & (C | Z)); }
KORVAL_INLINE constexpr bool bls(uint16_t c) { return (c & (C | Z)) != 0; }
KORVAL_INLINE constexpr bool bcc(uint16_t c) { return !(c & C); }
KORVAL_INLINE constexpr bool bcs(uint16_t c) { return (c & C) != 0; }
KORVAL_INLINE constexpr bool bne(uint16_t c) { return !(c & Z); }
KORVAL_INLINE constexpr bool beq(uint16_t c) { return (c & Z) != 0; }
KORVAL_INLINE constexpr bool bvc(uint16_t c) { return !(c & V); }
KORVAL_INLINE constexpr bool bvs(uint16_t c) { return (c & V) != 0; }
KORVAL_INLINE constexpr bool bpl(uint16_t c) { return !(c & N); }
KORVAL_INLINE constexpr bool bmi(uint16_t c) { return (c & N) != 0; }
KORVAL_INLINE constexpr bool bge(uint16_t c) { return !n_xor_v(c); }
KORVAL_INLINE constexpr bool blt(uint16_t c) { return n_xor_v(c); }
KORVAL_INLINE constexpr bool bgt(uint16_t c) { return !n_xor_v(c) && !(c & Z); }
KORVAL_INLINE constexpr bool ble(uint16_t c) { return n_xor_v(c) || (c & Z); }

// Taken is a template argument, so each branch instruction gets its own instance with its
// condition fixed at compile time.
template <Form F, Condition Taken>
KORVAL_INLINE unsigned relative(Cpu& s) {
  // Fetched even when the branch is not taken, so that PC moves past the displacement.
  int8_t d = static_cast<int8_t>(next_byte<F>(s));
  // PC is already after the displacement: with PC = 0102 and a displacement of FE (-2) the target
  // is 0100, the branch itself. The cast wraps the sum to 16 bits.
  if (Taken(s.CCR)) s.PC = static_cast<uint16_t>(s.PC + d);
  count_cycles<F>(s);
  // No memory is written, so unlike BSR there are no stops to report.
  return 0;
}
}  // namespace branch

namespace op {
// clang-format off
template <Form F> KORVAL_INLINE unsigned BRA(Cpu& s) { return branch::relative<F, branch::bra>(s); }
template <Form F> KORVAL_INLINE unsigned BHI(Cpu& s) { return branch::relative<F, branch::bhi>(s); }
template <Form F> KORVAL_INLINE unsigned BLS(Cpu& s) { return branch::relative<F, branch::bls>(s); }
template <Form F> KORVAL_INLINE unsigned BCC(Cpu& s) { return branch::relative<F, branch::bcc>(s); }
template <Form F> KORVAL_INLINE unsigned BCS(Cpu& s) { return branch::relative<F, branch::bcs>(s); }
template <Form F> KORVAL_INLINE unsigned BNE(Cpu& s) { return branch::relative<F, branch::bne>(s); }
template <Form F> KORVAL_INLINE unsigned BEQ(Cpu& s) { return branch::relative<F, branch::beq>(s); }
template <Form F> KORVAL_INLINE unsigned BVC(Cpu& s) { return branch::relative<F, branch::bvc>(s); }
template <Form F> KORVAL_INLINE unsigned BVS(Cpu& s) { return branch::relative<F, branch::bvs>(s); }
template <Form F> KORVAL_INLINE unsigned BPL(Cpu& s) { return branch::relative<F, branch::bpl>(s); }
template <Form F> KORVAL_INLINE unsigned BMI(Cpu& s) { return branch::relative<F, branch::bmi>(s); }
template <Form F> KORVAL_INLINE unsigned BGE(Cpu& s) { return branch::relative<F, branch::bge>(s); }
template <Form F> KORVAL_INLINE unsigned BLT(Cpu& s) { return branch::relative<F, branch::blt>(s); }
template <Form F> KORVAL_INLINE unsigned BGT(Cpu& s) { return branch::relative<F, branch::bgt>(s); }
template <Form F> KORVAL_INLINE unsigned BLE(Cpu& s) { return branch::relative<F, branch::ble>(s); }
// clang-format on

template <Form F>
KORVAL_INLINE unsigned BRN(Cpu& s) {
  // The value is dropped, but without the fetch the displacement would run as the next opcode.
  next_byte<F>(s);
  count_cycles<F>(s);
  return 0;
}

// Pushes the address after the displacement, low byte first.
template <Form F>
KORVAL_INLINE unsigned BSR(Cpu& s) {
  int8_t d = static_cast<int8_t>(next_byte<F>(s));
  uint16_t sp = s.SP;
  // PC must still be the return address here, so the displacement is added only after the push.
  unsigned stops = push_word(s, sp, s.PC);
  // Stops from the push and from the SP change are merged so that neither is lost.
  stops |= set_SP(s, sp);
  s.PC = static_cast<uint16_t>(s.PC + d);
  count_cycles<F>(s);
  return stops;
}
}  // namespace op
