// The PIA driven directly, with no CPU run and no screen: register reads and
// writes, the control lines, the switch keys, RESET, and its registers at
// the top of a small RAM.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "cpu_fixture.h"
#include "debugger/korval_core.h"

namespace {

constexpr int F1 = 0, F3 = 2, F9 = 8, F10 = 9;

uint16_t reg(int r) { return static_cast<uint16_t>(PiaPhysicalBase + r); }
uint8_t cra() { return peek_memory(reg(1)); }
uint8_t crb() { return peek_memory(reg(3)); }

// The core alone: the machine state, 64 KB of cleared RAM and the PIA in
// its start-up state; no platform, no screen.
void fresh_pia() {
  machine_reset_state();
  ASSERT_EQ(allocate_ram(), 1);
}

class PiaTest : public ::testing::Test {
 protected:
  void SetUp() override { fresh_pia(); }
};

TEST_F(PiaTest, PortAReadsReleasedSwitchesAsOnesAndF1TurnsBit7OnThenOff) {
  write_memory(reg(1), 0x04);
  EXPECT_EQ(read_memory(reg(0)), 0xFF);
  pia_switch_key(PortA, F1, false);
  EXPECT_EQ(Pia.side[PortA].data[7], PiaSwitch::On);
  EXPECT_EQ(read_memory(reg(0)), 0xFF);
  pia_switch_key(PortA, F1, false);
  EXPECT_EQ(read_memory(reg(0)), 0x7F);
  EXPECT_EQ(Pia.side[PortA].lines, 0x7F) << "an input line shows its switch";
}

TEST_F(PiaTest, DataAddressReachesDdrOrPortByBit2) {
  for (int port : {PortA, PortB}) {
    const uint16_t data = reg(port * 2), control = reg(port * 2 + 1);
    write_memory(control, 0x00);
    write_memory(data, 0xF0);
    EXPECT_EQ(Pia.side[port].ddr, 0xF0);
    EXPECT_EQ(read_memory(data), 0xF0) << "with bit 2 at 0 a load gives DDR";
    EXPECT_EQ(peek_memory(data), 0x00) << "the port register is untouched";
    write_memory(control, 0x04);
    write_memory(data, 0xA5);
    EXPECT_EQ(peek_memory(data), 0xA0) << "only output bits are kept";
    pia_switch_key(port, F1 + 7, false);  // bit 0's switch: released -> on
    pia_switch_key(port, F1 + 7, false);  // -> off
    EXPECT_EQ(read_memory(data), 0xAE) << "outputs from the port, inputs from the switches";
    EXPECT_EQ(Pia.side[port].lines, 0xAE);
  }
}

TEST_F(PiaTest, C1FallingEdgeSetsTheFlagOnlyOnTheSecondF9AndAReadClearsIt) {
  write_memory(reg(1), 0x05);
  pia_switch_key(PortA, F9, false);  // released -> on: high, no falling edge
  EXPECT_EQ(cra(), 0x05);
  EXPECT_FALSE(pia_irq_asserted());
  pia_switch_key(PortA, F9, false);  // on -> off: low
  EXPECT_EQ(cra(), 0x85);
  EXPECT_TRUE(pia_irq_asserted());
  read_memory(reg(0));
  EXPECT_EQ(cra(), 0x05);
  EXPECT_FALSE(pia_irq_asserted());
}

TEST_F(PiaTest, ActiveEdgesOfC1AndC2) {
  struct Case {
    int port;
    uint8_t control;
    int key;
    PiaSwitch from;
    bool ctrl;
    uint8_t after;
    bool irq;
  };
  // clang-format off
  const Case cases[] = {
      {PortA, 0x03, F9, PiaSwitch::Off, false, 0x83, true},       // rising, enabled
      {PortA, 0x02, F9, PiaSwitch::Off, true, 0x82, false},       // Ctrl: released reads high
      {PortB, 0x01, F9, PiaSwitch::Off, false, 0x01, false},      // falling wanted, high came
      {PortB, 0x00, F9, PiaSwitch::On, false, 0x80, false},       // falling, not enabled
      {PortA, 0x18, F10, PiaSwitch::Off, false, 0x58, true},      // CA2 rising, enabled
      {PortB, 0x08, F10, PiaSwitch::On, false, 0x48, true},       // CB2 falling, enabled
      {PortA, 0x08, F10, PiaSwitch::Off, false, 0x08, false},     // falling wanted, high came
      {PortA, 0x38, F10, PiaSwitch::Off, false, 0x38, false},     // C2 an output: no flag
  };
  // clang-format on
  for (const Case& c : cases) {
    fresh_pia();
    PiaSide& s = Pia.side[c.port];
    (c.key == F9 ? s.c1 : s.c2) = c.from;
    write_memory(reg(c.port * 2 + 1), c.control);
    pia_switch_key(c.port, c.key, c.ctrl);
    EXPECT_EQ(peek_memory(reg(c.port * 2 + 1)), c.after) << std::hex << int(c.control);
    EXPECT_EQ(pia_irq_asserted(), c.irq) << std::hex << int(c.control);
  }
  // A C2 input's line cell follows its switch either way.
  fresh_pia();
  write_memory(reg(1), 0x00);
  pia_switch_key(PortA, F10, false);
  EXPECT_TRUE(Pia.side[PortA].c2_line);
  pia_switch_key(PortA, F10, false);
  EXPECT_EQ(cra(), 0x40);
  EXPECT_FALSE(Pia.side[PortA].c2_line);
  // With the C1 flag already set an active edge does nothing more: a
  // handshake's C2 stays low.
  fresh_pia();
  set_pia_control(0, 0xA4);
  Pia.side[PortA].c2_line = false;
  Pia.side[PortA].c1 = PiaSwitch::On;
  pia_switch_key(PortA, F9, false);
  EXPECT_EQ(cra(), 0xA4);
  EXPECT_FALSE(Pia.side[PortA].c2_line);
}

TEST_F(PiaTest, Ca2OutputModes) {
  write_memory(reg(1), 0x3C);
  EXPECT_TRUE(Pia.side[PortA].c2_line);
  write_memory(reg(1), 0x34);
  EXPECT_FALSE(Pia.side[PortA].c2_line);
  // Pulse mode: a read of ORA leaves CA2 high.
  write_memory(reg(1), 0x2C);
  EXPECT_TRUE(Pia.side[PortA].c2_line);
  read_memory(reg(0));
  EXPECT_TRUE(Pia.side[PortA].c2_line);
  // Handshake: low from the read until an active CA1 edge (falling here).
  write_memory(reg(1), 0x24);
  read_memory(reg(0));
  EXPECT_FALSE(Pia.side[PortA].c2_line);
  write_memory(reg(0), 0x12);
  EXPECT_FALSE(Pia.side[PortA].c2_line) << "writing port A does not move CA2";
  pia_switch_key(PortA, F9, false);  // released -> on: not the falling edge
  EXPECT_FALSE(Pia.side[PortA].c2_line);
  pia_switch_key(PortA, F9, false);
  EXPECT_TRUE(Pia.side[PortA].c2_line);
  EXPECT_EQ(cra(), 0xA4);
}

TEST_F(PiaTest, Cb2StrobesOnWritesOfOrb) {
  write_memory(reg(3), 0x24);  // handshake, CB1 falling
  write_memory(reg(2), 0x00);
  EXPECT_FALSE(Pia.side[PortB].c2_line);
  read_memory(reg(2));
  EXPECT_FALSE(Pia.side[PortB].c2_line) << "reading port B never moves CB2";
  pia_switch_key(PortB, F9, false);  // released -> on
  pia_switch_key(PortB, F9, false);  // on -> off: the active edge
  EXPECT_EQ(Pia.side[PortB].c1, PiaSwitch::Off);
  EXPECT_EQ(crb(), 0xA4);
  EXPECT_TRUE(Pia.side[PortB].c2_line);

  write_memory(reg(3), 0x2C);  // pulse
  write_memory(reg(2), 0x00);
  EXPECT_TRUE(Pia.side[PortB].c2_line);
}

TEST_F(PiaTest, CtrlReleasesASwitchAndThePlainKeyTurnsItOn) {
  pia_switch_key(PortA, F3, false);
  pia_switch_key(PortA, F3, false);
  EXPECT_EQ(Pia.side[PortA].data[5], PiaSwitch::Off);
  pia_switch_key(PortA, F3, true);
  EXPECT_EQ(Pia.side[PortA].data[5], PiaSwitch::Released);
  pia_switch_key(PortA, F3, false);
  EXPECT_EQ(Pia.side[PortA].data[5], PiaSwitch::On);
  EXPECT_EQ(Pia.side[PortB].data[5], PiaSwitch::Released) << "port B untouched";
}

TEST_F(PiaTest, OutputLineIgnoresItsSwitchOnThePanel) {
  write_memory(reg(0), 0x80);  // DDRA: bit 7 an output
  write_memory(reg(1), 0x04);
  write_memory(reg(0), 0x00);
  EXPECT_EQ(Pia.side[PortA].lines, 0x7F);
  pia_switch_key(PortA, F1, false);
  pia_switch_key(PortA, F1, false);
  EXPECT_EQ(Pia.side[PortA].lines, 0x7F);
  EXPECT_EQ(read_memory(reg(0)), 0x7F);
}

TEST_F(PiaTest, WritesToControlRegistersKeepBits7And6) {
  const struct {
    uint8_t flags, written, stored;
  } cases[] = {{0x00, 0xFF, 0x3F}, {0xC0, 0x00, 0xC0}, {0x80, 0x55, 0x95}, {0x40, 0xAA, 0x6A}};
  for (int port : {PortA, PortB})
    for (const auto& c : cases) {
      set_pia_control(port, c.flags);
      write_memory(reg(port * 2 + 1), c.written);
      EXPECT_EQ(peek_memory(reg(port * 2 + 1)), c.stored)
          << port << " " << std::hex << int(c.written);
    }
}

TEST_F(PiaTest, ResetClearsRegistersAndRedrawsTheLinesFromTheSwitches) {
  write_memory(reg(0), 0xFF);
  write_memory(reg(1), 0x3C);
  write_memory(reg(0), 0x0F);
  write_memory(reg(3), 0x34);  // CB2 low
  set_pia_control(0, 0xBC);
  pia_switch_key(PortA, F1, false);
  pia_switch_key(PortA, F1, false);  // bit 7 off
  pia_switch_key(PortB, F10, false);
  pia_switch_key(PortB, F10, false);  // CB2 switch off
  reset_pia();
  EXPECT_EQ(cra(), 0);
  EXPECT_EQ(crb(), 0);
  EXPECT_EQ(Pia.side[PortA].ddr, 0);
  EXPECT_EQ(Pia.side[PortB].ddr, 0);
  EXPECT_EQ(Pia.side[PortA].lines, 0x7F);
  EXPECT_EQ(Pia.side[PortB].lines, 0xFF);
  EXPECT_TRUE(Pia.side[PortA].c2_line);
  EXPECT_FALSE(Pia.side[PortB].c2_line);
  EXPECT_EQ(peek_memory(reg(0)), 0x0F) << "ORA itself is not cleared";
  EXPECT_FALSE(pia_irq_asserted());
}

TEST_F(PiaTest, ArrowFollowsScrollLockAtTheTick) {
  EXPECT_EQ(Pia.arrow, PiaNoArrow);
  pia_tick(true);
  EXPECT_EQ(Pia.arrow, PortB);
  pia_tick(false);
  EXPECT_EQ(Pia.arrow, PortA);
}

// With 32 KB and the registers from 7FFE, CRB wraps to 0001: the PIA keeps
// it there, where a program reaches it through 8001, and writes nothing
// above the top of RAM.
TEST_F(PiaTest, RegistersPastTheTopOfRamFollowTheWrap) {
  TopOfRam = 0x7FFF;
  std::memset(SimMemory + 0x8000, 0xFF, RamBlockBytes - 0x8000);  // marks what must stay
  rebuild_page_flags();
  place_pia(0x7FFE, 0x7FFE);
  EXPECT_EQ(pia_register_address(2), 0x0000);
  EXPECT_EQ(pia_register_address(3), 0x0001);
  write_memory(0x8001, 0x04);  // CRB
  EXPECT_EQ(SimMemory[0x0001], 0x04);
  write_memory(0x0000, 0x00);  // ORB, with no output bits
  pia_switch_key(PortB, F1 + 7, false);
  pia_switch_key(PortB, F1 + 7, false);
  EXPECT_EQ(read_memory(0x8000), 0xFE);
  for (uint32_t a = 0x8000; a < RamBlockBytes; ++a) ASSERT_EQ(SimMemory[a], 0xFF) << std::hex << a;
  TopOfRam = 0xFFFF;
}

}  // namespace
