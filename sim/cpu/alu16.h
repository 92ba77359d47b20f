// 16-bit instructions: the D, X, Y and SP loads, stores, compares and
// additions. The 68HC11 forms indexed by Y (and LDY/STY/CPY indexed by X,
// CPD on its two prefix pages) are the same handlers made for their Form.
#pragma once
#include "cpu/flags.h"
#include "cpu/operands.h"

namespace alu16 {
template <Form F>
KORVAL_INLINE unsigned compare(Cpu& s, uint16_t a, bool with_c) {
  uint16_t m = operand16<F>(s);
  sub16_flags(s, a, m, unsigned{a} - m, with_c);
  count_cycles<F>(s);
  return 0;
}

template <Form F>
KORVAL_INLINE uint16_t load(Cpu& s) {
  uint16_t v = operand16<F>(s);
  set_logic16(s, v);
  count_cycles<F>(s);
  return v;
}

template <Form F>
KORVAL_INLINE unsigned store(Cpu& s, uint16_t v) {
  unsigned stops = mem_write16(s.core, operand_ea<F>(s), v);
  set_logic16(s, v);
  count_cycles<F>(s);
  return stops;
}
}  // namespace alu16

namespace op {
template <Form F>
KORVAL_INLINE unsigned SUBD(Cpu& s) {
  uint16_t d = get_D(s), m = operand16<F>(s);
  unsigned r = unsigned{d} - m;
  sub16_flags(s, d, m, r, true);
  set_D(s, static_cast<uint16_t>(r));
  count_cycles<F>(s);
  return 0;
}

template <Form F>
KORVAL_INLINE unsigned ADDD(Cpu& s) {
  uint16_t d = get_D(s), m = operand16<F>(s);
  unsigned r = unsigned{d} + m;
  add16_flags(s, d, m, r);
  set_D(s, static_cast<uint16_t>(r));
  count_cycles<F>(s);
  return 0;
}

template <Form F>
KORVAL_INLINE unsigned CPD(Cpu& s) {
  return alu16::compare<F>(s, get_D(s), true);
}
// N, Z and V from the 16-bit X - M on every CPU; the 6800 leaves C alone.
template <Form F>
KORVAL_INLINE unsigned CPX(Cpu& s) {
  return alu16::compare<F>(s, s.X, !on_6800<F>());
}
template <Form F>
KORVAL_INLINE unsigned CPY(Cpu& s) {
  return alu16::compare<F>(s, s.Y, true);
}

template <Form F>
KORVAL_INLINE unsigned LDS(Cpu& s) {
  return set_SP(s, alu16::load<F>(s));
}
template <Form F>
KORVAL_INLINE unsigned STS(Cpu& s) {
  return alu16::store<F>(s, s.SP);
}
template <Form F>
KORVAL_INLINE unsigned LDX(Cpu& s) {
  s.X = alu16::load<F>(s);
  return 0;
}
template <Form F>
KORVAL_INLINE unsigned STX(Cpu& s) {
  return alu16::store<F>(s, s.X);
}
template <Form F>
KORVAL_INLINE unsigned LDY(Cpu& s) {
  s.Y = alu16::load<F>(s);
  return 0;
}
template <Form F>
KORVAL_INLINE unsigned STY(Cpu& s) {
  return alu16::store<F>(s, s.Y);
}
template <Form F>
KORVAL_INLINE unsigned LDD(Cpu& s) {
  set_D(s, alu16::load<F>(s));
  return 0;
}
template <Form F>
KORVAL_INLINE unsigned STD(Cpu& s) {
  return alu16::store<F>(s, get_D(s));
}
}  // namespace op
