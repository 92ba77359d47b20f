// Interrupt entry: the registers stacked in the order RTI pulls them back,
// and the vector taken.
#pragma once
#include "cpu/flags.h"
#include "cpu/operands.h"
#include "cpu/pia.h"

// Pushes PC, (Y on the 68HC11), X, A, B and CCR; counts no cycles (SWI
// and WAI count their own).
template <uint8_t V>
KORVAL_INLINE unsigned push_registers(Cpu& s) {
  uint16_t sp = s.SP;
  unsigned stops = push_word(s, sp, s.PC);
  if constexpr (V == Cpu68HC11) stops |= push_word(s, sp, s.Y);
  stops |= push_word(s, sp, s.X);
  stops |= push_byte(s, sp, s.A);
  stops |= push_byte(s, sp, s.B);
  stops |= push_byte(s, sp, static_cast<uint8_t>(s.CCR));
  return stops | set_SP(s, sp);
}
// The same with the stacking's 8 cycles (10 on the 68HC11).
template <uint8_t V>
KORVAL_INLINE unsigned stack_registers(Cpu& s) {
  unsigned stops = push_registers<V>(s);
  add_cycles(s, V == Cpu68HC11 ? 10 : 8);
  return stops;
}

// The registers stacked, I set (it masks further IRQs; only XIRQ itself
// masks XIRQ) and PC from the vector, with no cycles counted.
template <uint8_t V>
KORVAL_INLINE unsigned enter_interrupt(Cpu& s, uint16_t vector) {
  unsigned stops = push_registers<V>(s);
  update_ccr(s, ccr::I, ccr::I);
  s.PC = mem_read16(s.core, vector);
  return stops;
}
// An interrupt entry by IRQ or (with X set afterwards on the 68HC11) XIRQ:
// 12 cycles, 14 on the 68HC11.
template <uint8_t V>
KORVAL_INLINE unsigned take_interrupt(Cpu& s, uint16_t vector) {
  unsigned stops = enter_interrupt<V>(s, vector);
  add_cycles(s, V == Cpu68HC11 ? 14 : 12);
  return stops;
}

inline constexpr uint16_t nmi_vector(uint8_t variant) {
  return variant == Cpu68HC11 ? 0xFFF4 : 0xFFFC;
}
inline constexpr uint16_t irq_vector(uint8_t variant) {
  return variant == Cpu68HC11 ? 0xFFF2 : 0xFFF8;
}
inline constexpr uint16_t swi_vector(uint8_t variant) {
  return variant == Cpu68HC11 ? 0xFFF6 : 0xFFFA;
}

// The same on the core's machine, for the CPU selected now.
unsigned stack_registers(Core& core);
unsigned take_interrupt(Core& core, uint16_t vector);
