// Interrupt entry on the core's machine.
#include "cpu/interrupts.h"

unsigned stack_registers(Core& core) {
  // The 6801/6803 shares the Cpu6800 form, since only the 68HC11 stacks Y.
  return core.variant == Cpu68HC11 ? stack_registers<Cpu68HC11>(core.machine)
                                   : stack_registers<Cpu6800>(core.machine);
}

unsigned take_interrupt(Core& core, uint16_t vector) {
  return core.variant == Cpu68HC11 ? take_interrupt<Cpu68HC11>(core.machine, vector)
                                   : take_interrupt<Cpu6800>(core.machine, vector);
}
