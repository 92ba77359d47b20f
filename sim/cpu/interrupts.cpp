// Interrupt entry on the global machine, and the PIA's interrupt line.
#include "cpu/interrupts.h"

#include "cpu/interrupt_line.h"
#include "cpu/memory.h"

unsigned stack_registers() {
  return CpuVariant == Cpu68HC11 ? stack_registers<Cpu68HC11>(Machine) : stack_registers<Cpu6800>(Machine);
}

unsigned take_interrupt(uint16_t vector) {
  return CpuVariant == Cpu68HC11 ? take_interrupt<Cpu68HC11>(Machine, vector)
                                 : take_interrupt<Cpu6800>(Machine, vector);
}

bool pia_irq_asserted() { return pia_irq_line(); }

bool pia_irq_line_folded() {
  uint8_t cra = SimMemory[reduce_address(static_cast<uint16_t>(PiaPhysicalBase + 1))];
  uint8_t crb = SimMemory[reduce_address(static_cast<uint16_t>(PiaPhysicalBase + 3))];
  return pia_control_requests(cra) || pia_control_requests(crb);
}

namespace {
// The registers stay plain RAM; a write there may raise the line.
bool pia_register_write(uint16_t reduced, uint8_t value) {
  SimMemory[reduced] = value;
  return true;
}
}  // namespace

void attach_pia_registers() {
  MemoryDevice d;
  d.first = PiaPhysicalBase;
  d.count = 4;
  d.write = pia_register_write;
  set_memory_device(0, &d);
}
