/*
 * Keeps one tally per 16-bit address plus running totals. start_recording must come first, since
 * it gives both vectors the 65,536 slots that record_instruction indexes directly.
 */
#include "debugger/execution_counts.h"

namespace {
ExecutionCounts Counts;
bool Recording = false;
}  // namespace

void start_recording() {
  Counts.count.assign(0x10000, 0);
  Counts.cycles.assign(0x10000, 0);
  Counts.instructions = 0;
  Counts.total_cycles = 0;
  Recording = true;
}

// The tallies stay readable afterwards; only start_recording clears them.
void stop_recording() { Recording = false; }
bool recording_executions() { return Recording; }

void record_instruction(uint16_t address, uint64_t cycles) {
  ++Counts.count[address];
  Counts.cycles[address] += cycles;
  ++Counts.instructions;
  Counts.total_cycles += cycles;
}

const ExecutionCounts& execution_counts() { return Counts; }
