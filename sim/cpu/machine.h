// The simulated processor's state: registers, the instruction being executed,
// the cycle count and the CPU's input lines. The core (cpu/core.h) holds it
// with everything else the instructions act on.
#pragma once
#include <cstdint>

// The instruction handlers and everything they call on the machine state
// are inlined into the run loop's dispatch, so that the state stays in
// registers there (the single step's table gets out-of-line copies).
#define KORVAL_INLINE [[gnu::always_inline]] inline

struct MachineState {
  uint8_t A = 0;
  uint8_t B = 0;
  uint16_t X = 0;
  uint16_t Y = 0;
  uint16_t SP = 0xFFF0;
  uint16_t PC = 0;
  uint16_t CCR = 0xC0;   // low 8 bits: S X H I N Z V C
  uint8_t CodePage = 1;  // 1 none, 2 prefix 18, 3 prefix 1A, 4 prefix CD
  uint8_t CurrentOpcode = 0;
  // 64 bits, so that the count passes every 32-bit cycle limit; the panel
  // shows its low 32 bits.
  uint64_t CycleCount = 0;
  uint16_t RecentPc[2] = {0, 0};  // older, newer
  // A pending NMI (XIRQ on the 68HC11): the CPU's input line, set from the
  // keyboard hook.
  uint8_t NmiRequest = 0;
  // WAI (1) or STOP (2) executed and its wait not yet ended; the IRQ mask
  // as WAI found it.
  uint8_t Waiting = 0;
  bool WaitIrqAllowed = false;

  bool operator==(const MachineState&) const = default;

  uint16_t D() const { return static_cast<uint16_t>(A << 8 | B); }
  void set_D(uint16_t d) {
    A = static_cast<uint8_t>(d >> 8);
    B = static_cast<uint8_t>(d);
  }
};

struct Core;

// CCR bits.
namespace ccr {
inline constexpr uint8_t C = 0x01, V = 0x02, Z = 0x04, N = 0x08, I = 0x10, H = 0x20, X = 0x40,
                         S = 0x80;
}

enum : uint8_t { Cpu6800 = 0, Cpu6801 = 1, Cpu68HC11 = 3 };

// Writes the whole CCR by the variant's rule.
void write_ccr(Core& core, uint8_t value);

// The variant switch: sets the core's variant and CPU name (the single
// step takes its opcode tables from the variant). from_parameters selects
// the Parameters screen's form (6800 also turns the 68HC11 layer off and
// sets CCR bits 6 and 7).
void select_cpu_variant(Core& core, uint8_t variant, bool from_parameters);

// The simulated RAM with the PIA in it: allocate_ram_block for the
// free-memory figure, the PIA's registers folded below the top of RAM when
// they lie above it, and the PIA attached. -1 when the figure is too small
// for the least RAM (the caller reports it and ends the program with status
// 1), 1 on success.
int allocate_ram(Core& core, uint32_t free_bytes = 0x20000);

// Puts the machine state, the settings and the PIA back to their start-up
// values (registers, flags, counts, the 6800). Used at start-up.
void machine_reset_state(Core& core);
