/*
 * Filters SP values below the limit so that an unchanged one is reported once, and counts each
 * report that yields a stop.
 */
#include "cpu/stack_watch.h"

bool stack_report_due(StackWatch& watch, uint16_t sp) {
  if (sp >= watch.limit) {
    watch.reported = false;
    return false;
  }
  if (watch.reported && sp == watch.last_reported) return false;
  watch.reported = true;
  watch.last_reported = sp;
  return true;
}

unsigned stack_below_limit(StackWatch& watch, uint16_t sp) {
  if (!stack_report_due(watch, sp)) return 0;
  ++watch.pending;
  return StopStackLimit;
}
