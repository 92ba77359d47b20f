// 16-bit instructions. The SUBD handler also carries CPD (pages 3 and 4),
// CPX carries CPY (pages 2 and 3) and CPX indexed by Y (page 4), LDX and STX
// carry LDY and STY (pages 2 and 3) and their X forms indexed by Y (page 4).
#pragma once
#include "cpu/cycle_formulas.h"
#include "cpu/flags.h"
#include "cpu/operands.h"

namespace alu16 {
template <Form F>
KORVAL_INLINE constexpr bool y_register() {
  return F.page == 2 || F.page == 3;
}

template <Form F>
KORVAL_INLINE void compare(MachineState& s, uint16_t a, bool with_c) {
  uint16_t m = operand16<F>(s);
  sub16_flags(s, a, m, static_cast<uint16_t>(a - m), with_c);
}

template <Form F>
KORVAL_INLINE unsigned store(MachineState& s, uint16_t v) {
  unsigned stops = mem_write16(operand_ea<F>(s), v);
  set_logic16(s, v);
  return stops;
}
}  // namespace alu16

namespace op {
template <Form F>
KORVAL_INLINE unsigned SUBD(MachineState& s) {
  if constexpr (F.page >= 3) {  // CPD
    alu16::compare<F>(s, get_D(s), true);
    add_cycles(s, cycles::cp16(F.base));
  } else {
    uint16_t d = get_D(s), m = operand16<F>(s);
    uint16_t r = static_cast<uint16_t>(d - m);
    sub16_flags(s, d, m, r, true);
    set_D(s, r);
    add_cycles(s, cycles::add_d(F.base));
  }
  return 0;
}

template <Form F>
KORVAL_INLINE unsigned ADDD(MachineState& s) {
  uint16_t d = get_D(s), m = operand16<F>(s);
  uint16_t r = static_cast<uint16_t>(d + m);
  add16_flags(s, d, m, r);
  set_D(s, r);
  add_cycles(s, cycles::add_d(F.base));
  return 0;
}

// N, Z and V from the 16-bit X - M on every CPU; the 6800 leaves C alone.
template <Form F>
KORVAL_INLINE unsigned CPX(MachineState& s) {
  if constexpr (alu16::y_register<F>()) {
    alu16::compare<F>(s, s.Y, true);
    add_cycles(s, cycles::cp16(F.base));
  } else {
    alu16::compare<F>(s, s.X, !on_6800<F>());
    add_cycles(s, cycles::cpx(F.base, F.variant));
  }
  return 0;
}

template <Form F>
KORVAL_INLINE unsigned LDS(MachineState& s) {
  uint16_t v = operand16<F>(s);
  set_logic16(s, v);
  add_cycles(s, cycles::load16(F.base, F.variant));
  return set_SP(s, v);
}

template <Form F>
KORVAL_INLINE unsigned STS(MachineState& s) {
  unsigned stops = alu16::store<F>(s, s.SP);
  add_cycles(s, cycles::store16(F.base, F.variant));
  return stops;
}

template <Form F>
KORVAL_INLINE unsigned LDX(MachineState& s) {
  uint16_t v = operand16<F>(s);
  set_logic16(s, v);
  if constexpr (alu16::y_register<F>()) {
    s.Y = v;
    add_cycles(s, cycles::ldy(F.base));
  } else {
    s.X = v;
    add_cycles(s, cycles::load16(F.base, F.variant));
  }
  return 0;
}

template <Form F>
KORVAL_INLINE unsigned STX(MachineState& s) {
  if constexpr (alu16::y_register<F>()) {
    unsigned stops = alu16::store<F>(s, s.Y);
    add_cycles(s, cycles::sty(F.base));
    return stops;
  } else {
    unsigned stops = alu16::store<F>(s, s.X);
    add_cycles(s, cycles::store16(F.base, F.variant));
    return stops;
  }
}

template <Form F>
KORVAL_INLINE unsigned LDD(MachineState& s) {
  uint16_t v = operand16<F>(s);
  set_logic16(s, v);
  set_D(s, v);
  add_cycles(s, cycles::d16(F.base));
  return 0;
}

template <Form F>
KORVAL_INLINE unsigned STD(MachineState& s) {
  unsigned stops = alu16::store<F>(s, get_D(s));
  add_cycles(s, cycles::d16(F.base));
  return stops;
}
}  // namespace op
