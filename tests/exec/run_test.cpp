// G, T and TS: where runs start and stop, the stop address, the cycle limit
// and the ABORT and RESET keys.
#include <gmock/gmock.h>

#include "debugger/command.h"
#include "debugger/commands.h"
#include "debugger/exec_state.h"
#include "debugger/korval_core.h"
#include "debugger/run_control.h"
#include "platform/clock.h"
#include "platform/headless.h"
#include "session.h"

using ::testing::HasSubstr;
using ::testing::Not;

namespace {

// 0100 INCB (2 cycles) / 0101 BRA 0100 (4 cycles)
const std::vector<uint8_t> Loop = {0x5C, 0x20, 0xFD};

int count_of(const std::string& text, const std::string& what) {
  int n = 0;
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

class Run : public Session {};

// CPX on the 6800 checked the way an instruction diagnostic checks it: each
// flag that comes out wrong sends the program into a branch to itself, which
// only the cycle limit ends; right flags reach the 00 stop at 0133.
TEST_F(Run, CompareIndexSelfCheckReachesItsEnd) {
  program(0x100, {0xCE, 0xAA, 0x00, 0x8C, 0xAA, 0x55,  // LDX #AA00 / CPX #AA55: N
                  0x2A, 0xFE, 0x27, 0xFE, 0x29, 0xFE,  // BPL * / BEQ * / BVS *
                  0xCE, 0x80, 0x00, 0x8C, 0x00, 0x01,  // LDX #8000 / CPX #0001: V, not N
                  0x28, 0xFE, 0x2B, 0xFE,              // BVC * / BMI *
                  0xCE, 0x7F, 0xFF, 0x8C, 0xFF, 0xFF,  // LDX #7FFF / CPX #FFFF: V and N
                  0x28, 0xFE, 0x2A, 0xFE,              // BVC * / BPL *
                  0xCE, 0x12, 0x34, 0x8C, 0x12, 0x34,  // LDX #1234 / CPX #1234: Z
                  0x26, 0xFE, 0x0D,                    // BNE * / SEC
                  0xCE, 0x00, 0x00, 0x8C, 0x00, 0x01,  // LDX #0 / CPX #0001: N, C kept
                  0x2A, 0xFE, 0x24, 0xFE, 0x00});      // BPL * / BCC * / stop
  run("M 100000\rG 100\r");
  EXPECT_THAT(output_window(), Not(HasSubstr("Machine Cycle limit exceeded.")));
  EXPECT_THAT(output_window(), HasSubstr("Address: 0133"));
  EXPECT_EQ(Machine.PC, 0x0134);
}

TEST_F(Run, GoWithStopAddressStopsThereAndRemovesItsBreakpoint) {
  // 0100 JMP 0200 / 0200 INCB / 0201 00
  program(0x100, {0x7E, 0x02, 0x00});
  program(0x200, {0x5C, 0x00});
  run("G 100 200\rB\r");
  EXPECT_THAT(command_window(), HasSubstr("command >G 100 200\n"
                                          " \xAF\xAF BREAK POINT \xAE\xAE  @ 0200\n"
                                          "command >B\n"
                                          "  No breakpoints set.\n"));
  EXPECT_EQ(Machine.B, 0x01);  // the instruction at the stop address ran
  EXPECT_EQ(Machine.PC, 0x0201);
  EXPECT_EQ(peek_memory(0x200), 0x5C);
}

TEST_F(Run, GoRemovesTheUsersBreakpointAtItsStopAddressAfterAnEarlierStop) {
  // 0100 INCB / 0101 00: the run ends before it reaches 0200.
  program(0x100, {0x5C, 0x00});
  program(0x200, {0x5C});
  run("B 200 3\rB 300\rG 100 200\rB\r");
  EXPECT_EQ(Machine.PC, 0x0102);
  EXPECT_THAT(command_window(), HasSubstr("command >B\n"
                                          "  BP address \xB3 pass count \xB3 passes so far\n"
                                          "    0300     \xB3     0      \xB3      0\n"
                                          "command >"));
  EXPECT_EQ(peek_memory(0x200), 0x5C);
}

TEST_F(Run, BadAddressesEndGoBeforeAnythingChanges) {
  program(0x100, Loop);
  run("G XYZ\rG 100 ZZ\rB\r");
  EXPECT_THAT(command_window(), HasSubstr("command >G XYZ\n  Error in address.\n"
                                          "command >G 100 ZZ\n  Command syntax error.\n"
                                          "command >B\n  No breakpoints set.\n"));
  EXPECT_EQ(Machine.PC, 0x0000);
  EXPECT_EQ(Machine.B, 0x00);
}

TEST_F(Run, CycleLimitStopsAndGoesOnStoppingUntilTheCountIsReset) {
  program(0x100, Loop);
  // 2, 6, 8, 12 cycles: the fourth instruction passes the limit of 10.
  run("M 10\rG 100\r");
  EXPECT_EQ(Machine.CycleCount, 12u);
  EXPECT_EQ(Machine.B, 0x02);
  EXPECT_EQ(Machine.PC, 0x0100);
  EXPECT_THAT(command_window(),
              HasSubstr("command >G 100\nMachine Cycle limit exceeded.\ncommand >"));
  EXPECT_THAT(output_window(), HasSubstr(" Address: 0101  Instruction: 20 FD    BRA"));

  // The next G executes nothing; its display shows the current PC.
  run("M 10\rG 100\rG\r");
  EXPECT_EQ(Machine.CycleCount, 12u);
  EXPECT_EQ(Machine.B, 0x02);
  EXPECT_THAT(command_window(), HasSubstr("command >G\nMachine Cycle limit exceeded.\ncommand >"));
  EXPECT_THAT(rows(21, 25), HasSubstr(" Address: 0100  Instruction: 5C       INCB"));

  // M puts the count back to 0 and the run goes again to the limit.
  run("M 10\rG 100\rG\rM\rG\r");
  EXPECT_EQ(Machine.CycleCount, 12u);
  EXPECT_EQ(Machine.B, 0x04);
  EXPECT_EQ(command_window(),
            "command >G 100\n"
            "Machine Cycle limit exceeded.\n"
            "command >G\n"
            "Machine Cycle limit exceeded.\n"
            "command >M\n"
            "command >G\n"
            "Machine Cycle limit exceeded.\n"
            "command >");
}

TEST_F(Run, CountExactlyAtTheLimitIsNotReportedAsExceeded) {
  // Three INCB (6 cycles), then the stop instruction.
  program(0x100, {0x5C, 0x5C, 0x5C, 0x00});
  run("M 6\rG 100\r");
  EXPECT_EQ(Machine.CycleCount, 6u);
  EXPECT_EQ(Machine.B, 0x03);
  EXPECT_THAT(command_window(), Not(HasSubstr("limit exceeded")));
}

TEST_F(Run, TraceCounts) {
  struct Case {
    const char* command;
    uint8_t b;  // INCBs executed
    uint16_t pc;
    int displays;  // after-instruction displays shown
  };
  // clang-format off
  const Case cases[] = {
      {"T", 1, 0x0101, 1},  {"T 0", 0, 0x0100, 0}, {"T 2", 1, 0x0100, 2},
      {"TS 5", 3, 0x0101, 1}, {"TS", 1, 0x0101, 1},  {"TS 0", 0, 0x0100, 1},
  };
  // clang-format on
  program(0x100, Loop);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.command);
    run(std::string("R PC 100\r") + c.command + "\r");
    EXPECT_EQ(Machine.B, c.b);
    EXPECT_EQ(Machine.PC, c.pc);
    EXPECT_EQ(count_of(output_window(), " Address: "), c.displays);
  }
}

