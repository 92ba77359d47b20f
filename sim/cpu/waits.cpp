#include "cpu/waits.h"

namespace {
using namespace ccr;

bool hc11(const Core& core) { return core.variant == Cpu68HC11; }
bool nmi_pending(const Core& core) { return core.machine.NmiRequest != 0; }

void enter_after_wait(Core& core, bool nmi_allowed, bool irq_allowed) {
  Cpu& m = core.machine;
  if (nmi_allowed && nmi_pending(core)) {
    m.NmiRequest = 0;
    if (hc11(core)) update_ccr(m, X, X);
    m.PC = mem_read16(core, nmi_vector(core.variant));
    add_cycles(m, 4);
  } else if (irq_allowed && pia_irq_asserted(core.pia)) {
    m.PC = mem_read16(core, irq_vector(core.variant));
    add_cycles(m, 4);
  }
}
}  // namespace

bool wait_may_end(const Core& core, bool stop_requested) {
  const MachineState& m = core.machine;
  bool masked_nmi_ends = m.Waiting == WaitingStop;
  if (nmi_pending(core) && (masked_nmi_ends || !hc11(core) || !ccr_bit(m, X))) return true;
  if (stop_requested) return true;
  return !ccr_bit(m, I) && pia_irq_asserted(core.pia);
}

unsigned finish_wait(Core& core, bool stop_requested) {
  MachineState& m = core.machine;
  uint8_t kind = m.Waiting;
  m.Waiting = NotWaiting;
  if (kind == WaitingWai) {
    if (!stop_requested) update_ccr(m, I, I);
    enter_after_wait(core, !hc11(core) || !ccr_bit(m, X), m.WaitIrqAllowed);
    return 0;
  }
  if (kind != WaitingStop) return 0;
  // An XIRQ while X = 1 ends the stop without an interrupt and stays
  // pending; a stop request ends it with nothing stacked (a pending request
  // is taken at a later fetch).
  if (nmi_pending(core) && ccr_bit(m, X)) return 0;
  if (stop_requested) return 0;
  bool irq_allowed = !ccr_bit(m, I);
  unsigned stops = stack_registers(core);
  update_ccr(m, I, I);
  enter_after_wait(core, true, irq_allowed);
  return stops;
}
