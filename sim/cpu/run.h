// Running the CPU: up to a bound of instructions with the hot state in
// locals, stopping early for anything that needs the outside. The run
// prints nothing, waits for nothing and reads no key: it reports why it
// stopped and leaves the state in the core's machine.
#pragma once
#include <cstdint>

#include "cpu/core.h"
#include "cpu/stop_reason.h"

struct RunResult {
  unsigned stops = 0;     // StopBits; StopCount when the bound was reached
  uint32_t executed = 0;  // instructions run
  uint16_t last = 0;      // address of the last one (PC when none ran)
};

// Runs at most `bound` instructions. Before each one the cycle limit is
// tested (a cycle limit set and CycleCount above it ends the run with
// StopCycleLimit, the instruction not run); after each, the run ends when
// the instruction reported one of the StopServices. The result is the same,
// instruction for instruction, as `executed` calls of step_instruction.
RunResult run_instructions(Core& core, uint32_t bound);