TEST_F(Run, TraceShowsEachInstructionOrOnlyTheLast) {
  program(0x100, Loop);
  run("R PC 100\rTS 3\r");
  EXPECT_THAT(output_window(), HasSubstr(" Address: 0100  Instruction: 5C       INCB"));
  EXPECT_THAT(output_window(), Not(HasSubstr("Address: 0101")));
  run("R PC 100\rT 2\r");
  EXPECT_THAT(output_window(), HasSubstr(" Address: 0100  Instruction: 5C       INCB"));
  EXPECT_THAT(output_window(), HasSubstr(" Address: 0101  Instruction: 20 FD    BRA"));
}

TEST_F(Run, TraceIsNotEndedByTheStopInstruction) {
  // 0100 00 / 0101 INCB / 0102 INCB
  program(0x100, {0x00, 0x5C, 0x5C});
  run("R PC 100\rT 3\r");
  EXPECT_EQ(Machine.B, 0x02);
  EXPECT_EQ(Machine.PC, 0x0103);
}

TEST_F(Run, TraceEndsAtTheCycleLimit) {
  program(0x100, Loop);
  run("R PC 100\rM 3\rTS 100\r");
  // 2, 6: the second instruction passes 3.
  EXPECT_EQ(Machine.CycleCount, 6u);
  EXPECT_THAT(command_window(), HasSubstr("command >TS 100\nMachine Cycle limit exceeded.\n"));
}

