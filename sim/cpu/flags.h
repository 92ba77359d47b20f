// Condition codes: the Motorola bit equations, each in one function.
//
// The flag:: functions are pure: they take the operands and the result and
// return the bits they define (the caller knows which bits those are). The
// named routines below apply them to CCR and leave every other bit alone.
#pragma once
#include <bit>
#include <cstdint>

#include "cpu/machine.h"

namespace flag {
using namespace ccr;

KORVAL_INLINE constexpr uint8_t bit(unsigned n, unsigned value) { return (value >> n) & 1u; }

// N is bit 7 (15) of the result moved to bit 3, Z its zero test: no
// branches, since the handlers compute flags at nearly every instruction.
// (r - 1) has its top bits set only when r is 0, which gives Z by a shift.
KORVAL_INLINE constexpr uint8_t nz8(unsigned r) {
  r &= 0xFF;
  return static_cast<uint8_t>(((r >> 4) & N) | (((r - 1) >> 29) & Z));
}
KORVAL_INLINE constexpr uint8_t nz16(unsigned r) {
  r &= 0xFFFF;
  return static_cast<uint8_t>(((r >> 12) & N) | (((r - 1) >> 29) & Z));
}

// The carry, borrow and overflow equations, evaluated for every bit
// position at once: bit n of the result is the equation on bits n of the
// two operands and of the result (bit 3 gives H, bit 7 or 15 gives C and V).
// They look at the final result only, so they hold with a carry-in too.
// a·m + m·~r + a·~r, and a·m·~r + ~a·~m·r (a and m alike, r not):
KORVAL_INLINE constexpr unsigned add_carries(unsigned a, unsigned m, unsigned r) {
  return (a & m) | ((a | m) & ~r);
}
KORVAL_INLINE constexpr unsigned add_overflows(unsigned a, unsigned m, unsigned r) {
  return (a ^ r) & (m ^ r);
}
// ~a·m + m·r + r·~a, and a·~m·~r + ~a·m·r (a unlike both m and r):
KORVAL_INLINE constexpr unsigned sub_borrows(unsigned a, unsigned m, unsigned r) {
  return (~a & (m | r)) | (m & r);
}
KORVAL_INLINE constexpr unsigned sub_overflows(unsigned a, unsigned m, unsigned r) {
  return (a ^ m) & (a ^ r);
}

// Bit `from` of v as CCR bit `to` (a shift and a mask).
template <unsigned From, uint8_t To>
KORVAL_INLINE constexpr uint8_t move_bit(unsigned v) {
  constexpr unsigned to = std::countr_zero(static_cast<unsigned>(To));
  return static_cast<uint8_t>((From >= to ? v >> (From - to) : v << (to - From)) & To);
}

// H N Z V C of an 8-bit addition.
KORVAL_INLINE constexpr uint8_t add8(unsigned a, unsigned m, unsigned r) {
  unsigned carry = add_carries(a, m, r);
  return static_cast<uint8_t>(move_bit<3, H>(carry) | nz8(r) |
                              move_bit<7, V>(add_overflows(a, m, r)) | move_bit<7, C>(carry));
}
// N Z V C of a 16-bit addition.
KORVAL_INLINE constexpr uint8_t add16(unsigned a, unsigned m, unsigned r) {
  return static_cast<uint8_t>(nz16(r) | move_bit<15, V>(add_overflows(a, m, r)) |
                              move_bit<15, C>(add_carries(a, m, r)));
}
// N Z V C of an 8-bit subtraction a - m = r.
KORVAL_INLINE constexpr uint8_t sub8(unsigned a, unsigned m, unsigned r) {
  return static_cast<uint8_t>(nz8(r) | move_bit<7, V>(sub_overflows(a, m, r)) |
                              move_bit<7, C>(sub_borrows(a, m, r)));
}
// N Z V C of a 16-bit subtraction.
KORVAL_INLINE constexpr uint8_t sub16(unsigned a, unsigned m, unsigned r) {
  return static_cast<uint8_t>(nz16(r) | move_bit<15, V>(sub_overflows(a, m, r)) |
                              move_bit<15, C>(sub_borrows(a, m, r)));
}

// Shifts and rotates: C is the bit shifted out, N and Z come from the
// result, V = N xor C.
KORVAL_INLINE constexpr uint8_t shift8(unsigned r, bool carry) {
  uint8_t nz = nz8(r);
  bool n = nz & N;
  return static_cast<uint8_t>(nz | (carry ? C : 0) | (n != carry ? V : 0));
}
KORVAL_INLINE constexpr uint8_t shift16(unsigned r, bool carry) {
  uint8_t nz = nz16(r);
  bool n = nz & N;
  return static_cast<uint8_t>(nz | (carry ? C : 0) | (n != carry ? V : 0));
}

// The same flags by table, for the instruction handlers: a few loads in
// place of the equations' dozen operations. `r` is the result before it is
// cut to 8 bits (a + m + c, or a - m - c, as unsigned), so that
// x = a ^ m ^ r holds the carry (borrow) into every bit: H is the carry
// into bit 4, C the one out of bit 7 (bit 8 of x), and V is set when the
// carry into bit 7 differs from the one out of it. They give exactly what
// the equations above give (a test compares them for every operand pair
// and carry).
struct CarryFlagTable {
  uint8_t hvc[512];
  uint8_t nz[256];
};
inline constexpr CarryFlagTable CarryFlags = [] {
  CarryFlagTable t{};
  for (unsigned x = 0; x < 512; ++x)
    t.hvc[x] = static_cast<uint8_t>(((x >> 4) & 1u ? H : 0) | ((x >> 8) & 1u ? C : 0) |
                                    (((x >> 7) ^ (x >> 8)) & 1u ? V : 0));
  for (unsigned r = 0; r < 256; ++r) t.nz[r] = nz8(r);
  return t;
}();
KORVAL_INLINE uint8_t nz8_fast(unsigned r) { return CarryFlags.nz[r & 0xFF]; }
// H N Z V C of a + m (+ carry) = r, r not cut to 8 bits.
KORVAL_INLINE uint8_t add8_fast(unsigned a, unsigned m, unsigned r) {
  return static_cast<uint8_t>(CarryFlags.hvc[(a ^ m ^ r) & 0x1FF] | CarryFlags.nz[r & 0xFF]);
}
// N Z V C of a 16-bit addition or subtraction by the same carries: bits 15
// and 16 of a ^ m ^ r give V and C, r not cut to 16 bits.
KORVAL_INLINE uint8_t add16_fast(unsigned a, unsigned m, unsigned r) {
  constexpr uint8_t VC[4] = {0, V, V | C, C};  // by (carry out, carry into bit 15)
  unsigned x = a ^ m ^ r;
  return static_cast<uint8_t>(VC[(x >> 15) & 3] | ((r >> 12) & N) | ((r & 0xFFFF) == 0 ? Z : 0));
}
KORVAL_INLINE uint8_t sub16_fast(unsigned a, unsigned m, unsigned r) { return add16_fast(a, m, r); }

// Shifts and rotates by the table's N and Z.
KORVAL_INLINE uint8_t shift8_fast(unsigned r, bool carry) {
  uint8_t nz = nz8_fast(r);
  bool n = nz & N;
  return static_cast<uint8_t>(nz | (carry ? C : 0) | (n != carry ? V : 0));
}
// N Z V C (and an H the caller masks off) of a - m (- borrow) = r.
KORVAL_INLINE uint8_t sub8_fast(unsigned a, unsigned m, unsigned r) { return add8_fast(a, m, r); }

// The whole CCR written by TAP, RTI and at start-up. The 6800 and the
// 6801/6803 hold bits 6 and 7 at 1; the 68HC11 takes S as given and lets
// software clear X but never set it.
KORVAL_INLINE constexpr uint16_t written_ccr(uint8_t variant, uint16_t old, uint8_t v) {
  if (variant != Cpu68HC11) return static_cast<uint16_t>((v & 0x3F) | 0xC0);
  return static_cast<uint16_t>((old & 0xFF00) | (v & 0xBF) | (old & v & X));
}
}  // namespace flag

