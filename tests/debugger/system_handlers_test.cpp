// The keyboard and timer hooks, ABORT with its banner, RESET and NMI from
// the keyboard, and the hooks' installation and removal.
#include <signal.h>
#include <unistd.h>

#include "debugger/commands.h"
#include "debugger/history.h"
#include "debugger/korval_core.h"
#include "debugger/run_control.h"
#include "korval_run.h"
#include "platform/clock.h"
#include "platform/headless.h"
#include "platform/keyboard.h"
#include "platform/system.h"
#include "platform/video.h"

// Checks how control keys reach the machine: the keyboard hook turns a key into a request flag in
// Machine, and an abort or reset is carried out later, once the script lets time pass. Some tests
// call the hooks, banner or error question directly. Others queue keys with type() and then call
// run(), so the whole script must be in place before run(). Machine, InstallHandlers and the two
// platform hooks are global state that the tests set and read directly.
class SystemHandlers : public KorvalTest {
 protected:
  // A program file whose reset vector (FFFE) points at 1234.
  void write_reset_vector_file() { write_file("vec.m68", "S105FFFE1234B7\r\nS9030000FC\r\n"); }
};

TEST_F(SystemHandlers, KeyboardHookTakesItsKeysOnly) {
  struct Case {
    plat::KeyEvent key;
    bool taken;
    uint8_t* flag;
  };
  // clang-format off
  const Case cases[] = {
      {{0x01, 0x1E, true}, true, &AbortRequest},
      {{0x12, 0x13, true}, true, &ResetRequest},
      {{0x0E, 0x31, true}, true, &Machine.NmiRequest},
      {{'a', 0x1E, false}, false, nullptr},
      {{'R', 0x13, false}, false, nullptr},
      {{'n', 0x31, false}, false, nullptr},
      {{0x02, 0x30, true}, false, nullptr},  // Ctrl+B
      {{0, 0x3B, false}, true, nullptr},     // F1: a PIA switch
      {{0, 0x44, true}, true, nullptr},      // Ctrl+F10
      {{0, 0x85, false}, false, nullptr},    // F11
      {{0x3B, 0x00, false}, false, nullptr}, // ';' is no F-key
      {{13, 0x1C, false}, false, nullptr},
  };
  // clang-format on
  for (const Case& c : cases) {
    Machine = MachineState{};
    AbortRequest = ResetRequest = 0;
    EXPECT_EQ(keyboard_hook(c.key), c.taken) << int(c.key.code);
    for (uint8_t* f : {&AbortRequest, &ResetRequest, &Machine.NmiRequest})
      EXPECT_EQ(*f, f == c.flag ? 1 : 0) << int(c.key.code);
  }
}

TEST_F(SystemHandlers, CtrlAAtThePromptAbortsOnTheNextTick) {
  const std::string frame_top = text_at(61, 1, 13);
  type("\x01");
  plat::script_pause(1000);
  type("C 1\r");
  run();
  EXPECT_EQ(AbortRequest, 0);
  EXPECT_EQ(StopRequest, 1);
  EXPECT_EQ(text_at(61, 1, 13), std::string(13, '\xCD')) << "the banner's cells are put back";
  ASSERT_EQ(CommandHistory.count, 1);
  EXPECT_EQ(CommandHistory.lines[0], "C 1");
}

namespace {
std::string BannerSeen;
uint8_t BannerAttr = 0;
// Runs as the timer hook while show_banner waits, because the banner is gone once that call
// returns. Only the first tick with BannerSeen empty records; substr offset 60 is screen column
// 61.
void snapshot_banner() {
  if (BannerSeen.empty()) {
    BannerSeen = plat::row_text(1).substr(60, 13);
    BannerAttr = plat::attr_at(61, 1);
  }
}
}  // namespace

