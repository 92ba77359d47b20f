// Read-modify-write instructions on accumulator A (4x), accumulator B (5x)
// or a memory byte (6x indexed, 7x extended, 18 6x indexed by Y). N and Z
// (and V where it is N xor C) come from the new value.
#pragma once
#include "cpu/flags.h"
#include "cpu/operands.h"

namespace rmw {
using namespace ccr;
// The mask of CCR bits an operation replaces. dec and inc pass a mask without C, so the carry
// survives them.
inline constexpr uint8_t NZVC = N | Z | V | C;
using Algorithm = uint8_t (*)(Cpu& s, uint8_t v);

// Gives 0 or 1, because ror and rol shift or OR the result straight into the byte; this relies on
// C being bit 0 of CCR.
KORVAL_INLINE uint8_t carry_in(const Cpu& s) { return s.CCR & C; }

// V is set only for 0x80, which is its own negation; C is the borrow of 0 - v, so it is clear only
// for 0. For example 0x01 gives 0xFF with N and C set.
KORVAL_INLINE uint8_t neg(Cpu& s, uint8_t v) {
  uint8_t r = static_cast<uint8_t>(0 - v);
  update_ccr(s, NZVC, flag::nz8_fast(r) | (r == 0x80 ? V : 0) | (r != 0 ? C : 0));
  return r;
}
// C is set whatever the operand and V is cleared: 0x55 gives 0xAA with N and C.
KORVAL_INLINE uint8_t com(Cpu& s, uint8_t v) {
  uint8_t r = static_cast<uint8_t>(~v);
  update_ccr(s, NZVC, flag::nz8_fast(r) | C);
  return r;
}
// Bit 7 becomes 0, so N is always clear and V equals the bit shifted out: 0x01 gives 0x00 with Z,
// V and C set.
KORVAL_INLINE uint8_t lsr(Cpu& s, uint8_t v) {
  uint8_t r = v >> 1;
  update_ccr(s, NZVC, flag::shift8_fast(r, v & 1));
  return r;
}
// A nine-bit rotate through C. The old carry has to be read before update_ccr replaces it with bit
// 0 of v: 0x02 with C set gives 0x81 and C clear.
KORVAL_INLINE uint8_t ror(Cpu& s, uint8_t v) {
  uint8_t r = static_cast<uint8_t>(carry_in(s) << 7 | v >> 1);
  update_ccr(s, NZVC, flag::shift8_fast(r, v & 1));
  return r;
}
// Bit 7 is kept, so a signed value is halved rounding down: 0x81 (-127) gives 0xC0 (-64) with N
// and C set and V clear.
KORVAL_INLINE uint8_t asr(Cpu& s, uint8_t v) {
  uint8_t r = static_cast<uint8_t>((v & 0x80) | v >> 1);
  update_ccr(s, NZVC, flag::shift8_fast(r, v & 1));
  return r;
}
// N xor C marks a sign change: 0x40 gives 0x80 with C clear, so V is set.
KORVAL_INLINE uint8_t asl(Cpu& s, uint8_t v) {
  uint8_t r = static_cast<uint8_t>(v << 1);
  update_ccr(s, NZVC, flag::shift8_fast(r, v >> 7));
  return r;
}
// The mirror of ror: the old carry enters at bit 0 and bit 7 leaves into C, so 0x80 with C set
// gives 0x01 with C and V set.
KORVAL_INLINE uint8_t rol(Cpu& s, uint8_t v) {
  uint8_t r = static_cast<uint8_t>(v << 1 | carry_in(s));
  update_ccr(s, NZVC, flag::shift8_fast(r, v >> 7));
  return r;
}
// V marks the step from 0x80 to 0x7F, the only operand that gives this result. 0x00 wraps to 0xFF
// without a borrow in C.
KORVAL_INLINE uint8_t dec(Cpu& s, uint8_t v) {
  uint8_t r = static_cast<uint8_t>(v - 1);
  update_ccr(s, N | Z | V, flag::nz8_fast(r) | (r == 0x7F ? V : 0));
  return r;
}
// C is left alone on every CPU, the 6800 included.
KORVAL_INLINE uint8_t inc(Cpu& s, uint8_t v) {
  // Wraps at the top: 0xFF gives 0x00 with Z set and no carry out, while 0x7F gives 0x80 with N
  // and V set.
  uint8_t r = static_cast<uint8_t>(v + 1);
  update_ccr(s, N | Z | V, flag::nz8_fast(r) | (r == 0x80 ? V : 0));
  return r;
}
// Returns the operand unchanged, so apply can store it back into A or B without effect; V and C
// are cleared.
KORVAL_INLINE uint8_t tst(Cpu& s, uint8_t v) {
  update_ccr(s, NZVC, flag::nz8_fast(v));
  return v;
}
// The flags are constant and the operand is ignored, which lets apply pass a dummy value instead
// of reading memory.
KORVAL_INLINE uint8_t clr(Cpu& s, uint8_t) {
  update_ccr(s, NZVC, Z);
  return 0;
}

// Tells the memory branch of apply which bus accesses to make; the accumulator branches do not
// look at it.
enum class Access { Modify, ReadOnly, WriteOnly };
// Where the byte is: accumulator A, accumulator B, or memory (the Form's
// addressing mode).
enum class Target { A, B, Memory };

// Shared body of every instruction below: F supplies the addressing mode and cycle count, G
// computes the result and sets the flags. The target is chosen at compile time, so only one branch
// is instantiated. The return value holds the stop bits of the memory write; a nonzero value makes
// the run loop leave after this instruction.
template <Form F, Algorithm G, Target T, Access K = Access::Modify>
KORVAL_INLINE unsigned apply(Cpu& s) {
  // Stays 0 for the accumulator forms and for TST, which write no memory.
  unsigned stops = 0;
  if constexpr (T == Target::A) {
    s.A = G(s, s.A);
  } else if constexpr (T == Target::B) {
    s.B = G(s, s.B);
  } else {
    // Worked out once, so the read and the write-back use the same address.
    uint16_t ea = operand_ea<F>(s);
    // CLR makes no read at all, which matters where an address belongs to a device register.
    uint8_t v = K == Access::WriteOnly ? 0 : mem_read(s.core, ea);
    uint8_t r = G(s, v);
    if constexpr (K != Access::ReadOnly) stops = mem_write(s.core, ea, r);
  }
  // Reached on every path, so the cycles are counted even when the write asked for a stop.
  count_cycles<F>(s);
  return stops;
}
}  // namespace rmw

