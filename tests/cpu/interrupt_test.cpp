// Interrupt sampling in fetch_instruction, interrupt entry, the PIA's IRQ
// line, and the cycle counter.
#include <gtest/gtest.h>

#include "cpu_fixture.h"
#include "debugger/korval_core.h"

namespace {

void vector_to(uint16_t vector, uint16_t target) {
  write_memory(vector, static_cast<uint8_t>(target >> 8));
  write_memory(static_cast<uint16_t>(vector + 1), static_cast<uint8_t>(target));
}
void set_cra(uint8_t v) { set_pia_control(0, v); }

TEST(Interrupts, NmiIsTakenBeforeTheInstructionAndFetchReturnsItsTarget) {
  fresh_machine(Cpu6800);
  Machine.PC = 0x1000;
  Machine.SP = 0x0200;
  Machine.A = 0x11;
  vector_to(0xFFFC, 0x2000);
  poke_hex(0x2000, "01");  // NOP
  Machine.NmiRequest = 1;
  EXPECT_EQ(step(), 0x2000);
  EXPECT_EQ(Machine.NmiRequest, 0);
  EXPECT_EQ(Machine.PC, 0x2001);
  EXPECT_EQ(Machine.SP, 0x01F9);
  EXPECT_EQ(Machine.CCR, 0xD0);
  EXPECT_EQ(Machine.CycleCount, 12u + 2u);
  // PC low, PC high, X low, X high, A, B, CCR
  for (auto [address, byte] :
       {std::pair{0x0200, 0x00}, {0x01FF, 0x10}, {0x01FC, 0x11}, {0x01FA, 0xC0}})
    EXPECT_EQ(read_memory(static_cast<uint16_t>(address)), byte) << std::hex << address;
}

// Both pending: the NMI is entered, and the IRQ is not (I is then 1).
TEST(Interrupts, NmiComesFirstAndOneInterruptPerStep) {
  fresh_machine(Cpu6801);
  Machine.PC = 0x1000;
  vector_to(0xFFFC, 0x2000);
  vector_to(0xFFF8, 0x3000);
  poke_hex(0x2000, "01");
  set_cra(0x81);
  Machine.NmiRequest = 1;
  EXPECT_EQ(step(), 0x2000);
  EXPECT_EQ(Machine.CycleCount, 14u);
}

// The IRQ is a level: with I cleared again and the flag still raised, the
// next step enters the routine again.
TEST(Interrupts, IrqIsLevelSensitive) {
  fresh_machine(Cpu6800);
  Machine.PC = 0x1000;
  Machine.SP = 0x0200;
  vector_to(0xFFF8, 0x2000);
  poke_hex(0x2000, "0E");  // CLI
  set_cra(0x81);
  EXPECT_EQ(step(), 0x2000);
  EXPECT_EQ(Machine.SP, 0x01F9);
  EXPECT_EQ(Machine.CCR & 0x10, 0);
  EXPECT_EQ(step(), 0x2000);
  EXPECT_EQ(Machine.SP, 0x01F2);
  Machine.CCR |= 0x10;  // masked: the instruction runs
  EXPECT_EQ(step(), 0x2001);
  EXPECT_EQ(Machine.SP, 0x01F2);
}

TEST(Interrupts, HC11IrqSetsIOnlyAndStacksNineBytes) {
  fresh_machine(Cpu68HC11);
  Machine.PC = 0x1000;
  Machine.SP = 0x0200;
  Machine.CCR = 0x00;
  Machine.Y = 0xABCD;
  vector_to(0xFFF2, 0x2000);
  poke_hex(0x2000, "01");
  set_cra(0x81);
  EXPECT_EQ(step(), 0x2000);
  EXPECT_EQ(Machine.CCR, 0x10);
  EXPECT_EQ(Machine.SP, 0x01F7);
  EXPECT_EQ(read_memory(0x01FE), 0xCD);
  EXPECT_EQ(read_memory(0x01FD), 0xAB);
  EXPECT_EQ(Machine.CycleCount, 14u + 2u);
}

// XIRQ while X = 1 is neither taken nor lost; once TAP clears X, the next
// step takes it and sets X (and I) again.
TEST(Interrupts, XirqWaitsWhileXIsSet) {
  fresh_machine(Cpu68HC11);
  Machine.PC = 0x1000;
  Machine.SP = 0x0200;
  Machine.CCR = 0xD0;  // S X I
  Machine.A = 0x00;
  vector_to(0xFFF4, 0x2000);
  poke_hex(0x1000, "06 01");  // TAP; NOP
  poke_hex(0x2000, "01");
  Machine.NmiRequest = 1;
  EXPECT_EQ(step(), 0x1000);
  EXPECT_EQ(Machine.NmiRequest, 1);
  EXPECT_EQ(Machine.CCR, 0x00);
  EXPECT_EQ(step(), 0x2000);
  EXPECT_EQ(Machine.NmiRequest, 0);
  EXPECT_EQ(Machine.CCR, 0x50);
  EXPECT_EQ(read_memory(0x01F8), 0x00);  // the stacked CCR, X clear
}

TEST(Interrupts, PiaIrqLine) {
  struct Case {
    uint8_t cra, crb;
    bool asserted;
  };
  // clang-format off
  const Case cases[] = {
      {0x00, 0x00, false}, {0x81, 0x00, true},  {0x80, 0x00, false}, {0x01, 0x00, false},
      {0x00, 0x81, true},  {0x48, 0x00, true},  {0x68, 0x00, false}, {0x40, 0x00, false},
      {0x00, 0x4C, true},  {0xC0, 0xC0, false}, {0x08, 0x08, false}, {0xFF, 0x00, true},
  };
  // clang-format on
  fresh_machine(Cpu6800);
  for (const Case& c : cases) {
    set_cra(c.cra);
    set_pia_control(1, c.crb);
    EXPECT_EQ(pia_irq_asserted(), c.asserted) << std::hex << int(c.cra) << " " << int(c.crb);
  }
}

TEST(Interrupts, CycleCountCarriesPastSixteenAndThirtyTwoBits) {
  fresh_machine(Cpu6800);
  poke_hex(0x1000, "01 01");
  Machine.PC = 0x1000;
  Machine.CycleCount = 0xFFFF;
  step();
  EXPECT_EQ(Machine.CycleCount, 0x10001u);
  Machine.CycleCount = 0xFFFFFFFF;
  step();
  EXPECT_EQ(Machine.CycleCount, 0x100000001u);
}

TEST(Interrupts, RecentPcHoldsTheLastTwoStepStarts) {
  fresh_machine(Cpu68HC11);
  poke_hex(0x1000, "01 18 08 01");
  Machine.PC = 0x1000;
  step();
  step();
  EXPECT_EQ(Machine.RecentPc[0], 0x1000);
  EXPECT_EQ(Machine.RecentPc[1], 0x1001);
  step();
  EXPECT_EQ(Machine.RecentPc[0], 0x1001);
  EXPECT_EQ(Machine.RecentPc[1], 0x1003);
}

}  // namespace
