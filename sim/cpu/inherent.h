// Inherent instructions: no operand bytes. The page-2 forms (INY, DEY, ABY,
// XGDY) are the X forms' handlers made for page 2, where they work on Y.
#pragma once
#include "cpu/alu8.h"
#include "cpu/flags.h"
#include "cpu/interrupt_line.h"
#include "cpu/operands.h"

namespace inherent {
using namespace ccr;

// The decimal adjustment after a BCD addition, by the rows of Motorola's
// table: the carry, the high nibble, H and the low nibble select what is
// added to A and the new carry. No row: A and C stay.
struct DaaRow {
  // Every row with c = 1 also has c_out = 1, so the adjustment can set C but never clears a carry
  // left by the addition.
  uint8_t c, hi_min, hi_max, h, lo_min, lo_max, add, c_out;
};
// clang-format off
inline constexpr DaaRow DaaTable[] = {
    {0, 0x0, 0x9, 0, 0x0, 0x9, 0x00, 0}, {0, 0x0, 0x8, 0, 0xA, 0xF, 0x06, 0},
    {0, 0x0, 0x9, 1, 0x0, 0x3, 0x06, 0}, {0, 0xA, 0xF, 0, 0x0, 0x9, 0x60, 1},
    {0, 0x9, 0xF, 0, 0xA, 0xF, 0x66, 1}, {0, 0xA, 0xF, 1, 0x0, 0x3, 0x66, 1},
    {1, 0x0, 0x2, 0, 0x0, 0x9, 0x60, 1}, {1, 0x0, 0x2, 0, 0xA, 0xF, 0x66, 1},
    {1, 0x0, 0x3, 1, 0x0, 0x3, 0x66, 1},
};
// clang-format on

template <Form F>
KORVAL_INLINE void divide_result(Cpu& s, uint16_t quotient, uint16_t remainder, uint8_t flags) {
  s.X = quotient;
  set_D(s, remainder);
  update_ccr(s, Z | V | C, flags | (quotient == 0 ? Z : 0));
  count_cycles<F>(s);
}
template <Form F>
KORVAL_INLINE void set_flag(Cpu& s, uint8_t bit, bool on) {
  update_ccr(s, bit, on ? bit : 0);
  count_cycles<F>(s);
}
// After an instruction that may have unmasked an interrupt: the run loop
// hands the next fetch to the exact step when one is requested.
inline unsigned interrupt_may_be_due(const Cpu& s) {
  return s.NmiRequest || pia_irq_line(s.core) ? unsigned{StopAttention} : 0u;
}
// INX/DEX, and INY/DEY on page 2: the index register moved by one, Z from
// the result.
template <Form F, int Step>
KORVAL_INLINE unsigned step_index(Cpu& s) {
  uint16_t& r = F.page == 2 ? s.Y : s.X;
  r = static_cast<uint16_t>(r + Step);
  update_ccr(s, ccr::Z, r == 0 ? ccr::Z : 0);
  count_cycles<F>(s);
  return 0;
}
}  // namespace inherent

