// Key delivery, the key queue, the headless typist, the virtual clock and
// the timer tick, ending the program.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/headless.h"
#include "platform/keyboard.h"
#include "platform/line_input.h"
#include "platform/system.h"

namespace {

// Two lists filled in step: entry i of HookSawAt is the virtual time at which the hook got key i
// of HookSaw.
std::vector<plat::KeyEvent> HookSaw;
std::vector<uint64_t> HookSawAt;
// Records each key it is offered, then returns true to keep it from the queue. That holds for a,
// Ctrl+A (code 1) and F1 to F10; other keys go on to get_key.
bool swallow_a(const plat::KeyEvent& key) {
  HookSaw.push_back(key);
  HookSawAt.push_back(plat::now_ms());
  bool function_key = key.code == 0 && key.scan >= plat::scan::F1 && key.scan <= plat::scan::F10;
  return key.code == 'a' || (key.code == 1 && key.ctrl) || function_key;
}
int Breaks = 0;
void on_break() { ++Breaks; }
int Ticks = 0;
void count_tick() { ++Ticks; }

// Starts each test with the platform reset and the counters at zero. The hooks are plain
// functions, so what they record lives in globals that would otherwise carry over between tests.
class Input : public ::testing::Test {
 protected:
  void SetUp() override {
    plat::headless_reset();
    HookSaw.clear();
    HookSawAt.clear();
    Breaks = 0;
    Ticks = 0;
  }
};

// Sends one key down each path. F12 toggles scroll lock, Ctrl+C calls the break handler, and the
// rest go to the hook first and to the queue only if it declines them.
TEST_F(Input, DeliveredKeysGoToScrollLockBreakHookOrQueue) {
  plat::set_keyboard_hook(swallow_a);
  plat::set_break_handler(on_break);
  plat::deliver_key({0, plat::scan::F12, false});
  EXPECT_TRUE(plat::scroll_lock());
  plat::deliver_key({3, 0x2E, true});
  EXPECT_EQ(Breaks, 1);
  plat::deliver_key({'a', 0x1E, false});
  plat::deliver_key({'b', 0x30, false});
  plat::deliver_key({0, plat::scan::Del, false});
  plat::deliver_key({0, plat::scan::F12, false});
  EXPECT_FALSE(plat::scroll_lock());
  ASSERT_EQ(HookSaw.size(), 3u) << "the hook sees neither F12 nor Ctrl+C";
  EXPECT_EQ(HookSaw[0].code, 'a');
  EXPECT_TRUE(plat::key_waiting());
  EXPECT_EQ(plat::get_key(), 'b');
  EXPECT_EQ(plat::get_key(), 0);  // extended: 0, then the scan code
  // The scan code of an extended key is a second item in the queue, so a key still counts as
  // waiting between the two reads.
  EXPECT_TRUE(plat::key_waiting());
  EXPECT_EQ(plat::get_key(), plat::scan::Del);
  EXPECT_FALSE(plat::key_waiting());
  plat::deliver_key({'c', 0x2E, false});
  plat::flush_keys();
  EXPECT_FALSE(plat::key_waiting());
}

TEST_F(Input, RequestExitEndsEveryWait) {
  plat::deliver_key({'x', 0x2D, false});
  plat::request_exit(4);
  plat::request_exit(9);  // the first request decides the status
  EXPECT_TRUE(plat::exit_requested());
  EXPECT_EQ(plat::exit_status(), 4);
  // The queued x is passed over: once an exit is requested, get_key answers Esc (27) at once.
  EXPECT_EQ(plat::get_key(), 27);
  // Stays true so that a loop waiting for a key goes on to read one and ends.
  EXPECT_TRUE(plat::key_waiting());
  std::string line = "old";
  EXPECT_EQ(plat::read_line(line, 77), -1);
  uint64_t before = plat::now_ms();
  plat::delay_ms(5000);
  EXPECT_EQ(plat::now_ms(), before) << "delays end at once too";
}

TEST_F(Input, ScriptKeysComeOneAtATimeLikeATypist) {
  plat::set_keyboard_hook(swallow_a);
  plat::script_bytes("G 0\r\x01");
  std::string typed;
  for (int c; (c = plat::get_key()) != 13;) typed += static_cast<char>(c);
  EXPECT_EQ(typed, "G 0");
  // The four keys are G, blank, 0 and Enter.
  EXPECT_EQ(HookSaw.size(), 4u) << "Ctrl+A is not handed over before Enter was read";
  // A run loop: Ctrl+A reaches the hook during the run, at its first poll.
  int instructions = 0;
  // The upper bound only keeps the test from hanging if the key never comes.
  while (HookSaw.size() < 5 && instructions < 100000) {
    plat::poll_sometimes();
    ++instructions;
  }
  ASSERT_EQ(HookSaw.size(), 5u);
  EXPECT_EQ(HookSaw[4].code, 1);
  EXPECT_TRUE(HookSaw[4].ctrl);
  // The script byte 01 is turned into a full key event: code 1 with ctrl set and the scan code of
  // the A key.
  EXPECT_EQ(HookSaw[4].scan, 0x1E);
  // poll_sometimes does a real poll once in 4096 calls, so the key must arrive within that many.
  EXPECT_LE(instructions, 4096);
  EXPECT_FALSE(plat::script_exhausted());
  // The hook swallowed Ctrl+A, so nothing is queued, and this wait finds the script at its end.
  EXPECT_EQ(plat::get_key(), 27) << "script used up: the wait ends the program";
  EXPECT_TRUE(plat::script_exhausted());
  EXPECT_TRUE(plat::exit_requested());
  EXPECT_EQ(plat::exit_status(), 0);
}

TEST_F(Input, PauseHoldsTheNextKeyOnTheVirtualClock) {
  plat::set_keyboard_hook(swallow_a);
  plat::script_bytes("x");
  plat::script_pause(500);
  plat::script_key({0, plat::scan::F1, true});
  plat::script_bytes("y");
  EXPECT_EQ(plat::get_key(), 'x');
  uint64_t t0 = plat::now_ms();
  // F1 is handed to the hook and swallowed during this call, which then goes on waiting until y
  // arrives.
  EXPECT_EQ(plat::get_key(), 'y');
  ASSERT_EQ(HookSaw.size(), 3u);
  EXPECT_EQ(HookSaw[1].scan, plat::scan::F1);
  EXPECT_TRUE(HookSaw[1].ctrl);
  EXPECT_GE(HookSawAt[1], t0 + 500);
  // Leaves 5 ms for the steps in which the clock advances while waiting.
  EXPECT_LE(HookSawAt[1], t0 + 505);
}

TEST_F(Input, TimerTicksRunAtTheirRateOnTheVirtualClock) {
  plat::set_timer_hook(count_tick);
  plat::delay_ms(1000);
  EXPECT_EQ(plat::now_ms(), 1000u);
  EXPECT_EQ(Ticks, 18);                                         // 18.2 a second
  for (int i = 0; i < 4096 * 100; ++i) plat::poll_sometimes();  // 100 polls, 1 ms each
  EXPECT_EQ(plat::now_ms(), 1100u);
  // At 1.1 seconds, 18.2 x 1.1 = 20.02, so 20 ticks are due in all.
  EXPECT_EQ(Ticks, 20);
  plat::set_timer_hook(nullptr);
  plat::delay_ms(1000);
  EXPECT_EQ(Ticks, 20);
}

int Depth = 0, MaxDepth = 0, BannerTicks = 0;
// Depth counts the calls now active, and MaxDepth would reach 2 if a tick came while the first
// call is still in its delay.
void banner_tick() {
  ++BannerTicks;
  ++Depth;
  if (Depth > MaxDepth) MaxDepth = Depth;
  if (BannerTicks == 1) plat::delay_ms(600);  // a hook that waits, as the banner does
  --Depth;
}

TEST_F(Input, TicksDoNotNestInsideAWaitingHook) {
  Depth = MaxDepth = BannerTicks = 0;
  plat::set_timer_hook(banner_tick);
  plat::delay_ms(100);
  EXPECT_EQ(MaxDepth, 1);
  // The first tick falls due near 55 ms (1000 / 18.2) and its hook waits 600 ms more, so the clock
  // runs past the 100 ms asked for.
  EXPECT_GE(plat::now_ms(), 655u);
  int after_banner = BannerTicks;
  plat::delay_ms(550);
  // 550 ms at 18.2 a second make 10.01 ticks. Ticks missed during the long hook are not made up
  // here, or the number would be higher.
  EXPECT_EQ(BannerTicks - after_banner, 10) << "ticks go on at their rate afterwards";
}

// Changes hooks, scroll lock, queue, script, clock and exit request first, so that each check
// after the reset would fail if its part were left over.
TEST_F(Input, ResetPutsAllStateBack) {
  plat::set_keyboard_hook(swallow_a);
  plat::set_timer_hook(count_tick);
  plat::set_break_handler(on_break);
  plat::deliver_key({0, plat::scan::F12, false});
  plat::deliver_key({'q', 0x10, false});
  plat::script_bytes("zz");
  plat::delay_ms(300);
  plat::request_exit(3);
  plat::headless_reset();
  EXPECT_EQ(plat::keyboard_hook(), nullptr);
  EXPECT_EQ(plat::timer_hook(), nullptr);
  EXPECT_FALSE(plat::scroll_lock());
  EXPECT_FALSE(plat::exit_requested());
  EXPECT_EQ(plat::now_ms(), 0u);
  EXPECT_FALSE(plat::script_exhausted());
  plat::deliver_key({3, 0x2E, true});  // no break handler now: Ctrl+C is an ordinary key
  EXPECT_EQ(Breaks, 0);
  // The 3 comes first, which also shows that the q queued before the reset is gone.
  EXPECT_EQ(plat::get_key(), 3);
  EXPECT_EQ(plat::get_key(), 27);  // the old script is gone
  EXPECT_TRUE(plat::script_exhausted());
}

TEST(FreeMemory, DefaultAndOverride) {
  ::unsetenv("KORVAL_FREE_MEMORY");
  EXPECT_GE(plat::largest_free_block(), 65536u + 8111u + 1024u);
  ::setenv("KORVAL_FREE_MEMORY", "40959", 1);
  EXPECT_EQ(plat::largest_free_block(), 40959u);
  ::setenv("KORVAL_FREE_MEMORY", "99999999999", 1);
  // The number does not fit in 32 bits and is held at the largest value instead of wrapping.
  EXPECT_EQ(plat::largest_free_block(), 0xFFFFFFFFu);
  ::setenv("KORVAL_FREE_MEMORY", "12k", 1);
  EXPECT_GE(plat::largest_free_block(), 65536u + 8111u + 1024u) << "not a number: the default";
  ::unsetenv("KORVAL_FREE_MEMORY");
}

}  // namespace
