// The simulator's own instructions. They exist on every CPU and every code
// page, add no cycles and leave CCR alone.
#include "cpu/handlers.h"
#include "cpu/memory_access.h"
#include "cpu/registers.h"
#include "debugger/commands.h"
#include "debugger/screen.h"
#include "platform/clock.h"
#include "platform/keyboard.h"
#include "platform/system.h"
#include "platform/video.h"

// $00: stops the run; a breakpoint at this byte runs its own steps.
void simulator_stop() {
  show_pc();
  Machine.StopRequest = 1;
  breakpoint_trap(static_cast<uint16_t>(Machine.PC - 1));
}

// $41: prints the text at X up to a byte 00 into the output window. 1A
// clears the window; control bytes other than 08, 0A and 0D are skipped.
// A text without 00 ends after one pass through the whole address space.
void simulator_display() {
  show_pc();
  select_region(RegionOutput);
  plat::high_video();
  uint16_t at = Machine.X;
  for (uint32_t n = 0; n < 0x10000; ++n, ++at) {
    uint8_t c = mem_read(at);
    if (c == 0) break;
    if (c >= 0x20 || c == 0x08 || c == 0x0A || c == 0x0D)
      plat::put_char(c);
    else if (c == 0x1A)
      plat::clear_window();
  }
  plat::low_video();
  select_region(RegionCommand);
}

// $51: waits for a key and puts its code into A (an extended key gives 00,
// then its scan code at the next INKEY). Code 01 stops the run. When the
// program is asked to end during the wait, A is left alone and the run
// stops.
void simulator_inkey() {
  show_pc();
  int key = plat::get_key();
  if (plat::exit_requested()) {
    Machine.StopRequest = 1;
    return;
  }
  set_A(static_cast<uint8_t>(key));
  if (Machine.A == 0x01) Machine.StopRequest = 1;
}
