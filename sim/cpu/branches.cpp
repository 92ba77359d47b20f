// Relative branches: a signed displacement from the address after it. The
// count is the same taken or not: 4 on the 6800, 3 otherwise; BSR 8 / 6.
#include "cpu/handlers.h"
#include "cpu/operands.h"
#include "cpu/registers.h"

namespace {
using namespace ccr;
using Condition = bool (*)(uint16_t ccr);

bool n_xor_v(uint16_t c) { return ((c & N) != 0) != ((c & V) != 0); }

bool if_bra(uint16_t) { return true; }
bool if_bhi(uint16_t c) { return !(c & (C | Z)); }
bool if_bls(uint16_t c) { return (c & (C | Z)) != 0; }
bool if_bcc(uint16_t c) { return !(c & C); }
bool if_bcs(uint16_t c) { return (c & C) != 0; }
bool if_bne(uint16_t c) { return !(c & Z); }
bool if_beq(uint16_t c) { return (c & Z) != 0; }
bool if_bvc(uint16_t c) { return !(c & V); }
bool if_bvs(uint16_t c) { return (c & V) != 0; }
bool if_bpl(uint16_t c) { return !(c & N); }
bool if_bmi(uint16_t c) { return (c & N) != 0; }
bool if_bge(uint16_t c) { return !n_xor_v(c); }
bool if_blt(uint16_t c) { return n_xor_v(c); }
bool if_bgt(uint16_t c) { return !n_xor_v(c) && !(c & Z); }
bool if_ble(uint16_t c) { return n_xor_v(c) || (c & Z); }

// PC goes to a local and back once (see next_byte).
template <Condition Taken>
void branch() {
  uint16_t pc = Machine.PC;
  int8_t d = static_cast<int8_t>(mem_read(pc));
  pc = static_cast<uint16_t>(pc + 1);
  if (Taken(Machine.CCR)) pc = static_cast<uint16_t>(pc + d);
  Machine.PC = pc;
  add_cycles(on_6800() ? 4 : 3);
}
}  // namespace

namespace op {
void BRA() { branch<if_bra>(); }
void BHI() { branch<if_bhi>(); }
void BLS() { branch<if_bls>(); }
void BCC() { branch<if_bcc>(); }
void BCS() { branch<if_bcs>(); }
void BNE() { branch<if_bne>(); }
void BEQ() { branch<if_beq>(); }
void BVC() { branch<if_bvc>(); }
void BVS() { branch<if_bvs>(); }
void BPL() { branch<if_bpl>(); }
void BMI() { branch<if_bmi>(); }
void BGE() { branch<if_bge>(); }
void BLT() { branch<if_blt>(); }
void BGT() { branch<if_bgt>(); }
void BLE() { branch<if_ble>(); }

void BRN() {
  next_byte();
  add_cycles(3);
}

// Pushes the address after the displacement, low byte first.
void BSR() {
  int8_t d = static_cast<int8_t>(next_byte());
  uint16_t sp = Machine.SP;
  push_word(sp, Machine.PC);
  set_SP(sp);
  Machine.PC = static_cast<uint16_t>(Machine.PC + d);
  add_cycles(on_6800() ? 8 : 6);
}
}  // namespace op
