// Runs one of the benchmark programs for a fixed number of simulated
// instructions through the G command's loop (slices between polls, the
// register fields, PIA panel and observers drawn at every poll), for counting host instructions per
// simulated instruction under valgrind's callgrind:
//   valgrind --tool=callgrind korval_loop_count tight 6800 10000000
// and divide the total by the count (the start-up is a few hundred thousand
// instructions; run it with two counts and take the difference for the
// exact figure). A fourth argument "run" runs them as korval --run does:
// one run, no polls, nothing drawn.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>

#include "debugger/korval_core.h"
#include "debugger/run_control.h"
#include "platform/clock.h"
#include "platform/headless.h"

namespace {
void load(uint16_t at, std::initializer_list<uint8_t> bytes) {
  for (uint8_t b : bytes) write_memory(at++, b);
}
}  // namespace

int main(int argc, char** argv) {
  const bool as_run = argc == 5 && std::strcmp(argv[4], "run") == 0;
  if (argc != 4 && !as_run) {
    std::fprintf(stderr,
                 "usage: korval_loop_count tight|copy|mixed 6800|68HC11 instructions [run]\n");
    return 2;
  }
  plat::headless_reset();
  machine_reset_state();
  allocate_ram();
  select_cpu_variant(std::strcmp(argv[2], "68HC11") == 0 ? Cpu68HC11 : Cpu6800, false);
  Machine.PC = 0x1000;
  Machine.SP = 0x0FF0;
  if (std::strcmp(argv[1], "tight") == 0) {
    load(0x1000, {0xCE, 0xFF, 0xFF, 0x09, 0x26, 0xFD, 0x20, 0xF8});
  } else if (std::strcmp(argv[1], "copy") == 0) {
    load(0x1000, {0xCE, 0x20, 0x00, 0xA6, 0x00, 0xA7, 0x80, 0x08, 0x8C, 0x30, 0x00, 0x26, 0xF6,
                  0x20, 0xF1});
  } else {
    load(0x1000, {0xCE, 0x01, 0x00, 0x86, 0x12, 0x9B, 0x90, 0x80, 0x05, 0x48, 0x81, 0x40,
                  0x22, 0x03, 0xBD, 0x11, 0x00, 0x56, 0x09, 0x26, 0xEE, 0x20, 0xE9});
    load(0x1100, {0xD6, 0x80, 0xCB, 0x01, 0xD7, 0x80, 0x39});
    write_memory(0x0090, 0x07);
  }
  unsigned long long want = std::strtoull(argv[3], nullptr, 10), done = 0;
  while (as_run && done < want) {
    const unsigned long long left = want - done;
    done += run_instructions(left < UINT32_MAX ? static_cast<uint32_t>(left) : UINT32_MAX).executed;
  }
  while (done < want) {
    unsigned long long left = want - done;
    uint32_t bound = left < plat::PollCountdown ? static_cast<uint32_t>(left) : plat::PollCountdown;
    RunResult r = run_instructions(bound);
    done += r.executed;
    if (plat::count_instructions(r.executed)) {
      draw_live_state();
      plat::poll();
    }
  }
  std::printf("%llu instructions, %llu cycles\n", done,
              static_cast<unsigned long long>(Machine.CycleCount));
  return 0;
}
