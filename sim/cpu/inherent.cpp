// Inherent instructions: no operand bytes. The page-2 forms (INY, DEY, ABY,
// XGDY) are carried by the page-1 handler and take one cycle more.
#include "cpu/flags.h"
#include "cpu/handlers.h"
#include "cpu/operands.h"
#include "cpu/registers.h"

namespace {
using namespace ccr;
bool page2() { return Machine.CodePage == 2; }

// The decimal adjustment after a BCD addition, by the rows of Motorola's
// table: the carry, the high nibble, H and the low nibble select what is
// added to A and the new carry. No row: A and C stay.
struct DaaRow {
  // Both nibble ranges include their ends, and no two rows overlap, so the first match is the only
  // one and the row order does not matter.
  uint8_t c, hi_min, hi_max, h, lo_min, lo_max, add, c_out;
};
constexpr DaaRow DaaTable[] = {
    {0, 0x0, 0x9, 0, 0x0, 0x9, 0x00, 0}, {0, 0x0, 0x8, 0, 0xA, 0xF, 0x06, 0},
    {0, 0x0, 0x9, 1, 0x0, 0x3, 0x06, 0}, {0, 0xA, 0xF, 0, 0x0, 0x9, 0x60, 1},
    {0, 0x9, 0xF, 0, 0xA, 0xF, 0x66, 1}, {0, 0xA, 0xF, 1, 0x0, 0x3, 0x66, 1},
    {1, 0x0, 0x2, 0, 0x0, 0x9, 0x60, 1}, {1, 0x0, 0x2, 0, 0xA, 0xF, 0x66, 1},
    {1, 0x0, 0x3, 1, 0x0, 0x3, 0x66, 1},
};

// Overwrites both X and D, so callers compute the results from their own copies first. Z follows
// the quotient; V and C end up 0 unless passed in flags. The quotient FFFF that stands for a
// failed division leaves Z clear.
void divide_result(uint16_t quotient, uint16_t remainder, uint8_t flags) {
  set_X(quotient);
  set_D(remainder);
  update_ccr(Z | V | C, flags | (quotient == 0 ? Z : 0));
  add_cycles(41);
}
void set_flag(uint8_t bit, bool on) {
  update_ccr(bit, on ? bit : 0);
  add_cycles(2);
}
uint8_t four_or_three() { return on_6800() ? 4 : 3; }
}  // namespace

