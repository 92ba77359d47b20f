// T [count] and TS [count]: a given number of instructions, with the
// after-instruction display for each (T) or only for the last (TS). Only the
// count, the cycle limit and the ABORT key end a trace; stop requests do not.
#include "debugger/command.h"
#include "debugger/commands.h"
#include "debugger/exec_state.h"
#include "debugger/korval_core.h"
#include "debugger/run_control.h"
#include "debugger/screen.h"
#include "platform/clock.h"
#include "platform/system.h"

void trace_command(bool show_each) {
  uint32_t count = 1;
  const std::string& field = show_each ? CommandLine.arg1 : CommandLine.arg2;
  const int given = parse_decimal_argument(field, count, MsgStep);
  if (given < 0) return;
  if (given == 0) count = 1;

  arm_breakpoints();
  show_run_indicator(true);
  uint16_t last = Machine.PC;
  while (count-- != 0 && !cycle_limit_passed()) {
    last = trace_instruction();
    if (show_each) {
      show_after_instruction(last);
      plat::poll();  // a display costs far more: ABORT acts at once
    } else {
      plat::poll_sometimes();
    }
    if (InstructionDelay != 0) plat::delay_ms(InstructionDelay);
    if (AbortFlag != 0 || plat::exit_requested()) break;
  }
  show_run_indicator(false);
  report_cycle_limit();
  if (!show_each) show_after_instruction(last);
}
