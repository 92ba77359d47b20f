// The after-instruction display on both CPU families, and I.
#include <gmock/gmock.h>

#include "debugger/korval_core.h"
#include "platform/headless.h"
#include "session.h"

using ::testing::HasSubstr;

namespace {

class Display : public Session {};

TEST_F(Display, AfterInstructionOnThe6800) {
  program(0x100, {0x86, 0x41});  // LDAA #$41
  run("R PC 100\rR IX 2A\rT\r");
  const int row = find_row(" Address: 0100");
  // Each check below indexes the screen by this row, so the test stops here if the display is not
  // in the output window, which starts at row 15.
  ASSERT_GE(row, 15);
  // The range takes in a fourth row; the newline ending the expected text means that row is blank.
  EXPECT_EQ(rows(row, row + 3),
            " Address: 0100  Instruction: 86 41    LDAA  #$41  (= 'A' )\n"
            "PC: 0102  ACCA: 41    ACCB: 00    HINZVC\n"
            "CCR:  C0    IX: 002A    SP: FFF0  000000\n");
  // The instruction text stands in black on light grey, the bytes do not.
  EXPECT_EQ(plat::attr_at(39, row), 0x70);
  // Columns count from 1: 39 is the L of LDAA, 58 the closing parenthesis, and 37 lies in the gap
  // before the mnemonic.
  EXPECT_EQ(plat::attr_at(58, row), 0x70);
  EXPECT_NE(plat::attr_at(37, row), 0x70);
}

TEST_F(Display, AfterInstructionOnThe68HC11) {
  program(0x100, {0xCE, 0x80, 0x00});  // LDX #$8000
  // $8000 has bit 15 set, so LDX adds N (08) to the starting CCR of C0, giving C8.
  run("R PC 100\rR B FF\rR IY 1234\rT\r", {"/ISHC11"});
  const int row = find_row(" Address: 0100");
  ASSERT_GE(row, 15);
  EXPECT_EQ(rows(row, row + 3),
            " Address: 0100  Instruction: CE 80 00       LDX   #$8000\n"
            "PC: 0103  ACCA: 00    ACCB: FF              SXHINZVC\n"
            "CCR:  C8    IX: 8000    IY: 1234  SP: FFF0  11001000\n");
  EXPECT_EQ(plat::attr_at(45, row), 0x70);
}

TEST_F(Display, PreviousInstructions) {
  program(0x100, {0x86, 0x41, 0x5C});
  run("R PC 100\rT 2\rI\r");
  EXPECT_THAT(command_window(), HasSubstr("command >I\n"
                                          " Previous instructions:\n"
                                          "0100 86 41    LDAA  #$41  (= 'A' )\n"
                                          "0102 5C       INCB\n"
                                          "command >"));
}

}  // namespace
