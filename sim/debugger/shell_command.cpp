// E: the user's command interpreter with the terminal handed back, and the
// simulator's screen put back exactly as it was afterwards.
#include <cstring>
#include <new>

#include "debugger/commands.h"
#include "debugger/screen.h"
#include "platform/system.h"
#include "platform/video.h"

void dos_shell_command() {
  const int Cols = plat::screen_cols(), Rows = plat::screen_rows();
  // Allocated before the screen or the handlers are touched, so running out of memory needs
  // nothing undone.
  Cell* saved = new (std::nothrow) Cell[static_cast<size_t>(Cols * Rows)];
  if (saved == nullptr) {
    plat::note_error();
    plat::print("Not enough memory to Exit\r\n");
    return;
  }
  hold_screen_layout();
  save_rectangle(1, 1, Cols, Rows, saved);
  // The handlers are off for as long as the shell has the terminal, and are installed again before
  // the saved screen is drawn.
  remove_interrupt_handlers();
  const int previous = CurrentRegion;
  select_region(RegionFull);
  plat::clear_window();

  const bool started = plat::run_shell("Type EXIT to return to the simulator when finished.\n\n");

  plat::choose_video_base();
  plat::low_video();
  install_interrupt_handlers();
  restore_rectangle(1, 1, Cols, Rows, saved);
  select_region(previous);
  delete[] saved;
  release_screen_layout();
  // Reported only now, with the old region selected again; printed any earlier, the message would
  // be overwritten by the restored screen.
  if (!started) {
    plat::note_error();
    plat::print("  Can't start %s: %s\r\n", plat::shell_program(),
                std::strerror(plat::shell_start_error()));
  }
}
