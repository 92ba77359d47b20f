// Operand access for the handlers, driven by BaseCycles: 2 immediate,
// 3 direct, 4 extended, 5 indexed by X, 6 indexed by Y. Each moves PC past
// the operand bytes it reads. All address arithmetic wraps in 16 bits.
#pragma once
#include <cstdint>

#include "cpu/machine.h"
#include "cpu/memory_access.h"

// PC is read and written once per operand: every store of PC that the next
// read has to wait for lengthens the chain from one instruction to the next.
[[gnu::always_inline]] inline uint8_t next_byte() {
  uint16_t pc = Machine.PC;
  Machine.PC = static_cast<uint16_t>(pc + 1);
  return mem_read(pc);
}
[[gnu::always_inline]] inline uint16_t next_word() {
  uint16_t pc = Machine.PC;
  Machine.PC = static_cast<uint16_t>(pc + 2);
  uint8_t high = mem_read(pc);
  return static_cast<uint16_t>(high << 8 | mem_read(static_cast<uint16_t>(pc + 1)));
}

[[gnu::always_inline]] inline uint16_t operand_ea() {
  switch (Machine.BaseCycles) {
    case 3: return next_byte();
    case 4: return next_word();
    case 5: return static_cast<uint16_t>(Machine.X + next_byte());
    default: return static_cast<uint16_t>(Machine.Y + next_byte());
  }
}
[[gnu::always_inline]] inline uint8_t operand8() { return Machine.BaseCycles == 2 ? next_byte() : mem_read(operand_ea()); }
[[gnu::always_inline]] inline uint16_t operand16() { return Machine.BaseCycles == 2 ? next_word() : mem_read16(operand_ea()); }

inline bool on_6800() { return CpuVariant == Cpu6800; }

// Adds to the 32-bit cycle count (it wraps at 2^32).
inline void add_cycles(unsigned n) { Machine.CycleCount += n; }
