// Interrupt entry on the global machine, and the PIA's interrupt line.
#include "cpu/interrupts.h"

#include "cpu/interrupt_line.h"

unsigned stack_registers() {
  return CpuVariant == Cpu68HC11 ? stack_registers<Cpu68HC11>(Machine)
                                 : stack_registers<Cpu6800>(Machine);
}

unsigned take_interrupt(uint16_t vector) {
  return CpuVariant == Cpu68HC11 ? take_interrupt<Cpu68HC11>(Machine, vector)
                                 : take_interrupt<Cpu6800>(Machine, vector);
}

// The exact test, with the registers' addresses folded.
bool pia_irq_line_folded() { return pia_irq_asserted(); }