// Replaces the bits of `mask` in CCR by `bits`.
KORVAL_INLINE void update_ccr(MachineState& s, uint8_t mask, uint8_t bits) {
  s.CCR = static_cast<uint16_t>((s.CCR & ~mask) | (bits & mask));
}
KORVAL_INLINE bool ccr_bit(const MachineState& s, uint8_t mask) { return (s.CCR & mask) != 0; }

KORVAL_INLINE void set_nz8(MachineState& s, unsigned r) {
  update_ccr(s, ccr::N | ccr::Z, flag::nz8_fast(r));
}
KORVAL_INLINE void set_nz16(MachineState& s, unsigned r) {
  update_ccr(s, ccr::N | ccr::Z, flag::nz16(r));
}
// r: the result not yet cut to 8 bits.
KORVAL_INLINE void add8_flags(MachineState& s, unsigned a, unsigned m, unsigned r) {
  update_ccr(s, ccr::H | ccr::N | ccr::Z | ccr::V | ccr::C, flag::add8_fast(a, m, r));
}
// r: the result not yet cut to 16 bits.
KORVAL_INLINE void add16_flags(MachineState& s, unsigned a, unsigned m, unsigned r) {
  update_ccr(s, ccr::N | ccr::Z | ccr::V | ccr::C, flag::add16_fast(a, m, r));
}
KORVAL_INLINE void sub8_flags(MachineState& s, unsigned a, unsigned m, unsigned r) {
  update_ccr(s, ccr::N | ccr::Z | ccr::V | ccr::C, flag::sub8_fast(a, m, r));
}
// C is set only on request (CPX on the 6800 leaves it alone).
KORVAL_INLINE void sub16_flags(MachineState& s, unsigned a, unsigned m, unsigned r, bool with_c) {
  uint8_t mask = ccr::N | ccr::Z | ccr::V | (with_c ? ccr::C : 0);
  update_ccr(s, mask, flag::sub16_fast(a, m, r));
}
// Loads, stores and logic: V cleared, N and Z from the value.
KORVAL_INLINE void set_logic8(MachineState& s, unsigned r) {
  update_ccr(s, ccr::N | ccr::Z | ccr::V, flag::nz8_fast(r));
}
KORVAL_INLINE void set_logic16(MachineState& s, unsigned r) {
  update_ccr(s, ccr::N | ccr::Z | ccr::V, flag::nz16(r));
}
