#include "cpu/instruction_cycle.h"

#include "cpu/interrupt_line.h"
#include "cpu/interrupts.h"
#include "cpu/memory_access.h"
#include "cpu/opcode_grid.h"
#include "cpu/opcode_table.h"
#include "cpu/operands.h"

namespace {
// What an interrupt entry made by the fetch reported (SP below the limit),
// handed on with the instruction's own stops.
unsigned FetchStops = 0;

// The NMI (XIRQ on the 68HC11, masked by X: the request then waits,
// untouched, until X is 0), then the PIA's IRQ, a level taken at every step
// while I is 0. After an NMI entry I is 1, so one step enters one interrupt
// at most.
unsigned sample_interrupts() {
  MachineState& m = Machine;
  bool hc11 = CpuVariant == Cpu68HC11;
  unsigned stops = 0;
  if (m.NmiRequest && (!hc11 || !(m.CCR & ccr::X))) {
    stops |= take_interrupt(nmi_vector(CpuVariant));
    if (hc11) update_ccr(m, ccr::X, ccr::X);
    m.NmiRequest = 0;
  }
  if (!(m.CCR & ccr::I) && pia_irq_line()) stops |= take_interrupt(irq_vector(CpuVariant));
  return stops;
}
}  // namespace

// RecentPc takes the PC before any interrupt entry; the instruction's
// address is where PC stands after it.
uint16_t fetch_instruction() {
  MachineState& m = Machine;
  m.RecentPc[0] = m.RecentPc[1];
  m.RecentPc[1] = m.PC;
  FetchStops = 0;
  if (m.NmiRequest || (!(m.CCR & ccr::I) && pia_irq_line())) FetchStops = sample_interrupts();
  uint16_t address = m.PC;
  uint8_t op = next_byte(m);
  // A prefix selects the page of the next byte, which is the opcode; a
  // second prefix is an opcode of that page (and illegal there).
  if (uint8_t page = prefix_page(CpuVariant, op); page != 1) {
    m.CodePage = page;
    m.CurrentOpcode = next_byte(m);
  } else {
    m.CodePage = 1;
    m.CurrentOpcode = op;
  }
  return address;
}

unsigned dispatch_instruction(uint8_t op) {
  MachineState& m = Machine;
  unsigned stops = FetchStops;
  FetchStops = 0;
  const Handler* page =
      m.CodePage == 1 ? OpcodeTable : PrefixPageTable[m.CodePage <= 4 ? m.CodePage : 1];
  if (page == nullptr) page = OpcodeTable;
  return stops | page[op](m);
}

unsigned step_instruction(uint16_t* address) {
  uint16_t at = fetch_instruction();
  if (address) *address = at;
  return dispatch_instruction(Machine.CurrentOpcode);
}
