// 16-bit instructions. The SUBD handler also carries CPD (pages 3 and 4),
// CPX carries CPY (pages 2 and 3) and CPX indexed by Y (page 4), LDX and STX
// carry LDY and STY (pages 2 and 3) and their X forms indexed by Y (page 4).
#include "cpu/cycle_formulas.h"
#include "cpu/flags.h"
#include "cpu/handlers.h"
#include "cpu/operands.h"
#include "cpu/registers.h"

namespace {
bool y_register() { return Machine.CodePage == 2 || Machine.CodePage == 3; }

void compare16(uint16_t a, bool with_c) {
  uint16_t m = operand16();
  sub16_flags(a, m, static_cast<uint16_t>(a - m), with_c);
}

void store16(uint16_t v) {
  mem_write16(operand_ea(), v);
  set_logic16(v);
}
}  // namespace

namespace op {
void SUBD() {
  uint8_t b = Machine.BaseCycles;
  if (Machine.CodePage >= 3) {  // CPD
    compare16(get_D(), true);
    add_cycles(cycles::cp16(b));
    return;
  }
  uint16_t d = get_D(), m = operand16();
  uint16_t r = static_cast<uint16_t>(d - m);
  sub16_flags(d, m, r, true);
  set_D(r);
  add_cycles(cycles::add_d(b));
}

void ADDD() {
  uint16_t d = get_D(), m = operand16();
  uint16_t r = static_cast<uint16_t>(d + m);
  add16_flags(d, m, r);
  set_D(r);
  add_cycles(cycles::add_d(Machine.BaseCycles));
}

void CPX() {
  uint8_t b = Machine.BaseCycles;
  if (y_register()) {
    compare16(Machine.Y, true);
    add_cycles(cycles::cp16(b));
  } else {
    compare16(Machine.X, !on_6800());  // the 6800 leaves C alone
    add_cycles(cycles::cpx(b, CpuVariant));
  }
}

void LDS() {
  uint16_t v = operand16();
  set_logic16(v);
  set_SP(v);
  add_cycles(cycles::load16(Machine.BaseCycles, CpuVariant));
}

void STS() {
  store16(Machine.SP);
  add_cycles(cycles::store16(Machine.BaseCycles, CpuVariant));
}

void LDX() {
  uint16_t v = operand16();
  set_logic16(v);
  if (y_register()) {
    set_Y(v);
    add_cycles(cycles::ldy(Machine.BaseCycles));
  } else {
    set_X(v);
    add_cycles(cycles::load16(Machine.BaseCycles, CpuVariant));
  }
}

void STX() {
  if (y_register()) {
    store16(Machine.Y);
    add_cycles(cycles::sty(Machine.BaseCycles));
  } else {
    store16(Machine.X);
    add_cycles(cycles::store16(Machine.BaseCycles, CpuVariant));
  }
}

void LDD() {
  uint16_t v = operand16();
  set_logic16(v);
  set_D(v);
  add_cycles(cycles::d16(Machine.BaseCycles));
}

void STD() {
  store16(get_D());
  add_cycles(cycles::d16(Machine.BaseCycles));
}
}  // namespace op
