// The breakpoint list: one entry per address, in the order the breakpoints
// were set. While a run is under way the first byte of every breakpoint
// address holds the stop opcode 00; the byte found there is kept in `saved`.
#pragma once
#include <cstdint>

struct Breakpoint {
  uint16_t address = 0;
  uint8_t pass_count = 0;     // passes still allowed before a hit stops the run
  uint8_t passes_so_far = 0;  // passes counted since the breakpoint was set
  uint8_t saved = 0;          // the byte that arming found at the address
  Breakpoint* next = nullptr;
};

extern Breakpoint* BreakpointList;  // first breakpoint, or null
extern bool BreakpointsArmed;       // true while the 00 patches are in memory

// The breakpoint set at exactly `address`, or null.
Breakpoint* find_breakpoint(uint16_t address);
// The breakpoint whose patch sits at the simulated byte of `address` (both
// compared after the fold above the top of RAM), or null.
Breakpoint* find_breakpoint_at_byte(uint16_t address);
// Sets (or sets again) the breakpoint at `address` with a fresh pass count;
// prints the memory message and returns false when no block is left.
bool set_breakpoint(uint16_t address, uint8_t pass_count);
void remove_breakpoints_at(uint16_t address);

// While the breakpoints are armed, puts the program's own bytes back into the
// `count` bytes from `address` (lift true) or the 00 patches again (false),
// so that a display of the instruction there shows what the program holds.
void lift_breakpoint_patches(uint16_t address, int count, bool lift);