namespace op {
template <Form F>
KORVAL_INLINE unsigned NOP(Cpu& s) {
  count_cycles<F>(s);
  return 0;
}

template <Form F>
KORVAL_INLINE unsigned IDIV(Cpu& s) {
  uint16_t d = get_D(s), x = s.X;
  if (x == 0)
    inherent::divide_result<F>(s, 0xFFFF, 0, ccr::C);
  else
    inherent::divide_result<F>(s, static_cast<uint16_t>(d / x), static_cast<uint16_t>(d % x), 0);
  return 0;
}

template <Form F>
KORVAL_INLINE unsigned FDIV(Cpu& s) {
  using namespace ccr;
  uint16_t d = get_D(s), x = s.X;
  uint8_t flags = (x == 0 ? C : 0) | (x <= d ? V : 0);
  if (x != 0 && x > d) {
    uint32_t quotient = (uint32_t{d} << 16) / x;
    inherent::divide_result<F>(s, static_cast<uint16_t>(quotient),
                               static_cast<uint16_t>(0 - quotient * x), flags);
  } else {
    inherent::divide_result<F>(s, 0xFFFF, 0, flags);
  }
  return 0;
}

template <Form F>
KORVAL_INLINE unsigned LSRD(Cpu& s) {
  uint16_t d = get_D(s);
  uint16_t r = d >> 1;
  update_ccr(s, ccr::N | ccr::Z | ccr::V | ccr::C, flag::shift16(r, d & 1));
  set_D(s, r);
  count_cycles<F>(s);
  return 0;
}

template <Form F>
KORVAL_INLINE unsigned ASLD(Cpu& s) {
  uint16_t d = get_D(s);
  uint16_t r = static_cast<uint16_t>(d << 1);
  update_ccr(s, ccr::N | ccr::Z | ccr::V | ccr::C, flag::shift16(r, d >> 15));
  set_D(s, r);
  count_cycles<F>(s);
  return 0;
}

template <Form F>
KORVAL_INLINE unsigned TAP(Cpu& s) {
  s.CCR = flag::written_ccr(F.variant, s.CCR, s.A);
  count_cycles<F>(s);
  return inherent::interrupt_may_be_due(s);
}
template <Form F>
KORVAL_INLINE unsigned TPA(Cpu& s) {
  s.A = static_cast<uint8_t>(s.CCR);
  count_cycles<F>(s);
  return 0;
}

template <Form F>
KORVAL_INLINE unsigned INX(Cpu& s) {
  return inherent::step_index<F, 1>(s);
}
template <Form F>
KORVAL_INLINE unsigned DEX(Cpu& s) {
  return inherent::step_index<F, -1>(s);
}

// clang-format off
template <Form F> KORVAL_INLINE unsigned CLV(Cpu& s) { inherent::set_flag<F>(s, ccr::V, false); return 0; }
template <Form F> KORVAL_INLINE unsigned SEV(Cpu& s) { inherent::set_flag<F>(s, ccr::V, true); return 0; }
template <Form F> KORVAL_INLINE unsigned CLC(Cpu& s) { inherent::set_flag<F>(s, ccr::C, false); return 0; }
template <Form F> KORVAL_INLINE unsigned SEC(Cpu& s) { inherent::set_flag<F>(s, ccr::C, true); return 0; }
template <Form F> KORVAL_INLINE unsigned SEI(Cpu& s) { inherent::set_flag<F>(s, ccr::I, true); return 0; }
// clang-format on
template <Form F>
KORVAL_INLINE unsigned CLI(Cpu& s) {
  inherent::set_flag<F>(s, ccr::I, false);
  return inherent::interrupt_may_be_due(s);
}

template <Form F>
KORVAL_INLINE unsigned SBA(Cpu& s) {
  s.A = alu8::sub(s, s.A, s.B);
  count_cycles<F>(s);
  return 0;
}
template <Form F>
KORVAL_INLINE unsigned CBA(Cpu& s) {
  alu8::sub(s, s.A, s.B);
  count_cycles<F>(s);
  return 0;
}
template <Form F>
KORVAL_INLINE unsigned ABA(Cpu& s) {
  s.A = alu8::add(s, s.A, s.B);
  count_cycles<F>(s);
  return 0;
}
template <Form F>
KORVAL_INLINE unsigned TAB(Cpu& s) {
  set_logic8(s, s.A);
  s.B = s.A;
  count_cycles<F>(s);
  return 0;
}
template <Form F>
KORVAL_INLINE unsigned TBA(Cpu& s) {
  set_logic8(s, s.B);
  s.A = s.B;
  count_cycles<F>(s);
  return 0;
}

template <Form F>
KORVAL_INLINE unsigned DAA(Cpu& s) {
  uint8_t a = s.A, hi = a >> 4, lo = a & 0x0F;
  uint8_t c = ccr_bit(s, ccr::C), h = ccr_bit(s, ccr::H);
  for (const inherent::DaaRow& row : inherent::DaaTable) {
    if (row.c == c && row.h == h && hi >= row.hi_min && hi <= row.hi_max && lo >= row.lo_min &&
        lo <= row.lo_max) {
      a = static_cast<uint8_t>(a + row.add);
      update_ccr(s, ccr::C, row.c_out ? ccr::C : 0);
      break;
    }
  }
  set_nz8(s, a);
  s.A = a;
  count_cycles<F>(s);
  return 0;
}

template <Form F>
KORVAL_INLINE unsigned ABX(Cpu& s) {
  uint16_t& r = F.page == 2 ? s.Y : s.X;
  r = static_cast<uint16_t>(r + s.B);
  count_cycles<F>(s);
  return 0;
}

template <Form F>
KORVAL_INLINE unsigned MUL(Cpu& s) {
  uint16_t d = static_cast<uint16_t>(s.A * s.B);
  update_ccr(s, ccr::C, d & 0x80 ? ccr::C : 0);
  set_D(s, d);
  count_cycles<F>(s);
  return 0;
}

template <Form F>
KORVAL_INLINE unsigned XGDX(Cpu& s) {
  uint16_t d = get_D(s);
  uint16_t& r = F.page == 2 ? s.Y : s.X;
  set_D(s, r);
  r = d;
  count_cycles<F>(s);
  return 0;
}
// clang-format off
template <Form F> KORVAL_INLINE unsigned INY(Cpu& s) { return INX<F>(s); }
template <Form F> KORVAL_INLINE unsigned DEY(Cpu& s) { return DEX<F>(s); }
template <Form F> KORVAL_INLINE unsigned ABY(Cpu& s) { return ABX<F>(s); }
template <Form F> KORVAL_INLINE unsigned XGDY(Cpu& s) { return XGDX<F>(s); }
// clang-format on
}  // namespace op
