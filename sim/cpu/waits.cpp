#include "cpu/waits.h"

namespace {
using namespace ccr;

bool hc11() { return CpuVariant == Cpu68HC11; }
bool nmi_pending() { return Machine.NmiRequest != 0; }

void enter_after_wait(bool nmi_allowed, bool irq_allowed) {
  MachineState& m = Machine;
  if (nmi_allowed && nmi_pending()) {
    m.NmiRequest = 0;
    if (hc11()) update_ccr(m, X, X);
    m.PC = mem_read16(nmi_vector(CpuVariant));
    add_cycles(m, 4);
  } else if (irq_allowed && pia_irq_asserted()) {
    m.PC = mem_read16(irq_vector(CpuVariant));
    add_cycles(m, 4);
  }
}
}  // namespace

bool wait_may_end(bool stop_requested) {
  const MachineState& m = Machine;
  bool masked_nmi_ends = m.Waiting == WaitingStop;
  if (nmi_pending() && (masked_nmi_ends || !hc11() || !ccr_bit(m, X))) return true;
  if (stop_requested) return true;
  return !ccr_bit(m, I) && pia_irq_asserted();
}

unsigned finish_wait(bool stop_requested) {
  MachineState& m = Machine;
  uint8_t kind = m.Waiting;
  m.Waiting = NotWaiting;
  if (kind == WaitingWai) {
    if (!stop_requested) update_ccr(m, I, I);
    enter_after_wait(!hc11() || !ccr_bit(m, X), m.WaitIrqAllowed);
    return 0;
  }
  if (kind != WaitingStop) return 0;
  // An XIRQ while X = 1 ends the stop without an interrupt and stays
  // pending; a stop request ends it with nothing stacked (a pending request
  // is taken at a later fetch).
  if (nmi_pending() && ccr_bit(m, X)) return 0;
  if (stop_requested) return 0;
  bool irq_allowed = !ccr_bit(m, I);
  unsigned stops = stack_registers();
  update_ccr(m, I, I);
  enter_after_wait(true, irq_allowed);
  return stops;
}
