// Read-modify-write instructions on accumulator A (4x), accumulator B (5x)
// or a memory byte (6x indexed, 7x extended, 18 6x indexed by Y). N and Z
// (and V where it is N xor C) come from the new value.
// Cycles: 2 for the accumulator forms, memory forms the standard rule + 2.
#include "cpu/cycle_formulas.h"
#include "cpu/flags.h"
#include "cpu/handlers.h"
#include "cpu/operands.h"
#include "cpu/registers.h"

namespace {
using namespace ccr;
constexpr uint8_t NZVC = N | Z | V | C;
using Algorithm = uint8_t (*)(uint8_t v);

uint8_t carry_in() { return Machine.CCR & C; }

uint8_t neg(uint8_t v) {
  uint8_t r = static_cast<uint8_t>(0 - v);
  update_ccr(NZVC, flag::nz8(r) | (r == 0x80 ? V : 0) | (r != 0 ? C : 0));
  return r;
}
uint8_t com(uint8_t v) {
  uint8_t r = static_cast<uint8_t>(~v);
  update_ccr(NZVC, flag::nz8(r) | C);
  return r;
}
uint8_t lsr(uint8_t v) {
  uint8_t r = v >> 1;
  update_ccr(NZVC, flag::shift8(r, v & 1));
  return r;
}
uint8_t ror(uint8_t v) {
  uint8_t r = static_cast<uint8_t>(carry_in() << 7 | v >> 1);
  update_ccr(NZVC, flag::shift8(r, v & 1));
  return r;
}
uint8_t asr(uint8_t v) {
  uint8_t r = static_cast<uint8_t>((v & 0x80) | v >> 1);
  update_ccr(NZVC, flag::shift8(r, v & 1));
  return r;
}
uint8_t asl(uint8_t v) {
  uint8_t r = static_cast<uint8_t>(v << 1);
  update_ccr(NZVC, flag::shift8(r, v >> 7));
  return r;
}
uint8_t rol(uint8_t v) {
  uint8_t r = static_cast<uint8_t>(v << 1 | carry_in());
  update_ccr(NZVC, flag::shift8(r, v >> 7));
  return r;
}
uint8_t dec(uint8_t v) {
  uint8_t r = static_cast<uint8_t>(v - 1);
  update_ccr(N | Z | V, flag::nz8(r) | (r == 0x7F ? V : 0));
  return r;
}
// C is left alone on every CPU, the 6800 included.
uint8_t inc(uint8_t v) {
  uint8_t r = static_cast<uint8_t>(v + 1);
  update_ccr(N | Z | V, flag::nz8(r) | (r == 0x80 ? V : 0));
  return r;
}
uint8_t tst(uint8_t v) {
  update_ccr(NZVC, flag::nz8(v));
  return v;
}
uint8_t clr(uint8_t) {
  update_ccr(NZVC, Z);
  return 0;
}

enum class Access { Modify, ReadOnly, WriteOnly };

template <Algorithm F, Access K = Access::Modify>
void rmw() {
  MachineState& m = Machine;
  switch (m.BaseCycles) {
    case 2: set_A(F(m.A)); break;
    case 3: set_B(F(m.B)); break;
    default: {
      uint16_t ea = operand_ea();
      uint8_t v = K == Access::WriteOnly ? 0 : mem_read(ea);
      uint8_t r = F(v);
      if constexpr (K != Access::ReadOnly) mem_write(ea, r);
      break;
    }
  }
  add_cycles(cycles::rmw(m.BaseCycles, CpuVariant));
}
}  // namespace

namespace op {
void NEG() { rmw<neg>(); }
void COM() { rmw<com>(); }
void LSR() { rmw<lsr>(); }
void ROR() { rmw<ror>(); }
void ASR() { rmw<asr>(); }
void ASL() { rmw<asl>(); }
void ROL() { rmw<rol>(); }
void DEC() { rmw<dec>(); }
void INC() { rmw<inc>(); }
void TST() { rmw<tst, Access::ReadOnly>(); }
void CLR() { rmw<clr, Access::WriteOnly>(); }
}  // namespace op
