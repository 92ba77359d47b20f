// Arming makes every breakpoint address a break address of the core: an
// instruction fetched there gets the stop opcode 00, while memory keeps the
// program's own bytes (its reads, D, U, W and the observers see them).
// Disarming clears the break addresses.
#include "cpu/memory.h"
#include "debugger/breakpoint.h"
#include "debugger/commands.h"

void arm_breakpoints() {
  if (BreakpointsArmed) return;
  BreakpointsArmed = true;
  for (const Breakpoint* bp = BreakpointList; bp; bp = bp->next) set_break_address(bp->address);
}

void disarm_breakpoints() {
  if (!BreakpointsArmed) return;
  BreakpointsArmed = false;
  clear_break_addresses();
}
