// The text window: cursor, wrapping, scrolling, clearing and the cells that
// both output paths write.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/headless.h"
#include "platform/video.h"
#include "platform/window_text.h"

namespace {

class Video : public ::testing::Test {
 protected:
  void SetUp() override { plat::headless_reset(); }
  // Takes screen coordinates, not window ones. Cells not written since the reset hold 0 and are
  // turned into blanks first, so that they are trimmed too; a blank row gives an empty string.
  static std::string trimmed_row(int row, int left, int right) {
    std::string s = plat::region_text(left, row, right, row);
    for (char& c : s) {
      if (c == 0) c = ' ';
    }
    return s.substr(0, s.find_last_not_of(' ') + 1);
  }
};

TEST_F(Video, CellAddressFollowsVideoBase) {
  plat::VideoBase = 0x8000;
  plat::put_cell(3, 2, 'X', 0x1E);
  // A cell is two bytes, character then attribute, and columns and rows count from 1. Column 3 of
  // row 2 is cell 80 + 2 = 82, 164 bytes past the base.
  size_t offset = 0x8000 + 2 * (80 + 2);
  EXPECT_EQ(plat::VideoSegment[offset], 'X');
  EXPECT_EQ(plat::VideoSegment[offset + 1], 0x1E);
  plat::VideoBase = 0;
  plat::put_char_cell(80, 25, 'Y');
  EXPECT_EQ(plat::VideoSegment[2 * (24 * 80 + 79)], 'Y');
}

TEST_F(Video, NoColorChoosesTheMonochromeAdapter) {
  ::unsetenv("NO_COLOR");
  // The variable is removed beforehand because the shell that runs the tests may have set it.
  plat::choose_video_base();
  EXPECT_EQ(plat::video_mode(), 3);
  // On the PC, colour text memory starts 0x8000 bytes above monochrome text memory, so one 64 KB
  // segment covers both.
  EXPECT_EQ(plat::VideoBase, 0x8000);
  ::setenv("NO_COLOR", "1", 1);
  plat::choose_video_base();
  EXPECT_EQ(plat::video_mode(), 7);
  EXPECT_EQ(plat::VideoBase, 0x0000);
  ::unsetenv("NO_COLOR");
}

TEST_F(Video, PrintWrapsAtTheRightEdgeAndScrollsAtTheBottom) {
  plat::set_window(1, 1, 10, 3);
  plat::set_text_attr(0x03);
  // Ten letters fill row 2, and K and L go to row 3, which leaves the cursor in column 3.
  plat::put_string("first\r\nABCDEFGHIJKL");  // 12 characters in a 10-wide window wrap
  EXPECT_EQ(trimmed_row(1, 1, 10), "first");
  EXPECT_EQ(trimmed_row(2, 1, 10), "ABCDEFGHIJ");
  EXPECT_EQ(trimmed_row(3, 1, 10), "KL");
  EXPECT_EQ(plat::where_x(), 3);
  EXPECT_EQ(plat::where_y(), 3);
  plat::print("\r\n%04X", 0xBEEFu);  // past the bottom: the window scrolls
  EXPECT_EQ(trimmed_row(1, 1, 10), "ABCDEFGHIJ");
  EXPECT_EQ(trimmed_row(2, 1, 10), "KL");
  EXPECT_EQ(trimmed_row(3, 1, 10), "BEEF");
  EXPECT_EQ(plat::attr_at(1, 3), 0x03);
  // Column 5 lies past "BEEF", so its attribute comes from the scroll and not from the printing.
  EXPECT_EQ(plat::attr_at(5, 3), 0x03) << "the scrolled-in row takes the text attribute";
  EXPECT_EQ(plat::char_at(11, 1), 0) << "nothing outside the window";
}

// The window has 4 * 2 = 8 cells. The eighth letter scrolls at once instead of waiting for a
// ninth, so "abcd" is lost and the cursor stands on an empty bottom row.
TEST_F(Video, WritingTheLastCellOfTheWindowScrollsAtOnce) {
  plat::set_window(1, 1, 4, 2);
  plat::put_string("abcdefgh");
  EXPECT_EQ(trimmed_row(1, 1, 4), "efgh");
  EXPECT_EQ(trimmed_row(2, 1, 4), "");
  EXPECT_EQ(plat::where_x(), 1);
  EXPECT_EQ(plat::where_y(), 2);
}

TEST_F(Video, ControlCharacters) {
  plat::set_window(11, 5, 30, 10);
  plat::put_string("abc\rX");  // \r: column 1, nothing erased
  EXPECT_EQ(trimmed_row(5, 11, 30), "Xbc");
  plat::put_string("\nY");  // \n: one row down, same column
  // After X the cursor is in window column 2, which is screen column 11 + 2 - 1 = 12.
  EXPECT_EQ(plat::char_at(12, 6), 'Y');
  plat::put_string("\r\b\b");  // \b stops at column 1
  EXPECT_EQ(plat::where_x(), 1);
  // The \b moves back without erasing, W then overwrites Z, and the two bells leave the cursor
  // where it is.
  plat::put_string("Z\bW\a\a");
  EXPECT_EQ(plat::char_at(11, 6), 'W');
  EXPECT_EQ(plat::bell_count(), 2u);
  EXPECT_EQ(plat::where_x(), 2);
  int col = 0, row = 0;
  plat::cursor_absolute(col, row);
  EXPECT_EQ(col, 12);
  EXPECT_EQ(row, 6);
}

TEST_F(Video, ClearingAndLineOperations) {
  plat::set_window(1, 1, 80, 25);
  plat::set_text_attr(0x07);
  for (int r = 1; r <= 5; ++r) plat::print("line%d\r\n", r);
  plat::set_window(1, 2, 20, 4);  // rows 2-4 hold line2..line4
  // Differs from the 0x07 of the printed lines, so the attribute shows which cells were blanked
  // through this window.
  plat::set_text_attr(0x1F);
  plat::goto_xy(1, 2);
  // Window row 2 is screen row 3: line3 moves down to row 4 and line4 drops out at the bottom of
  // the window.
  plat::insert_line();
  EXPECT_EQ(trimmed_row(2, 1, 20), "line2");
  EXPECT_EQ(trimmed_row(3, 1, 20), "");
  EXPECT_EQ(plat::attr_at(1, 3), 0x1F);
  EXPECT_EQ(trimmed_row(4, 1, 20), "line3");
  EXPECT_EQ(trimmed_row(5, 1, 20), "line5") << "the row below the window stays";
  plat::goto_xy(1, 1);
  // Removes line2 from screen row 2; the empty row and line3 move up, and a blank row comes in at
  // row 4.
  plat::delete_line();
  EXPECT_EQ(trimmed_row(2, 1, 20), "");
  EXPECT_EQ(trimmed_row(3, 1, 20), "line3");
  EXPECT_EQ(trimmed_row(4, 1, 20), "");
  plat::goto_xy(3, 2);
  plat::clear_to_eol();
  EXPECT_EQ(trimmed_row(3, 1, 20), "li");
  EXPECT_EQ(plat::where_x(), 3) << "clearing to the end of the line keeps the cursor";
  plat::clear_window();
  EXPECT_EQ(plat::where_x(), 1);
  EXPECT_EQ(plat::where_y(), 1);
  for (int r = 2; r <= 4; ++r) EXPECT_EQ(trimmed_row(r, 1, 80), "") << r;
  EXPECT_EQ(plat::attr_at(20, 4), 0x1F);
  EXPECT_EQ(plat::attr_at(1, 5), 0x07);
  EXPECT_EQ(trimmed_row(1, 1, 80), "line1");
}

// The window is 25 columns by 7 rows, so 25,7 is its last cell. A position outside is ignored as a
// whole, not clamped: after 26,1 the row is still 7.
TEST_F(Video, CursorAndWindowLimits) {
  plat::set_window(55, 2, 79, 8);
  plat::goto_xy(25, 7);
  EXPECT_EQ(plat::where_x(), 25);
  plat::goto_xy(26, 1);  // outside: ignored
  plat::goto_xy(1, 8);
  EXPECT_EQ(plat::where_x(), 25);
  EXPECT_EQ(plat::where_y(), 7);
  plat::set_window(10, 10, 5, 12);  // inverted: ignored
  plat::set_window(1, 1, 81, 25);   // too wide: ignored
  int l, t, r, b;
  plat::get_window(l, t, r, b);
  EXPECT_EQ(l, 55);
  EXPECT_EQ(t, 2);
  EXPECT_EQ(r, 79);
  EXPECT_EQ(b, 8);
}

// The low four bits are the colour, with bit 3 for brightness; bits 4 to 6 are the background and
// bit 7 is blink. Colour 0x85 on 0x2E keeps background 2, sets colour 5 and turns on blink, giving
// 0xA5.
TEST_F(Video, AttributeHelpers) {
  plat::set_text_attr(0x47);
  plat::set_text_color(0x0E);
  EXPECT_EQ(plat::text_attr(), 0x4E);
  plat::set_text_background(2);
  EXPECT_EQ(plat::text_attr(), 0x2E);
  plat::low_video();
  EXPECT_EQ(plat::text_attr(), 0x26);
  plat::high_video();
  EXPECT_EQ(plat::text_attr(), 0x2E);
  plat::set_text_color(0x85);  // blink comes with the colour
  EXPECT_EQ(plat::text_attr(), 0xA5);
}

TEST_F(Video, BothOutputPathsGiveTheSameCells) {
  // Static to keep 64 KB off the stack.
  static uint8_t first[65536];
  auto scene = [](bool direct) {
    // Both runs must start from the same screen memory and cursor, or the comparison would say
    // nothing about the output paths.
    plat::headless_reset();
    plat::set_direct_video(direct);
    plat::set_window(1, 15, 80, 21);
    plat::set_text_attr(0x07);
    for (int i = 0; i < 9; ++i) plat::print("  row %d of output that scrolls\r\n", i);
    plat::high_video();
    plat::put_string("bright\b\bX\r\n");
    plat::insert_line();
    plat::clear_to_eol();
  };
  scene(true);
  // Saved now because the second run resets and overwrites the same memory.
  std::memcpy(first, plat::VideoSegment, sizeof first);
  scene(false);
  // Compares the whole segment, so a stray write outside the window by one path fails as well.
  EXPECT_EQ(std::memcmp(first, plat::VideoSegment, sizeof first), 0);
  // Two blank screens would also be equal. Ten line ends in seven rows leave "  row 4" on top,
  // with its r in column 3.
  EXPECT_EQ(plat::char_at(3, 15), 'r');  // the scene did draw something
}

// A window that keeps its text: what the cells show, the text shows too,
// after every kind of write; lines scrolled out of the top or cleared away
// stay behind the window's first line; the window is drawn again from it
// at another height with the cursor's line kept.
TEST_F(Video, WindowTextFollowsTheWindow) {
  plat::WindowText text(100, false);
  plat::set_window(1, 15, 80, 19);  // five rows
  plat::attach_window_text(&text);
  for (int n = 1; n <= 7; ++n) plat::print("row %d\r\n", n);
  plat::put_string("edit me");
  // Cuts "edit me" down to "edit ", which the next insert_line pushes out of the bottom row.
  plat::goto_xy(6, 5);
  plat::clear_to_eol();
  plat::goto_xy(1, 2);
  plat::insert_line();
  plat::put_string("inserted");
  plat::goto_xy(1, 4);
  // Removes "row 6", so "row 7" moves up and the bottom row is empty for "ED".
  plat::delete_line();
  plat::goto_xy(10, 5);
  plat::put_row_chars(1, "ED", 2);
  // Ends each row with a bar, so empty rows still count in the comparison.
  auto window = [] {
    std::string s;
    for (int row = 15; row <= 19; ++row) s += trimmed_row(row, 1, 80) + "|";
    return s;
  };
  const std::string shown = window();
  EXPECT_EQ(shown, "row 4|inserted|row 5|row 7|ED|");
  // Spoils the cells without touching the kept text, so the match after draw can come from that
  // text alone.
  for (int row = 15; row <= 19; ++row) plat::put_cell(1, row, '#', 7);  // not the window's text
  text.draw(1, 15, 80, 19, 0);
  EXPECT_EQ(window(), shown) << "drawn from the text alone";
  // Seven line ends in five rows scrolled out row 1, row 2 and row 3.
  EXPECT_EQ(text.lines_above(), 3);
  text.draw(1, 15, 80, 19, 3);
  EXPECT_EQ(trimmed_row(15, 1, 80), "row 1");
  EXPECT_EQ(trimmed_row(18, 1, 80), "row 4");

  plat::clear_window();  // the window's lines go behind it
  // The three lines already above plus the five rows just cleared.
  EXPECT_EQ(text.lines_above(), 8);
  plat::put_string("after");
  text.draw(1, 15, 80, 19, 8);
  EXPECT_EQ(window(), "row 1|row 2|row 3|row 4|inserted|");

  // Nine rows: the lines before the cursor's come back above it.
  EXPECT_EQ(text.refit(1, 5, 9), 9);
  // The text now has eight lines above "after", so nine rows show all of it, with the cursor's
  // line at the bottom.
  text.draw(1, 11, 80, 19, 0);
  EXPECT_EQ(trimmed_row(11, 1, 80), "row 1");
  EXPECT_EQ(trimmed_row(18, 1, 80), "ED");
  EXPECT_EQ(trimmed_row(19, 1, 80), "after");
}

}  // namespace
