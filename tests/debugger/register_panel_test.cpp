// The register fields written straight into screen memory, the cycle count
// of the redraw, the stack-limit check, the observer hook and the run
// indicator.
#include "debugger/commands.h"
#include "debugger/korval_core.h"
#include "debugger/run_control.h"
#include "debugger/screen.h"
#include "korval_run.h"
#include "platform/headless.h"
#include "platform/video.h"

// Sets registers in Machine and checks the cells that the panel functions write for them. run()
// comes first so that the panel with its labels and colours is on the screen; after that the tests
// call refresh_register_field() for single fields or draw_register_panel() for the whole panel.
// The redraw also makes the stack-limit check, which can print to the output window and set
// Machine.StopRequest. Whatever these functions select on the way, the command region must be
// current again afterwards.
class RegisterPanel : public KorvalTest {};

// Values 20 to 7E appear as their own character, and the others in the table as the block FE. The
// edges are covered by 20, 7E and 7F.
TEST_F(RegisterPanel, AccumulatorFields) {
  run();
  const struct {
    uint8_t value;
    uint8_t shown;
    const char* hex;
    const char* binary;
    // clang-format off
  } cases[] = {
      {0x41, 'A', "41", "01000001"}, {0x0D, 0xFE, "0D", "00001101"}, {0x20, ' ', "20", "00100000"},
      {0x7E, '~', "7E", "01111110"}, {0x7F, 0xFE, "7F", "01111111"}, {0xFF, 0xFE, "FF", "11111111"},
      {0x80, 0xFE, "80", "10000000"},
  };
  // clang-format on
  for (const auto& c : cases) {
    Machine.A = c.value;
    // B gets the complement of A, so that a mix-up of the two registers would show in the cells.
    Machine.B = static_cast<uint8_t>(~c.value);
    refresh_register_field(FieldA);
    EXPECT_EQ(plat::char_at(60, 3), c.shown) << int(c.value);
    EXPECT_EQ(text_at(63, 3, 2), c.hex);
    EXPECT_EQ(text_at(57, 4, 8), c.binary);
    EXPECT_EQ(plat::attr_at(60, 3), 0x0B) << "attributes stay";
    EXPECT_EQ(plat::attr_at(63, 3), 0x07);
    // B's cells are untouched until B is refreshed
    EXPECT_EQ(text_at(77, 3, 2), "00");
  }
  Machine.B = 0x41;
  refresh_register_field(FieldB);
  EXPECT_EQ(plat::char_at(74, 3), 'A');
  EXPECT_EQ(text_at(77, 3, 2), "41");
  EXPECT_EQ(text_at(71, 4, 8), "01000001");
}

TEST_F(RegisterPanel, WordFields) {
  run();
  Machine.PC = 0x1234;
  Machine.X = 0xABCD;
  Machine.Y = 0x00FF;
  Machine.SP = 0x8000;
  for (int f : {FieldPC, FieldIX, FieldIY, FieldSP}) refresh_register_field(f);
  EXPECT_EQ(text_at(75, 6, 4), "1234");
  EXPECT_EQ(text_at(61, 5, 4), "ABCD");
  EXPECT_EQ(text_at(75, 5, 4), "00FF") << "IY is written on every CPU";
  EXPECT_EQ(text_at(70, 5, 3), "   ") << "but labelled only on the 68HC11";
  EXPECT_EQ(text_at(61, 6, 4), "8000");

  // Only the four character bytes change: each cell keeps its attribute,
  // and the cells on either side keep theirs and their characters.
  for (int col = 74; col <= 80; ++col)
    plat::put_cell(col, 6, '.', static_cast<uint8_t>(0x10 + col - 74));
  // The digits fill columns 75 to 78; the dots at 74 and 79 stand for the neighbours that must
  // survive.
  Machine.PC = 0xBEEF;
  refresh_register_field(FieldPC);
  EXPECT_EQ(text_at(74, 6, 6), ".BEEF.");
  for (int col = 74; col <= 79; ++col) EXPECT_EQ(plat::attr_at(col, 6), 0x10 + col - 74) << col;
}

// The binary column shows all eight bits on both CPUs, but S and X are named only on the 68HC11;
// on the 6800 their two places are blank.
TEST_F(RegisterPanel, ConditionCodes) {
  const struct {
    const char* cpu_switch;
    uint8_t ccr;
    const char* hex;
    const char* binary;
    const char* names;
    // clang-format off
  } cases[] = {
      {"/IS00", 0xC0, "C0", "11000000", "  HINZVC"},
      {"/IS00", 0xD5, "D5", "11010101", "  HINZVC"},
      {"/ISHC11", 0x3F, "3F", "00111111", "SXHINZVC"},
      {"/ISHC11", 0x81, "81", "10000001", "SXHINZVC"},
  };
  // clang-format on
  for (const auto& c : cases) {
    // The CPU is chosen by a start-up switch, so each case needs a new start.
    fresh();
    run({c.cpu_switch});
    Machine.CCR = c.ccr;
    refresh_register_field(FieldCCR);
    EXPECT_EQ(text_at(61, 7, 2), c.hex) << c.cpu_switch;
    EXPECT_EQ(text_at(71, 7, 8), c.binary) << c.cpu_switch;
    EXPECT_EQ(text_at(71, 8, 8), c.names) << c.cpu_switch;
  }
}