namespace op {
// clang-format off
template <Form F> KORVAL_INLINE unsigned NEGA(Cpu& s) { return rmw::apply<F, rmw::neg, rmw::Target::A>(s); }
template <Form F> KORVAL_INLINE unsigned NEGB(Cpu& s) { return rmw::apply<F, rmw::neg, rmw::Target::B>(s); }
// The names without an A or B suffix work on the memory byte that F addresses.
template <Form F> KORVAL_INLINE unsigned NEG(Cpu& s) { return rmw::apply<F, rmw::neg, rmw::Target::Memory>(s); }
template <Form F> KORVAL_INLINE unsigned COMA(Cpu& s) { return rmw::apply<F, rmw::com, rmw::Target::A>(s); }
template <Form F> KORVAL_INLINE unsigned COMB(Cpu& s) { return rmw::apply<F, rmw::com, rmw::Target::B>(s); }
template <Form F> KORVAL_INLINE unsigned COM(Cpu& s) { return rmw::apply<F, rmw::com, rmw::Target::Memory>(s); }
template <Form F> KORVAL_INLINE unsigned LSRA(Cpu& s) { return rmw::apply<F, rmw::lsr, rmw::Target::A>(s); }
template <Form F> KORVAL_INLINE unsigned LSRB(Cpu& s) { return rmw::apply<F, rmw::lsr, rmw::Target::B>(s); }
template <Form F> KORVAL_INLINE unsigned LSR(Cpu& s) { return rmw::apply<F, rmw::lsr, rmw::Target::Memory>(s); }
template <Form F> KORVAL_INLINE unsigned RORA(Cpu& s) { return rmw::apply<F, rmw::ror, rmw::Target::A>(s); }
template <Form F> KORVAL_INLINE unsigned RORB(Cpu& s) { return rmw::apply<F, rmw::ror, rmw::Target::B>(s); }
template <Form F> KORVAL_INLINE unsigned ROR(Cpu& s) { return rmw::apply<F, rmw::ror, rmw::Target::Memory>(s); }
template <Form F> KORVAL_INLINE unsigned ASRA(Cpu& s) { return rmw::apply<F, rmw::asr, rmw::Target::A>(s); }
template <Form F> KORVAL_INLINE unsigned ASRB(Cpu& s) { return rmw::apply<F, rmw::asr, rmw::Target::B>(s); }
template <Form F> KORVAL_INLINE unsigned ASR(Cpu& s) { return rmw::apply<F, rmw::asr, rmw::Target::Memory>(s); }
template <Form F> KORVAL_INLINE unsigned ASLA(Cpu& s) { return rmw::apply<F, rmw::asl, rmw::Target::A>(s); }
template <Form F> KORVAL_INLINE unsigned ASLB(Cpu& s) { return rmw::apply<F, rmw::asl, rmw::Target::B>(s); }
template <Form F> KORVAL_INLINE unsigned ASL(Cpu& s) { return rmw::apply<F, rmw::asl, rmw::Target::Memory>(s); }
template <Form F> KORVAL_INLINE unsigned ROLA(Cpu& s) { return rmw::apply<F, rmw::rol, rmw::Target::A>(s); }
template <Form F> KORVAL_INLINE unsigned ROLB(Cpu& s) { return rmw::apply<F, rmw::rol, rmw::Target::B>(s); }
template <Form F> KORVAL_INLINE unsigned ROL(Cpu& s) { return rmw::apply<F, rmw::rol, rmw::Target::Memory>(s); }
template <Form F> KORVAL_INLINE unsigned DECA(Cpu& s) { return rmw::apply<F, rmw::dec, rmw::Target::A>(s); }
template <Form F> KORVAL_INLINE unsigned DECB(Cpu& s) { return rmw::apply<F, rmw::dec, rmw::Target::B>(s); }
template <Form F> KORVAL_INLINE unsigned DEC(Cpu& s) { return rmw::apply<F, rmw::dec, rmw::Target::Memory>(s); }
template <Form F> KORVAL_INLINE unsigned INCA(Cpu& s) { return rmw::apply<F, rmw::inc, rmw::Target::A>(s); }
template <Form F> KORVAL_INLINE unsigned INCB(Cpu& s) { return rmw::apply<F, rmw::inc, rmw::Target::B>(s); }
template <Form F> KORVAL_INLINE unsigned INC(Cpu& s) { return rmw::apply<F, rmw::inc, rmw::Target::Memory>(s); }
template <Form F> KORVAL_INLINE unsigned TSTA(Cpu& s) { return rmw::apply<F, rmw::tst, rmw::Target::A, rmw::Access::ReadOnly>(s); }
template <Form F> KORVAL_INLINE unsigned TSTB(Cpu& s) { return rmw::apply<F, rmw::tst, rmw::Target::B, rmw::Access::ReadOnly>(s); }
// ReadOnly keeps the tested byte from being written back, so TST on memory cannot raise a stop.
template <Form F> KORVAL_INLINE unsigned TST(Cpu& s) { return rmw::apply<F, rmw::tst, rmw::Target::Memory, rmw::Access::ReadOnly>(s); }
template <Form F> KORVAL_INLINE unsigned CLRA(Cpu& s) { return rmw::apply<F, rmw::clr, rmw::Target::A, rmw::Access::WriteOnly>(s); }
template <Form F> KORVAL_INLINE unsigned CLRB(Cpu& s) { return rmw::apply<F, rmw::clr, rmw::Target::B, rmw::Access::WriteOnly>(s); }
template <Form F> KORVAL_INLINE unsigned CLR(Cpu& s) { return rmw::apply<F, rmw::clr, rmw::Target::Memory, rmw::Access::WriteOnly>(s); }
// clang-format on
}  // namespace op
