// Simulated RAM: the size from the free-memory figure, the address wrap,
// and the hook points for the PIA and the observers.
#include <gtest/gtest.h>

#include <cstdlib>

#include "cpu/instruction_cycle.h"
#include "cpu/memory.h"
#include "cpu_fixture.h"
#include "platform/clock.h"
#include "platform/headless.h"
#include "platform/video.h"

namespace {

struct FreeMemory {
  explicit FreeMemory(const char* bytes) { setenv("KORVAL_FREE_MEMORY", bytes, 1); }
  ~FreeMemory() { unsetenv("KORVAL_FREE_MEMORY"); }
};

TEST(Memory, SizeFromTheFreeFigure) {
  struct Case {
    const char* free;
    uint16_t top;
  };
  const Case cases[] = {
      {"10159", 0x07FF},   // the least: 2 KB
      {"11182", 0x07FF},   // 1023 more is still 2 KB
      {"11183", 0x0BFF},
      {"40879", 0x7FFF},   // 8111 + 32 KB
      {"73646", 0xFBFF},
      {"73647", 0xFFFF},   // 8111 + 64 KB
      {"4000000", 0xFFFF},
  };
  for (const Case& c : cases) {
    plat::headless_reset();
    machine_reset_state();
    FreeMemory env(c.free);
    ASSERT_EQ(allocate_ram(), 1) << c.free;
    EXPECT_EQ(TopOfRam, c.top) << c.free;
    EXPECT_EQ(read_memory(TopOfRam), 0);
  }
}

TEST(Memory, TooLittleMemoryPrintsAndWaits) {
  plat::headless_reset();
  plat::video_reset();
  machine_reset_state();
  FreeMemory env("10158");
  uint64_t start = plat::now_ms();
  EXPECT_EQ(allocate_ram(), -1);
  EXPECT_GE(plat::now_ms() - start, 2000u);
  EXPECT_NE(plat::row_text(2).find("Not enough memory for simulator RAM"), std::string::npos)
      << plat::row_text(2);
}

TEST(Memory, AddressesAboveTopWrap) {
  plat::headless_reset();
  machine_reset_state();
  FreeMemory env("40879");
  ASSERT_EQ(allocate_ram(), 1);
  ASSERT_EQ(TopOfRam, 0x7FFF);
  write_memory(0xFFF8, 0x5A);
  EXPECT_EQ(read_memory(0x7FF8), 0x5A);
  EXPECT_EQ(peek_memory(0xFFF8), 0x5A);
  // A vector read through the wrap: the SWI vector FFFA comes from 7FFA.
  select_cpu_variant(Cpu6800, false);
  write_memory(0x7FFA, 0x12);
  write_memory(0x7FFB, 0x34);
  write_memory(0x1000, 0x3F);
  Machine.PC = 0x1000;
  Machine.SP = 0x0200;
  step();
  EXPECT_EQ(Machine.PC, 0x1234);
}

// The PIA's registers read through the fold when they lie across or above
// TopOfRam: CRA and CRB are the bytes their folded addresses give, and the
// fetch takes the IRQ they request.
TEST(Memory, PiaRegistersFoldedAtTheTopOfRam) {
  plat::headless_reset();
  machine_reset_state();
  FreeMemory env("40879");
  ASSERT_EQ(allocate_ram(), 1);
  ASSERT_EQ(TopOfRam, 0x7FFF);
  select_cpu_variant(Cpu6800, false);
  const struct {
    uint16_t base, cra, crb;  // CRA and CRB as folded addresses
  } cases[] = {{0x7FFE, 0x7FFF, 0x0001}, {0x7FFD, 0x7FFE, 0x0000}, {0x8004, 0x0005, 0x0007}};
  for (const auto& c : cases) {
    PiaPhysicalBase = c.base;
    for (uint16_t a : {c.cra, c.crb}) write_memory(a, 0x00);
    EXPECT_FALSE(pia_irq_asserted()) << std::hex << c.base;
    write_memory(c.crb, 0x81);
    EXPECT_TRUE(pia_irq_asserted()) << std::hex << c.base;
    write_memory(c.crb, 0x00);
    write_memory(c.cra, 0x48);
    EXPECT_TRUE(pia_irq_asserted()) << std::hex << c.base;
  }
  // The IRQ vector FFF8 folds to 7FF8; I is 0 after the reset state.
  write_memory(0x7FF8, 0x20);
  write_memory(0x7FF9, 0x00);
  write_memory(0x2000, 0x01);  // NOP
  Machine.PC = 0x1000;
  Machine.SP = 0x0200;
  Machine.CCR = 0xC0;
  EXPECT_EQ(step(), 0x2000);
  EXPECT_EQ(Machine.PC, 0x2001);
  EXPECT_EQ(Machine.SP, 0x01F9);
}

TEST(Memory, PiaMovesIntoSmallRam) {
  plat::headless_reset();
  machine_reset_state();
  FreeMemory env("10159");
  ASSERT_EQ(allocate_ram(), 1);
  EXPECT_EQ(PiaPhysicalBase, 0x0004);
  machine_reset_state();
  EXPECT_EQ(PiaPhysicalBase, 0x8004);
}

// With hooks set, reads of ORA and ORB go to the PIA, CRA and CRB read as
// stored bytes, writes of all four go to the PIA, and every write tells the
// observers the requested and the reduced address.
uint16_t LastPiaRead, LastPiaWrite, LastRequested, LastReduced;
int PiaReads, PiaWrites, ObserverCalls;

TEST(Memory, HookPoints) {
  plat::headless_reset();
  machine_reset_state();
  FreeMemory env("40879");
  ASSERT_EQ(allocate_ram(), 1);
  PiaPhysicalBase = 0x4004;
  PiaReads = PiaWrites = ObserverCalls = 0;
  MemoryHook.pia_read = [](uint16_t a) -> uint8_t {
    ++PiaReads;
    LastPiaRead = a;
    return 0x77;
  };
  MemoryHook.pia_write = [](uint16_t a, uint8_t) {
    ++PiaWrites;
    LastPiaWrite = a;
  };
  MemoryHook.observer_write = [](uint16_t requested, uint16_t reduced) {
    ++ObserverCalls;
    LastRequested = requested;
    LastReduced = reduced;
  };
  SimMemory[0x4005] = 0x11;
  EXPECT_EQ(read_memory(0xC004), 0x77);  // wraps to 4004
  EXPECT_EQ(LastPiaRead, 0x4004);
  EXPECT_EQ(read_memory(0x4006), 0x77);
  EXPECT_EQ(read_memory(0x4005), 0x11);
  EXPECT_EQ(read_memory(0x4007), 0x00);
  EXPECT_EQ(PiaReads, 2);
  for (uint16_t a = 0x4003; a <= 0x4008; ++a) write_memory(a, 0x99);
  EXPECT_EQ(PiaWrites, 4);
  EXPECT_EQ(SimMemory[0x4003], 0x99);
  EXPECT_EQ(SimMemory[0x4004], 0x00);
  EXPECT_EQ(SimMemory[0x4008], 0x99);
  EXPECT_EQ(ObserverCalls, 6);
  write_memory(0xC010, 1);
  EXPECT_EQ(LastRequested, 0xC010);
  EXPECT_EQ(LastReduced, 0x4010);
  MemoryHook = MemoryHooks{};
}

}  // namespace
