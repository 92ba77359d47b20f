// The stack-limit watch: every change of SP is compared with the limit, and
// a value below it is reported once per distinct value (a value at or above
// the limit in between lets the same value be reported again).
#pragma once
#include <cstdint>

#include "cpu/stop_reason.h"

struct StackWatch {
  uint16_t limit = 0;  // 0 = no check
  bool reported = false;
  uint16_t last_reported = 0;
  // Reports made and not yet shown by the debugger.
  unsigned pending = 0;
};

// Out of line: SP is below the limit. Returns StopStackLimit when the value
// is to be reported.
unsigned stack_below_limit(StackWatch& watch, uint16_t sp);

[[gnu::always_inline]] inline unsigned check_stack_limit(StackWatch& watch, uint16_t sp) {
  if (sp < watch.limit) [[unlikely]]
    return stack_below_limit(watch, sp);
  watch.reported = false;
  return 0;
}

// The same test for a value shown outside a run (the register panel's
// redraw): true when it is to be reported now.
bool stack_report_due(StackWatch& watch, uint16_t sp);
