// The console backend: where time, input and screen output come from. One
// backend is chosen when the program starts (the terminal for the full
// screen, the stream console for scripted sessions and program runs, the
// headless console of the tests), and the clock, the keyboard and the
// shell escape go through it instead of asking which one is in use.
#pragma once
#include <cstdint>

namespace plat {

struct ConsoleBackend {
  // Microseconds since the backend's start (a real or a virtual clock).
  uint64_t (*clock_us)();
  // Brings in the input that has come (called by every poll).
  void (*read_input)();
  // Sends the screen to where it is shown; `force` draws it now.
  void (*render)(bool force);
  // Sleeps until input comes or `max_ms` has passed (does nothing when
  // there is nothing to wait for).
  void (*wait)(unsigned max_ms);
  // Called when a reader waits for a key and the queue is empty: may queue
  // keys; false when no key will ever come (the backend has then asked the
  // program to end).
  bool (*key_wanted)();
  // The shell escape: runs the command interpreter, `message` first.
  bool (*run_shell)(const char* message);
  // The simulated program's key input (its INKEY): the keyboard, or a
  // stream of bytes. Returns the key, -1 when `give_up` said so, or
  // KeyEndOfInput when the stream has ended.
  int (*program_key)(bool (*give_up)());
  // A line for the transcript of a session without a screen (the register
  // line after a run); a console with a screen has none and drops it.
  void (*transcript)(const char* line);
  // Someone at a keyboard can press a key at any time (Ctrl+N, the PIA
  // keys, ABORT); false for a script, whose keys come only when asked for.
  bool live_keyboard;
};

// Chooses the backend (the table must live for the whole run).
void set_console_backend(const ConsoleBackend& backend);
const ConsoleBackend& console_backend();

// A line for the transcript (see ConsoleBackend::transcript).
void transcript_line(const char* line);
// See ConsoleBackend::live_keyboard.
bool live_keyboard();

}  // namespace plat
