// N [count] and TR: stepping over a subroutine call, and running until the
// current subroutine returns.
#include "cpu/opcode_grid.h"
#include "debugger/breakpoint.h"
#include "debugger/command.h"
#include "debugger/commands.h"
#include "debugger/exec_state.h"
#include "debugger/korval_core.h"
#include "debugger/run_control.h"
#include "debugger/screen.h"
#include "platform/clock.h"
#include "platform/system.h"

namespace {

// The instruction at `address` as the CPU decodes it (bytes peeked, so a
// device register is not read).
Instruction instruction_here(uint16_t address) {
  const uint8_t first = peek_memory(address);
  const uint8_t page = prefix_page(CpuVariant, first);
  const uint8_t op = page == 1 ? first : peek_memory(static_cast<uint16_t>(address + 1));
  return instruction_at(CpuVariant, page, op);
}

bool is_call(const Instruction& in) { return in.name == Mn::JSR || in.name == Mn::BSR; }
bool is_return(const Instruction& in) { return in.name == Mn::RTS || in.name == Mn::RTI; }

// The return stop goes; the breakpoints' own break addresses stay while
// they are armed.
void clear_return_stop() {
  ReturnStop.active = false;
  clear_break_addresses();
  if (BreakpointsArmed)
    for (const Breakpoint* bp = BreakpointList; bp; bp = bp->next) set_break_address(bp->address);
}

// One step of N: a JSR or BSR and everything up to the instruction after
// it at full speed; anything else one traced instruction. Returns the
// address to show; `stopped` when the run under the call ended before the
// return (a breakpoint, the stop instruction, the cycle limit, ABORT).
uint16_t step_over(bool& stopped) {
  const uint16_t at = Machine.PC;
  const Instruction in = instruction_here(at);
  if (!is_call(in)) return trace_instruction();
  const uint16_t after = static_cast<uint16_t>(at + in.length);
  const uint16_t sp = Machine.SP;
  trace_instruction();
  // An interrupt taken at the call's fetch, or a breakpoint there, may have
  // left PC elsewhere; the return stop still waits for the call's return.
  if (Machine.PC == after) return at;
  ReturnStop = ReturnStopState{true, false, after, sp};
  set_break_address(after);
  StopRequest = 0;
  const uint16_t last = run_until_stop();
  const bool reached = ReturnStop.reached;
  clear_return_stop();
  if (reached) return at;
  stopped = true;
  return last;
}

}  // namespace

void next_command() {
  uint32_t count = 1;
  const int given = parse_decimal_argument(CommandLine.arg1, count, MsgStep);
  if (given < 0) return;
  if (given == 0) count = 1;

  arm_breakpoints();
  show_run_indicator(true);
  bool stopped = false;
  while (count-- != 0 && !cycle_limit_passed() && !stopped) {
    show_after_instruction(step_over(stopped));
    plat::poll();
    if (InstructionDelay != 0) plat::delay_ms(InstructionDelay);
    if (AbortFlag != 0 || plat::exit_requested()) break;
  }
  show_run_indicator(false);
  report_cycle_limit();
}

// Single steps, so that every RTS and RTI is seen; breakpoints, the stop
// instruction, illegal opcodes (while halting), the cycle limit and ABORT
// end it as they end G.
void return_command() {
  const uint16_t sp = Machine.SP;
  arm_breakpoints();
  StopRequest = 0;
  show_run_indicator(true);
  uint16_t last = Machine.PC;
  while (StopRequest == 0 && !cycle_limit_passed()) {
    const bool returns = is_return(instruction_here(Machine.PC));
    last = trace_instruction();
    if (returns && Machine.SP > sp) break;
    if (InstructionDelay != 0) plat::delay_ms(InstructionDelay);
    plat::poll_sometimes();
    if (AbortFlag != 0 || plat::exit_requested()) break;
  }
  show_run_indicator(false);
  report_cycle_limit();
  show_after_instruction(last);
}
