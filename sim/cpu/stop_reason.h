// Why an instruction, or a run of them, handed control back: bits, since one
// instruction can both push below the stack limit and need a service.
#pragma once
#include <cstdint>

enum StopBits : unsigned {
  StopNone = 0,
  // A device changed an interrupt line or CCR unmasked one: the next fetch
  // must sample the interrupts (the run loop goes on by itself).
  StopAttention = 1u << 0,
  // SP went below StackLimit at a value not yet reported.
  StopStackLimit = 1u << 1,
  // The simulator's own instructions: $00 (PC is past it), $41, $51.
  StopTrap = 1u << 2,
  StopDisplay = 1u << 3,
  StopInkey = 1u << 4,
  // WAI or STOP: the CPU waits for an interrupt (Machine.Waiting says which).
  StopWait = 1u << 5,
  // An undefined opcode or page combination (CodePage, CurrentOpcode and PC
  // tell which).
  StopIllegal = 1u << 6,
  // Run ends that no instruction reports: the count asked for was reached,
  // or the cycle count had passed CycleLimit before the next instruction.
  StopCount = 1u << 7,
  StopCycleLimit = 1u << 8,
};

// The bits the debugger has to act on (everything but StopAttention and
// StopCount).
inline constexpr unsigned StopServices =
    StopStackLimit | StopTrap | StopDisplay | StopInkey | StopWait | StopIllegal | StopCycleLimit;
