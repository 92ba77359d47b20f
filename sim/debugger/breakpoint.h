// The breakpoint list: one entry per address, in the order the breakpoints
// were set. While a run is under way every breakpoint address is a break
// address of the core (an instruction fetched there is the stop opcode 00);
// every read and write of the address, the program's and the displays',
// sees the program's byte.
#pragma once
#include <cstdint>

struct Breakpoint {
  uint16_t address = 0;
  uint8_t pass_count = 0;     // passes still allowed before a hit stops the run
  uint8_t passes_so_far = 0;  // passes counted since the breakpoint was set
  Breakpoint* next = nullptr;
};

extern Breakpoint* BreakpointList;  // first breakpoint, or null
extern bool BreakpointsArmed;       // true while the break addresses are set

// The breakpoint set at exactly `address`, or null.
Breakpoint* find_breakpoint(uint16_t address);
// The breakpoint on the simulated byte of `address` (both compared after the
// fold above the top of RAM), or null.
Breakpoint* find_breakpoint_at_byte(uint16_t address);
// Sets (or sets again) the breakpoint at `address` with a fresh pass count;
// prints the memory message and returns false when no block is left.
bool set_breakpoint(uint16_t address, uint8_t pass_count);
void remove_breakpoints_at(uint16_t address);

// N's stop at the instruction after a JSR or BSR: a break address of its
// own that is not in the list. The run stops there, before the instruction,
// once SP is back at `sp` (its value before the call) or above.
struct ReturnStopState {
  bool active = false;
  bool reached = false;
  uint16_t address = 0;
  uint16_t sp = 0;
};
extern ReturnStopState ReturnStop;
