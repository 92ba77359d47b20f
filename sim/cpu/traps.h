// The simulator's own instructions. They exist on every CPU and every code
// page, add no cycles and leave CCR alone; each reports what it needs the
// debugger to do: $00 stops the run (a breakpoint at that byte runs its own
// steps), $41 prints the text at X, $51 waits for a key for A.
#pragma once
#include "cpu/form.h"
#include "cpu/machine.h"
#include "cpu/stop_reason.h"

namespace op {
template <Form F>
KORVAL_INLINE unsigned SSTOP(Cpu&) {
  return StopTrap;
}
template <Form F>
KORVAL_INLINE unsigned DISP(Cpu&) {
  return StopDisplay;
}
template <Form F>
KORVAL_INLINE unsigned INKEY(Cpu&) {
  return StopInkey;
}
}  // namespace op
