// The core in one object: the machine state, the simulated RAM with its
// page flags and devices, the PIA, the stack watch and the settings the
// core reads. The run loop, the single step, the devices and the variant
// switch take it by reference; the core keeps no state of its own
// elsewhere. Whoever runs a CPU owns its Core (the debugger one, each test
// its own).
#pragma once
#include <cstdint>

#include "cpu/machine.h"
#include "cpu/pia.h"
#include "cpu/stack_watch.h"

// The block always covers 64 KB (nothing reads or writes the bytes above
// the top of RAM as memory: every address is folded first).
inline constexpr uint32_t RamBlockBytes = 0x10000;

// Devices: a range of registers at reduced addresses (counted after the RAM
// wrap) whose reads and writes go to the device instead of plain RAM. `read`
// may be null (reads are then plain RAM). `write` returns true when the
// device may have changed an interrupt line, so that the CPU samples its
// interrupts at the next fetch.
struct MemoryDevice {
  uint16_t first = 0;
  uint16_t count = 0;
  uint8_t (*read)(Core& core, uint16_t reduced) = nullptr;
  bool (*write)(Core& core, uint16_t reduced, uint8_t value) = nullptr;
};
inline constexpr int DeviceSlots = 2;

// Break addresses (counted after the RAM wrap): the byte in the RAM block
// is the stop opcode 00, which the CPU fetches there, while the program's
// own byte is kept aside (cpu/memory.h).
struct BreakAddresses {
  uint8_t bits[0x10000 / 8] = {};
  uint8_t kept[0x10000] = {};
  unsigned count = 0;
};

// What an instruction handler works on: the registers, and the core whose
// memory, PIA and stack watch the instruction uses. The single step works
// on the core's own `machine`; the run loop on a local copy, so that the
// hot registers stay in host registers, which it writes back whole.
struct Cpu : MachineState {
  Core& core;
  // Assigning a MachineState sets the registers and keeps the core.
  using MachineState::operator=;
};

// Everything of the core but the registers.
struct CoreParts {
  // The RAM block, and the page flags (cpu/memory.h) in the 256 bytes after
  // it: one base address serves both in the run loop.
  alignas(64) uint8_t memory[RamBlockBytes + 256] = {};

  // The settings the core reads.
  uint8_t variant = Cpu6800;
  const char* cpu_name = "6800";  // "6800", "6801/6803", "68HC11"
  uint32_t cycle_limit = 0;       // 0 = none
  bool illegal_halt = true;       // an illegal opcode stops the run
  uint16_t top_of_ram = 0xFFFF;   // addresses above it wrap modulo top + 1

  MemoryDevice devices[DeviceSlots];
  BreakAddresses breaks;
  PiaState pia;
  uint16_t pia_base = 0x8004;           // the PIA's base address as set
  uint16_t pia_physical_base = 0x8004;  // where its registers are after the wrap
  StackWatch stack;
  // What an interrupt entry made by the fetch reported (SP below the limit),
  // handed on with the instruction's own stops.
  unsigned fetch_stops = 0;
};

struct Core : CoreParts {
  Cpu machine{{}, *this};

  Core() = default;
  // A copy is a core of its own: its machine refers to the copy.
  Core(const Core& other) : CoreParts(other), machine{other.machine, *this} {}
  Core& operator=(const Core& other) {
    CoreParts::operator=(other);
    machine = static_cast<const MachineState&>(other.machine);
    return *this;
  }
};
