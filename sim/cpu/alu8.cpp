// 8-bit accumulator instructions: immediate, direct, indexed and extended
// forms (and indexed by Y with prefix 18). The shape (operand in, result to
// A or B or nowhere) is split from the algorithm (result and flags).
// Cycles: the standard rule; the 6800's stores one more.
#include "cpu/cycle_formulas.h"
#include "cpu/flags.h"
#include "cpu/handlers.h"
#include "cpu/operands.h"
#include "cpu/registers.h"

namespace {
enum class Acc { A, B };

template <Acc R>
uint8_t get() {
  return R == Acc::A ? Machine.A : Machine.B;
}
template <Acc R>
void put(uint8_t v) {
  if constexpr (R == Acc::A)
    set_A(v);
  else
    set_B(v);
}

using Algorithm = uint8_t (*)(uint8_t a, uint8_t m);

uint8_t add(uint8_t a, uint8_t m) {
  uint8_t r = static_cast<uint8_t>(a + m);
  add8_flags(a, m, r);
  return r;
}
uint8_t adc(uint8_t a, uint8_t m) {
  uint8_t r = static_cast<uint8_t>(a + m + (Machine.CCR & ccr::C));
  add8_flags(a, m, r);
  return r;
}
uint8_t sub(uint8_t a, uint8_t m) {
  uint8_t r = static_cast<uint8_t>(a - m);
  sub8_flags(a, m, r);
  return r;
}
// A - M - C, with the flags of the operand itself: the borrow-in shows in
// the result, which the equations look at (FF with C = 1 leaves A and sets
// C; 7F from FF with C = 1 overflows).
uint8_t sbc(uint8_t a, uint8_t m) {
  uint8_t r = static_cast<uint8_t>(a - m - (Machine.CCR & ccr::C));
  sub8_flags(a, m, r);
  return r;
}
uint8_t and_(uint8_t a, uint8_t m) {
  uint8_t r = a & m;
  set_logic8(r);
  return r;
}
uint8_t eor(uint8_t a, uint8_t m) {
  uint8_t r = a ^ m;
  set_logic8(r);
  return r;
}
uint8_t ora(uint8_t a, uint8_t m) {
  uint8_t r = a | m;
  set_logic8(r);
  return r;
}
uint8_t load(uint8_t, uint8_t m) {
  set_logic8(m);
  return m;
}

// Operand through BaseCycles; the result replaces the accumulator unless the
// instruction only compares or tests.
template <Algorithm F, Acc R, bool Keep>
void alu8() {
  uint8_t m = operand8();
  uint8_t r = F(get<R>(), m);
  if constexpr (Keep) put<R>(r);
  add_cycles(cycles::standard(Machine.BaseCycles, CpuVariant));
}

template <Acc R>
void store8() {
  uint16_t ea = operand_ea();
  uint8_t v = get<R>();
  mem_write(ea, v);
  set_logic8(v);
  add_cycles(cycles::store8(Machine.BaseCycles, CpuVariant));
}
}  // namespace

namespace op {
void ADDA() { alu8<add, Acc::A, true>(); }
void ADDB() { alu8<add, Acc::B, true>(); }
void ADCA() { alu8<adc, Acc::A, true>(); }
void ADCB() { alu8<adc, Acc::B, true>(); }
void SUBA() { alu8<sub, Acc::A, true>(); }
void SUBB() { alu8<sub, Acc::B, true>(); }
void SBCA() { alu8<sbc, Acc::A, true>(); }
void SBCB() { alu8<sbc, Acc::B, true>(); }
void CMPA() { alu8<sub, Acc::A, false>(); }
void CMPB() { alu8<sub, Acc::B, false>(); }
void ANDA() { alu8<and_, Acc::A, true>(); }
void ANDB() { alu8<and_, Acc::B, true>(); }
void BITA() { alu8<and_, Acc::A, false>(); }
void BITB() { alu8<and_, Acc::B, false>(); }
void EORA() { alu8<eor, Acc::A, true>(); }
void EORB() { alu8<eor, Acc::B, true>(); }
void ORAA() { alu8<ora, Acc::A, true>(); }
void ORAB() { alu8<ora, Acc::B, true>(); }
void LDAA() { alu8<load, Acc::A, true>(); }
void LDAB() { alu8<load, Acc::B, true>(); }
void STAA() { store8<Acc::A>(); }
void STAB() { store8<Acc::B>(); }
}  // namespace op
