// Arming makes every breakpoint address a break address of the core: the
// CPU fetches the stop opcode 00 there, while the program's reads and
// writes, D, U, W and the observers see the program's own byte. Disarming
// clears the break addresses and puts the bytes back.
#include "debugger/breakpoint.h"
#include "debugger/commands.h"
#include "debugger/korval_core.h"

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
