// The clock, the timer tick and polling. poll() stands in for the PC's
// keyboard and timer interrupts: it is called between instructions and
// inside every wait, so keys and ticks act at those points.
#include "platform/clock.h"

#include "platform/backend.h"
#include "platform/internal.h"
#include "platform/session_log.h"
#include "platform/system.h"

namespace plat {

uint32_t PollCountdown = 4096;

namespace {

constexpr uint64_t TickUs = 54925;  // 1/18.2065 s, the PC timer's period
constexpr uint64_t MaxLagUs = 5 * TickUs;

uint64_t NextTickUs = TickUs;
bool InTick = false;
TimerHook Hook = nullptr;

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

void reset_clock() {
  NextTickUs = TickUs;
  InTick = false;
  Hook = nullptr;
  PollCountdown = 4096;
}

void idle_wait() {
  uint64_t now = clock_us();
  uint64_t until_tick = NextTickUs > now ? NextTickUs - now : 0;
  unsigned ms = static_cast<unsigned>((until_tick + 999) / 1000);
  if (ms == 0) ms = 1;
  if (ms > 55) ms = 55;
  console_backend().wait(ms);
}

}  // namespace detail

uint64_t now_ms() { return detail::clock_us() / 1000; }

void set_timer_hook(TimerHook hook) { Hook = hook; }
TimerHook timer_hook() { return Hook; }

void poll() {
  const ConsoleBackend& console = console_backend();
  console.read_input();
  run_due_ticks();
  console.render(false);
}

void delay_ms(unsigned ms) {
  uint64_t target = detail::clock_us() + static_cast<uint64_t>(ms) * 1000;
  while (!exit_requested()) {
    uint64_t now = detail::clock_us();
    if (now >= target) break;
    poll();
    now = detail::clock_us();
    if (now >= target) break;
    uint64_t left_ms = (target - now + 999) / 1000;
    uint64_t until_tick = NextTickUs > now ? (NextTickUs - now + 999) / 1000 : 1;
    uint64_t wait = left_ms < until_tick || InTick ? left_ms : until_tick;
    if (wait > 55) wait = 55;
    console_backend().wait(static_cast<unsigned>(wait == 0 ? 1 : wait));
  }
}

void flush_screen() {
  flush_session_log();
  console_backend().render(true);
}

}  // namespace plat
