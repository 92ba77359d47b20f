// Simulated RAM: the size from the free-memory figure, the address wrap,
// and the hook points for the PIA and the observers.
#include <gtest/gtest.h>

#include <cstdlib>

#include "cpu/memory_access.h"
#include "cpu/stop_reason.h"
#include "cpu_fixture.h"
#include "debugger/korval_core.h"
#include "platform/clock.h"
#include "platform/headless.h"
#include "platform/system.h"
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
  // clang-format off
  const Case cases[] = {
      {"10159", 0x07FF},   // the least: 2 KB
      {"11182", 0x07FF},   // 1023 more is still 2 KB
      {"11183", 0x0BFF},
      {"40879", 0x7FFF},   // 8111 + 32 KB
      {"73646", 0xFBFF},
      {"73647", 0xFFFF},   // 8111 + 64 KB
      {"4000000", 0xFFFF},
  };
  // clang-format on
  for (const Case& c : cases) {
    plat::headless_reset();
    machine_reset_state();
    FreeMemory env(c.free);
    ASSERT_EQ(allocate_ram(plat::largest_free_block()), 1) << c.free;
    EXPECT_EQ(TopOfRam, c.top) << c.free;
    EXPECT_EQ(read_memory(TopOfRam), 0);
  }
}

// The message and the wait are korval's start-up (tests/terminal runs it).
TEST(Memory, TooLittleMemoryIsRefused) {
  machine_reset_state();
  FreeMemory env("10158");
  EXPECT_EQ(allocate_ram(plat::largest_free_block()), -1);
}

