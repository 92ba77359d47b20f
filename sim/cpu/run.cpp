// The run loop: the hot registers in a local copy of the machine state, each
// opcode's handler inlined for its Form and ending with the fetch of the
// next opcode (threaded dispatch), one page-flag test per memory access, and
// the cycle limit kept by the budget the loop is given. Whatever is rare goes
// to the exact single step, one instruction at a time: interrupt entry, the
// 68HC11 page prefixes, the simulator's own instructions, WAI and STOP,
// illegal opcodes, and an opcode fetched from a page that is folded or holds
// device registers. (Where the loop hands an instruction to the step, the
// step sets CurrentOpcode and CodePage anew.)
#include "cpu/run.h"

#include <cstdint>

#include "cpu/execute.h"
#include "cpu/instruction_cycle.h"
#include "cpu/interrupt_line.h"
#include "cpu/opcode_grid.h"

namespace {

// Opcodes the loop runs itself on a CPU. On the 68HC11 only SWI and RTI
// of the page-1 instructions touch Y: leaving them to the single step keeps
// Y out of the loop's registers.
constexpr bool runs_inline(uint8_t variant, uint8_t op) {
  switch (mnemonic_at(variant, 1, op)) {
    case Mn::Illegal:
    case Mn::SSTOP:
    case Mn::DISP:
    case Mn::INKEY:
    case Mn::WAI:
    case Mn::STOP: return false;
    case Mn::SWI:
    case Mn::RTI: return variant != Cpu68HC11;
    default: return true;
  }
}

constexpr Form loop_form(Form f) {
  f.in_loop = true;
  return f;
}

bool interrupt_due(const Core& core) {
  const MachineState& m = core.machine;
  bool hc11 = core.variant == Cpu68HC11;
  if (m.NmiRequest && (!hc11 || !(m.CCR & ccr::X))) return true;
  return !(m.CCR & ccr::I) && pia_irq_line(core);
}

// The inner loop's own end: StopNone when the instruction at PC is for the
// single step (nothing of it done yet); otherwise the loop's StopBits.
struct FastEnd {
  unsigned stops;
  uint32_t executed;
};

// Runs `budget` (at least 1) instructions at most, with no test of the cycle
// limit (the caller gives a budget the limit cannot be passed in). Each
// opcode's code ends with the fetch and dispatch of the next one (threaded
// dispatch: one indirect jump per instruction, predicted by where it comes
// from). A plain switch over the same handlers costs about 40% more host
// instructions per simulated one (callgrind, korval_loop_count: 31.2, 42.0
// and 42.0 against 22.7, 32.2 and 32.8 for tight, copy and mixed on the
// 6800), so the dispatch stays threaded. CurrentOpcode is stored only where
// the loop ends: where it hands the next instruction to the single step
// (an opcode it does not run), run_instructions steps it at once, and the
// step sets CurrentOpcode anew.
template <uint8_t V>
FastEnd run_inline(Core& core, uint32_t budget) {
// clang-format off
#define KORVAL_EACH_OPCODE(X)                                                                              \
  KORVAL_ROW(X, 0x0) KORVAL_ROW(X, 0x1) KORVAL_ROW(X, 0x2) KORVAL_ROW(X, 0x3) KORVAL_ROW(X, 0x4)           \
  KORVAL_ROW(X, 0x5) KORVAL_ROW(X, 0x6) KORVAL_ROW(X, 0x7) KORVAL_ROW(X, 0x8) KORVAL_ROW(X, 0x9)           \
  KORVAL_ROW(X, 0xA) KORVAL_ROW(X, 0xB) KORVAL_ROW(X, 0xC) KORVAL_ROW(X, 0xD) KORVAL_ROW(X, 0xE)           \
  KORVAL_ROW(X, 0xF)
#define KORVAL_ROW(X, h)                                                                                   \
  X(h##0) X(h##1) X(h##2) X(h##3) X(h##4) X(h##5) X(h##6) X(h##7) X(h##8) X(h##9) X(h##A) X(h##B) X(h##C) \
  X(h##D) X(h##E) X(h##F)
#define KORVAL_LABEL(c) &&op_##c,
  static void* const Dispatch[256] = {KORVAL_EACH_OPCODE(KORVAL_LABEL)};
#undef KORVAL_LABEL
  // clang-format on

  // Made with `core` itself rather than copied from the machine's own
  // reference, so that the compiler knows the handlers' memory is the
  // loop's and keeps one base register for both.
  Cpu s{static_cast<const MachineState&>(core.machine), core};
  // RecentPc as one word, older entry in the high half: a shift and an OR
  // per instruction, one register.
  uint32_t recent = uint32_t{s.RecentPc[0]} << 16 | s.RecentPc[1];
  uint32_t left = budget;
  unsigned stops = StopNone;

// The fetch of the next opcode; `c` is the opcode just run (for the exit).
// A break address holds the stop opcode, which leaves the loop as every
// trap does.
#define KORVAL_FETCH(c)                                     \
  if (page_flag(core, s.PC) & PageFetchSlow) [[unlikely]] { \
    s.CurrentOpcode = c;                                    \
    goto single_step;                                       \
  }                                                         \
  goto* Dispatch[core.memory[s.PC]];

  KORVAL_FETCH(s.CurrentOpcode)

#define KORVAL_OPCODE(c)                                 \
  op_##c : if constexpr (runs_inline(V, c)) {            \
    recent = recent << 16 | s.PC;                        \
    s.PC = static_cast<uint16_t>(s.PC + 1);              \
    unsigned r = execute<loop_form(FormOf<V, 1, c>)>(s); \
    if (--left == 0 || r != 0) [[unlikely]] {            \
      s.CurrentOpcode = c;                               \
      stops = r != 0 ? r : unsigned{StopCount};          \
      goto done;                                         \
    }                                                    \
    KORVAL_FETCH(c)                                      \
  }                                                      \
  else {                                                 \
    goto single_step;                                    \
  }
  KORVAL_EACH_OPCODE(KORVAL_OPCODE)
#undef KORVAL_OPCODE
#undef KORVAL_FETCH
#undef KORVAL_ROW
#undef KORVAL_EACH_OPCODE

single_step:
  stops = StopNone;
done:
  uint32_t executed = budget - left;
  if (executed != 0) {
    // The whole state goes back, so no field the handlers change can be
    // left behind.
    s.RecentPc[0] = static_cast<uint16_t>(recent >> 16);
    s.RecentPc[1] = static_cast<uint16_t>(recent);
    s.CodePage = 1;
    core.machine = static_cast<const MachineState&>(s);
  }
  return {stops, executed};
}

FastEnd run_inline_for_cpu(Core& core, uint32_t budget) {
  switch (core.variant) {
    case Cpu6801: return run_inline<Cpu6801>(core, budget);
    case Cpu68HC11: return run_inline<Cpu68HC11>(core, budget);
    default: return run_inline<Cpu6800>(core, budget);
  }
}

bool cycle_limit_passed(const Core& core) {
  return core.cycle_limit != 0 && core.machine.CycleCount > core.cycle_limit;
}

}  // namespace

// No instruction the loop runs itself takes more cycles (IDIV and FDIV).
constexpr uint32_t MostCyclesInline = 41;

RunResult run_instructions(Core& core, uint32_t bound) {
  RunResult result;
  result.last = core.machine.PC;
  while (result.executed < bound) {
    if (cycle_limit_passed(core)) {
      result.stops |= StopCycleLimit;
      return result;
    }
    uint32_t budget = bound - result.executed;
    // With a limit, the loop runs only as many instructions as cannot pass
    // it; the last few before it go one by one through the exact step,
    // which the test above guards.
    if (core.cycle_limit != 0) {
      uint64_t room = (core.cycle_limit - core.machine.CycleCount) / MostCyclesInline;
      if (room < budget) budget = static_cast<uint32_t>(room);
    }
    if (budget != 0 && !interrupt_due(core)) {
      FastEnd end = run_inline_for_cpu(core, budget);
      result.executed += end.executed;
      if (end.executed != 0) result.last = core.machine.RecentPc[1];
      if (end.stops & StopServices) {
        result.stops |= end.stops & StopServices;
        return result;
      }
      if (end.stops != StopNone) continue;  // the budget, or a sample of the interrupts
    }
    uint16_t at = 0;
    unsigned stops = step_instruction(core, &at);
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
