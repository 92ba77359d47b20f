// The system handlers: the keyboard and timer hooks (the PIA's switch keys
// and port arrow, ABORT, RESET and NMI) and taking them and giving them
// back, the Ctrl-Break and exit handlers, ABORT with its banner, the report
// of an exceeded stack limit, and the Retry question of a device error.
#include <cctype>
#include <cstdio>

#include "debugger/commands.h"
#include "debugger/korval_core.h"
#include "debugger/layout.h"
#include "debugger/pia_panel.h"
#include "debugger/run_control.h"
#include "debugger/screen.h"
#include "platform/clock.h"
#include "platform/keyboard.h"
#include "platform/system.h"
#include "platform/video.h"

bool InstallHandlers = true;

namespace {

constexpr uint8_t ScanA = 0x1E, ScanN = 0x31, ScanR = 0x13;

bool pia_switch_scan(const plat::KeyEvent& key) {
  return key.code == 0 && key.scan >= plat::scan::F1 && key.scan <= plat::scan::F10;
}

// Set while a tick's work runs: the ABORT and RESET banners wait 600 ms and
// poll while they wait, which must not start the tick's work again.
bool InTick = false;

}  // namespace

// The keyboard hook: takes F1-F10 (the PIA's switches of the port Scroll
// Lock chooses, with or without Ctrl), Ctrl+A, Ctrl+R and Ctrl+N (returns
// true: swallowed) and passes every other key on. The platform calls it for
// every decoded key before the key queue sees it.
bool keyboard_hook(const plat::KeyEvent& key) {
  if (pia_switch_scan(key)) {
    pia_switch_key(plat::scroll_lock() ? PortB : PortA, key.scan - plat::scan::F1, key.ctrl);
    draw_pia_panel();
    return true;
  }
  if (!key.ctrl) return false;
  switch (key.scan) {
    case ScanA: AbortRequest = 1; return true;
    case ScanR: ResetRequest = 1; return true;
    case ScanN: Machine.NmiRequest = 1; return true;
    default: return false;
  }
}

// One timer tick (about 18.2 a second, between two slices of a run or
// inside a wait): the port selector arrow, the pending ABORT, then the
// pending RESET.
void timer_hook() {
  if (InTick) return;
  InTick = true;
  pia_tick(plat::scroll_lock());
  draw_pia_panel();
  if (AbortRequest) abort_run();
  if (ResetRequest) reset_cpu();
  InTick = false;
}

void install_startup_hooks() {
  if (!InstallHandlers) return;
  plat::set_keyboard_hook(keyboard_hook);
  plat::set_timer_hook(timer_hook);
}

// After a pop-up screen or the shell: the timer hook first, then the keyboard.
void install_interrupt_handlers() {
  if (!InstallHandlers) return;
  plat::set_timer_hook(timer_hook);
  plat::set_keyboard_hook(keyboard_hook);
}

void remove_interrupt_handlers() {
  if (!InstallHandlers) return;
  plat::set_keyboard_hook(nullptr);
  plat::set_timer_hook(nullptr);
}

void exit_handler() {
  if (InstallHandlers) {
    plat::set_timer_hook(nullptr);
    plat::set_keyboard_hook(nullptr);
  }
  plat::clear_window();
  select_region(RegionFull);
  plat::clear_window();
}

// Ctrl-Break ends the program at once: the exit handler runs here, and the
// loops that are waiting or running see the exit request and end.
void ctrl_break_handler() {
  exit_handler();
  plat::request_exit(0);
}

// The attribute that was current is put back with the region.
void report_stack_limit() {
  const int previous = CurrentRegion;
  const uint8_t attr = plat::text_attr();
  select_region(RegionOutput);
  plat::high_video();
  plat::print("Stack limit exceeded\r\n");
  plat::low_video();
  select_region(previous);
  plat::set_text_attr(attr);
  StopRequest = 1;
}

void report_stack_limit_if_due() {
  if (stack_report_due(Machine.SP)) report_stack_limit();
}

void abort_run() {
  AbortRequest = 0;
  AbortFlag = 1;
  StopRequest = 1;
  show_banner(BannerAbort);
}

// The wait reads the terminal anyway; without the hooks nothing but
// Ctrl+C (which ends korval) would end it otherwise. The keys typed around
// the Ctrl+A stay queued for the command line.
bool abort_key_without_hooks() {
  if (InstallHandlers || !plat::take_key(0x01)) return false;
  abort_run();
  return true;
}

void show_banner(int kind) {
  constexpr int Left = 61, Right = 73, Row = 1;
  const char* text = kind == BannerReset ? "*** RESET ***" : "*** ABORT ***";
  Cell saved[Right - Left + 1];
  save_rectangle(Left, Row, Right, Row, saved);
  for (int col = Left; col <= Right; ++col)
    plat::put_cell(col, Row, static_cast<uint8_t>(text[col - Left]), 0x0C);
  plat::delay_ms(600);
  restore_rectangle(Left, Row, Right, Row, saved);
}

// The message is centred in the 47 cells from (33,16) to (79,16), inside a
// double frame over rows 15-17 (the first rows of the output window); the
// cells under it come back afterwards. Only a key pressed while the question
// is shown answers it: keys typed before it stay queued for the command line.
bool critical_error_handler(int dos_code) {
  constexpr int Left = 32, Right = 80, First = 33, Last = 79;
  const int Top = Layout.output_top, Bottom = Top + 2, Row = Top + 1;
  plat::hold_queued_keys();
  Cell saved[(Right - Left + 1) * 3];
  hold_screen_layout();
  save_rectangle(Left, Top, Right, Bottom, saved);
  draw_double_frame(Left, Top, Right, Bottom, 0xFF);
  char message[48];
  const int length = std::snprintf(message, sizeof message,
                                   "Device error, DOS code $%02x. Retry (Y/N) ?", dos_code);
  int col = First;
  for (int n = (45 - length) / 2 + 1; n > 0; --n) plat::put_cell(col++, Row, ' ', 0x40);
  for (int i = 0; i < length && col <= Last; ++i)
    plat::put_cell(col++, Row, static_cast<uint8_t>(message[i]), 0x40);
  while (col <= Last) plat::put_cell(col++, Row, ' ', 0x40);
  int key = 0;
  plat::open_overlay(First, Row, Last, Row, 'N');
  do {
    key = std::toupper(plat::get_key());
  } while (key != 'Y' && key != 'N' && !plat::exit_requested());
  plat::close_overlay();
  restore_rectangle(Left, Top, Right, Bottom, saved);
  release_screen_layout();
  plat::release_held_keys();
  return key == 'Y';
}
