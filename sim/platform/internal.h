// Connections between the pieces of the platform layer. Not for use outside
// sim/platform/.
#pragma once
#include <cstddef>
#include <cstdint>

namespace plat::detail {

// Clock in microseconds: the monotonic clock, or the virtual clock in
// headless mode.
uint64_t clock_us();
void advance_virtual_clock(uint64_t us);

// Key queue state.
bool key_queue_empty();  // nothing queued and no scan code pending
void reset_keyboard();
void reset_clock();
void reset_system();
void reset_shell();

// Sleeps (real terminal) until input comes or the next timer tick is due.
void idle_wait();

// Real terminal: reads what the terminal has sent into the decoder (handling
// the Esc timeout), redraws the screen, and sleeps until input comes or
// `max_ms` has passed.
void terminal_read_input();
void terminal_render(bool force);
void terminal_wait(unsigned max_ms);
// Gives the terminal back to normal use (main screen, normal mode) and takes
// it over again, around the shell.
void terminal_suspend();
void terminal_resume();
void terminal_write(const char* text, size_t len);

// The terminal has another size: the resize handler lays the screen out.
void terminal_resized(int cols, int rows);

// Headless mode: hands the next script key over when it is due.
void headless_feed();
bool headless_script_empty();
void headless_mark_exhausted();

}  // namespace plat::detail
