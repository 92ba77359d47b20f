// RESET (also the RESET key, from the timer tick): ends a running G, loads
// PC from the two bytes at the top of RAM, puts the stack and the vector
// stub back, and resets the PIA. A, B, IX, IY, the cycle count and the
// limit stay.
#include "debugger/commands.h"
#include "debugger/exec_state.h"
#include "debugger/korval_core.h"
#include "debugger/pia_panel.h"
#include "debugger/run_control.h"
#include "debugger/screen.h"

void reset_cpu() {
  ResetRequest = 0;
  StopRequest = 1;
  Machine.CCR = static_cast<uint16_t>(Machine.CCR | ccr::I | ccr::X | ccr::S);
  refresh_register_field(FieldCCR);
  Machine.NmiRequest = 0;
  show_banner(BannerReset);
  disarm_breakpoints();
  const uint8_t high = read_memory(static_cast<uint16_t>(TopOfRam - 1));
  const uint8_t low = read_memory(TopOfRam);
  Machine.PC = static_cast<uint16_t>(high << 8 | low);
  refresh_register_field(FieldPC);
  reset_pia();
  draw_pia_panel();
  Machine.SP = 0xFFF0;
  store_vector_stub();
  draw_register_panel();
  report_stack_limit_if_due();
}
