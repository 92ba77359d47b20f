// Screen regions (windows, colours, remembered cursors) and the rectangle
// and frame operations.
#include "debugger/screen.h"
#include "korval_run.h"
#include "platform/headless.h"
#include "platform/video.h"

// Checks the screen regions by calling the screen functions directly and reading back windows,
// attributes and cells. Tests that need the console's own screen call run() first and then work on
// what it left behind. select_region() sets the window, the colour and the remembered cursor
// together, and CurrentRegion and OpenObserverCount are shared globals, so tests that switch
// regions go back to RegionCommand at the end.
class Regions : public KorvalTest {};

TEST_F(Regions, WindowsAndColours) {
  run();
  const struct {
    int region;
    int left, top, right, bottom;
    uint8_t attr_from_1f;  // the attribute after selecting with 1Fh current
    // clang-format off
  } cases[] = {
      {RegionFull, 1, 1, 80, 25, 0x17},      {RegionCommand, 1, 1, 53, 8, 0x13},
      {RegionOutput, 1, 15, 80, 25, 0x07},   {RegionRegisters, 55, 2, 79, 8, 0x17},
      {RegionPia, 24, 10, 79, 13, 0x17},     {RegionPopupFrame, 5, 5, 75, 22, 0x1F},
      {RegionPopupText, 6, 6, 73, 21, 0x02}, {RegionObserver, 1, 22, 80, 25, 0x17},
  };
  // clang-format on
  for (const auto& c : cases) {
    // Set again for each case because select_region() changes it. Starting from 1F shows which
    // part a region replaces: 17 and 13 still have the old background 1, while 07 and 02 are new
    // in both halves.
    plat::set_text_attr(0x1F);
    select_region(c.region);
    int l, t, r, b;
    plat::get_window(l, t, r, b);
    EXPECT_EQ(CurrentRegion, c.region);
    EXPECT_EQ(l, c.left) << c.region;
    EXPECT_EQ(t, c.top) << c.region;
    EXPECT_EQ(r, c.right) << c.region;
    EXPECT_EQ(b, c.bottom) << c.region;
    EXPECT_EQ(plat::text_attr(), c.attr_from_1f) << c.region;
  }
  select_region(RegionCommand);
}

TEST_F(Regions, CursorRememberedPerRegion) {
  run();
  select_region(RegionCommand);
  plat::goto_xy(12, 3);
  select_region(RegionOutput);
  EXPECT_EQ(plat::where_x(), 1) << "a region never used starts at its top-left";
  EXPECT_EQ(plat::where_y(), 1);
  // Leaves the cursor at column 3 of the second line, the position expected on the return to this
  // region. Positions are relative to the window.
  plat::print("abc\r\nde");
  select_region(RegionCommand);
  EXPECT_EQ(plat::where_x(), 12);
  EXPECT_EQ(plat::where_y(), 3);
  select_region(RegionOutput);
  EXPECT_EQ(plat::where_x(), 3);
  EXPECT_EQ(plat::where_y(), 2);
  select_region(RegionCommand);
}

TEST_F(Regions, OutputWindowStopsAboveTheObserversWhileOpen) {
  run();
  // Marks the row just below the shortened window; printing or scrolling too far would damage it.
  for (int col = 1; col <= 80; ++col) plat::put_cell(col, 22, 'o', 0x07);
  OpenObserverCount = 1;
  select_region(RegionOutput);
  for (int i = 0; i < 12; ++i) plat::print("line %d\r\n", i);
  EXPECT_EQ(rows(22, 22), std::string(80, 'o'));
  EXPECT_EQ(rows(20, 20), "line 11");
  EXPECT_EQ(rows(15, 15), "line 6");
  // Closing the observers changes region 2 the next time it is selected.
  OpenObserverCount = 0;
  select_region(RegionCommand);
  select_region(RegionOutput);
  int l, t, r, b;
  plat::get_window(l, t, r, b);
  EXPECT_EQ(b, 25);
  EXPECT_EQ(plat::where_y(), 7) << "the remembered cursor still fits";
  select_region(RegionCommand);
}

