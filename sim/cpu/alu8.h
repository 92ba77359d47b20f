// 8-bit accumulator instructions: immediate, direct, indexed and extended
// forms (and indexed by Y with prefix 18). The shape (operand in, result to
// A or B or nowhere) is split from the algorithm (result and flags).
#pragma once
#include "cpu/flags.h"
#include "cpu/operands.h"

namespace alu8 {
enum class Acc { A, B };

template <Acc R>
KORVAL_INLINE uint8_t& reg(Cpu& s) {
  if constexpr (R == Acc::A)
    return s.A;
  else
    return s.B;
}

using Algorithm = uint8_t (*)(Cpu& s, uint8_t a, uint8_t m);

KORVAL_INLINE uint8_t add(Cpu& s, uint8_t a, uint8_t m) {
  unsigned r = unsigned{a} + m;
  add8_flags(s, a, m, r);
  return static_cast<uint8_t>(r);
}
KORVAL_INLINE uint8_t adc(Cpu& s, uint8_t a, uint8_t m) {
  unsigned r = a + m + (s.CCR & ccr::C);
  add8_flags(s, a, m, r);
  return static_cast<uint8_t>(r);
}
KORVAL_INLINE uint8_t sub(Cpu& s, uint8_t a, uint8_t m) {
  unsigned r = unsigned{a} - m;
  sub8_flags(s, a, m, r);
  return static_cast<uint8_t>(r);
}
// A - M - C, with the flags of the operand itself: the borrow-in shows in
// the result, which the equations look at (FF with C = 1 leaves A and sets
// C; 7F from FF with C = 1 overflows).
KORVAL_INLINE uint8_t sbc(Cpu& s, uint8_t a, uint8_t m) {
  unsigned r = unsigned{a} - m - (s.CCR & ccr::C);
  sub8_flags(s, a, m, r);
  return static_cast<uint8_t>(r);
}
KORVAL_INLINE uint8_t and_(Cpu& s, uint8_t a, uint8_t m) {
  uint8_t r = a & m;
  set_logic8(s, r);
  return r;
}
KORVAL_INLINE uint8_t eor(Cpu& s, uint8_t a, uint8_t m) {
  uint8_t r = a ^ m;
  set_logic8(s, r);
  return r;
}
KORVAL_INLINE uint8_t ora(Cpu& s, uint8_t a, uint8_t m) {
  uint8_t r = a | m;
  set_logic8(s, r);
  return r;
}
KORVAL_INLINE uint8_t load(Cpu& s, uint8_t, uint8_t m) {
  set_logic8(s, m);
  return m;
}

// The result replaces the accumulator unless the instruction only compares
// or tests.
template <Form F, Algorithm G, Acc R, bool Keep>
KORVAL_INLINE unsigned alu(Cpu& s) {
  uint8_t m = operand8<F>(s);
  uint8_t r = G(s, reg<R>(s), m);
  if constexpr (Keep) reg<R>(s) = r;
  count_cycles<F>(s);
  return 0;
}

template <Form F, Acc R>
KORVAL_INLINE unsigned store(Cpu& s) {
  uint16_t ea = operand_ea<F>(s);
  uint8_t v = reg<R>(s);
  unsigned stops = mem_write(s.core, ea, v);
  set_logic8(s, v);
  count_cycles<F>(s);
  return stops;
}
}  // namespace alu8

namespace op {
using alu8::Acc;
// clang-format off
template <Form F> KORVAL_INLINE unsigned ADDA(Cpu& s) { return alu8::alu<F, alu8::add, Acc::A, true>(s); }
template <Form F> KORVAL_INLINE unsigned ADDB(Cpu& s) { return alu8::alu<F, alu8::add, Acc::B, true>(s); }
template <Form F> KORVAL_INLINE unsigned ADCA(Cpu& s) { return alu8::alu<F, alu8::adc, Acc::A, true>(s); }
template <Form F> KORVAL_INLINE unsigned ADCB(Cpu& s) { return alu8::alu<F, alu8::adc, Acc::B, true>(s); }
template <Form F> KORVAL_INLINE unsigned SUBA(Cpu& s) { return alu8::alu<F, alu8::sub, Acc::A, true>(s); }
template <Form F> KORVAL_INLINE unsigned SUBB(Cpu& s) { return alu8::alu<F, alu8::sub, Acc::B, true>(s); }
template <Form F> KORVAL_INLINE unsigned SBCA(Cpu& s) { return alu8::alu<F, alu8::sbc, Acc::A, true>(s); }
template <Form F> KORVAL_INLINE unsigned SBCB(Cpu& s) { return alu8::alu<F, alu8::sbc, Acc::B, true>(s); }
template <Form F> KORVAL_INLINE unsigned CMPA(Cpu& s) { return alu8::alu<F, alu8::sub, Acc::A, false>(s); }
template <Form F> KORVAL_INLINE unsigned CMPB(Cpu& s) { return alu8::alu<F, alu8::sub, Acc::B, false>(s); }
template <Form F> KORVAL_INLINE unsigned ANDA(Cpu& s) { return alu8::alu<F, alu8::and_, Acc::A, true>(s); }
template <Form F> KORVAL_INLINE unsigned ANDB(Cpu& s) { return alu8::alu<F, alu8::and_, Acc::B, true>(s); }
template <Form F> KORVAL_INLINE unsigned BITA(Cpu& s) { return alu8::alu<F, alu8::and_, Acc::A, false>(s); }
template <Form F> KORVAL_INLINE unsigned BITB(Cpu& s) { return alu8::alu<F, alu8::and_, Acc::B, false>(s); }
template <Form F> KORVAL_INLINE unsigned EORA(Cpu& s) { return alu8::alu<F, alu8::eor, Acc::A, true>(s); }
template <Form F> KORVAL_INLINE unsigned EORB(Cpu& s) { return alu8::alu<F, alu8::eor, Acc::B, true>(s); }
template <Form F> KORVAL_INLINE unsigned ORAA(Cpu& s) { return alu8::alu<F, alu8::ora, Acc::A, true>(s); }
template <Form F> KORVAL_INLINE unsigned ORAB(Cpu& s) { return alu8::alu<F, alu8::ora, Acc::B, true>(s); }
template <Form F> KORVAL_INLINE unsigned LDAA(Cpu& s) { return alu8::alu<F, alu8::load, Acc::A, true>(s); }
template <Form F> KORVAL_INLINE unsigned LDAB(Cpu& s) { return alu8::alu<F, alu8::load, Acc::B, true>(s); }
template <Form F> KORVAL_INLINE unsigned STAA(Cpu& s) { return alu8::store<F, Acc::A>(s); }
template <Form F> KORVAL_INLINE unsigned STAB(Cpu& s) { return alu8::store<F, Acc::B>(s); }
// clang-format on
}  // namespace op
