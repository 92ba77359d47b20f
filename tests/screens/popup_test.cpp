// Pop-up windows: frame, title and footer of each kind, the covered screen
// saved and given back, the region, colour and cursor restored.
#include <string>

#include "debugger/korval_run.h"
#include "debugger/screen.h"
#include "debugger/screens/popup.h"
#include "platform/headless.h"
#include "platform/video.h"

namespace {

class Popup : public KorvalTest {};

// Gives a letter from a to z, never a blank or a frame character, so a cell the pop-up cleared or
// framed cannot pass for an untouched one. Cell (76,5) gets 537 % 26 = 17, an 'r'.
uint8_t pattern_char(int col, int row) { return static_cast<uint8_t>('a' + (col * 7 + row) % 26); }
uint8_t pattern_attr(int col, int row) { return static_cast<uint8_t>((col * 3 + row * 5) & 0x7F); }

TEST_F(Popup, FrameTitleFooterAndTheScreenGivenBack) {
  run();
  const struct {
    int kind;
    std::string title;   // at column 14, row 5
    std::string footer;  // on row 22
    int footer_col;      // absolute
    // clang-format off
  } kinds[] = {
      {PopupHelp, " KORVAL Help ", " PgUp,PgDn, ESC = exit, ENTER = Help Index ", 9},
      {PopupParameters, " KORVAL Parameters ",
       " Press highlighted letter to alter parameter, ENTER or ESC to exit ", 6},
      {PopupCalculator, " Calculator ",
       " Press ENTER to exit. Operators: (*,/,+,-,&,|,^,<,>). $=HEX, %=BIN ", 6},
      {PopupDirectory, " DIRECTORY of disk C: ", " Press ESC to exit ", 6},
      {7, "", "", 0},
  };
  // clang-format on
  for (const auto& k : kinds) {
    // The whole screen is refilled for each kind, so the comparison after close_popup does not
    // depend on what the previous kind left behind.
    for (int row = 1; row <= 25; ++row)
      for (int col = 1; col <= 80; ++col)
        plat::put_cell(col, row, pattern_char(col, row), pattern_attr(col, row));
    // Region and cursor are set just before opening because both are checked again after
    // close_popup. The region's attribute 0x03 also explains the frame colour below: with the
    // intensity bit 0x08 it becomes 0x0B.
    select_region(RegionCommand);  // cyan
    plat::goto_xy(7, 4);

    open_popup(k.kind);
    EXPECT_EQ(CurrentRegion, RegionPopupText) << k.kind;
    EXPECT_EQ(plat::text_attr(), 0x02) << k.kind;
    // Double frame in light cyan on columns 5-74; column 75 cleared.
    EXPECT_EQ(plat::char_at(5, 5), 0xC9);
    EXPECT_EQ(plat::char_at(74, 5), 0xBB);
    EXPECT_EQ(plat::char_at(5, 22), 0xC8);
    EXPECT_EQ(plat::char_at(74, 22), 0xBC);
    EXPECT_EQ(plat::char_at(5, 13), 0xBA);
    EXPECT_EQ(plat::char_at(74, 13), 0xBA);
    EXPECT_EQ(plat::attr_at(5, 5), 0x0B);
    // The pop-up takes one column more than its frame: column 75 is blanked too, while the cells
    // tested in columns 4 and 76 and in row 23 must still hold the pattern.
    EXPECT_EQ(plat::char_at(75, 5), ' ');
    EXPECT_EQ(plat::char_at(40, 12), ' ');
    EXPECT_EQ(plat::char_at(76, 5), pattern_char(76, 5)) << "outside the saved rectangle";
    EXPECT_EQ(plat::char_at(4, 12), pattern_char(4, 12));
    EXPECT_EQ(plat::char_at(40, 23), pattern_char(40, 23));
    // Kind 7 has no texts, so its borders run unbroken between the corners: columns 6 to 73 are 68
    // cells of 0xCD.
    if (k.title.empty()) {
      EXPECT_EQ(text_at(6, 5, 68), std::string(68, '\xCD')) << "no title";
      EXPECT_EQ(text_at(6, 22, 68), std::string(68, '\xCD')) << "no footer";
    } else {
      EXPECT_EQ(text_at(14, 5, static_cast<int>(k.title.size())), k.title);
      EXPECT_EQ(plat::attr_at(14, 5), 0x03) << "title in normal intensity";
      EXPECT_EQ(plat::char_at(14 + static_cast<int>(k.title.size()), 5), 0xCD);
      EXPECT_EQ(text_at(k.footer_col, 22, static_cast<int>(k.footer.size())), k.footer);
      EXPECT_EQ(plat::attr_at(k.footer_col, 22), 0x0B) << "footer in high intensity";
      EXPECT_EQ(plat::char_at(k.footer_col + static_cast<int>(k.footer.size()), 22), 0xCD);
    }

    // Moves the cursor and writes while the pop-up is open, so that close_popup has a changed
    // position to undo.
    plat::goto_xy(3, 3);
    plat::print("text inside");
    close_popup();
    EXPECT_EQ(CurrentRegion, RegionCommand) << k.kind;
    EXPECT_EQ(plat::text_attr(), 0x03) << k.kind;
    EXPECT_EQ(plat::where_x(), 7) << k.kind;
    EXPECT_EQ(plat::where_y(), 4) << k.kind;
    // Adds one for each cell whose character or attribute is wrong, so a bad restore gives a
    // single failure with a count instead of up to 2000 failures.
    int differing = 0;
    for (int row = 1; row <= 25; ++row)
      for (int col = 1; col <= 80; ++col)
        differing += plat::char_at(col, row) != pattern_char(col, row) ||
                     plat::attr_at(col, row) != pattern_attr(col, row);
    EXPECT_EQ(differing, 0) << k.kind;
  }
}

// From the output window (light grey) the frame is white and the title grey.
TEST_F(Popup, ColoursComeFromTheWindowThatWasCurrent) {
  run();
  select_region(RegionOutput);
  open_popup(PopupCalculator);
  // The frame is the output region's 0x07 with the intensity bit 0x08 added.
  EXPECT_EQ(plat::attr_at(5, 5), 0x0F);
  EXPECT_EQ(plat::attr_at(14, 5), 0x07);
  close_popup();
  EXPECT_EQ(CurrentRegion, RegionOutput);
  EXPECT_EQ(plat::text_attr(), 0x07);
  select_region(RegionCommand);
}

}  // namespace
