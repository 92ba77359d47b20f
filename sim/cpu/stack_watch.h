// The stack-limit watch: every change of SP is compared with StackLimit, and
// a value below it is reported once per distinct value (a value at or above
// the limit in between lets the same value be reported again).
#pragma once
#include <cstdint>

#include "cpu/stop_reason.h"

extern uint16_t StackLimit;  // 0 = no check
namespace stack_watch {
extern bool Reported;
extern uint16_t LastReported;
// Reports made and not yet shown by the debugger.
extern unsigned Pending;
}  // namespace stack_watch

// Out of line: SP is below the limit. Returns StopStackLimit when the value
// is to be reported.
unsigned stack_below_limit(uint16_t sp);

[[gnu::always_inline]] inline unsigned check_stack_limit(uint16_t sp) {
  if (sp < StackLimit) [[unlikely]]
    return stack_below_limit(sp);
  stack_watch::Reported = false;
  return 0;
}

// The same test for a value shown outside a run (the register panel's
// redraw): true when it is to be reported now.
bool stack_report_due(uint16_t sp);

// Start-up: no limit, nothing reported.
void reset_stack_watch();
