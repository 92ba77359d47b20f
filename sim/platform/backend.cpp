// The chosen console backend, and the one in use before any is chosen: the
// real clock, no input, nothing drawn, no shell.
#include "platform/backend.h"

#include <time.h>

#include "platform/internal.h"
#include "platform/keyboard.h"
#include "platform/system.h"

namespace plat {

namespace {

void no_input() {}
void no_render(bool) {}
void sleep_ms(unsigned max_ms) {
  // nanosleep refuses a nanosecond part of a full second or more, so 1500 ms is split into 1 s and
  // 500000000 ns.
  timespec ts{static_cast<time_t>(max_ms / 1000), static_cast<long>(max_ms % 1000) * 1000000L};
  nanosleep(&ts, nullptr);
}
bool no_keys() {
  // A reader is waiting for a key that cannot come, so the exit request goes out before false is
  // returned.
  request_exit(0);
  return false;
}
bool no_shell(const char*) { return false; }
void no_transcript(const char*) {}

// Filled by position: the order must follow the fields of ConsoleBackend.
constexpr ConsoleBackend Silent{
    detail::monotonic_us, no_input,      no_render, sleep_ms, no_keys, no_shell,
    get_key_unless,       no_transcript, true};
const ConsoleBackend* Current = &Silent;

}  // namespace

void set_console_backend(const ConsoleBackend& backend) { Current = &backend; }
const ConsoleBackend& console_backend() { return *Current; }

void transcript_line(const char* line) { Current->transcript(line); }
bool live_keyboard() { return Current->live_keyboard; }

namespace detail {

uint64_t monotonic_us() {
  timespec ts{};
  clock_gettime(CLOCK_MONOTONIC, &ts);
  // Set once, from the first call's own reading, so that call returns 0 and later ones count from
  // it.
  static const uint64_t start =
      static_cast<uint64_t>(ts.tv_sec) * 1000000u + static_cast<uint64_t>(ts.tv_nsec) / 1000u;
  return static_cast<uint64_t>(ts.tv_sec) * 1000000u + static_cast<uint64_t>(ts.tv_nsec) / 1000u -
         start;
}

uint64_t clock_us() { return Current->clock_us(); }

}  // namespace detail

}  // namespace plat
