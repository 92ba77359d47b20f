// Read-modify-write instructions on accumulator A (4x), accumulator B (5x)
// or a memory byte (6x indexed, 7x extended, 18 6x indexed by Y). N and Z
// (and V where it is N xor C) come from the new value.
// Cycles: 2 for the accumulator forms, memory forms the standard rule + 2.
#pragma once
#include "cpu/cycle_formulas.h"
#include "cpu/flags.h"
#include "cpu/operands.h"

namespace rmw {
using namespace ccr;
// Passed to update_ccr as the mask by the operations that set all four flags; dec and inc leave C
// out of theirs.
inline constexpr uint8_t NZVC = N | Z | V | C;
using Algorithm = uint8_t (*)(MachineState& s, uint8_t v);

// Yields 0 or 1, C being bit 0 of CCR, so ror can shift it up to bit 7 and rol can OR it in
// unshifted.
KORVAL_INLINE uint8_t carry_in(const MachineState& s) { return s.CCR & C; }

// C is the borrow of 0 - v, clear only for 0; V is set only for 0x80, which has no positive
// counterpart and negates to itself. 0x01 gives 0xFF with N and C set.
KORVAL_INLINE uint8_t neg(MachineState& s, uint8_t v) {
  uint8_t r = static_cast<uint8_t>(0 - v);
  update_ccr(s, NZVC, flag::nz8_fast(r) | (r == 0x80 ? V : 0) | (r != 0 ? C : 0));
  return r;
}
KORVAL_INLINE uint8_t com(MachineState& s, uint8_t v) {
  uint8_t r = static_cast<uint8_t>(~v);
  update_ccr(s, NZVC, flag::nz8_fast(r) | C);
  return r;
}
KORVAL_INLINE uint8_t lsr(MachineState& s, uint8_t v) {
  uint8_t r = v >> 1;
  update_ccr(s, NZVC, flag::shift8_fast(r, v & 1));
  return r;
}
KORVAL_INLINE uint8_t ror(MachineState& s, uint8_t v) {
  // r must be built before update_ccr replaces C with the bit shifted out. With C set, 0x02 gives
  // 0x81 and C ends clear.
  uint8_t r = static_cast<uint8_t>(carry_in(s) << 7 | v >> 1);
  update_ccr(s, NZVC, flag::shift8_fast(r, v & 1));
  return r;
}
KORVAL_INLINE uint8_t asr(MachineState& s, uint8_t v) {
  // Bit 7 is kept, so the shift halves a signed value, rounding down: 0x81 (-127) gives 0xC0 (-64)
  // with C set.
  uint8_t r = static_cast<uint8_t>((v & 0x80) | v >> 1);
  update_ccr(s, NZVC, flag::shift8_fast(r, v & 1));
  return r;
}
KORVAL_INLINE uint8_t asl(MachineState& s, uint8_t v) {
  uint8_t r = static_cast<uint8_t>(v << 1);
  update_ccr(s, NZVC, flag::shift8_fast(r, v >> 7));
  return r;
}
KORVAL_INLINE uint8_t rol(MachineState& s, uint8_t v) {
  uint8_t r = static_cast<uint8_t>(v << 1 | carry_in(s));
  update_ccr(s, NZVC, flag::shift8_fast(r, v >> 7));
  return r;
}
KORVAL_INLINE uint8_t dec(MachineState& s, uint8_t v) {
  uint8_t r = static_cast<uint8_t>(v - 1);
  // Signed overflow happens only on the step from 0x80 to 0x7F.
  update_ccr(s, N | Z | V, flag::nz8_fast(r) | (r == 0x7F ? V : 0));
  return r;
}
// C is left alone on every CPU, the 6800 included.
KORVAL_INLINE uint8_t inc(MachineState& s, uint8_t v) {
  uint8_t r = static_cast<uint8_t>(v + 1);
  update_ccr(s, N | Z | V, flag::nz8_fast(r) | (r == 0x80 ? V : 0));
  return r;
}
KORVAL_INLINE uint8_t tst(MachineState& s, uint8_t v) {
  update_ccr(s, NZVC, flag::nz8_fast(v));
  // Returned unchanged, because the accumulator forms in apply store whatever the algorithm
  // returns.
  return v;
}
KORVAL_INLINE uint8_t clr(MachineState& s, uint8_t) {
  update_ccr(s, NZVC, Z);
  return 0;
}

enum class Access { Modify, ReadOnly, WriteOnly };

// F.base selects the operand at compile time: 2 is A, 3 is B, anything else a memory byte. The 3
// only tells B from A, as both accumulator forms take 2 cycles. Returns the stop bits of the
// memory write, or 0 when nothing is written to memory.
template <Form F, Algorithm G, Access K = Access::Modify>
KORVAL_INLINE unsigned apply(MachineState& s) {
  unsigned stops = 0;
  if constexpr (F.base == 2) {
    s.A = G(s, s.A);
  } else if constexpr (F.base == 3) {
    s.B = G(s, s.B);
  } else {
    uint16_t ea = operand_ea<F>(s);
    // CLR skips the read, so clearing a device register does not also trigger its read.
    uint8_t v = K == Access::WriteOnly ? 0 : mem_read(ea);
    uint8_t r = G(s, v);
    if constexpr (K != Access::ReadOnly) stops = mem_write(ea, r);
  }
  add_cycles(s, cycles::rmw(F.base, F.variant));
  return stops;
}
}  // namespace rmw

namespace op {
// clang-format off
template <Form F> KORVAL_INLINE unsigned NEG(MachineState& s) { return rmw::apply<F, rmw::neg>(s); }
template <Form F> KORVAL_INLINE unsigned COM(MachineState& s) { return rmw::apply<F, rmw::com>(s); }
template <Form F> KORVAL_INLINE unsigned LSR(MachineState& s) { return rmw::apply<F, rmw::lsr>(s); }
template <Form F> KORVAL_INLINE unsigned ROR(MachineState& s) { return rmw::apply<F, rmw::ror>(s); }
template <Form F> KORVAL_INLINE unsigned ASR(MachineState& s) { return rmw::apply<F, rmw::asr>(s); }
template <Form F> KORVAL_INLINE unsigned ASL(MachineState& s) { return rmw::apply<F, rmw::asl>(s); }
template <Form F> KORVAL_INLINE unsigned ROL(MachineState& s) { return rmw::apply<F, rmw::rol>(s); }
template <Form F> KORVAL_INLINE unsigned DEC(MachineState& s) { return rmw::apply<F, rmw::dec>(s); }
template <Form F> KORVAL_INLINE unsigned INC(MachineState& s) { return rmw::apply<F, rmw::inc>(s); }
template <Form F> KORVAL_INLINE unsigned TST(MachineState& s) { return rmw::apply<F, rmw::tst, rmw::Access::ReadOnly>(s); }
template <Form F> KORVAL_INLINE unsigned CLR(MachineState& s) { return rmw::apply<F, rmw::clr, rmw::Access::WriteOnly>(s); }
// clang-format on
}  // namespace op