TEST_F(SystemHandlers, BannerShownFor600Milliseconds) {
  // Attribute 05 differs from the banner's 0C, so the checks after the call can tell restored
  // cells from leftovers.
  for (int col = 1; col <= 80; ++col) plat::put_cell(col, 1, 0xCD, 0x05);
  for (int kind : {BannerAbort, BannerReset}) {
    BannerSeen.clear();
    plat::set_timer_hook(snapshot_banner);
    const uint64_t start = plat::now_ms();
    show_banner(kind);
    const uint64_t waited = plat::now_ms() - start;
    plat::set_timer_hook(nullptr);
    EXPECT_EQ(BannerSeen, kind == BannerAbort ? "*** ABORT ***" : "*** RESET ***");
    EXPECT_EQ(BannerAttr, 0x0C);
    EXPECT_GE(waited, 600u);
    EXPECT_LT(waited, 700u);
    EXPECT_EQ(text_at(61, 1, 13), std::string(13, '\xCD'));
    EXPECT_EQ(plat::attr_at(61, 1), 0x05);
  }
}

TEST_F(SystemHandlers, AbortRunSetsTheFlags) {
  run();
  AbortRequest = 1;
  abort_run();
  EXPECT_EQ(AbortRequest, 0);
  EXPECT_EQ(AbortFlag, 1);
  EXPECT_EQ(StopRequest, 1);
}

TEST_F(SystemHandlers, CtrlRResetsAndCtrlNRaisesNmi) {
  write_reset_vector_file();
  type("\r");  // offset
  type("\x12");
  plat::script_pause(1000);
  type("\x0e");  // after the reset, which drops a pending NMI
  type("C 1\r");
  run({"vec.m68"});
  EXPECT_EQ(ResetRequest, 0);
  EXPECT_EQ(Machine.PC, 0x1234);
  EXPECT_EQ(text_at(75, 6, 4), "1234");
  EXPECT_EQ(Machine.NmiRequest, 1);
}

TEST_F(SystemHandlers, WithoutHooksTheKeysDoNothing) {
  write_reset_vector_file();
  type("\r\x12\x01\x0e");
  plat::script_pause(1000);
  type("C 1\r");
  run({"/I-", "vec.m68"});
  EXPECT_EQ(Machine.PC, 0);
  EXPECT_EQ(ResetRequest, 0);
  EXPECT_EQ(AbortRequest, 0);
  EXPECT_EQ(Machine.NmiRequest, 0);
  EXPECT_EQ(StopRequest, 0);
}

// Ends a session that would otherwise never end, after `seconds` of real
// time, as Ctrl+C would; fired() tells whether it had to.
class Watchdog {
 public:
  explicit Watchdog(unsigned seconds) {
    Fired = 0;
    struct sigaction sa {};
    sa.sa_handler = [](int) {
      Fired = 1;
      plat::request_exit(0);
    };
    sigaction(SIGALRM, &sa, &old_);
    alarm(seconds);
  }
  ~Watchdog() {
    alarm(0);
    sigaction(SIGALRM, &old_, nullptr);
  }
  bool fired() const { return Fired != 0; }

 private:
  static inline volatile sig_atomic_t Fired = 0;
  struct sigaction old_ {};
};

// With the hooks off, Ctrl+A still ends a WAI or STOP wait (and the run):
// the keys pasted around it stay queued for the command line.
TEST_F(SystemHandlers, WithoutHooksCtrlAEndsAWaitForAnInterrupt) {
  struct Case {
    std::vector<std::string> switches;
    const char* set_up;
    const char* state;
  };
  const Case cases[] = {
      {{"/I-"}, "F 100 100 3E\r", "Waiting for interrupt"},
      {{"/I-", "/ISHC11"}, "F 100 100 CF\rR CCR 0\r", "CPU in \"STOPPED\" state"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.state);
    fresh();
    type(c.set_up);
    type("G 100\r");
    plat::script_paste(
        "R A 4\x01"
        "1\r");
    Watchdog watchdog(20);
    run(c.switches);
    ASSERT_FALSE(watchdog.fired()) << "the wait did not end";
    EXPECT_EQ(Machine.A, 0x41);
    EXPECT_EQ(AbortFlag, 0) << "cleared again by the next command";
    EXPECT_EQ(StopRequest, 1);
    EXPECT_EQ(rows_containing(c.state), 1);
  }
}

