// Connections between the pieces of the platform layer. Not for use outside
// sim/platform/.
#pragma once
#include <cstddef>
#include <cstdint>

namespace plat::detail {

// Clock in microseconds, as the console backend counts it.
uint64_t clock_us();
// The monotonic clock in microseconds since its first use.
uint64_t monotonic_us();

// Key queue state.
bool key_queue_empty();  // nothing queued and no scan code pending
void reset_keyboard();
void reset_clock();
void reset_system();
void reset_shell();

// Sleeps (through the backend) until input comes or the next timer tick is due.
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
// Runs the interpreter with the terminal given back (the terminal backend's
// shell).
bool terminal_run_shell(const char* message);
// No interpreter can run (no terminal): the one that would have run and
// the error are kept for shell_program() and shell_start_error().
bool refuse_shell(int error);

// The terminal has another size: the resize handler lays the screen out.
void terminal_resized(int cols, int rows);

}  // namespace plat::detail