TEST(Memory, AddressesAboveTopWrap) {
  plat::headless_reset();
  machine_reset_state();
  FreeMemory env("40879");
  ASSERT_EQ(allocate_ram(plat::largest_free_block()), 1);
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

// The PIA's registers follow the RAM wrap when they lie across the top of
// RAM: CRA and CRB are the bytes their folded addresses give, a program
// reaches them there, and the fetch takes the IRQ they request.
TEST(Memory, PiaRegistersFoldedAtTheTopOfRam) {
  plat::headless_reset();
  machine_reset_state();
  FreeMemory env("40879");
  ASSERT_EQ(allocate_ram(plat::largest_free_block()), 1);
  ASSERT_EQ(TopOfRam, 0x7FFF);
  select_cpu_variant(Cpu6800, false);
  const struct {
    uint16_t base, cra, crb;  // CRA and CRB as folded addresses
  } cases[] = {{0x7FFE, 0x7FFF, 0x0001}, {0x7FFD, 0x7FFE, 0x0000}, {0x8004, 0x0005, 0x0007}};
  for (const auto& c : cases) {
    place_pia(c.base, c.base);
    for (uint16_t a : {c.cra, c.crb}) write_memory(a, 0x00);
    EXPECT_FALSE(pia_irq_asserted()) << std::hex << c.base;
    SimMemory[c.crb] = 0x81;  // a CB1 edge with its interrupt enabled
    attach_pia();             // (the PIA takes its registers from the bytes)
    EXPECT_TRUE(pia_irq_asserted()) << std::hex << c.base;
    // A program write reaches the folded CRB and keeps its flags.
    write_memory(static_cast<uint16_t>(c.base + 3), 0x00);
    EXPECT_EQ(SimMemory[c.crb], 0x80) << std::hex << c.base;
    EXPECT_FALSE(pia_irq_asserted()) << std::hex << c.base;
    SimMemory[c.cra] = 0x48;  // a CA2 edge with its interrupt enabled
    attach_pia();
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
  ASSERT_EQ(allocate_ram(plat::largest_free_block()), 1);
  EXPECT_EQ(PiaPhysicalBase, 0x0004);
  machine_reset_state();
  EXPECT_EQ(PiaPhysicalBase, 0x8004);
}

// A device's reads and writes go to it instead of RAM (at the reduced
// address, after the wrap); the bytes around it stay plain RAM.
uint16_t LastDeviceRead, LastDeviceWrite;
int DeviceReads, DeviceWrites;

TEST(Memory, Devices) {
  plat::headless_reset();
  machine_reset_state();
  ASSERT_EQ(allocate_ram(40879), 1);  // 32 KB
  DeviceReads = DeviceWrites = 0;
  MemoryDevice d;
  d.first = 0x4004;
  d.count = 2;
  d.read = [](Core&, uint16_t a) -> uint8_t {
    ++DeviceReads;
    LastDeviceRead = a;
    return 0x77;
  };
  d.write = [](Core&, uint16_t a, uint8_t) {
    ++DeviceWrites;
    LastDeviceWrite = a;
    return a == 0x4005;
  };
  set_memory_device(1, &d);
  SimMemory[0x4006] = 0x11;
  EXPECT_EQ(read_memory(0xC004), 0x77);  // wraps to 4004
  EXPECT_EQ(LastDeviceRead, 0x4004);
  EXPECT_EQ(read_memory(0x4005), 0x77);
  EXPECT_EQ(read_memory(0x4006), 0x11);
  EXPECT_EQ(peek_memory(0x4004), 0x00);  // a peek never reaches the device
  EXPECT_EQ(DeviceReads, 2);
  for (uint16_t a = 0x4002; a <= 0x4009; ++a) write_memory(a, 0x99);
  EXPECT_EQ(DeviceWrites, 2);
  EXPECT_EQ(SimMemory[0x4003], 0x99);
  EXPECT_EQ(SimMemory[0x4004], 0x00);
  EXPECT_EQ(SimMemory[0x4009], 0x99);
  EXPECT_EQ(mem_write(KorvalCore, 0x4005, 1), StopAttention);  // the device asked for it
  EXPECT_EQ(mem_write(KorvalCore, 0x4004, 1), 0u);
  write_memory(0xC007, 1);  // wraps to 4007, plain RAM
  EXPECT_EQ(SimMemory[0x4007], 1);
  set_memory_device(1, nullptr);
  write_memory(0x4005, 0x42);
  EXPECT_EQ(SimMemory[0x4005], 0x42);
}

}  // namespace

// A break address: the CPU fetches the stop opcode there, in the fast loop
// and in the exact step, while every read and write of it, the program's
// and the displays', has the program's byte; clearing puts that byte back.
TEST(Memory, BreakAddressesHideTheirStopOpcode) {
  core_machine(Cpu6800);
  // 1000 LDAA 1010 / 1003 LDAB #1 / 1005 STAB 1011 / 1008 BRA 1008; table at 1010
  poke_hex(0x1000, "B6 10 10 C6 01 F7 10 11 20 FE");
  poke_hex(0x1010, "04 D2");
  set_break_address(0x1010);
  set_break_address(0x1011);
  set_break_address(0x1005);
  set_break_address(0x1005);  // twice: the program's byte is kept once
  EXPECT_EQ(read_memory(0x1010), 0x04);
  EXPECT_EQ(peek_memory(0x1011), 0xD2);
  EXPECT_EQ(peek_memory(0x1005), 0xF7);
  Machine.PC = 0x1000;
  // the fast loop: LDAA reads the table, LDAB runs, the fetch at 1005 stops
  RunResult r = run_instructions(100);
  EXPECT_NE(r.stops & StopTrap, 0u);
  EXPECT_EQ(Machine.A, 0x04);
  EXPECT_EQ(Machine.PC, 0x1006);  // past the 00 it fetched
  // the exact step fetches 00 there too
  Machine.PC = 0x1005;
  EXPECT_NE(step_instruction(nullptr) & StopTrap, 0u);
  // a write to a break address changes the program's byte, not the 00
  write_memory(0x1011, 0x77);
  EXPECT_EQ(read_memory(0x1011), 0x77);
  clear_break_addresses();
  EXPECT_EQ(peek_memory(0x1005), 0xF7);
  EXPECT_EQ(peek_memory(0x1010), 0x04);
  EXPECT_EQ(peek_memory(0x1011), 0x77);
  EXPECT_FALSE(is_break_address(0x1005));
}
