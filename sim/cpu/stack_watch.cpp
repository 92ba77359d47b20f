/*
 * Decides whether an SP below StackLimit is a new report; stack_below_limit also counts it in
 * Pending, which a direct call of stack_report_due leaves alone.
 */
#include "cpu/stack_watch.h"

uint16_t StackLimit = 0;
namespace stack_watch {
bool Reported = false;
uint16_t LastReported = 0;
unsigned Pending = 0;
}  // namespace stack_watch

bool stack_report_due(uint16_t sp) {
  using namespace stack_watch;
  // A StackLimit of 0 takes this branch for every sp, which is unsigned.
  if (sp >= StackLimit) {
    Reported = false;
    return false;
  }
  if (Reported && sp == LastReported) return false;
  Reported = true;
  LastReported = sp;
  return true;
}

unsigned stack_below_limit(uint16_t sp) {
  if (!stack_report_due(sp)) return 0;
  ++stack_watch::Pending;
  return StopStackLimit;
}

void reset_stack_watch() {
  StackLimit = 0;
  stack_watch::Reported = false;
  stack_watch::LastReported = 0;
  stack_watch::Pending = 0;
}
