// Ending the program, the memory figure and the environment.
#include "platform/system.h"

#include <cstdlib>

#include "platform/internal.h"

namespace plat {

namespace {

// Enough for the full 64 KB of simulated RAM with room to spare.
constexpr uint32_t DefaultFreeMemory = 16u * 1024u * 1024u;

bool ExitRequested = false;
int ExitStatus = 0;

}  // namespace

namespace detail {
void reset_system() {
  ExitRequested = false;
  ExitStatus = 0;
}
}  // namespace detail

void request_exit(int status) {
  if (ExitRequested) return;  // the first request decides the status
  ExitRequested = true;
  ExitStatus = status;
}
bool exit_requested() { return ExitRequested; }
int exit_status() { return ExitStatus; }

uint32_t largest_free_block() {
  const char* text = get_env("KORVAL_FREE_MEMORY");
  if (text == nullptr || *text == '\0') return DefaultFreeMemory;
  uint64_t value = 0;
  for (const char* p = text; *p != '\0'; ++p) {
    if (*p < '0' || *p > '9') return DefaultFreeMemory;  // not a decimal number
    value = value * 10 + static_cast<uint64_t>(*p - '0');
    if (value > 0xFFFFFFFFu) value = 0xFFFFFFFFu;
  }
  return static_cast<uint32_t>(value);
}

const char* get_env(const char* name) { return std::getenv(name); }

}  // namespace plat
