// The exact single step: interrupt sampling, the opcode fetch with the
// 68HC11 page prefixes, and the dispatch through the opcode tables, on the
// core's machine. The run loop (cpu/run.h) runs the same handlers faster
// and hands this step every instruction it does not run itself.
#pragma once
#include <cstdint>

#include "cpu/core.h"

// One interrupt sample and the fetch of one opcode: CodePage set,
// RecentPc moved on, CurrentOpcode the byte at PC, PC past it (and past a
// 68HC11 prefix). Returns the address of the instruction's first byte.
uint16_t fetch_instruction(Core& core);
// Runs the handler of `op` on the fetched CodePage.
// Returns the instruction's StopBits (with those of an interrupt entry made
// by the fetch before it).
unsigned dispatch_instruction(Core& core, uint8_t op);

// fetch_instruction and dispatch_instruction; `address` receives the
// instruction's address when not null.
unsigned step_instruction(Core& core, uint16_t* address = nullptr);