TEST_F(Regions, BothOutputPathsGiveTheSameCells) {
  run();
  // Region 2 goes through the BIOS path, region 7 straight to memory.
  select_region(RegionOutput);
  // Selecting a region sets its own colour, so the common attribute has to be set after each
  // selection.
  plat::set_text_attr(0x1E);
  plat::clear_window();
  plat::print("Same\tcells\r\nnext");
  select_region(RegionObserver);
  plat::set_text_attr(0x1E);
  plat::clear_window();
  plat::print("Same\tcells\r\nnext");
  select_region(RegionCommand);
  // The two windows begin at screen rows 15 and 22, so the same offset gives matching lines.
  for (int row = 0; row < 2; ++row)
    for (int col = 1; col <= 80; ++col) {
      EXPECT_EQ(plat::char_at(col, 15 + row), plat::char_at(col, 22 + row)) << col << "," << row;
      EXPECT_EQ(plat::attr_at(col, 15 + row), plat::attr_at(col, 22 + row)) << col << "," << row;
    }
}

TEST_F(Regions, RectanglesRoundTrip) {
  run();
  const int l = 30, t = 4, r = 60, b = 20;
  // Both corners belong to the rectangle: 31 columns by 17 rows, 527 cells.
  std::vector<Cell> saved((r - l + 1) * (b - t + 1));
  std::vector<Cell> before = saved;
  save_rectangle(l, t, r, b, before.data());
  fill_rectangle(l, t, r, b, Cell{'#', 0x4F});
  EXPECT_EQ(plat::char_at(l, t), '#');
  EXPECT_EQ(plat::attr_at(r, b), 0x4F);
  // The neighbours just outside the left, right and bottom edges must have escaped the fill.
  EXPECT_NE(plat::char_at(l - 1, t), '#');
  EXPECT_NE(plat::char_at(r + 1, b), '#');
  EXPECT_NE(plat::char_at(l, b + 1), '#');
  restore_rectangle(l, t, r, b, before.data());
  save_rectangle(l, t, r, b, saved.data());
  for (size_t i = 0; i < saved.size(); ++i) {
    EXPECT_EQ(saved[i].ch, before[i].ch) << i;
    EXPECT_EQ(saved[i].attr, before[i].attr) << i;
  }
  // Row by row from the top: the second row starts after r - l + 1 cells.
  EXPECT_EQ(before[r - l + 1].ch, plat::char_at(l, t + 1));
}

TEST_F(Regions, DoubleFrames) {
  plat::set_text_attr(0x07);
  for (int col = 1; col <= 80; ++col)
    for (int row = 1; row <= 25; ++row) plat::put_cell(col, row, '.', 0x07);
  // Arguments are left, top, right, bottom: corners at columns 3 and 7, rows 2 and 5.
  draw_double_frame(3, 2, 7, 5, 0x5E);
  EXPECT_EQ(rows(1, 6, 9),
            ".........\n"
            "..\xC9\xCD\xCD\xCD\xBB..\n"
            "..\xBA...\xBA..\n"
            "..\xBA...\xBA..\n"
            "..\xC8\xCD\xCD\xCD\xBC..\n"
            ".........");
  EXPECT_EQ(plat::attr_at(5, 2), 0x5E);
  EXPECT_EQ(plat::attr_at(5, 3), 0x07) << "the inside is not touched";

  // Within a region, in the current attribute.
  plat::set_window(11, 6, 40, 12);
  plat::set_text_attr(0x0B);
  // Here the row comes before the column: top 1, left 2, bottom 3, right 4. In the window starting
  // at (11, 6) this puts the corners at (12, 6) and (14, 8).
  draw_frame_in_region(1, 2, 3, 4);
  EXPECT_EQ(plat::char_at(12, 6), 0xC9);
  EXPECT_EQ(plat::char_at(14, 8), 0xBC);
  EXPECT_EQ(plat::attr_at(14, 8), 0x0B);
  EXPECT_EQ(plat::char_at(13, 7), '.');
}