TEST_F(Run, BadStepCount) {
  program(0x100, Loop);
  run("R PC 100\rT X\rTS QQ\r");
  EXPECT_THAT(command_window(), HasSubstr("command >T X\n  Error in step number.\n"
                                          "command >TS QQ\n  Error in step number.\n"));
  EXPECT_EQ(Machine.B, 0x00);
}

TEST_F(Run, AbortKeyEndsAnEndlessGoAndTrace) {
  program(0x100, Loop);
  for (const char* command : {"G 100\r", "R PC 100\rT 100000\r"}) {
    SCOPED_TRACE(command);
    run(std::string(command) + "\x01");
    EXPECT_GT(Machine.CycleCount, 0u);
    EXPECT_EQ(AbortFlag, 1);
    EXPECT_THAT(rows(15, 25), HasSubstr(" Address: 010"));
  }
}

// One DISPLAY of 60,000 line feeds and then "END": ABORT typed while it
// prints ends the text in the middle (END never shows) and the run right
// after the DISPLAY, before the 00 stop behind it.
TEST_F(Run, AbortEndsALongDisplayInTheMiddle) {
  std::vector<uint8_t> text(60000, 0x0A);
  text.insert(text.end(), {'E', 'N', 'D', 0x00});
  program(0x1000, text);
  program(0x100, {0xCE, 0x10, 0x00, 0x41, 0x00});  // LDX #$1000 / DISPLAY / stop
  run("G 100\r\x01");
  EXPECT_EQ(AbortFlag, 1);
  EXPECT_EQ(Machine.PC, 0x0104);
  EXPECT_THAT(rows(15, 25), Not(HasSubstr("END")));
  EXPECT_THAT(rows(15, 25), HasSubstr(" Address: 0103  Instruction: 41"));
}

TEST_F(Run, ResetKeyEndsTheRunWithPcFromTheResetVector) {
  program(0x100, Loop);
  program(0xFFFE, {0x04, 0x00});
  run("G 100\r\x12");
  EXPECT_GT(Machine.CycleCount, 0u);
  EXPECT_EQ(Machine.PC, 0x0400);
  EXPECT_EQ(Machine.SP, 0xFFF0);
}

TEST_F(Run, InstructionDelayWaitsAfterEveryInstruction) {
  program(0x100, Loop);
  run("M 10\r");
  // The setting has no command yet: run G straight on the loaded machine,
  // with a fresh console (the script's end asked the program to exit).
  plat::headless_reset();
  InstructionDelay = 7;
  CommandLine = CommandLineFields{'G', "100", "", ""};
  const uint64_t before = plat::now_ms();
  go_command();
  const uint64_t waited = plat::now_ms() - before;
  reset_execution_settings();
  EXPECT_EQ(Machine.CycleCount, 12u);  // four instructions
  EXPECT_GE(waited, 4u * 7u);
  EXPECT_LT(waited, 5u * 7u);
}

}  // namespace
