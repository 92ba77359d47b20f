#include "cpu/instruction_cycle.h"

#include "cpu/interrupt_line.h"
#include "cpu/interrupts.h"
#include "cpu/memory_access.h"
#include "cpu/opcode_grid.h"
#include "cpu/opcode_table.h"
#include "cpu/operands.h"

namespace {
// The NMI (XIRQ on the 68HC11, masked by X: the request then waits,
// untouched, until X is 0), then the PIA's IRQ, a level taken at every step
// while I is 0. After an NMI entry I is 1, so one step enters one interrupt
// at most.
unsigned sample_interrupts(Core& core) {
  MachineState& m = core.machine;
  bool hc11 = core.variant == Cpu68HC11;
  unsigned stops = 0;
  if (m.NmiRequest && (!hc11 || !(m.CCR & ccr::X))) {
    stops |= take_interrupt(core, nmi_vector(core.variant));
    if (hc11) update_ccr(m, ccr::X, ccr::X);
    m.NmiRequest = 0;
  }
  if (!(m.CCR & ccr::I) && pia_irq_line(core))
    stops |= take_interrupt(core, irq_vector(core.variant));
  return stops;
}
}  // namespace

// A byte of the instruction stream: the stop opcode 00 at a break address
// (read_memory gives the program's byte there), else the byte in memory.
static uint8_t fetch_byte(Cpu& m) {
  if ((page_flag(m.core, m.PC) & (PageBreak | PageFold)) && is_break_address(m.core, m.PC))
      [[unlikely]] {
    m.PC = static_cast<uint16_t>(m.PC + 1);
    return StopOpcode;
  }
  return next_byte(m);
}

// RecentPc takes the PC before any interrupt entry; the instruction's
// address is where PC stands after it.
uint16_t fetch_instruction(Core& core) {
  Cpu& m = core.machine;
  m.RecentPc[0] = m.RecentPc[1];
  m.RecentPc[1] = m.PC;
  core.fetch_stops = 0;
  if (m.NmiRequest || (!(m.CCR & ccr::I) && pia_irq_line(core)))
    core.fetch_stops = sample_interrupts(core);
  uint16_t address = m.PC;
  uint8_t op = fetch_byte(m);
  // A prefix selects the page of the next byte, which is the opcode; a
  // second prefix is an opcode of that page (and illegal there).
  if (uint8_t page = prefix_page(core.variant, op); page != 1) {
    m.CodePage = page;
    m.CurrentOpcode = fetch_byte(m);
  } else {
    m.CodePage = 1;
    m.CurrentOpcode = op;
  }
  return address;
}

unsigned dispatch_instruction(Core& core, uint8_t op) {
  unsigned stops = core.fetch_stops;
  core.fetch_stops = 0;
  return stops | opcode_page(core.variant, core.machine.CodePage)[op](core.machine);
}

unsigned step_instruction(Core& core, uint16_t* address) {
  uint16_t at = fetch_instruction(core);
  if (address) *address = at;
  return dispatch_instruction(core, core.machine.CurrentOpcode);
}
