// The screen korval draws at start-up: frames, junctions, title box, help
// hint, PIA panel texts, register panel and prompt, with their colours.
#include <cstdlib>

#include "debugger/korval_core.h"
#include "korval_run.h"
#include "platform/headless.h"
#include "platform/video.h"

namespace {

// One expected screen cell. Columns and rows count from 1, so the 80-column screen runs from
// column 1 to 80.
struct CellCase {
  int col, row;
  // Codes from 0x80 up are the PC character set's line and block characters. In attr the low four
  // bits are the text colour and the next bits the background, so 0x70 is black on grey and 0x07
  // is grey on black.
  uint8_t ch, attr;
  const char* what;
};

// clang-format off
const CellCase StartupCells[] = {
    // frame 1, the title box
    {1, 9, 0xC9, 0x05, "title box top-left"},
    {2, 9, 0xCD, 0x05, "title box top line"},
    {22, 9, 0xBB, 0x05, "title box top-right"},
    {1, 12, 0xBA, 0x05, "title box left side"},
    {22, 12, 0xBA, 0x05, "title box right side"},
    {1, 14, 0xC8, 0x05, "title box bottom-left"},
    {22, 14, 0xBC, 0x05, "title box bottom-right"},
    {1, 13, 0xBA, 0x05, "frame over the first blank of Top of RAM"},
    // frame 2, around the register panel
    {54, 1, 0xC9, 0x05, "register frame top-left"},
    {80, 1, 0xBB, 0x05, "register frame top-right"},
    {54, 5, 0xBA, 0x05, "register frame left side"},
    {80, 5, 0xBA, 0x05, "register frame right side"},
    // frame 3, around the PIA panel
    {23, 9, 0xC9, 0x05, "PIA frame top-left"},
    {40, 9, 0xCD, 0x05, "PIA frame top line"},
    {23, 14, 0xC8, 0x05, "PIA frame bottom-left"},
    {80, 14, 0xBC, 0x05, "PIA frame bottom-right"},
    {60, 14, 0xCD, 0x05, "PIA frame bottom line"},
    // junctions
    {80, 9, 0xB9, 0x05, "junction right"},
    {54, 9, 0xCA, 0x05, "junction under the register frame"},
    {70, 9, 0xCF, 0x05, "foot of the register divider"},
    {27, 9, 0xD1, 0x05, "top of the PIA label box"},
    {23, 11, 0xC7, 0x05, "left end of the line under PIA"},
    // help hint on frame 1's bottom line
    {5, 14, 0xCD, 0x05, "frame before the help hint"},
    {6, 14, '?', 0x0C, "help hint start"},
    {15, 14, 'p', 0x0C, "help hint end"},
    {16, 14, 0xCD, 0x05, "frame after the help hint"},
    // PIA panel
    {24, 10, 'P', 0x07, "PIA label"},
    {27, 10, 0xB3, 0x05, "PIA label box side"},
    {30, 10, 'A', 0x07, "port A name"},
    {34, 10, 0xDF, 0x07, "port A bit 7 high"},
    {35, 10, ' ', 0x07, "blank between data lines"},
    {48, 10, 0xDF, 0x07, "port A bit 0 high"},
    {49, 10, ' ', 0x07, "blank after the data lines"},
    {57, 10, 0xDF, 0x07, "CA2 high"},
    {63, 10, 0xB0, 0x07, "port A switch 7 released"},
    {70, 10, 0xB0, 0x07, "port A switch 0 released"},
    {71, 10, ' ', 0x07, "blank after the switches"},
    {74, 10, 0xB0, 0x07, "CA1 switch released"},
    {77, 10, 0xB0, 0x07, "CA2 switch released"},
    {78, 10, ' ', 0x07, "nothing after the CA2 switch"},
    {24, 11, 0xC4, 0x05, "line under PIA"},
    {26, 11, 0xC4, 0x05, "line under PIA, last"},
    {27, 11, 0xD9, 0x05, "corner under PIA"},
    {30, 12, 'B', 0x07, "port B name"},
    {34, 12, 0xDC, 0x07, "port B bit 7 high"},
    {48, 12, 0xDC, 0x07, "port B bit 0 high"},
    {57, 12, 0xDC, 0x07, "CB2 high"},
    {63, 12, 0xB0, 0x07, "port B switch 7 released"},
    {77, 12, 0xB0, 0x07, "CB2 switch released"},
    {24, 13, '[', 0x07, "PIA address bracket"},
    {25, 13, '8', 0x09, "PIA address in light blue"},
    {28, 13, '4', 0x09, "PIA address last digit"},
    {29, 13, ']', 0x07, "PIA address closing bracket"},
    // register panel
    {61, 2, 'C', 0x70, "CPU name, black on grey"},
    {56, 3, 'A', 0x0B, "label A"},
    {60, 3, 0xFE, 0x0B, "character of A (00) as a block"},
    {63, 3, '0', 0x07, "A hex digits in grey"},
    {70, 3, 'B', 0x0B, "label B"},
    {56, 4, '%', 0x0B, "binary mark of A"},
    {57, 4, '0', 0x07, "binary digits of A"},
    {70, 4, '%', 0x0B, "binary mark of B"},
    {70, 5, ' ', 0x07, "no IY label on the 6800"},
    {70, 8, 0xB3, 0x05, "register panel divider"},
    {56, 8, '[', 0x0B, "cycle count bracket"},
    {66, 8, '0', 0x07, "cycle count digit"},
    {67, 8, ']', 0x0B, "cycle count closing bracket"},
    // the prompt
    {1, 1, 'c', 0x0E, "prompt in yellow"},
};
// clang-format on

}  // namespace

