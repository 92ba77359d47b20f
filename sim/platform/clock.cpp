// The clock, the timer tick and polling. poll() stands in for the PC's
// keyboard and timer interrupts: it is called between instructions and
// inside every wait, so keys and ticks act at those points.
#include "platform/clock.h"

#include <time.h>

#include "platform/headless.h"
#include "platform/internal.h"
#include "platform/session_log.h"
#include "platform/system.h"
#include "platform/terminal.h"

namespace plat {

uint32_t PollCountdown = 4096;

namespace {

constexpr uint64_t TickUs = 54925;  // 1/18.2065 s, the PC timer's period
constexpr uint64_t MaxLagUs = 5 * TickUs;

uint64_t VirtualUs = 0;
uint64_t NextTickUs = TickUs;
bool InTick = false;
TimerHook Hook = nullptr;

uint64_t monotonic_us() {
  timespec ts{};
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return static_cast<uint64_t>(ts.tv_sec) * 1000000u + static_cast<uint64_t>(ts.tv_nsec) / 1000u;
}

// Runs the timer hook once per due tick. A hook that waits (the ABORT banner)
// polls from inside itself; ticks do not nest, and ticks missed by a long
// hook are dropped, as a busy timer interrupt on the PC would drop them.
void run_due_ticks() {
  if (InTick) return;
  uint64_t now = detail::clock_us();
  if (now < NextTickUs) return;
  if (now - NextTickUs > MaxLagUs) NextTickUs = now;
  InTick = true;
  while (detail::clock_us() >= NextTickUs && !exit_requested()) {
    NextTickUs += TickUs;
    if (Hook != nullptr) Hook();
    now = detail::clock_us();
    if (now > NextTickUs && now - NextTickUs > MaxLagUs) NextTickUs = now + TickUs;
  }
  InTick = false;
}

}  // namespace

namespace detail {

uint64_t clock_us() {
  if (headless()) return VirtualUs;
  static const uint64_t start = monotonic_us();
  return monotonic_us() - start;
}

void advance_virtual_clock(uint64_t us) { VirtualUs += us; }

void reset_clock() {
  VirtualUs = 0;
  NextTickUs = TickUs;
  InTick = false;
  Hook = nullptr;
  PollCountdown = 4096;
}

void idle_wait() {
  if (headless()) return;
  uint64_t now = clock_us();
  uint64_t until_tick = NextTickUs > now ? NextTickUs - now : 0;
  unsigned ms = static_cast<unsigned>((until_tick + 999) / 1000);
  if (ms == 0) ms = 1;
  if (ms > 55) ms = 55;
  terminal_wait(ms);
}

}  // namespace detail

uint64_t now_ms() { return detail::clock_us() / 1000; }

void set_timer_hook(TimerHook hook) { Hook = hook; }
TimerHook timer_hook() { return Hook; }

void poll() {
  if (headless()) {
    VirtualUs += 1000;
    detail::headless_feed();
  } else {
    detail::terminal_read_input();
  }
  run_due_ticks();
  if (!headless()) detail::terminal_render(false);
}

void delay_ms(unsigned ms) {
  uint64_t target = detail::clock_us() + static_cast<uint64_t>(ms) * 1000;
  while (!exit_requested()) {
    uint64_t now = detail::clock_us();
    if (now >= target) break;
    if (headless()) {
      poll();
      continue;
    }
    poll();
    now = detail::clock_us();
    if (now >= target) break;
    uint64_t left_ms = (target - now + 999) / 1000;
    uint64_t until_tick = NextTickUs > now ? (NextTickUs - now + 999) / 1000 : 1;
    uint64_t wait = left_ms < until_tick || InTick ? left_ms : until_tick;
    if (wait > 55) wait = 55;
    detail::terminal_wait(static_cast<unsigned>(wait == 0 ? 1 : wait));
  }
}

void flush_screen() {
  flush_session_log();
  if (!headless() && terminal_active()) detail::terminal_render(true);
}

}  // namespace plat
