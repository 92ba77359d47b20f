// Breakpoints: setting and listing, removal, pass counting, the reports and
// the program's own instruction run at the breakpoint.
#include <gmock/gmock.h>

#include "debugger/breakpoint.h"
#include "debugger/command.h"
#include "debugger/commands.h"
#include "debugger/korval_core.h"
#include "platform/headless.h"
#include "session.h"

using ::testing::HasSubstr;
using ::testing::Not;

namespace {

// 0100 LDAA #5 / 0102 INCB / 0103 BRA 0100
const std::vector<uint8_t> Loop = {0x86, 0x05, 0x5C, 0x20, 0xFB};

class Breakpoints : public Session {};

TEST_F(Breakpoints, PassCountTwoOnLdaaStopsOnTheThirdArrival) {
  program(0x100, Loop);
  run("B 100 2\rG 100\rB\r");
  EXPECT_EQ(command_window(),
            "command >G 100\n"
            " \xAF\xAF BREAK POINT \xAE\xAE  @ 0100, pass 1\n"
            " \xAF\xAF BREAK POINT \xAE\xAE  @ 0100, pass 2\n"
            " \xAF\xAF BREAK POINT \xAE\xAE  @ 0100\n"
            "command >B\n"
            "  BP address \xB3 pass count \xB3 passes so far\n"
            "    0100     \xB3     0      \xB3      2\n"
            "command >");
  // Every arrival ran LDAA #5; the stop left PC after it, before INCB.
  EXPECT_EQ(Machine.A, 0x05);
  EXPECT_EQ(Machine.B, 0x02);
  EXPECT_EQ(Machine.PC, 0x0102);
  // Right after the stop (before the next prompt) the display read the
  // program's own bytes at the breakpoint, not the 00 patch.
  EXPECT_THAT(output_window(), HasSubstr(" Address: 0100  Instruction: 86 05    LDAA  #$05"));
  EXPECT_EQ(peek_memory(0x100), 0x86);
}

TEST_F(Breakpoints, MemoryHoldsTheProgramsBytesRightAfterAStop) {
  program(0x100, Loop);
  run("B 100 1\rB 102 3\r");
  // G straight on the loaded machine, with no prompt after it to disarm.
  plat::headless_reset();
  CommandLine = CommandLineFields{'G', "100", "", ""};
  go_command();
  // Stopped by 0100 on its second arrival: the stop took every patch out.
  EXPECT_EQ(Machine.PC, 0x0102);
  EXPECT_FALSE(BreakpointsArmed);
  EXPECT_EQ(peek_memory(0x100), 0x86);
  EXPECT_EQ(peek_memory(0x102), 0x5C);

  // A stop address is removed after the run, and memory holds its byte.
  CommandLine = CommandLineFields{'B', "C", "", ""};
  remove_breakpoints();
  CommandLine = CommandLineFields{'G', "100", "103", ""};
  go_command();
  EXPECT_EQ(Machine.PC, 0x0100);
  EXPECT_EQ(find_breakpoint(0x103), nullptr);
  EXPECT_EQ(peek_memory(0x103), 0x20);
  EXPECT_EQ(BreakpointList, nullptr);
}

TEST_F(Breakpoints, ListShowsPassCountModulo256AndResetsOnSetAgain) {
  run("B 1000 300\rB 2000\rB 1000 7\rB\r");
  EXPECT_THAT(command_window(), HasSubstr("    1000     \xB3     7      \xB3      0\n"
                                          "    2000     \xB3     0      \xB3      0\n"
                                          "command >"));
  run("B 1000 300\rB\r");
  EXPECT_THAT(command_window(), HasSubstr("    1000     \xB3    44      \xB3      0\n"));
}

TEST_F(Breakpoints, SettingAgainRestartsBothCounters) {
  program(0x100, Loop);
  run("B 100 5\rG 100 103\rB\rB 100 3\rB\r");
  // The G run met 0100 once (pass 1) before its stop at 0103.
  EXPECT_THAT(command_window(), HasSubstr("    0100     \xB3     4      \xB3      1\n"
                                          "command >B 100 3\n"
                                          "command >B\n"
                                          "  BP address \xB3 pass count \xB3 passes so far\n"
                                          "    0100     \xB3     3      \xB3      0\n"));
}

TEST_F(Breakpoints, RemoveAtAnAddressOrAll) {
  run("B 1000\rB 2000\rB 3000\rB C 2000\rB C 4000\rB\r");
  EXPECT_EQ(rows(4, 8, 53),
            "command >B\n"
            "  BP address \xB3 pass count \xB3 passes so far\n"
            "    1000     \xB3     0      \xB3      0\n"
            "    3000     \xB3     0      \xB3      0\n"
            "command >");
  run("B 1000\rB 2000\rB C\rB\rB C\r");
  EXPECT_THAT(command_window(), HasSubstr("command >B C\n"
                                          "command >B\n"
                                          "  No breakpoints set.\n"
                                          "command >B C\n"
                                          "command >"));
}

TEST_F(Breakpoints, BadArgumentsChangeNothing) {
  run("B 1000 4\rB XYZ\rB 2000 QQ\r");
  EXPECT_THAT(command_window(), HasSubstr("command >B XYZ\n  Error in address.\n"
                                          "command >B 2000 QQ\n  Error in pass count.\n"));
  run("B 1000 4\rB C ZZ\rB\r");
  EXPECT_THAT(command_window(), HasSubstr("command >B C ZZ\n"
                                          "  Error in address.\n"
                                          "command >B\n"
                                          "  BP address \xB3 pass count \xB3 passes so far\n"
                                          "    1000     \xB3     4      \xB3      0\n"
                                          "command >"));
  // B 2000 QQ set nothing.
  run("B 1000 4\rB 2000 QQ\rB\r");
  EXPECT_THAT(command_window(), HasSubstr("    1000     \xB3     4      \xB3      0\ncommand >"));
  EXPECT_THAT(command_window(), Not(HasSubstr("    2000")));
}

TEST_F(Breakpoints, ProgramsOwnStopInstructionEndsTheRunSilently) {
  // 0100 LDAA #1 / 0102 00 / 0103 LDAA #2
  program(0x100, {0x86, 0x01, 0x00, 0x86, 0x02});
  run("G 100\r");
  EXPECT_EQ(Machine.A, 0x01);
  EXPECT_EQ(Machine.PC, 0x0103);
  EXPECT_THAT(command_window(), Not(HasSubstr("BREAK POINT")));
  EXPECT_THAT(output_window(), HasSubstr(" Address: 0102  Instruction: 00       Simulator STOP"));
}

TEST_F(Breakpoints, StopInstructionUnderAPassingBreakpointStillStops) {
  // The breakpoint's pass lets the run go on, but the byte under it is the
  // program's own stop instruction, which ends the run.
  program(0x100, {0x86, 0x01, 0x00, 0x86, 0x02});
  run("B 102 5\rG 100\r");
  EXPECT_THAT(command_window(), HasSubstr("command >G 100\n"
                                          " \xAF\xAF BREAK POINT \xAE\xAE  @ 0102, pass 1\n"
                                          "command >"));
  EXPECT_EQ(Machine.A, 0x01);
  EXPECT_EQ(Machine.PC, 0x0103);
}

TEST_F(Breakpoints, BreakpointMetDuringTraceReportsAndTheTraceGoesOn) {
  // 0100 INCB / 0101 BRA 0100
  program(0x100, {0x5C, 0x20, 0xFD});
  run("R PC 100\rB 100\rT 3\r");
  // INCB (breakpoint), BRA, INCB: the trace ran on to its count.
  EXPECT_EQ(Machine.B, 0x02);
  EXPECT_EQ(Machine.PC, 0x0101);
  // Met before T's first display, the report went to the command window;
  // it disarmed the breakpoints, so the second arrival printed nothing.
  EXPECT_THAT(command_window(),
              HasSubstr("command >T 3\n \xAF\xAF BREAK POINT \xAE\xAE  @ 0100\n"));
  EXPECT_THAT(output_window(), Not(HasSubstr("BREAK POINT")));
  EXPECT_THAT(output_window(), HasSubstr(" Address: 0100  Instruction: 5C       INCB"));
}

TEST_F(Breakpoints, ReportDuringTraceAfterTheFirstDisplayGoesToTheOutputWindow) {
  program(0x100, {0x5C, 0x20, 0xFD});
  run("R PC 100\rB 101\rT 2\r");
  EXPECT_THAT(output_window(), HasSubstr(" Address: 0100  Instruction: 5C       INCB\n"
                                         "PC: 0101"));
  const int report = find_row(" \xAF\xAF BREAK POINT \xAE\xAE  @ 0101");
  EXPECT_GE(report, 15);
  EXPECT_EQ(Machine.PC, 0x0100);
}

TEST_F(Breakpoints, TraceShowsTheProgramsInstructionUnderAPassingBreakpoint) {
  program(0x100, Loop);
  run("R PC 100\rB 100 5\rT 4\r");
  // LDAA (pass 1), INCB, BRA, LDAA (pass 2): the patch stayed in place
  // between the displays, which show LDAA, not the 00 of the patch.
  EXPECT_THAT(command_window(),
              HasSubstr("command >T 4\n \xAF\xAF BREAK POINT \xAE\xAE  @ 0100, pass 1\n"));
  EXPECT_THAT(output_window(), HasSubstr(" \xAF\xAF BREAK POINT \xAE\xAE  @ 0100, pass 2\n"
                                         "\n"
                                         " Address: 0100  Instruction: 86 05    LDAA  #$05"));
  EXPECT_THAT(output_window(), Not(HasSubstr("Simulator STOP")));
  EXPECT_EQ(Machine.PC, 0x0102);
}

TEST_F(Breakpoints, PagePrefixedInstructionRunsWithItsPrefixOnThe68HC11) {
  // 0100 LDY #1234 (18 CE 12 34) / 0104 LDAA #7 / 0106 00
  program(0x100, {0x18, 0xCE, 0x12, 0x34, 0x86, 0x07, 0x00});
  run("B 100\rG 100\r", {"/ISHC11"});
  EXPECT_THAT(command_window(), HasSubstr(" \xAF\xAF BREAK POINT \xAE\xAE  @ 0100\n"));
  EXPECT_EQ(Machine.Y, 0x1234);
  EXPECT_EQ(Machine.PC, 0x0104);
  EXPECT_THAT(output_window(), Not(HasSubstr("Illegal instruction:")));
  EXPECT_THAT(output_window(), Not(HasSubstr("Illegal code page")));
}

TEST_F(Breakpoints, IllegalOpcodeUnderABreakpointIsReportedWithItsOwnByte) {
  program(0x100, {0x02});
  run("B 100\rG 100\r");
  EXPECT_THAT(output_window(), HasSubstr("Illegal instruction: 02, Address: 0100\n"));
}

TEST_F(Breakpoints, BreakpointOnTheByteAfterAPrefixRunsThePrefixedInstruction) {
  // 0100 LDY #1234 (18 CE 12 34) with the breakpoint on CE / 0104 00
  program(0x100, {0x18, 0xCE, 0x12, 0x34, 0x00});
  run("B 101\rG 100\r", {"/ISHC11"});
  EXPECT_THAT(command_window(), HasSubstr(" \xAF\xAF BREAK POINT \xAE\xAE  @ 0101\n"));
  EXPECT_EQ(Machine.Y, 0x1234);
  EXPECT_EQ(Machine.X, 0x0000);
  EXPECT_EQ(Machine.PC, 0x0104);
}

TEST_F(Breakpoints, FoldedAddressesGiveTheProgramItsByteBack) {
  // With 32 KB of RAM, 9000 and 1000 are the same byte.
  setenv("KORVAL_FREE_MEMORY", "40879", 1);
  program(0x1000, {0x86, 0x09, 0x00});
  run("B 1000 1\rB 9000 1\rG 1000\r");
  unsetenv("KORVAL_FREE_MEMORY");
  ASSERT_EQ(TopOfRam, 0x7FFF);
  EXPECT_THAT(command_window(), HasSubstr(" \xAF\xAF BREAK POINT \xAE\xAE  @ 1000, pass 1\n"));
  EXPECT_EQ(Machine.A, 0x09);
  EXPECT_EQ(peek_memory(0x1000), 0x86);
}

}  // namespace