class StartupScreen : public KorvalTest {};

// No keys are typed before run(), so the cells read afterwards are those of the start-up screen
// and its first prompt.
TEST_F(StartupScreen, CellsColoursAndTexts) {
  EXPECT_EQ(run(), 0);
  // EXPECT rather than ASSERT lets the loop go on after a mismatch, so one run lists every wrong
  // cell by its description and position.
  for (const CellCase& c : StartupCells) {
    EXPECT_EQ(plat::char_at(c.col, c.row), c.ch)
        << c.what << " at (" << c.col << "," << c.row << ")";
    EXPECT_EQ(plat::attr_at(c.col, c.row), c.attr)
        << c.what << " at (" << c.col << "," << c.row << ")";
  }
  // Ten characters from column 6 end at column 15, the 'p' checked in the table.
  EXPECT_EQ(text_at(6, 14, 10), "? for help");
  EXPECT_EQ(text_at(2, 13, 19), " Top of RAM : $FFFF");
  // The text above starts at column 2 and its 16th character is the first digit of the address, so
  // column 17 tests the colour of the value.
  EXPECT_EQ(plat::attr_at(17, 13), 0x0A);
  // The digits must line up with the cells in the table: bit 7 at column 34, bit 0 at 48, and
  // switches 7 to 0 at 63 to 70.
  EXPECT_EQ(text_at(34, 11, 45), "7 6 5 4 3 2 1 0       C2     76543210  C1  C2");
  EXPECT_EQ(text_at(24, 13, 50), "[8004]      data lines        control     switches");
  for (int row = 10; row <= 12; ++row) {
    // Columns 2 to 21 are the inside of the title box, whose sides stand at 1 and 22.
    const std::string title = text_at(2, row, 20);
    EXPECT_NE(title.find_first_not_of(' '), std::string::npos)
        << "title row " << row << " is empty";
    // The first non-blank character is looked up, so the test does not depend on how the title is
    // placed in its row. For an empty row npos becomes -1 and the cell read is column 1, the
    // frame, whose attribute 0x05 fails here too.
    EXPECT_EQ(plat::attr_at(2 + static_cast<int>(title.find_first_not_of(' ')), row), 0x0A);
  }
  EXPECT_NE(text_at(2, 12, 20).find(KORVAL_VERSION), std::string::npos);
}

