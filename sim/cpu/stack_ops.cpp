// Stack instructions. Push: store at SP, then decrement; pull: increment,
// then read. The prefix-18 forms work on Y and take one cycle more than the
// X forms on the 68HC11 (TSY, TYS 4; PSHY 5; PULY 6).
#include "cpu/handlers.h"
#include "cpu/operands.h"
#include "cpu/registers.h"

namespace {
bool page2() { return Machine.CodePage == 2; }
uint8_t four_or_three() { return on_6800() ? 4 : 3; }

void push8(uint8_t v) {
  uint16_t sp = Machine.SP;
  push_byte(sp, v);
  set_SP(sp);
  add_cycles(four_or_three());
}
uint8_t pull8() {
  uint16_t sp = Machine.SP;
  uint8_t v = pull_byte(sp);
  set_SP(sp);
  add_cycles(4);
  return v;
}
}  // namespace

namespace op {
void TSX() {
  uint16_t v = static_cast<uint16_t>(Machine.SP + 1);
  if (page2()) {
    set_Y(v);
    add_cycles(4);
  } else {
    set_X(v);
    add_cycles(four_or_three());
  }
}
void TXS() {
  if (page2()) {
    set_SP(static_cast<uint16_t>(Machine.Y - 1));
    add_cycles(4);
  } else {
    set_SP(static_cast<uint16_t>(Machine.X - 1));
    add_cycles(four_or_three());
  }
}
void INS() {
  set_SP(static_cast<uint16_t>(Machine.SP + 1));
  add_cycles(four_or_three());
}
void DES() {
  set_SP(static_cast<uint16_t>(Machine.SP - 1));
  add_cycles(four_or_three());
}
void PSHA() { push8(Machine.A); }
void PSHB() { push8(Machine.B); }
void PULA() { set_A(pull8()); }
void PULB() { set_B(pull8()); }

void PSHX() {
  uint16_t sp = Machine.SP;
  push_word(sp, page2() ? Machine.Y : Machine.X);
  set_SP(sp);
  add_cycles(page2() ? 5 : 4);
}
void PULX() {
  uint16_t sp = Machine.SP;
  uint16_t v = pull_word(sp);
  set_SP(sp);
  if (page2()) {
    set_Y(v);
    add_cycles(6);
  } else {
    set_X(v);
    add_cycles(5);
  }
}
}  // namespace op
