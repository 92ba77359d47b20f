// Interrupt entry and the PIA's interrupt line.
#include "cpu/flags.h"
#include "cpu/instruction_cycle.h"
#include "cpu/interrupt_line.h"
#include "cpu/memory.h"
#include "cpu/operands.h"
#include "cpu/registers.h"

// Pushes PC, (Y on the 68HC11), X, A, B and CCR, in the order RTI pulls
// them back.
void stack_registers() {
  MachineState& m = Machine;
  uint16_t sp = m.SP;
  push_word(sp, m.PC);
  if (CpuVariant == Cpu68HC11) push_word(sp, m.Y);
  push_word(sp, m.X);
  push_byte(sp, m.A);
  push_byte(sp, m.B);
  push_byte(sp, static_cast<uint8_t>(m.CCR));
  add_cycles(CpuVariant == Cpu68HC11 ? 10 : 8);
  set_SP(sp);
}

// Used by IRQ, SWI and (with X set afterwards on the 68HC11) XIRQ: I
// masks further IRQs; only XIRQ itself masks XIRQ.
void take_interrupt(uint16_t vector) {
  stack_registers();
  update_ccr(ccr::I, ccr::I);
  Machine.PC = mem_read16(vector);
  show_pc();
  add_cycles(4);
}

bool pia_irq_asserted() { return pia_irq_line(); }

bool pia_irq_line_folded() {
  uint8_t cra = SimMemory[reduce_address(static_cast<uint16_t>(PiaPhysicalBase + 1))];
  uint8_t crb = SimMemory[reduce_address(static_cast<uint16_t>(PiaPhysicalBase + 3))];
  return pia_control_requests(cra) || pia_control_requests(crb);
}
