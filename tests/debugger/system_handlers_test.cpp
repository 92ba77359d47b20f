// The keyboard and timer hooks, ABORT with its banner, RESET and NMI from
// the keyboard, and the hooks' installation and removal.
#include "cpu/machine.h"
#include "cpu/memory.h"
#include "debugger/commands.h"
#include "debugger/commands.h"
#include "debugger/history.h"
#include "korval_run.h"
#include "platform/clock.h"
#include "platform/headless.h"
#include "platform/keyboard.h"
#include "platform/video.h"

class SystemHandlers : public KorvalTest {
 protected:
  // A program file whose reset vector (FFFE) points at 1234.
  void write_reset_vector_file() { write_file("vec.m68", "S105FFFE1234B7\r\nS9030000FC\r\n"); }
};

TEST_F(SystemHandlers, KeyboardHookTakesItsKeysOnly) {
  struct Case {
    plat::KeyEvent key;
    bool taken;
    uint8_t MachineState::*flag;
  };
  const Case cases[] = {
      {{0x01, 0x1E, true}, true, &MachineState::AbortRequest},
      {{0x12, 0x13, true}, true, &MachineState::ResetRequest},
      {{0x0E, 0x31, true}, true, &MachineState::NmiRequest},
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
  for (const Case& c : cases) {
    Machine = MachineState{};
    EXPECT_EQ(keyboard_hook(c.key), c.taken) << int(c.key.code);
    for (uint8_t MachineState::*f :
         {&MachineState::AbortRequest, &MachineState::ResetRequest, &MachineState::NmiRequest})
      EXPECT_EQ(Machine.*f, f == c.flag ? 1 : 0) << int(c.key.code);
  }
}

TEST_F(SystemHandlers, CtrlAAtThePromptAbortsOnTheNextTick) {
  const std::string frame_top = text_at(61, 1, 13);
  type("\x01");
  plat::script_pause(1000);
  type("C 1\r");
  run();
  EXPECT_EQ(Machine.AbortRequest, 0);
  EXPECT_EQ(Machine.StopRequest, 1);
  EXPECT_EQ(text_at(61, 1, 13), std::string(13, '\xCD')) << "the banner's cells are put back";
  ASSERT_EQ(CommandHistory.count, 1);
  EXPECT_EQ(CommandHistory.lines[0], "C 1");
}

namespace {
std::string BannerSeen;
uint8_t BannerAttr = 0;
void snapshot_banner() {
  if (BannerSeen.empty()) {
    BannerSeen = plat::row_text(1).substr(60, 13);
    BannerAttr = plat::attr_at(61, 1);
  }
}
}  // namespace

TEST_F(SystemHandlers, BannerShownFor600Milliseconds) {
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
  Machine.AbortRequest = 1;
  abort_run();
  EXPECT_EQ(Machine.AbortRequest, 0);
  EXPECT_EQ(Machine.AbortFlag, 1);
  EXPECT_EQ(Machine.StopRequest, 1);
}

TEST_F(SystemHandlers, CtrlRResetsAndCtrlNRaisesNmi) {
  write_reset_vector_file();
  type("\r");  // offset
  type("\x12");
  plat::script_pause(1000);
  type("\x0e");  // after the reset, which drops a pending NMI
  type("C 1\r");
  run({"vec.m68"});
  EXPECT_EQ(Machine.ResetRequest, 0);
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
  EXPECT_EQ(Machine.ResetRequest, 0);
  EXPECT_EQ(Machine.AbortRequest, 0);
  EXPECT_EQ(Machine.NmiRequest, 0);
  EXPECT_EQ(Machine.StopRequest, 0);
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
  plat::set_timer_hook(timer_hook);
  remove_interrupt_handlers();
  EXPECT_EQ(plat::timer_hook(), &timer_hook) << "with /I- nothing is removed";
  plat::set_timer_hook(nullptr);
}
