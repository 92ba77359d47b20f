// Test support for the CPU: a fresh machine with RAM on a chosen CPU, one
// instruction step, and instruction vectors (initial state and memory ->
// expected registers, CCR, memory, PC and cycle count after one step).
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "debugger/korval_core.h"

// CPU masks of a vector.
enum : unsigned { M00 = 1, M01 = 2, M11 = 4, ALL = 7, M01UP = 6, NOT11 = 3 };
uint8_t cpu_of_bit(unsigned bit);  // M00 -> Cpu6800, ...
const char* cpu_label(uint8_t cpu);

// The core alone: machine reset, 64 KB of RAM cleared, the stack watch
// off, the given CPU selected.
void core_machine(uint8_t cpu);
// A fresh korval core with the debugger's screen: headless platform, the
// core as core_machine gives it, every register field drawn.
void fresh_machine(uint8_t cpu);
// Sets a PIA control register (0 CRA, 1 CRB), flags included, as the switch
// edges and the program together would leave it: the byte stored at its
// address and the PIA attached again, which takes its registers from there.
void set_pia_control(int port, uint8_t value);
// Writes bytes given as hex text ("8B 01") from `address` of `core` (the
// debugger's when none is named); returns the count.
int poke_hex(Core& core, uint16_t address, const char* hex);
int poke_hex(uint16_t address, const char* hex);
// One instruction by the exact step, with what the debugger does for it
// (messages, waits); returns its address.
uint16_t step();
// Text of the output window (rows 15-25): its non-empty rows, each without
// trailing blanks, joined by '\n'.
std::string output_window_text();

// One vector. `before` and `after` are lists of KEY=VALUE tokens:
// A B X Y SP PC CC (hex), [hhhh]=bb,bb,... (memory from hhhh), and in
// `after` ~=n (decimal cycle count, required). The code goes at the PC of
// `before` (default 1000). Registers not named in `after` must keep their
// `before` value, PC must end after the code unless named, and no memory
// byte may change except the ones named.
struct Vector {
  const char* what;
  unsigned cpus;
  const char* code;
  const char* before;
  const char* after;
};

// Runs every vector on every CPU of its mask, on a core of its own (one
// step_instruction; any StopBits the debugger would have to serve is a
// failure); returns the failure texts (empty when all pass). Each text names the CPU, the vector,
// its bytes and what differed.
std::vector<std::string> run_vectors(const std::vector<Vector>& vectors);
