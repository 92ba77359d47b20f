#include "debugger/exec_state.h"

#include "debugger/korval_core.h"
#include "platform/video.h"

uint16_t InstructionDelay = 0;

void store_vector_stub() {
  for (int i = 0; i < 8; ++i)
    write_memory(static_cast<uint16_t>(VectorStubAddress + i), VectorStub[i]);
}

void reset_execution_settings() { InstructionDelay = 0; }

// The same test as the one that ends the run loops, so that a run that ends
// for another reason with the count exactly at the limit is not reported.
void report_cycle_limit() {
  if (cycle_limit_passed()) plat::print("Machine Cycle limit exceeded.\r\n");
}
