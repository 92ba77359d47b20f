// N over JSR and BSR, TR out of a nested call, and breakpoints the program
// cannot see, on the program zeb assembled.
#include <gtest/gtest.h>

#include <string>

#include "debugger/korval_core.h"
#include "zeb_session.h"

namespace {

using symtest::ZebSession;

class StepCommands : public ZebSession {};

bool has(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

TEST_F(StepCommands, NextRunsCallsAsOneStep) {
  assemble();
  struct Row {
    const char* script;
    uint16_t pc;
    uint8_t a;
    const char* shown;  // the last after-instruction display's line
  };
  // G START START+3 stops after LDAB #COUNT: PC at LOOP, SP 01FF
  const Row rows[] = {
      // over BSR SHOWB (PSHB/PULB/RTS), then over JSR OUTER (two INCA in a nest)
      {"G START START+3\rN\r", 0x0207, 0x00,
       " Address: 0205  Instruction: 8D 14    BSR   SHOWB           LOOP"},
      {"G START START+3\rN 2\r", 0x020A, 0x02,
       " Address: 0207  Instruction: BD 02 1E JSR   OUTER           LOOP+2"},
      // not a call: as T
      {"G START START+3\rN 3\r", 0x020B, 0x02,
       " Address: 020A  Instruction: 5A       DECB                  LOOP+5"},
  };
  for (const Row& r : rows) {
    run(r.script);
    EXPECT_EQ(Machine.PC, r.pc) << r.script;
    EXPECT_EQ(Machine.A, r.a) << r.script;
    EXPECT_EQ(Machine.SP, 0x01FF) << r.script;
    EXPECT_TRUE(has(output_window(), r.shown)) << r.script << "\n" << output_window();
  }
  // the callees' cycles are counted: BSR PSHB PULB RTS, JSR BSR INCA NOP RTS INCA RTS
  run("G START START+3\rM\rN 2\r");
  EXPECT_EQ(Machine.CycleCount, 8u + 4 + 4 + 5 + 9 + 8 + 2 + 2 + 5 + 2 + 5);
}

TEST_F(StepCommands, BreakpointInsideTheCalleeStopsTheStep) {
  assemble();
  run("G START START+3\rB INNER+1\rN\rN\rN\r");
  EXPECT_TRUE(has(command_window(), " \xAF\xAF BREAK POINT \xAE\xAE  @ 0223  INNER+1"))
      << command_window();
  // the stop shows the instruction at the breakpoint, which ran; the count
  // of a later N goes on from there, inside INNER
  EXPECT_EQ(Machine.PC, 0x0220);
  EXPECT_EQ(Machine.SP, 0x01FD);
  run("G START START+3\rB INNER+1\rN 3\r");
  EXPECT_TRUE(
      has(output_window(), " Address: 0223  Instruction: 01       NOP                   INNER+1"))
      << output_window();
  EXPECT_EQ(Machine.PC, 0x0224);
  EXPECT_EQ(Machine.SP, 0x01FB);  // the step ended inside INNER
}

TEST_F(StepCommands, TrReturnsFromTheCurrentSubroutine) {
  assemble();
  // from inside INNER (called from OUTER, called from the main loop): TR
  // ends at INNER's RTS, back in OUTER; a second TR at OUTER's RTS
  run("G START INNER\rTR\r");
  EXPECT_EQ(Machine.PC, 0x0220);
  EXPECT_EQ(Machine.SP, 0x01FD);
  EXPECT_TRUE(has(output_window(),
                  " Address: 0224  Instruction: 39       RTS                   INNER+2\n"
                  " io.asm:10          rts\n"))
      << output_window();
  run("G START INNER\rTR\rTR\r");
  EXPECT_EQ(Machine.PC, 0x020A);
  EXPECT_EQ(Machine.SP, 0x01FF);
  EXPECT_EQ(Machine.A, 0x02);
  // a breakpoint before the return stops TR there
  run("G START INNER\rB OUTER+2\rTR\rTR\r");
  EXPECT_TRUE(has(command_window(), "BREAK POINT \xAE\xAE  @ 0220  OUTER+2")) << command_window();
  EXPECT_EQ(Machine.PC, 0x0221);
}

// A breakpoint on the table a program reads changes nothing it computes:
// the program's reads, D and the observer see the table's own bytes.
TEST_F(StepCommands, BreakpointsTheProgramCannotSee) {
  assemble();
  run("G START\r");
  EXPECT_EQ(peek_memory(0x0229), 0x04);
  EXPECT_EQ(peek_memory(0x022A), 0xD2);  // 1234
  run("B TABLE\rB TABLE+1\rO TABLE\rG START 21A\rD TABLE TABLE+1\r");
  EXPECT_EQ(peek_memory(0x0229), 0x04);
  EXPECT_EQ(peek_memory(0x022A), 0xD2);
  EXPECT_EQ(Machine.A, 0x04);
  EXPECT_EQ(Machine.B, 0xD2);
  EXPECT_TRUE(has(output_window(), "0220  4C 39 4C 01 39 01 04 D2 AA")) << output_window();
  // the program writes over a breakpoint's byte: the write stays and the
  // breakpoint still stops there
  run("B RESULT\rG START 21A\rB\r");
  EXPECT_EQ(peek_memory(0x0229), 0x04);
  EXPECT_TRUE(has(command_window(), "    0229")) << command_window();
}

}  // namespace
