// G [start [stop]]: runs the simulated CPU until a stop request or the
// cycle limit. A stop address is a breakpoint of the run's own that is
// removed again afterwards.
#include "debugger/breakpoint.h"
#include "debugger/command.h"
#include "debugger/commands.h"
#include "debugger/exec_state.h"
#include "debugger/korval_core.h"
#include "debugger/run_control.h"
#include "debugger/screen.h"

void go_command() {
  uint16_t start = 0;
  uint16_t stop = 0;
  const int has_start = parse_hex_argument(CommandLine.arg1, start, MsgAddress);
  if (has_start < 0) return;
  int has_stop = 0;
  if (has_start > 0) {
    has_stop = parse_hex_argument(CommandLine.arg2, stop, MsgSyntax);
    if (has_stop < 0) return;
  }
  if (has_start > 0) {
    Machine.PC = start;
    refresh_register_field(FieldPC);
  }
  // Without its stop breakpoint the run could go on for ever: end here.
  if (has_stop > 0 && !set_breakpoint(stop, 0)) return;

  arm_breakpoints();
  StopRequest = 0;
  show_run_indicator(true);
  const uint16_t last = run_until_stop();
  show_run_indicator(false);
  report_cycle_limit();
  show_after_instruction(last);
  if (has_stop > 0) {
    disarm_breakpoints();
    remove_breakpoints_at(stop);
  }
}