TEST_F(SystemHandlers, InstallAndRemoveFollowTheSwitch) {
  run();
  remove_interrupt_handlers();
  EXPECT_EQ(plat::keyboard_hook(), nullptr);
  EXPECT_EQ(plat::timer_hook(), nullptr);
  install_interrupt_handlers();
  EXPECT_EQ(plat::keyboard_hook(), &keyboard_hook);
  EXPECT_EQ(plat::timer_hook(), &timer_hook);
  remove_interrupt_handlers();
  InstallHandlers = false;
  install_interrupt_handlers();
  EXPECT_EQ(plat::keyboard_hook(), nullptr) << "with /I- nothing is installed";
  // Set by hand so that the removal has a hook it could wrongly take out; it must then be cleared
  // by hand too.
  plat::set_timer_hook(timer_hook);
  remove_interrupt_handlers();
  EXPECT_EQ(plat::timer_hook(), &timer_hook) << "with /I- nothing is removed";
  plat::set_timer_hook(nullptr);
}

// The Retry question over rows 15-17: a double frame in attribute FF, the
// message centred in black on red on row 16; keys other than Y and N are
// ignored; the cells under it come back.
TEST_F(SystemHandlers, CriticalErrorAsksRetryAndRestoresTheScreen) {
  struct Case {
    const char* keys;
    bool retry;
  };
  for (const Case& c : {Case{"qn", false}, Case{"Y", true}, Case{"1y", true}, Case{"N", false}}) {
    fresh();
    for (int row = 14; row <= 18; ++row)
      for (int col = 30; col <= 80; ++col) plat::put_cell(col, row, 'Z', 0x07);
    plat::script_pause(10);  // the keys come while the question is shown
    plat::script_snapshot();
    type(c.keys);
    EXPECT_EQ(critical_error_handler(0x0C), c.retry) << c.keys;
    ASSERT_EQ(plat::snapshot_count(), 1u);
    EXPECT_EQ(plat::snapshot_text(0, 32, 15, 80, 15), "\xC9" + std::string(47, '\xCD') + "\xBB");
    EXPECT_EQ(plat::snapshot_attr(0, 32, 15), 0xFF);
    EXPECT_EQ(plat::snapshot_text(0, 31, 16, 80, 16),
              "Z\xBA   Device error, DOS code $0c. Retry (Y/N) ?   \xBA");
    EXPECT_EQ(plat::snapshot_attr(0, 33, 16), 0x40);
    EXPECT_EQ(plat::snapshot_attr(0, 79, 16), 0x40);
    EXPECT_EQ(plat::snapshot_text(0, 31, 17, 31, 17), "Z");
    for (int row = 14; row <= 18; ++row)
      EXPECT_EQ(text_at(30, row, 51), std::string(51, 'Z')) << row;
    EXPECT_EQ(plat::attr_at(33, 16), 0x07);
  }
}

// Keys typed before the question appears are not its answer: they stay
// queued, in their order, ahead of what is typed after it.
TEST_F(SystemHandlers, RetryQuestionLeavesTypedAheadKeysQueued) {
  fresh();
  plat::script_paste("R A 41\r");  // typed ahead, before the question
  plat::script_pause(10);
  type("xnT\r");  // pressed while it is shown: x is ignored, n answers
  EXPECT_FALSE(critical_error_handler(0x0C));
  std::string next;
  for (int i = 0; i < 9; ++i) next += static_cast<char>(plat::get_key());
  EXPECT_EQ(next, "R A 41\rT\r");
}

TEST_F(SystemHandlers, ShellCommandPutsTheScreenAndTheHooksBack) {
  type("E\r\x01");  // Ctrl+A after the shell: the hooks are back
  plat::script_pause(1000);
  run();
  EXPECT_EQ(plat::headless_shell_runs(), 1u);
  EXPECT_EQ(AbortRequest, 0);
  EXPECT_EQ(StopRequest, 1);
  EXPECT_EQ(rows(1, 3, 53), "command >E\ncommand >");
  EXPECT_EQ(text_at(24, 10, 3), "PIA");
  EXPECT_EQ(plat::char_at(53, 1), ' ');
}
