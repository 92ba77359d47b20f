// What ran, address by address: how many instructions began at each
// address and the cycles they took, kept while a coverage file or a profile
// is asked for (--coverage, --profile). The run commands and --run record
// each instruction; the reports read the counts at the end.
#pragma once
#include <cstdint>
#include <vector>

struct ExecutionCounts {
  std::vector<uint32_t> count;   // per address: instructions that began there
  std::vector<uint64_t> cycles;  // per address: their cycles
  uint64_t instructions = 0;
  uint64_t total_cycles = 0;
};

// Recording is off until start_recording (which clears the counts).
void start_recording();
void stop_recording();
bool recording_executions();
// One instruction that began at `address` and took `cycles`.
void record_instruction(uint16_t address, uint64_t cycles);
const ExecutionCounts& execution_counts();
