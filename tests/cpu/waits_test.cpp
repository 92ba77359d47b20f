// WAI and STOP: the registers they stack, the waits (ended here from the
// timer tick, as the keyboard hook and ABORT would end them), and the
// interrupt entered afterwards.
#include <gtest/gtest.h>

#include "cpu_fixture.h"
#include "debugger/korval_core.h"
#include "debugger/run_control.h"
#include "platform/clock.h"
#include "platform/system.h"

namespace {

int Ticks;
// What the timer tick does, tick by tick: 'N' an NMI/XIRQ request, 'I' the
// PIA's CA1 flag with its interrupt enabled, 'S' a stop request, 'Q' the
// program asked to end.
const char* TickScript;
void scripted_tick() {
  char c = TickScript[Ticks < 0 ? 0 : Ticks];
  ++Ticks;
  if (c == 'N') Machine.NmiRequest = 1;
  if (c == 'I') set_pia_control(0, 0x81);
  if (c == 'S') StopRequest = 1;
  if (c == 'Q') plat::request_exit(0);
}

void setup(uint8_t cpu, const char* code, uint16_t ccr, const char* ticks) {
  fresh_machine(cpu);
  poke_hex(0x1000, code);
  poke_hex(0xFFF2, "30 00 40 00 50 00 60 00 70 00 80 00 90 00");  // FFF2-FFFF
  Machine.PC = 0x1000;
  Machine.SP = 0x0200;
  Machine.CCR = ccr;
  Ticks = 0;
  TickScript = ticks;
  plat::set_timer_hook(scripted_tick);
}

// One WAI or STOP from 1000 with SP 0200, the ticks that come during the
// wait, and what the machine holds afterwards (-1 and null: not checked).
struct WaitCase {
  const char* what;
  uint8_t cpu;
  const char* code;
  uint16_t ccr;
  const char* ticks;
  int ticks_taken;
  uint16_t pc;
  int sp, ccr_after, nmi, stacked;
  uint64_t cycles;
  const char* output;
  int stop_request;
};

// clang-format off
const WaitCase Cases[] = {
    // WAI with I set waits for the NMI (FFFC); 1001 is stacked.
    {"WAI, I masked, NMI", Cpu6800, "3E", 0xD0, "IIN", 3, 0x8000, 0x01F9, 0xD0, 0, 0x01,
     8 + 4 + 4, "Waiting for interrupt", -1},
    {"WAI, I clear, PIA IRQ", Cpu6801, "3E", 0xC0, "-I", -1, 0x6000, -1, 0xD0, -1, -1, 16, nullptr, -1},
    // On the 68HC11 an XIRQ while X = 1 does not end the wait and stays
    // pending; the IRQ that comes later does.
    {"WAI 68HC11, masked XIRQ kept", Cpu68HC11, "3E", 0x40, "N-I", 3, 0x3000, 0x01F7, 0x50, 1, -1,
     10 + 4 + 4, nullptr, -1},
    {"WAI 68HC11, XIRQ with X clear", Cpu68HC11, "3E", 0x10, "N", -1, 0x4000, -1, 0x50, 0, -1,
     10 + 4 + 4, nullptr, -1},
    // Stopped by the user: PC after WAI, registers stacked, I unchanged.
    {"WAI left by a stop request", Cpu6800, "3E", 0xD0, "S", -1, 0x1001, 0x01F9, 0xD0, -1, -1, 12,
     nullptr, -1},
    {"WAI ends when the program ends", Cpu6800, "3E", 0xC0, "Q", -1, 0x1001, -1, -1, -1, -1, 12,
     nullptr, 1},
    {"STOP with S set is a no-op", Cpu68HC11, "CF", 0xD0, "N", 0, 0x1001, -1, -1, -1, -1, 2, "", -1},
    {"STOP ended by XIRQ while X is set", Cpu68HC11, "CF", 0x40, "-N", 2, 0x1001, 0x0200, -1, 1, -1,
     0, "CPU in \"STOPPED\" state", -1},
    {"STOP ended by XIRQ", Cpu68HC11, "CF", 0x10, "N", -1, 0x4000, 0x01F7, 0x50, 0, -1, 14, nullptr, -1},
    {"STOP ended by IRQ", Cpu68HC11, "CF", 0x00, "I", -1, 0x3000, -1, 0x10, -1, -1, 14, nullptr, -1},
    // A stop request ends STOP with nothing stacked and no interrupt entered.
    {"STOP left by a stop request", Cpu68HC11, "CF", 0x00, "S", -1, 0x1001, 0x0200, 0x00, -1, -1, 0,
     nullptr, -1},
};
// clang-format on

TEST(Waits, EveryCase) {
  for (const WaitCase& c : Cases) {
    SCOPED_TRACE(c.what);
    setup(c.cpu, c.code, c.ccr, c.ticks);
    step();
    if (c.ticks_taken >= 0) {
      EXPECT_EQ(Ticks, c.ticks_taken);
    }
    EXPECT_EQ(Machine.PC, c.pc);
    if (c.sp >= 0) {
      EXPECT_EQ(Machine.SP, c.sp);
    }
    if (c.ccr_after >= 0) {
      EXPECT_EQ(Machine.CCR, c.ccr_after);
    }
    if (c.nmi >= 0) {
      EXPECT_EQ(Machine.NmiRequest, c.nmi);
    }
    if (c.stacked >= 0) {
      EXPECT_EQ(read_memory(0x0200), c.stacked);
    }
    EXPECT_EQ(Machine.CycleCount, c.cycles);
    if (c.output) {
      EXPECT_EQ(output_window_text(), c.output);
    }
    if (c.stop_request >= 0) {
      EXPECT_EQ(StopRequest, c.stop_request);
    }
  }
}

}  // namespace
