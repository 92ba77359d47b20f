// Ending the program, the memory figure and the environment.
#include "platform/system.h"

#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/internal.h"

namespace plat {

namespace {

// Enough for the full 64 KB of simulated RAM with room to spare.
constexpr uint32_t DefaultFreeMemory = 16u * 1024u * 1024u;

bool ExitRequested = false;
int ExitStatus = 0;
unsigned Errors = 0;

}  // namespace

namespace detail {
void reset_system() {
  ExitRequested = false;
  ExitStatus = 0;
  Errors = 0;
}
}  // namespace detail

void request_exit(int status) {
  if (ExitRequested) return;  // the first request decides the status
  ExitRequested = true;
  ExitStatus = status;
}
bool exit_requested() { return ExitRequested; }
void note_error() { ++Errors; }
unsigned errors_noted() { return Errors; }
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

namespace {

// A "Name:   value kB" line of a /proc file, in bytes; 0 when missing.
uint64_t proc_value(const char* file, const char* name) {
  std::FILE* f = std::fopen(file, "r");
  if (f == nullptr) return 0;
  char line[256];
  uint64_t value = 0;
  const size_t len = std::strlen(name);
  while (std::fgets(line, sizeof line, f) != nullptr) {
    if (std::strncmp(line, name, len) == 0 && line[len] == ':') {
      value = std::strtoull(line + len + 1, nullptr, 10) * 1024;
      break;
    }
  }
  std::fclose(f);
  return value;
}

uint64_t below_limit(uint64_t available, int resource, uint64_t used) {
  struct rlimit limit {};
  if (::getrlimit(resource, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) return available;
  const uint64_t room = limit.rlim_cur > used ? limit.rlim_cur - used : 0;
  return room < available ? room : available;
}

}  // namespace

uint64_t free_memory() {
  uint64_t available = proc_value("/proc/meminfo", "MemAvailable");
  available = below_limit(available, RLIMIT_AS, proc_value("/proc/self/status", "VmSize"));
  return below_limit(available, RLIMIT_DATA, proc_value("/proc/self/status", "VmData"));
}

const char* get_env(const char* name) { return std::getenv(name); }

}  // namespace plat
