// Interrupt entry on the global machine.
#include "cpu/interrupts.h"

// The template needs its variant at compile time, so CpuVariant selects one here; a 6801 takes the
// 6800 form, without Y.
unsigned stack_registers() {
  return CpuVariant == Cpu68HC11 ? stack_registers<Cpu68HC11>(Machine)
                                 : stack_registers<Cpu6800>(Machine);
}

unsigned take_interrupt(uint16_t vector) {
  return CpuVariant == Cpu68HC11 ? take_interrupt<Cpu68HC11>(Machine, vector)
                                 : take_interrupt<Cpu6800>(Machine, vector);
}
