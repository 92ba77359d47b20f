// The P command through the headless console: the Parameters screen's list
// and its editors (PIA base limits for 64K and 32K, the digit rules, ESC,
// backspace, the stepping letters), and the parameter text form.
#include <cstdlib>
#include <regex>
#include <string>

#include "debugger/exec_state.h"
#include "debugger/korval_core.h"
#include "debugger/screen.h"
#include "files/load_type.h"
#include "korval_run.h"
#include "platform/headless.h"

namespace {

// Drives the P command from queued keys and checks what it leaves behind, both on the screen and
// in the debugger's globals. A test queues its keys and snapshot requests in order, and run() then
// plays them until the keys are used up. The pop-up is gone by then, so its text is read from
// snapshots, while the globals and the panels under it are read directly afterwards. Table tests
// call fresh() for each case, so that one case's settings cannot reach the next.
class Parameters : public KorvalTest {
 protected:
  // Row `row` (1-16) of the pop-up's text area in snapshot `index`.
  static std::string popup_row(size_t index, int row) {
    // Column 6 and row 6 of the screen are the first cell of the text area, which is read 68
    // columns wide.
    std::string line = plat::snapshot_text(index, 6, 5 + row, 73, 5 + row);
    for (char& c : line)
      if (c == 0) c = ' ';
    // On a blank row find_last_not_of gives npos, and npos + 1 wraps to 0, so the whole line is
    // erased and the result is "".
    line.erase(line.find_last_not_of(' ') + 1);
    return line;
  }
  // Must come after fresh(), which renews the environment, and before run().
  static void use_32k() { setenv("KORVAL_FREE_MEMORY", "40879", 1); }  // TopOfRam 7FFF
};

TEST_F(Parameters, ScreenListsTheSixParametersWithTheirLetters) {
  type("P\r");
  plat::script_snapshot();
  run();
  ASSERT_EQ(plat::snapshot_count(), 1u);
  EXPECT_EQ(plat::snapshot_text(0, 14, 5, 32, 5), " KORVAL Parameters ");
  // The amount of free memory is matched by pattern only, as its digits are not fixed here.
  EXPECT_TRUE(std::regex_match(popup_row(0, 1), std::regex(" Coreleft [0-9]+K bytes")))
      << popup_row(0, 1);
  // clang-format off
  const char* const expected[] = {
      "(P)IA base address :   $8004        (PHYSICAL = $8004)",
      " Instruction (D)elay :     0 ms",
      "(I)nstruction Set:      6800",
      " Illegal opcode (H)alt:   ON",
      " File (L)oad type: AUTOMATIC",
      " S(T)ack Limit:        $0000",
  };
  // clang-format on
  for (int i = 0; i < 6; ++i) EXPECT_EQ(popup_row(0, 2 + i), expected[i]);
  // The letters in high intensity (light green), the rest green.
  const struct { int col, row; } letters[] = {{2, 2}, {15, 3}, {2, 4}, {18, 5}, {8, 6}, {4, 7}};
  // Columns count from 1 within the row text: the D of " Instruction (D)elay" is character 15, so
  // screen column 20. The cell after each letter is its closing bracket, which shows that the
  // highlight covers one cell.
  for (const auto& l : letters) {
    EXPECT_EQ(plat::snapshot_attr(0, 5 + l.col, 5 + l.row), 0x0A) << l.col << "," << l.row;
    EXPECT_EQ(plat::snapshot_attr(0, 5 + l.col + 1, 5 + l.row), 0x02) << l.col << "," << l.row;
  }
  EXPECT_EQ(rows_containing("KORVAL Parameters"), 0);  // closed at the script's end
}

// FFFC is the highest base accepted. With 32K, 7FFD to 7FFF are refused too, and the physical base
// is the typed one without its top bit: FFFC gives 7FFC. A refused entry leaves the base at 8004.
TEST_F(Parameters, PiaBaseLimits) {
  const struct {
    bool ram32k;
    const char* typed;
    uint16_t base, physical;  // afterwards
    const char* message;      // row 10 when refused, else ""
    // clang-format off
  } cases[] = {
      {false, "0000", 0x0000, 0x0000, ""},
      {false, "FFFC", 0xFFFC, 0xFFFC, ""},
      {false, "FFFD", 0x8004, 0x8004, "PIA base address must be less than $FFFD"},
      {false, "FFFF", 0x8004, 0x8004, "PIA base address must be less than $FFFD"},
      {true, "7FFC", 0x7FFC, 0x7FFC, ""},
      {true, "7FFD", 0x8004, 0x0004, "PIA base address must be less than $7FFD or greater than $7FFF"},
      {true, "7FFF", 0x8004, 0x0004, "PIA base address must be less than $7FFD or greater than $7FFF"},
      {true, "8004", 0x8004, 0x0004, ""},
      {true, "FFFC", 0xFFFC, 0x7FFC, ""},
      {true, "FFFE", 0x8004, 0x0004, "PIA base address must be less than $7FFD or greater than $7FFF"},
  };
  // clang-format on
  for (const auto& c : cases) {
    fresh();
    if (c.ram32k) use_32k();
    const bool refused = *c.message != 0;
    type(std::string("P\rP") + c.typed + "\r");
    // A refused base waits for a key, so this case needs one more key and gives one more snapshot:
    // index 0 holds the message, the last one the screen after it.
    if (refused) {
      plat::script_snapshot();  // at the key wait of the message
      type(" ");
    }
    plat::script_snapshot();  // back in the key loop
    type("\x1b");
    run();
    // Stops the test here if a snapshot is missing, since the indexes below rely on the count.
    ASSERT_EQ(plat::snapshot_count(), refused ? 2u : 1u) << c.typed;
    EXPECT_EQ(PiaBase, c.base) << c.typed;
    EXPECT_EQ(PiaPhysicalBase, c.physical) << c.typed;
    char field[64];
    std::snprintf(field, sizeof field, "(P)IA base address :   $%04X        (PHYSICAL = $%04X)",
                  c.base, c.physical);
    const size_t last = plat::snapshot_count() - 1;
    EXPECT_EQ(popup_row(last, 2), field) << c.typed;
    // The message and its key prompt must be wiped once the key is pressed.
    for (int row = 10; row <= 13; ++row)
      EXPECT_EQ(popup_row(last, row), "") << c.typed << " row " << row;
    if (refused) {
      EXPECT_EQ(popup_row(0, 10), std::string("    ") + c.message) << c.typed;
      // The prompt stands a row lower under the 32K message, although that text still fits on row
      // 10.
      EXPECT_EQ(popup_row(0, c.ram32k ? 12 : 11), "   Press any key to continue") << c.typed;
    }
    // The PIA panel's label follows the base.
    char label[8];
    std::snprintf(label, sizeof label, "[%04X]", c.base);
    EXPECT_EQ(text_at(24, 13, 6), label) << c.typed;
  }
}

// A digit that would take the delay past 65535 is dropped, so 65536 leaves 6553; the stack limit
// stops at four hex digits. Other characters are skipped, both backspace codes delete, and Esc
// brings back the value entered before, as in D100 followed by D5 and Esc.
TEST_F(Parameters, NumberEditors) {
  const struct {
    const char* keys;  // after "P\r"
    uint16_t delay, stack;
    // clang-format off
  } cases[] = {
      {"D65536\r", 6553, 0},        {"D65535\r", 65535, 0},   {"D\r", 0, 0},
      {"D100\rD5\x1b", 100, 0},     {"D12\b3\r", 13, 0},      {"D12\x7f" "3\r", 13, 0},
      {"D1x2\r", 12, 0},            {"T1234\b\r", 0, 0x123},  {"T12345\r", 0, 0x1234},
      {"Tabc\r", 0, 0x0ABC},        {"T12\rT9\x1b", 0, 0x12}, {"d7\rt7\r", 7, 7},
  };
  // clang-format on
  for (const auto& c : cases) {
    fresh();
    type(std::string("P\r") + c.keys);
    // Taken before the last Enter, which closes the pop-up.
    plat::script_snapshot();
    type("\r");
    run();
    EXPECT_EQ(InstructionDelay, c.delay) << c.keys;
    EXPECT_EQ(StackLimit, c.stack) << c.keys;
    char delay[48], stack[48];
    std::snprintf(delay, sizeof delay, " Instruction (D)elay : %5u ms", c.delay);
    std::snprintf(stack, sizeof stack, " S(T)ack Limit:        $%04X", c.stack);
    EXPECT_EQ(popup_row(0, 3), delay) << c.keys;
    EXPECT_EQ(popup_row(0, 7), stack) << c.keys;
  }
}

TEST_F(Parameters, NumberBeingTypedShowsInTheField) {
  type("P\rD42");
  plat::script_snapshot();
  // The first Esc gives up the number, the second closes the screen.
  type("\x1b\x1b");
  run();
  EXPECT_EQ(popup_row(0, 3), " Instruction (D)elay :    42 ms");
  EXPECT_EQ(InstructionDelay, 0);
}

TEST_F(Parameters, SteppingLetters) {
  type("P\rIi");
  plat::script_snapshot();
  type("HL");
  plat::script_snapshot();
  type("LL");
  plat::script_snapshot();
  // Esc returns to the prompt so that R can clear CCR; otherwise bits already set would satisfy
  // the check below.
  type(
      "\x1b"
      "R CCR 0\rP\rI");
  plat::script_snapshot();
  type("\r");
  run();
  ASSERT_EQ(plat::snapshot_count(), 4u);
  EXPECT_EQ(popup_row(0, 4), "(I)nstruction Set:    68HC11");
  EXPECT_EQ(popup_row(1, 5), " Illegal opcode (H)alt:  OFF");
  EXPECT_EQ(popup_row(1, 6), " File (L)oad type: S1-RECORD");
  EXPECT_EQ(popup_row(2, 6), " File (L)oad type: AUTOMATIC");
  // The third I, with the 68HC11's bits 6 and 7 cleared before, gives the
  // 6800 back with both bits set.
  EXPECT_EQ(popup_row(3, 4), "(I)nstruction Set:      6800");
  EXPECT_EQ(CpuVariant, Cpu6800);
  EXPECT_EQ(Machine.CCR & 0xC0, 0xC0);
  // H was pressed once, and its setting outlasts closing and reopening the screen.
  EXPECT_FALSE(IllegalOpcodeHalt);
  EXPECT_EQ(text_at(61, 2, 9), "CPU: 6800");
}

TEST_F(Parameters, RegisterPanelNamesTheNewCpuAfterTheScreen) {
  // A single step ends on a CPU other than the starting one, so a label that was never redrawn
  // would fail.
  type("P\rI\r");
  run();
  EXPECT_EQ(CpuVariant, Cpu6801);
  EXPECT_EQ(text_at(61, 2, 14), "CPU: 6801/6803");
}

// Letters follow one another without separators, and a number takes digits as far as they go:
// "t1ffi" is stack limit 1FF, then I. An unknown letter ends the reading, so the H in "IIIQH" has
// no effect, whereas after a refused base the H in "PFFFDH" is still carried out.
TEST_F(Parameters, ParameterText) {
  const struct {
    bool ram32k;
    const char* line;
    uint16_t delay, stack, base;
    bool halt;
    uint8_t load, cpu;
    const char* message;  // the command window's row 2, or ""
    // clang-format off
  } cases[] = {
      {false, "P D100HL", 100, 0, 0x8004, false, LoadS1Record, Cpu6800, ""},
      {false, "P DX", 0, 0, 0x8004, true, LoadAutomatic, Cpu6800, "  Invalid paramter"},
      {false, "P D70000", 7000, 0, 0x8004, true, LoadAutomatic, Cpu6800, ""},
      {false, "P t1ffi", 0, 0x1FF, 0x8004, true, LoadAutomatic, Cpu6801, ""},
      {false, "P P8010LL", 0, 0, 0x8010, true, LoadBinary, Cpu6800, ""},
      {false, "P P8004D", 0, 0, 0x8004, true, LoadAutomatic, Cpu6800, ""},  // D is a digit of the base
      {false, "P PFFFDH", 0, 0, 0x8004, false, LoadAutomatic, Cpu6800, "  Error in PIA base address parameter"},
      {true, "P PFFFE", 0, 0, 0x8004, true, LoadAutomatic, Cpu6800, "  Error in PIA base address parameter"},
      {false, "P IIIQH", 0, 0, 0x8004, true, LoadAutomatic, Cpu6800, "  Invalid paramter"},
  };
  // clang-format on
  for (const auto& c : cases) {
    fresh();
    if (c.ram32k) use_32k();
    type(std::string(c.line) + "\r");
    run();
    EXPECT_EQ(InstructionDelay, c.delay) << c.line;
    EXPECT_EQ(StackLimit, c.stack) << c.line;
    EXPECT_EQ(PiaBase, c.base) << c.line;
    EXPECT_EQ(IllegalOpcodeHalt, c.halt) << c.line;
    EXPECT_EQ(FileLoadType, c.load) << c.line;
    EXPECT_EQ(CpuVariant, c.cpu) << c.line;
    // Without a message the next prompt comes directly on row 2.
    EXPECT_EQ(rows(2, 2, 53), *c.message ? c.message : "command >") << c.line;
    char label[8];
    std::snprintf(label, sizeof label, "[%04X]", c.base);
    // A refused base must leave the panel's label at 8004 as well.
    EXPECT_EQ(text_at(24, 13, 6), label) << c.line;
  }
}

}  // namespace
