// Run settings and helpers shared by the run commands (G, T, TS) and RESET.
#pragma once
#include <cstdint>

#include "debugger/korval_core.h"

// Milliseconds waited after every instruction of G, T and TS; 0 = none.
extern uint16_t InstructionDelay;

// The eight bytes stored at FFF2-FFF9 at start-up and on RESET: LDX $A000,
// JMP 0,X at FFF2 passes an interrupt on to the address held at A000; the
// IRQ vector at FFF8 points there.
inline constexpr uint16_t VectorStubAddress = 0xFFF2;
inline constexpr uint8_t VectorStub[8] = {0xFE, 0xA0, 0x00, 0x6E, 0x00, 0x00, 0xFF, 0xF2};
void store_vector_stub();  // through write_memory

// Start-up values of the settings above.
void reset_execution_settings();

// True when a cycle limit is set and the count has gone past it (tested
// before every instruction of a run).
inline bool cycle_limit_passed() { return CycleLimit != 0 && Machine.CycleCount > CycleLimit; }
// After a run: "Machine Cycle limit exceeded." when the limit stopped it.
void report_cycle_limit();
