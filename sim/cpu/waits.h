// WAI and STOP: the CPU waits for an interrupt. The instruction itself does
// what comes before the wait and reports StopWait; whoever runs the CPU
// waits (polling keys and the timer, so that Ctrl+N, the PIA keys, ABORT and
// RESET can end it) until wait_may_end(), then calls finish_wait().
#pragma once
#include "cpu/interrupts.h"
#include "cpu/stop_reason.h"

enum : uint8_t { NotWaiting = 0, WaitingWai = 1, WaitingStop = 2 };

namespace op {
// Stacks the registers at once; the IRQ mask is the one WAI found.
template <Form F>
KORVAL_INLINE unsigned WAI(Cpu& s) {
  unsigned stops = push_registers<F.variant>(s);
  count_cycles<F>(s);
  s.WaitIrqAllowed = !ccr_bit(s, ccr::I);
  s.Waiting = WaitingWai;
  return stops | StopWait;
}

// With S = 1 STOP is a no-op; otherwise nothing happens before the wait.
template <Form F>
KORVAL_INLINE unsigned STOP(Cpu& s) {
  if (ccr_bit(s, ccr::S)) {
    count_cycles<F>(s);
    return 0;
  }
  s.Waiting = WaitingStop;
  return StopWait;
}
}  // namespace op

// True when an interrupt may end the wait of the core's machine, or when
// `stop_requested` (the debugger's stop of the run). On the 68HC11 an XIRQ while X = 1 ends a STOP
// but not a WAI.
bool wait_may_end(const Core& core, bool stop_requested);
// Ends the wait: the interrupt entry (XIRQ sets X on the 68HC11, an IRQ
// sets I alone; a masked request is not entered and stays pending), or
// nothing when the run was stopped. Returns the stack-limit stop of STOP's
// stacking.
unsigned finish_wait(Core& core, bool stop_requested);
