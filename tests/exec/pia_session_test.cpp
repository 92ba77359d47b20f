// The PIA from a running program: switch keys, the panel, its IRQ during G
// and inside WAI and STOP, RESET, and ABORT ending a wait for a key.
#include <gmock/gmock.h>

#include "debugger/korval_core.h"
#include "debugger/run_control.h"
#include "platform/headless.h"
#include "platform/video.h"
#include "session.h"

namespace {

// Terminal forms of the keys (xterm).
const std::string F1 = "\x1bOP", F3 = "\x1bOR", CtrlF3 = "\x1b[1;5R", F9 = "\x1b[20~",
                  F12 = "\x1b[24~";
const std::string CtrlA = "\x01", CtrlN = "\x0e", CtrlR = "\x12";

// 0100 LDAA #v / 0102 STAA 8005 (CRA) / 0105 00
std::vector<uint8_t> set_cra(uint8_t v) { return {0x86, v, 0xB7, 0x80, 0x05, 0x00}; }

class PiaSession : public Session {};

TEST_F(PiaSession, PortReadsFollowTheF1Presses) {
  program(0x100, set_cra(0x04));
  // 0110 LDAA 8004 / 0113 STAA 0,X / 0115 INX / 0116 00
  program(0x110, {0xB6, 0x80, 0x04, 0xA7, 0x00, 0x08, 0x00});
  run("G 100\rR IX 200\rG 110\r" + F1 + "G 110\r" + F1 + "G 110\r");
  EXPECT_EQ(peek_memory(0x200), 0xFF);
  EXPECT_EQ(peek_memory(0x201), 0xFF);
  EXPECT_EQ(peek_memory(0x202), 0x7F);
  EXPECT_EQ(plat::char_at(63, 10), ' ');
  EXPECT_EQ(plat::char_at(34, 10), ' ');
  EXPECT_EQ(plat::char_at(36, 10), 0xDF);
}

TEST_F(PiaSession, PanelCellsOfTheControlLinesAndSwitches) {
  struct Case {
    const char* what;
    uint8_t cr;
    bool port_b;
    std::string keys;
    int col, row;
    uint8_t shown;
  };
  // clang-format off
  const Case cases[] = {
      {"CA2 set high", 0x3C, false, "", 57, 10, 0xDF},
      {"CA2 set low", 0x34, false, "", 57, 10, ' '},
      {"Ctrl+F3 releases bit 5", 0x00, false, F3 + F3 + CtrlF3, 65, 10, 0xB0},
      {"then F3 turns it on", 0x00, false, F3 + F3 + CtrlF3 + F3, 65, 10, 0xDB},
      {"Scroll Lock: F1 on port B", 0x00, false, F12 + F1, 63, 12, 0xDB},
      {"and port A untouched", 0x00, false, F12 + F1, 63, 10, 0xB0},
      {"the arrow at port B", 0x00, false, F12 + F1 + Tick, 61, 12, 0x1A},
      {"and gone from port A", 0x00, false, F12 + F1 + Tick, 61, 10, ' '},
      {"the arrow at port A", 0x00, false, F1 + Tick, 61, 10, 0x1A},
      {"CB2 handshake: low after ORB written", 0x24, true, "", 57, 12, ' '},
      {"CB1 falling edge brings CB2 back", 0x24, true, F12 + F9 + F9, 57, 12, 0xDC},
      {"the C1 switch left blank", 0x24, true, F12 + F9 + F9, 74, 12, ' '},
      {"CB2 pulse: high after ORB written", 0x2C, true, "", 57, 12, 0xDC},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // 0100 LDAA #cr / 0102 STAA 8005 or 8007 / 0105 STAA 8006 (ORB) / 0108 00
    program(0x100, {0x86, c.cr, 0xB7, 0x80, static_cast<uint8_t>(c.port_b ? 0x07 : 0x05), 0xB7,
                    0x80, 0x06, 0x00});
    run("G 100\r" + c.keys + "\r");
    EXPECT_EQ(plat::char_at(c.col, c.row), c.shown);
  }
}

// CRA 05: CA1 falling edge with its interrupt; I = 0. The IRQ routine reads
// ORA (clearing the flag) and counts in 0210.
TEST_F(PiaSession, Ca1EdgeInterruptsARunningProgram) {
  // 0100 LDAA #05 / STAA 8005 / LDAA #04 ... CLI / 0106 BRA 0106
  program(0x100, {0x86, 0x05, 0xB7, 0x80, 0x05, 0x0E, 0x20, 0xFE});
  program(0x300, {0xB6, 0x80, 0x04, 0x7C, 0x02, 0x10, 0x3B});  // LDAA 8004 / INC 0210 / RTI
  program(0xFFF8, {0x03, 0x00});
  run("G 100\r" + F9 + F9 + CtrlA);
  EXPECT_EQ(peek_memory(0x210), 1);
  EXPECT_EQ(peek_memory(0x8005), 0x05) << "the read cleared the flag";
  EXPECT_EQ(AbortFlag, 1);
  EXPECT_EQ(Machine.PC, 0x0106);
}

TEST_F(PiaSession, WaitsEndedByNmiAndByThePia) {
  struct Case {
    const char* what;
    std::vector<std::string> switches;
    std::vector<uint8_t> code;
    std::string keys;
    uint16_t pc;
    uint8_t nmi_left;
  };
  // clang-format off
  const Case cases[] = {
      {"WAI, Ctrl+N", {}, {0x3E, 0x00}, CtrlN, 0x0401, 0},
      // LDAA #05 / STAA 8005 / CLI / WAI / 00
      {"WAI, CA1 edge", {}, {0x86, 0x05, 0xB7, 0x80, 0x05, 0x0E, 0x3E, 0x00}, F9 + F9, 0x0301, 0},
      // LDAA #50 / TAP (S 0, X 1, I 1) / STOP / 00: the XIRQ ends the stop
      // and stays pending.
      {"STOP, XIRQ masked", {"/ISHC11"}, {0x86, 0x50, 0x06, 0xCF, 0x00}, CtrlN, 0x0105, 1},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    program(0x100, c.code);
    program(0x300, {0x00});
    program(0x400, {0x00});
    program(0xFFF2, {0x03, 0x00, 0x03, 0x00, 0x03, 0x00, 0x03, 0x00, 0x03, 0x00, 0x04, 0x00});
    program(0xFFFE, {0x01, 0x00});
    run("G 100\r" + c.keys, c.switches);
    EXPECT_EQ(Machine.PC, c.pc);
    EXPECT_EQ(Machine.NmiRequest, c.nmi_left);
  }
}

TEST_F(PiaSession, ResetKeyDuringARunResetsThePia) {
  // LDAA #FF / STAA 8004 (DDRA) / LDAA #3C / STAA 8005 / 010A BRA 010A
  program(0x100, {0x86, 0xFF, 0xB7, 0x80, 0x04, 0x86, 0x3C, 0xB7, 0x80, 0x05, 0x20, 0xFE});
  program(0xFFFE, {0x05, 0x00});
  run("G 100\r" + CtrlR);
  EXPECT_EQ(Machine.PC, 0x0500);
  EXPECT_EQ(peek_memory(0x8005), 0x00);
  EXPECT_EQ(Pia.side[PortA].ddr, 0x00);
  EXPECT_EQ(plat::char_at(57, 10), 0xDF) << "CA2 shows its released switch";
}

// $51 waits for a key; Ctrl+A ends that wait and the run, and the next
// keys go to the command line.
TEST_F(PiaSession, AbortEndsAWaitForAKey) {
  program(0x100, {0x51, 0x00});
  run("G 100\r" + CtrlA + Tick + "R A 55\r");
  EXPECT_EQ(AbortFlag, 0) << "cleared by the next command";
  EXPECT_EQ(Machine.A, 0x55);
  EXPECT_EQ(Machine.PC, 0x0101);
}

TEST_F(PiaSession, WithoutTheHooksTheSwitchKeysAreInert) {
  program(0x100, {0x86, 0x04, 0xB7, 0x80, 0x05, 0xB6, 0x80, 0x04, 0x00});
  run(F1 + F1 + "G 100\r", {"/I-"});
  EXPECT_EQ(Machine.A, 0xFF);
  EXPECT_EQ(plat::char_at(63, 10), 0xB0);
}

}  // namespace