namespace op {
void NOP() { add_cycles(2); }

void IDIV() {
  uint16_t d = get_D(), x = Machine.X;
  if (x == 0)
    divide_result(0xFFFF, 0, C);
  else
    divide_result(static_cast<uint16_t>(d / x), static_cast<uint16_t>(d % x), 0);
}

void FDIV() {
  uint16_t d = get_D(), x = Machine.X;
  // X = 0 also satisfies x <= d, so a division by zero raises V together with C.
  uint8_t flags = (x == 0 ? C : 0) | (x <= d ? V : 0);
  if (x != 0 && x > d) {
    // D is the numerator of a fraction, so it is moved up 16 bits in 32-bit arithmetic. With d < x
    // the quotient always fits in 16 bits: D = 1, X = 2 gives 8000.
    uint32_t quotient = (uint32_t{d} << 16) / x;
    // The low 16 bits of the dividend are 0, so 0 - quotient * x leaves the remainder in the low
    // word: for D = 1, X = 3 the quotient is 5555, the product FFFF and the remainder 1.
    divide_result(static_cast<uint16_t>(quotient), static_cast<uint16_t>(0 - quotient * x), flags);
  } else {
    divide_result(0xFFFF, 0, flags);
  }
}

void LSRD() {
  uint16_t d = get_D();
  uint16_t r = d >> 1;
  update_ccr(N | Z | V | C, flag::shift16(r, d & 1));
  set_D(r);
  add_cycles(3);
}

void ASLD() {
  uint16_t d = get_D();
  uint16_t r = static_cast<uint16_t>(d << 1);
  update_ccr(N | Z | V | C, flag::shift16(r, d >> 15));
  set_D(r);
  add_cycles(3);
}

void TAP() {
  write_ccr(Machine.A);
  add_cycles(2);
}
void TPA() {
  set_A(static_cast<uint8_t>(Machine.CCR));
  add_cycles(2);
}

void INX() {
  if (page2()) {
    set_Y(static_cast<uint16_t>(Machine.Y + 1));
    // Tested after the wrapped value is stored: Y = FFFF has become 0000 here and sets Z. The
    // other flags are not touched.
    update_ccr(Z, Machine.Y == 0 ? Z : 0);
    add_cycles(4);
  } else {
    set_X(static_cast<uint16_t>(Machine.X + 1));
    update_ccr(Z, Machine.X == 0 ? Z : 0);
    add_cycles(four_or_three());
  }
}
void DEX() {
  if (page2()) {
    set_Y(static_cast<uint16_t>(Machine.Y - 1));
    update_ccr(Z, Machine.Y == 0 ? Z : 0);
    add_cycles(4);
  } else {
    set_X(static_cast<uint16_t>(Machine.X - 1));
    update_ccr(Z, Machine.X == 0 ? Z : 0);
    add_cycles(four_or_three());
  }
}

void CLV() { set_flag(V, false); }
void SEV() { set_flag(V, true); }
void CLC() { set_flag(C, false); }
void SEC() { set_flag(C, true); }
void CLI() { set_flag(I, false); }
void SEI() { set_flag(I, true); }

void SBA() {
  uint8_t a = Machine.A, b = Machine.B, r = static_cast<uint8_t>(a - b);
  sub8_flags(a, b, r);
  set_A(r);
  add_cycles(2);
}
void CBA() {
  uint8_t a = Machine.A, b = Machine.B;
  // The difference serves only the flags; A and B stay as they are.
  sub8_flags(a, b, static_cast<uint8_t>(a - b));
  add_cycles(2);
}
void ABA() {
  uint8_t a = Machine.A, b = Machine.B, r = static_cast<uint8_t>(a + b);
  add8_flags(a, b, r);
  set_A(r);
  add_cycles(2);
}
void TAB() {
  set_logic8(Machine.A);
  set_B(Machine.A);
  add_cycles(2);
}
void TBA() {
  set_logic8(Machine.B);
  set_A(Machine.B);
  add_cycles(2);
}

void DAA() {
  uint8_t a = Machine.A, hi = a >> 4, lo = a & 0x0F;
  uint8_t c = ccr_bit(C), h = ccr_bit(H);
  for (const DaaRow& row : DaaTable) {
    if (row.c == c && row.h == h && hi >= row.hi_min && hi <= row.hi_max && lo >= row.lo_min &&
        lo <= row.lo_max) {
      // 38 + 45 leaves 7D with C and H clear; high nibble 7 and low nibble D select the second
      // row, which adds 06 and gives 83 with C = 0.
      a = static_cast<uint8_t>(a + row.add);
      update_ccr(C, row.c_out ? C : 0);
      break;
    }
  }
  set_nz8(a);
  set_A(a);
  add_cycles(2);
}

void ABX() {
  if (page2()) {
    set_Y(static_cast<uint16_t>(Machine.Y + Machine.B));
    add_cycles(4);
  } else {
    set_X(static_cast<uint16_t>(Machine.X + Machine.B));
    add_cycles(3);
  }
}

void MUL() {
  uint16_t d = static_cast<uint16_t>(Machine.A * Machine.B);
  // C copies bit 7 of the low byte, so adding the carry to A afterwards rounds the product to its
  // high byte: 0180 gives A = 01, C = 1, rounded 02.
  update_ccr(C, d & 0x80 ? C : 0);
  set_D(d);
  add_cycles(10);
}

void XGDX() {
  // Kept in a local because set_D replaces A and B before the index register receives the old
  // value.
  uint16_t d = get_D();
  if (page2()) {
    set_D(Machine.Y);
    set_Y(d);
    add_cycles(4);
  } else {
    set_D(Machine.X);
    set_X(d);
    add_cycles(3);
  }
}
}  // namespace op