TEST_F(RegisterPanel, CycleCountIsUnsignedInTenColumns) {
  run();
  const struct {
    uint64_t count;
    const char* shown;
  } cases[] = {{0, "         0"},
               {0x7FFFFFFF, "2147483647"},
               {0x80000000, "2147483648"},
               {0xFFFFFFFF, "4294967295"},
               {0x100000003, "         3"}};  // the low 32 bits of a longer count
  for (const auto& c : cases) {
    Machine.CycleCount = c.count;
    draw_register_panel();
    EXPECT_EQ(text_at(56, 8, 14), std::string("[") + c.shown + "]mc") << c.count;
    EXPECT_EQ(CurrentRegion, RegionCommand);
  }
}

TEST_F(RegisterPanel, StackLimitReportedOncePerSpBelowTheLimit) {
  run();
  StackLimit = 0x1000;
  const struct {
    uint16_t sp;
    bool reported;
  } steps[] = {{0x1000, false},
               {0x0FFF, true},
               {0x0FFF, false},
               {0x0FFE, true},
               {0x2000, false},
               {0x0FFE, true},
               {0x0000, true},
               {0x0000, false},
               {0x3000, false},
               // SP 0000 right after the check was cleared is still a new value
               {0x0000, true}};
  int expected = 0;
  for (const auto& s : steps) {
    StopRequest = 0;
    Machine.SP = s.sp;
    draw_register_panel();
    report_stack_limit_if_due();  // what a command's end does after the redraw
    expected += s.reported;
    EXPECT_EQ(rows_containing("Stack limit exceeded"), expected) << std::hex << s.sp;
    EXPECT_EQ(StopRequest != 0, s.reported) << std::hex << s.sp;
  }
  // In the output window, in high intensity; the current region is kept.
  EXPECT_EQ(text_at(1, 15, 20), "Stack limit exceeded");
  EXPECT_EQ(plat::attr_at(1, 15), 0x0F);
  EXPECT_EQ(CurrentRegion, RegionCommand);
}

// Drawing never reports; the report after the redraw leaves the panel's
// colours alone.
TEST_F(RegisterPanel, RedrawDoesNotReportAndTheReportKeepsThePanelColours) {
  run();
  plat::headless_reset();  // the script's end asked korval to end; start afresh
  reset_stack_watch();
  StackLimit = 0x1000;
  Machine.SP = 0x0100;
  draw_register_panel();
  EXPECT_EQ(rows_containing("Stack limit exceeded"), 0);
  report_stack_limit_if_due();
  EXPECT_EQ(rows_containing("Stack limit exceeded"), 1);
  EXPECT_EQ(text_at(70, 6, 3), "PC:");
  EXPECT_EQ(plat::attr_at(70, 6), 0x0B);
  EXPECT_EQ(plat::attr_at(56, 7), 0x0B) << "CCR label";
  EXPECT_EQ(CurrentRegion, RegionCommand);
  StackLimit = 0;
}

TEST_F(RegisterPanel, NoLimitNoReport) {
  run();
  Machine.SP = 0;
  refresh_register_field(FieldSP);
  EXPECT_EQ(rows_containing("Stack limit"), 0);
  EXPECT_EQ(StopRequest, 0);
}

TEST_F(RegisterPanel, RunIndicator) {
  run();
  plat::goto_xy(12, 3);
  show_run_indicator(true);
  EXPECT_EQ(plat::char_at(78, 2), 0xFE);
  // Light magenta (D) with bit 7 set, the blink bit of a text-mode attribute.
  EXPECT_EQ(plat::attr_at(78, 2), 0x8D);
  EXPECT_EQ(CurrentRegion, RegionCommand);
  EXPECT_EQ(plat::where_x(), 12);
  EXPECT_EQ(plat::where_y(), 3);
  show_run_indicator(false);
  EXPECT_EQ(plat::char_at(78, 2), ' ');
  EXPECT_EQ(plat::char_at(79, 2), ' ') << "nothing beside the indicator";
  // Column 80 is the right side of the register frame, which clearing the indicator must leave
  // alone.
  EXPECT_EQ(plat::char_at(80, 2), 0xBA);
}
