// The run loop: the hot registers in a local copy of the machine state, the
// opcode dispatched by a switch whose every case is the opcode's handler
// inlined for its Form, one page-flag test per memory access, and the cycle
// limit tested before each instruction. Whatever is rare goes to the exact
// single step, one instruction at a time: interrupt entry, the 68HC11 page
// prefixes, the simulator's own instructions, WAI and STOP, illegal
// opcodes, and an opcode fetched from a page that is folded or holds device
// registers.
#include "cpu/run.h"

#include <cstdint>

#include "cpu/execute.h"
#include "cpu/instruction_cycle.h"
#include "cpu/interrupt_line.h"
#include "cpu/opcode_grid.h"

namespace {

// Opcodes the loop runs itself on a CPU.
constexpr bool runs_inline(uint8_t variant, uint8_t op) {
  switch (mnemonic_at(variant, 1, op)) {
    case Mn::Illegal:
    case Mn::SSTOP:
    case Mn::DISP:
    case Mn::INKEY:
    case Mn::WAI:
    case Mn::STOP:
      return false;
    default:
      return true;
  }
}

bool interrupt_due() {
  const MachineState& m = Machine;
  bool hc11 = CpuVariant == Cpu68HC11;
  if (m.NmiRequest && (!hc11 || !(m.CCR & ccr::X))) return true;
  return !(m.CCR & ccr::I) && pia_irq_line();
}

// The inner loop's own end: StopNone when the instruction at PC is for the
// single step (nothing of it done yet); otherwise the loop's StopBits.
struct FastEnd {
  unsigned stops;
  uint32_t executed;
};

template <uint8_t V>
FastEnd run_inline(uint32_t budget) {
  MachineState s = Machine;
  const uint32_t limit = CycleLimit != 0 ? CycleLimit : UINT32_MAX;
  uint32_t left = budget;
  unsigned stops = StopCount;
  while (left != 0) {
    if (s.CycleCount > limit) [[unlikely]] {
      stops = StopCycleLimit;
      break;
    }
    const uint16_t pc = s.PC;
    if (PageFlags[pc >> 8] & PageReadSlow) [[unlikely]] {
      stops = StopNone;
      break;
    }
    const uint8_t op = SimMemory[pc];
    unsigned r = 0;
    switch (op) {
#define KORVAL_CASE(c)                                     \
  case c:                                                  \
    if constexpr (runs_inline(V, c)) {                     \
      s.RecentPc[0] = s.RecentPc[1];                       \
      s.RecentPc[1] = pc;                                  \
      s.PC = static_cast<uint16_t>(pc + 1);                \
      s.CurrentOpcode = c;                                 \
      r = execute<FormOf<V, 1, c>>(s);                     \
      break;                                               \
    } else {                                               \
      goto single_step;                                    \
    }
#define KORVAL_CASE16(h)                                                                      \
  KORVAL_CASE(h + 0x0) KORVAL_CASE(h + 0x1) KORVAL_CASE(h + 0x2) KORVAL_CASE(h + 0x3)         \
  KORVAL_CASE(h + 0x4) KORVAL_CASE(h + 0x5) KORVAL_CASE(h + 0x6) KORVAL_CASE(h + 0x7)         \
  KORVAL_CASE(h + 0x8) KORVAL_CASE(h + 0x9) KORVAL_CASE(h + 0xA) KORVAL_CASE(h + 0xB)         \
  KORVAL_CASE(h + 0xC) KORVAL_CASE(h + 0xD) KORVAL_CASE(h + 0xE) KORVAL_CASE(h + 0xF)
      KORVAL_CASE16(0x00) KORVAL_CASE16(0x10) KORVAL_CASE16(0x20) KORVAL_CASE16(0x30)
      KORVAL_CASE16(0x40) KORVAL_CASE16(0x50) KORVAL_CASE16(0x60) KORVAL_CASE16(0x70)
      KORVAL_CASE16(0x80) KORVAL_CASE16(0x90) KORVAL_CASE16(0xA0) KORVAL_CASE16(0xB0)
      KORVAL_CASE16(0xC0) KORVAL_CASE16(0xD0) KORVAL_CASE16(0xE0) KORVAL_CASE16(0xF0)
#undef KORVAL_CASE16
#undef KORVAL_CASE
    }
    --left;
    if (r != 0) [[unlikely]] {
      stops = r;
      break;
    }
    continue;
  single_step:
    stops = StopNone;
    break;
  }
  uint32_t executed = budget - left;
  if (executed != 0) {
    MachineState& m = Machine;
    m.A = s.A;
    m.B = s.B;
    m.X = s.X;
    m.Y = s.Y;
    m.SP = s.SP;
    m.PC = s.PC;
    m.CCR = s.CCR;
    m.CycleCount = s.CycleCount;
    m.RecentPc[0] = s.RecentPc[0];
    m.RecentPc[1] = s.RecentPc[1];
    m.CurrentOpcode = s.CurrentOpcode;
    m.CodePage = 1;
    m.BaseCycles = base_cycles_of(s.CurrentOpcode, 1, V == Cpu68HC11);
  }
  return {stops, executed};
}

FastEnd run_inline_for_cpu(uint32_t budget) {
  switch (CpuVariant) {
    case Cpu6801: return run_inline<Cpu6801>(budget);
    case Cpu68HC11: return run_inline<Cpu68HC11>(budget);
    default: return run_inline<Cpu6800>(budget);
  }
}

bool cycle_limit_passed() { return CycleLimit != 0 && Machine.CycleCount > CycleLimit; }

}  // namespace

RunResult run_instructions(uint32_t bound) {
  RunResult result;
  result.last = Machine.PC;
  while (result.executed < bound) {
    if (cycle_limit_passed()) {
      result.stops |= StopCycleLimit;
      return result;
    }
    if (!interrupt_due()) {
      FastEnd end = run_inline_for_cpu(bound - result.executed);
      result.executed += end.executed;
      if (end.executed != 0) result.last = Machine.RecentPc[1];
      if (end.stops & StopServices) {
        result.stops |= end.stops & StopServices;
        return result;
      }
      if (end.stops == StopCount) break;
      if (end.stops != StopNone) continue;  // attention: sample the interrupts
    }
    uint16_t at = 0;
    unsigned stops = step_instruction(&at);
    ++result.executed;
    result.last = at;
    if (stops & StopServices) {
      result.stops |= stops & StopServices;
      return result;
    }
  }
  result.stops |= StopCount;
  return result;
}
