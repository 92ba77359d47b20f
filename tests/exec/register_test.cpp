// R with every register and flag name, and RESET.
#include <gmock/gmock.h>

#include <cstdio>

#include "debugger/exec_state.h"
#include "debugger/korval_core.h"
#include "session.h"

using ::testing::HasSubstr;

namespace {

// Puts the whole register set into one string, so a case that changes one register also proves
// that the others kept their values.
std::string registers() {
  char text[96];
  std::snprintf(text, sizeof text, "A=%02X B=%02X X=%04X Y=%04X SP=%04X PC=%04X CCR=%02X",
                Machine.A, Machine.B, Machine.X, Machine.Y, Machine.SP, Machine.PC, Machine.CCR);
  return text;
}

class Registers : public Session {};

// Register values are hexadecimal and cut to the register's width: 1FF leaves FF in A. A flag
// takes a nonzero value as 1, so C 5, V 1 and Z 1 turn C0 into C7. On the 6800 the top two CCR
// bits stay set (3F reads back as FF) and X and S are refused; on the 68HC11 they can change, so X
// 0 and C 1 give 81. An empty or bad value leaves the register as it was.
TEST_F(Registers, EveryNameAndValueForm) {
  struct Case {
    const char* cpu;
    const char* script;
    const char* after;
  };
  // Start state: A=00 B=00 X=0000 Y=0000 SP=FFF0 PC=0000 CCR=C0.
  // clang-format off
  const Case cases[] = {
      {"/IS00", "R PC 1234\r", "A=00 B=00 X=0000 Y=0000 SP=FFF0 PC=1234 CCR=C0"},
      {"/IS00", "R IX ABCD\r", "A=00 B=00 X=ABCD Y=0000 SP=FFF0 PC=0000 CCR=C0"},
      {"/IS00", "R IY 4321\r", "A=00 B=00 X=0000 Y=4321 SP=FFF0 PC=0000 CCR=C0"},
      {"/IS00", "R SP FFF\r", "A=00 B=00 X=0000 Y=0000 SP=0FFF PC=0000 CCR=C0"},
      {"/IS00", "R A 1FF\r", "A=FF B=00 X=0000 Y=0000 SP=FFF0 PC=0000 CCR=C0"},
      {"/IS00", "R B 42\r", "A=00 B=42 X=0000 Y=0000 SP=FFF0 PC=0000 CCR=C0"},
      {"/IS00", "R D 1234\r", "A=12 B=34 X=0000 Y=0000 SP=FFF0 PC=0000 CCR=C0"},
      {"/IS00", "R CCR 0\r", "A=00 B=00 X=0000 Y=0000 SP=FFF0 PC=0000 CCR=C0"},
      {"/IS00", "R CCR 3F\r", "A=00 B=00 X=0000 Y=0000 SP=FFF0 PC=0000 CCR=FF"},
      {"/IS00", "R C 5\rR V 1\rR Z 1\r", "A=00 B=00 X=0000 Y=0000 SP=FFF0 PC=0000 CCR=C7"},
      {"/IS00", "R N 1\rR I 1\rR H 1\r", "A=00 B=00 X=0000 Y=0000 SP=FFF0 PC=0000 CCR=F8"},
      {"/IS00", "R CCR FF\rR I 0\rR C 0\r", "A=00 B=00 X=0000 Y=0000 SP=FFF0 PC=0000 CCR=EE"},
      {"/IS00", "R X 0\rR S 0\r", "A=00 B=00 X=0000 Y=0000 SP=FFF0 PC=0000 CCR=C0"},
      {"/ISHC11", "R CCR 0\rR X 1\rR S 1\r", "A=00 B=00 X=0000 Y=0000 SP=FFF0 PC=0000 CCR=C0"},
      {"/ISHC11", "R X 0\rR C 1\r", "A=00 B=00 X=0000 Y=0000 SP=FFF0 PC=0000 CCR=81"},
      // Empty, bad and prompted values.
      {"/IS00", "R A 5\rR A\r\r", "A=05 B=00 X=0000 Y=0000 SP=FFF0 PC=0000 CCR=C0"},
      {"/IS00", "R A 5\rR A ZZ\r", "A=05 B=00 X=0000 Y=0000 SP=FFF0 PC=0000 CCR=C0"},
      {"/IS00", "R\rb\r7\r", "A=00 B=07 X=0000 Y=0000 SP=FFF0 PC=0000 CCR=C0"},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    // Each run begins again from the start state, so no case depends on the one before it.
    run(c.script, {c.cpu});
    EXPECT_EQ(registers(), c.after);
  }
}

TEST_F(Registers, Messages) {
  run("R X 1\rR S 1\r");
  EXPECT_EQ(Machine.CCR, 0xC0);
  EXPECT_THAT(command_window(), HasSubstr("command >R X 1\n  Invalid flag specified.\n"
                                          "command >R S 1\n  Invalid flag specified.\n"));
  // The last command gives QQ at the register prompt, where it is refused at once, without a
  // prompt for a value.
  run("R A ZZ\rR QQ 5\rR\rQQ\r");
  EXPECT_THAT(command_window(), HasSubstr("command >R A ZZ\n  Error in value.\n"
                                          "command >R QQ 5\n  Unknown register name - QQ.\n"
                                          "command >R\n  register/flag: QQ\n"
                                          "  Unknown register name - QQ.\n"));
  // A typed name is checked only after the value has been asked for.
  run("R QQ\r5\r");
  EXPECT_THAT(command_window(), HasSubstr("command >R QQ\n  new value: 5\n"
                                          "  Unknown register name - QQ.\n"));
  // An empty answer is no error: the command prompt returns with no message.
  run("R A\r\r");
  EXPECT_THAT(command_window(), HasSubstr("command >R A\n  new value:\ncommand >"));
}

TEST_F(Registers, ResetLoadsPcFromTheTopOfRamAndKeepsTheRest) {
  // Zeros in FFF2-FFFD beforehand, so that stub bytes found there later must have been written
  // during the session.
  program(0xFFF2, std::vector<uint8_t>(12, 0x00));
  program(0xFFFE, {0x12, 0x34});
  // M takes its number in decimal, unlike R: 500 is checked below as 500, not 0x500.
  run("R A 55\rR B 66\rR IX 77\rR CCR 0\rM 500\rB 100\rRESET\rB\r");
  // R CCR 0 leaves C0 on the 6800; RESET then sets I (10), which gives D0.
  EXPECT_EQ(registers(), "A=55 B=66 X=0077 Y=0000 SP=FFF0 PC=1234 CCR=D0");
  EXPECT_EQ(CycleLimit, 500u);
  for (int i = 0; i < 8; ++i)
    EXPECT_EQ(peek_memory(static_cast<uint16_t>(0xFFF2 + i)), VectorStub[i]) << i;
  // RESET leaves the breakpoint list alone.
  EXPECT_THAT(command_window(), HasSubstr("    0100     \xB3     0      \xB3      0\n"));
}

TEST_F(Registers, ResetOnThe68HC11SetsIXAndS) {
  program(0xFFFE, {0x12, 0x34});
  run("R CCR 0\rRESET\r", {"/ISHC11"});
  // D0 is S (80), X (40) and I (10).
  EXPECT_EQ(registers(), "A=00 B=00 X=0000 Y=0000 SP=FFF0 PC=1234 CCR=D0");
}

TEST_F(Registers, ResetReadsTheTopOfASmallerRam) {
  // The size has to be in the environment before run() starts the debugger.
  setenv("KORVAL_FREE_MEMORY", "40879", 1);  // 32 KB
  program(0x7FFE, {0x56, 0x78});
  run("RESET\r");
  // Unset before the ASSERT, which leaves the test on failure and would otherwise pass the small
  // memory on to later tests.
  unsetenv("KORVAL_FREE_MEMORY");
  ASSERT_EQ(TopOfRam, 0x7FFF);
  // With 32 KB the vector address FFFE folds to 7FFE, where the program put 5678.
  EXPECT_EQ(Machine.PC, 0x5678);
  EXPECT_EQ(peek_memory(0x7FF2), 0xFE);  // FFF2 folds to 7FF2
}

}  // namespace
