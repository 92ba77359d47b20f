// WAI and STOP: the registers they stack, the waits (ended here from the
// timer tick, as the keyboard hook and ABORT would end them), and the
// interrupt entered afterwards.
#include <gtest/gtest.h>

#include "cpu/instruction_cycle.h"
#include "cpu/memory.h"
#include "cpu_fixture.h"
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

TEST(Waits, WaiWithIMaskedWaitsForNmi) {
  setup(Cpu6800, "3E", 0xD0, "IIN");
  step();
  EXPECT_EQ(Ticks, 3);
  EXPECT_EQ(Machine.PC, 0x8000);  // FFFC
  EXPECT_EQ(Machine.SP, 0x01F9);
  EXPECT_EQ(read_memory(0x0200), 0x01);  // return address 1001 stacked
  EXPECT_EQ(Machine.NmiRequest, 0);
  EXPECT_EQ(Machine.CCR, 0xD0);
  EXPECT_EQ(Machine.CycleCount, 8u + 4u + 4u);
  EXPECT_EQ(output_window_text(), "Waiting for interrupt");
}

TEST(Waits, WaiWithIClearEndsOnThePiaIrq) {
  setup(Cpu6801, "3E", 0xC0, "-I");
  step();
  EXPECT_EQ(Machine.PC, 0x6000);  // FFF8
  EXPECT_EQ(Machine.CCR, 0xD0);
  EXPECT_EQ(Machine.CycleCount, 16u);
}

// On the 68HC11 an XIRQ while X = 1 does not end the wait and stays
// pending; the IRQ that comes later does.
TEST(Waits, WaiOn68HC11KeepsAMaskedXirqPending) {
  setup(Cpu68HC11, "3E", 0x40, "N-I");
  step();
  EXPECT_EQ(Ticks, 3);
  EXPECT_EQ(Machine.PC, 0x3000);  // FFF2
  EXPECT_EQ(Machine.NmiRequest, 1);
  EXPECT_EQ(Machine.CCR, 0x50);
  EXPECT_EQ(Machine.SP, 0x01F7);
  EXPECT_EQ(Machine.CycleCount, 10u + 4u + 4u);
}

TEST(Waits, WaiOn68HC11TakesXirqWhenXIsClear) {
  setup(Cpu68HC11, "3E", 0x10, "N");
  step();
  EXPECT_EQ(Machine.PC, 0x4000);  // FFF4
  EXPECT_EQ(Machine.CCR, 0x50);
  EXPECT_EQ(Machine.NmiRequest, 0);
}

// Stopped by the user: PC after WAI, registers stacked, I unchanged.
TEST(Waits, WaiLeftByAStopRequest) {
  setup(Cpu6800, "3E", 0xD0, "S");
  step();
  EXPECT_EQ(Machine.PC, 0x1001);
  EXPECT_EQ(Machine.SP, 0x01F9);
  EXPECT_EQ(Machine.CCR, 0xD0);
  EXPECT_EQ(Machine.CycleCount, 12u);
}

TEST(Waits, WaiEndsWhenTheProgramEnds) {
  setup(Cpu6800, "3E", 0xC0, "Q");
  step();
  EXPECT_EQ(Machine.PC, 0x1001);
  EXPECT_EQ(StopRequest, 1);
}

TEST(Waits, StopWithSSetIsANoOp) {
  setup(Cpu68HC11, "CF", 0xD0, "N");
  step();
  EXPECT_EQ(Ticks, 0);
  EXPECT_EQ(Machine.PC, 0x1001);
  EXPECT_EQ(Machine.CycleCount, 2u);
  EXPECT_EQ(output_window_text(), "");
}

TEST(Waits, StopEndedByXirqWhileXIsSet) {
  setup(Cpu68HC11, "CF", 0x40, "-N");
  step();
  EXPECT_EQ(Ticks, 2);
  EXPECT_EQ(Machine.PC, 0x1001);
  EXPECT_EQ(Machine.NmiRequest, 1);
  EXPECT_EQ(Machine.SP, 0x0200);
  EXPECT_EQ(Machine.CycleCount, 0u);
  EXPECT_EQ(output_window_text(), "CPU in \"STOPPED\" state");
}

TEST(Waits, StopEndedByXirq) {
  setup(Cpu68HC11, "CF", 0x10, "N");
  step();
  EXPECT_EQ(Machine.PC, 0x4000);
  EXPECT_EQ(Machine.CCR, 0x50);
  EXPECT_EQ(Machine.SP, 0x01F7);
  EXPECT_EQ(Machine.NmiRequest, 0);
  EXPECT_EQ(Machine.CycleCount, 14u);
}

TEST(Waits, StopEndedByIrq) {
  setup(Cpu68HC11, "CF", 0x00, "I");
  step();
  EXPECT_EQ(Machine.PC, 0x3000);
  EXPECT_EQ(Machine.CCR, 0x10);
  EXPECT_EQ(Machine.CycleCount, 14u);
}

// A stop request ends STOP with nothing stacked and no interrupt entered.
TEST(Waits, StopLeftByAStopRequest) {
  setup(Cpu68HC11, "CF", 0x00, "S");
  step();
  EXPECT_EQ(Machine.PC, 0x1001);
  EXPECT_EQ(Machine.SP, 0x0200);
  EXPECT_EQ(Machine.CCR, 0x00);
  EXPECT_EQ(Machine.CycleCount, 0u);
}

}  // namespace