TEST_F(StartupScreen, RegisterPanelAtStart) {
  EXPECT_EQ(run(), 0);
  // clang-format off
  const char* expected[] = {
      "      CPU: 6800          ",
      " A: ( ) 00     B: ( ) 00 ",
      " %00000000     %00000000 ",
      " IX:  0000               ",
      " SP:  FFF0     PC:  0000 ",
      " CCR: C0-------%11000000 ",
      " [         0]mc\xB3  HINZVC ",
  };
  // clang-format on
  for (int i = 0; i < 7; ++i) {
    // Columns 55 to 79 lie between the frame sides at 54 and 80, so string index 5 is column 60
    // and index 19 is column 74.
    std::string row = text_at(55, 2 + i, 25);
    // the characters of A and B (blocks for 00) are checked below
    if (i == 1) row[5] = row[19] = ' ';
    EXPECT_EQ(row, expected[i]) << "panel row " << i + 1;
  }
  EXPECT_EQ(plat::char_at(60, 3), 0xFE);
  EXPECT_EQ(plat::char_at(74, 3), 0xFE);
}

// A cell takes two bytes, character first, hence the factor 2 in the offsets.
TEST_F(StartupScreen, MonochromeScreenLiesAtSegmentStart) {
  setenv("NO_COLOR", "1", 1);
  EXPECT_EQ(run(), 0);
  EXPECT_EQ(plat::VideoBase, 0);
  // (1,9) is cell 8 * 80 of the page
  EXPECT_EQ(plat::VideoSegment[2 * (8 * 80)], 0xC9);
  // The same cell 0x8000 bytes further on must still be 0, which shows that the frame was not
  // drawn there.
  EXPECT_EQ(plat::VideoSegment[0x8000 + 2 * (8 * 80)], 0);
}

TEST_F(StartupScreen, SmallRamWrapsAndShowsItsTop) {
  // 40879 - 32768 leaves 8111, the same remainder as 10159 - 2048 in the least-memory test, so
  // both sizes move together if that overhead changes.
  setenv("KORVAL_FREE_MEMORY", "40879", 1);  // 32 KB of simulated RAM
  EXPECT_EQ(run(), 0);
  // TopOfRam is the last valid address, not the size: 0x8000 bytes end at 0x7FFF.
  EXPECT_EQ(TopOfRam, 0x7FFF);
  EXPECT_EQ(text_at(2, 13, 19), " Top of RAM : $7FFF");
  // the vector stub, written to FFF2-FFF9, lands at 7FF2-7FF9
  const uint8_t stub[8] = {0xFE, 0xA0, 0x00, 0x6E, 0x00, 0x00, 0xFF, 0xF2};
  // SimMemory is indexed directly to prove where the bytes really lie; going through read_memory
  // would fold the address and hide a wrong place.
  for (int i = 0; i < 8; ++i) EXPECT_EQ(SimMemory[0x7FF2 + i], stub[i]) << i;
  // FFF8 folds to 7FF8, which is stub[6], or 0xFF.
  EXPECT_EQ(read_memory(0xFFF8), 0xFF);
}

// One byte less than the 10159 that the next test shows to be enough.
TEST_F(StartupScreen, TooLittleMemoryEndsWithStatusOne) {
  setenv("KORVAL_FREE_MEMORY", "10158", 1);
  EXPECT_EQ(run(), 1);
  EXPECT_EQ(rows_containing("Not enough memory for simulator RAM"), 1);
  EXPECT_EQ(plat::char_at(1, 9), ' ') << "no fixed screen after the failure";
  // Start-up must fail before the command loop reads its scripted keys, so the script is not used
  // up.
  EXPECT_FALSE(plat::script_exhausted()) << "the command loop never started";
}

TEST_F(StartupScreen, LeastMemoryGivesTwoKilobytes) {
  setenv("KORVAL_FREE_MEMORY", "10159", 1);
  EXPECT_EQ(run(), 0);
  // 2 KB is 0x800 bytes, so the last address is 0x07FF.
  EXPECT_EQ(TopOfRam, 0x07FF);
  EXPECT_EQ(text_at(2, 13, 19), " Top of RAM : $07FF");
}
