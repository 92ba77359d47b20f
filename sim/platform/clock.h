// Time: the timer tick (about 18.2 per second), polling and delays. There are
// no interrupts: poll() does, between two instructions or inside a wait, what
// the PC's keyboard and timer interrupts did.
#pragma once
#include <cstdint>

namespace plat {

// Monotonic milliseconds since start (virtual time in headless mode, where
// delays do not sleep).
uint64_t now_ms();

// The timer hook runs once per due tick from poll(). nullptr removes it.
using TimerHook = void (*)();
void set_timer_hook(TimerHook hook);
TimerHook timer_hook();

// Reads pending terminal input through the decoder and the keyboard hook,
// runs the timer hook for a due tick, and redraws the terminal when due
// (at most about 30 times a second). Cheap when nothing is due.
void poll();

// For run loops: call every instruction; does real work (poll()) only every
// few thousand calls. Inline so that the idle path is a counter decrement.
extern uint32_t PollCountdown;
// Returns true when it polled (only then can keys, ticks or an exit request
// have come in).
inline bool poll_sometimes() {
  if (--PollCountdown != 0) [[likely]]
    return false;
  PollCountdown = 4096;
  poll();
  return true;
}

// For run loops that run instructions in slices: counts `n` instructions
// against the same countdown and returns true when a poll is due (the
// caller then draws what it shows and calls poll()). A slice of at most
// PollCountdown instructions polls exactly where poll_sometimes would.
inline bool count_instructions(uint32_t n) {
  if (n < PollCountdown) [[likely]] {
    PollCountdown -= n;
    return false;
  }
  PollCountdown = 4096;
  return true;
}

// Waits the given milliseconds, polling while it waits; ends at once when
// exit_requested().
void delay_ms(unsigned ms);

// Draws the screen to the terminal now (called by waits for a key).
void flush_screen();

}  // namespace plat
