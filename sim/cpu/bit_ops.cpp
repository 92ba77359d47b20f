// 68HC11 bit instructions: direct (12-15), indexed by X (1C-1F), indexed by
// Y (18 1C-1F). The address byte or offset comes first, then the mask (and
// for BRSET/BRCLR the displacement).
#include "cpu/cycle_formulas.h"
#include "cpu/flags.h"
#include "cpu/handlers.h"
#include "cpu/operands.h"
#include "cpu/registers.h"

namespace {
template <bool Set>
void bit_change() {
  uint16_t ea = operand_ea();
  uint8_t mask = next_byte();
  uint8_t v = mem_read(ea);
  uint8_t r = Set ? (v | mask) : (v & ~mask);
  mem_write(ea, r);
  set_logic8(r);
  add_cycles(cycles::bit_op(Machine.BaseCycles));
}

// BRSET branches when every mask bit is 1, BRCLR when every mask bit is 0.
template <bool WhenSet>
void bit_branch() {
  uint16_t ea = operand_ea();
  uint8_t v = mem_read(ea);
  uint8_t mask = next_byte();
  int8_t d = static_cast<int8_t>(next_byte());
  uint8_t t = (WhenSet ? static_cast<uint8_t>(~v) : v) & mask;
  if (t == 0) Machine.PC = static_cast<uint16_t>(Machine.PC + d);
  add_cycles(Machine.BaseCycles == 3 ? 6 : Machine.BaseCycles + 2);
}
}  // namespace

namespace op {
void BSET() { bit_change<true>(); }
void BCLR() { bit_change<false>(); }
void BRSET() { bit_branch<true>(); }
void BRCLR() { bit_branch<false>(); }
}  // namespace op
