// Arming puts the stop opcode 00 at every breakpoint address and keeps the
// byte it replaced; disarming puts the bytes back.
#include "debugger/breakpoint.h"
#include "debugger/commands.h"
#include "debugger/korval_core.h"

void arm_breakpoints() {
  if (BreakpointsArmed) return;
  BreakpointsArmed = true;
  for (Breakpoint* bp = BreakpointList; bp; bp = bp->next) {
    bp->saved = read_memory(bp->address);
    write_memory(bp->address, 0x00);
  }
}

static Breakpoint* reverse_list(Breakpoint* head) {
  Breakpoint* reversed = nullptr;
  while (head) {
    Breakpoint* next = head->next;
    head->next = reversed;
    reversed = head;
    head = next;
  }
  return reversed;
}

// The bytes go back newest first: two addresses that fold onto the same
// simulated byte (above a smaller top of RAM) then leave the program's own
// byte there, not the 00 that the later one saved.
void disarm_breakpoints() {
  if (!BreakpointsArmed) return;
  BreakpointsArmed = false;
  BreakpointList = reverse_list(BreakpointList);
  for (const Breakpoint* bp = BreakpointList; bp; bp = bp->next)
    write_memory(bp->address, bp->saved);
  BreakpointList = reverse_list(BreakpointList);
}

// Byte by byte: of several breakpoints on one simulated byte, the first in
// the list holds the program's byte.
void lift_breakpoint_patches(uint16_t address, int count, bool lift) {
  if (!BreakpointsArmed) return;
  for (int i = 0; i < count; ++i) {
    const uint16_t at = static_cast<uint16_t>(address + i);
    if (const Breakpoint* bp = find_breakpoint_at_byte(at))
      write_memory(at, lift ? bp->saved : 0x00);
  }
}
