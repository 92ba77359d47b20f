// The simulator's instructions ($00 stop, $41 display, $51 key input), the
// illegal-instruction reports, and the stack-limit watch.
#include <gtest/gtest.h>

#include "cpu_fixture.h"
#include "debugger/korval_core.h"
#include "debugger/run_control.h"
#include "debugger/screen.h"
#include "platform/clock.h"
#include "platform/headless.h"
#include "platform/system.h"

namespace {

TEST(Traps, StopEndsTheRunWithoutMessageOrCycles) {
  fresh_machine(Cpu6800);
  poke_hex(0x1000, "00");
  Machine.PC = 0x1000;
  step();
  EXPECT_EQ(StopRequest, 1);
  EXPECT_EQ(Machine.PC, 0x1001);
  EXPECT_EQ(Machine.CycleCount, 0u);
  EXPECT_EQ(output_window_text(), "");
}

TEST(Traps, DisplayPrintsUpToZeroAndKeepsX) {
  fresh_machine(Cpu68HC11);
  poke_hex(0x1000, "41");
  poke_hex(0x2000, "48 49 0D 0A 00 58");
  Machine.PC = 0x1000;
  Machine.X = 0x2000;
  step();
  EXPECT_EQ(output_window_text(), "HI");
  EXPECT_EQ(Machine.X, 0x2000);
  EXPECT_EQ(Machine.PC, 0x1001);
  EXPECT_EQ(Machine.CycleCount, 0u);
  EXPECT_EQ(Machine.CCR, 0xC0);
  EXPECT_EQ(CurrentRegion, RegionCommand);
}

TEST(Traps, DisplayClearsOnCtrlZAndSkipsOtherControlBytes) {
  fresh_machine(Cpu6800);
  poke_hex(0x1000, "41");
  poke_hex(0x2000, "41 41 1A 42 07 01 1B 43 08 44 00");
  Machine.PC = 0x1000;
  Machine.X = 0x2000;
  step();
  EXPECT_EQ(output_window_text(), "BD");
}

// Memory without any 00 byte: one pass through the address space, then the
// trap returns.
TEST(Traps, DisplayWithoutTerminatorStopsAfterOnePass) {
  fresh_machine(Cpu6800);
  for (uint32_t a = 0; a <= 0xFFFF; ++a) write_memory(static_cast<uint16_t>(a), 0x2E);
  poke_hex(0x1000, "41");
  Machine.PC = 0x1000;
  Machine.X = 0x3000;
  step();
  EXPECT_EQ(Machine.PC, 0x1001);
  EXPECT_NE(output_window_text().find("........"), std::string::npos);
}

TEST(Traps, InkeyReadsKeysIntoA) {
  fresh_machine(Cpu6800);
  poke_hex(0x1000, "51 51 51 51");
  Machine.PC = 0x1000;
  plat::script_bytes("k");
  plat::script_bytes("\x1b[A");  // Up: 00, then its scan code 48
  plat::script_bytes("\x01");    // Ctrl+A with the hooks off: code 01 stops the run
  step();
  EXPECT_EQ(Machine.A, 'k');
  step();
  EXPECT_EQ(Machine.A, 0x00);
  step();
  EXPECT_EQ(Machine.A, 0x48);
  EXPECT_EQ(StopRequest, 0);
  step();
  EXPECT_EQ(Machine.A, 0x01);
  EXPECT_EQ(StopRequest, 1);
  EXPECT_EQ(Machine.CycleCount, 0u);
}

// With no key left to come (the headless script used up) the program is
// asked to end: INKEY returns, leaves A and stops the run.
TEST(Traps, InkeyEndsWhenTheProgramEnds) {
  fresh_machine(Cpu6800);
  poke_hex(0x1000, "51");
  Machine.PC = 0x1000;
  Machine.A = 0x33;
  step();
  EXPECT_TRUE(plat::exit_requested());
  EXPECT_EQ(Machine.A, 0x33);
  EXPECT_EQ(StopRequest, 1);
  EXPECT_EQ(Machine.PC, 0x1001);
}

TEST(Traps, IllegalInstructionMessagesAndHaltSetting) {
  struct Case {
    uint8_t cpu;
    const char* code;
    bool halt;
    const char* message;
    uint16_t pc;
  };
  // clang-format off
  const Case cases[] = {
      {Cpu6800, "02", true, "Illegal instruction: 02, Address: 1000", 0x1001},
      {Cpu6801, "18", false, "Illegal instruction: 18, Address: 1000", 0x1001},
      {Cpu68HC11, "18 02", true, "Illegal code page 2 instruction: 18 02, Address: 1000", 0x1002},
      {Cpu68HC11, "18 18 08", true, "Illegal code page 2 instruction: 18 18, Address: 1000", 0x1002},
      {Cpu68HC11, "1A AB 00", false, "Illegal code page 3 instruction: 1A AB, Address: 1000", 0x1002},
      {Cpu68HC11, "CD AB 00", true, "Illegal code page 4 instruction: CD AB, Address: 1000", 0x1002},
      {Cpu68HC11, "18 14 40 01", true, "Illegal code page 2 instruction: 18 14, Address: 1000", 0x1002},
  };
  // clang-format on
  for (const Case& c : cases) {
    fresh_machine(c.cpu);
    IllegalOpcodeHalt = c.halt;
    poke_hex(0x1000, c.code);
    Machine.PC = 0x1000;
    step();
    EXPECT_EQ(output_window_text(), c.message);
    EXPECT_EQ(StopRequest, c.halt ? 1 : 0) << c.code;
    EXPECT_EQ(Machine.PC, c.pc) << c.code;
    EXPECT_EQ(Machine.CycleCount, 0u) << c.code;
    EXPECT_EQ(read_memory(0x0040), 0) << c.code;
  }
  IllegalOpcodeHalt = true;
}

// Pushes that take SP below the limit report once per SP value and stop.
TEST(Traps, StackLimitReportsOncePerValue) {
  fresh_machine(Cpu6800);
  StackLimit = 0x1F00;
  poke_hex(0x1000, "36 36 36 31 31");  // PSHA x3, INS x2
  Machine.PC = 0x1000;
  Machine.SP = 0x1F01;
  step();
  EXPECT_EQ(StopRequest, 0);
  step();  // 1EFF
  EXPECT_EQ(StopRequest, 1);
  EXPECT_EQ(output_window_text(), "Stack limit exceeded");
  StopRequest = 0;
  step();  // 1EFE
  EXPECT_EQ(StopRequest, 1);
  EXPECT_EQ(output_window_text(), "Stack limit exceeded\nStack limit exceeded");
  StopRequest = 0;
  step();  // back to 1EFF: another value below the limit, reported again
  step();  // 1F00: at the limit, no report
  EXPECT_EQ(output_window_text(),
            "Stack limit exceeded\nStack limit exceeded\nStack limit exceeded");
  StackLimit = 0;
}

// The stack watch on the core alone, step by step: a value below the limit
// is reported once; a value at or above the limit in between re-arms it, so
// the same value is reported again.
TEST(Traps, StackWatchReportsOncePerValueAndReArms) {
  core_machine(Cpu6800);
  StackLimit = 0x1F00;
  // PSHA x3, INS x2, PSHA, TXS, INS, TXS (X = 1F00: TXS gives SP 1EFF)
  poke_hex(0x1000, "36 36 36 31 31 36 35 31 35");
  Machine.PC = 0x1000;
  Machine.SP = 0x1F01;
  Machine.X = 0x1F00;
  const struct {
    uint16_t sp;
    bool reported;
  } steps[] = {
      {0x1F00, false}, {0x1EFF, true},  {0x1EFE, true},  // at the limit; two values below
      {0x1EFF, true},  {0x1F00, false},                  // another value; back at the limit
      {0x1EFF, true},                                    // the same value, re-armed
      {0x1EFF, false},                                   // the same value again: once
      {0x1F00, false}, {0x1EFF, true},                   // re-armed by the limit, reported
  };
  for (const auto& s : steps) {
    const unsigned stops = step_instruction();
    EXPECT_EQ(Machine.SP, s.sp);
    EXPECT_EQ((stops & StopStackLimit) != 0, s.reported) << std::hex << Machine.PC;
  }
  reset_stack_watch();
}

}  // namespace
