// Rectangles of screen cells (saved, restored, filled) and double-line
// frames, for the pop-up screens. Absolute 1-based coordinates, both corners
// included; nothing here moves the cursor or looks at the current region.
#include "debugger/screen.h"
#include "platform/video.h"

// Cells are stored row by row, so `buffer` must hold (right - left + 1) * (bottom - top + 1) of
// them: 5,5 to 75,22 takes 71 * 18 = 1278.
void save_rectangle(int left, int top, int right, int bottom, Cell* buffer) {
  for (int row = top; row <= bottom; ++row)
    for (int col = left; col <= right; ++col) {
      const uint8_t* c = plat::cell(col, row);
      *buffer++ = {c[0], c[1]};
    }
}

// The buffer carries no dimensions, so the corners must span the same width and height as when it
// was saved.
void restore_rectangle(int left, int top, int right, int bottom, const Cell* buffer) {
  for (int row = top; row <= bottom; ++row)
    for (int col = left; col <= right; ++col, ++buffer)
      plat::put_cell(col, row, buffer->ch, buffer->attr);
}

void fill_rectangle(int left, int top, int right, int bottom, Cell value) {
  for (int row = top; row <= bottom; ++row)
    for (int col = left; col <= right; ++col) plat::put_cell(col, row, value.ch, value.attr);
}

// The horizontal and vertical runs stop short of the corners, and the cells inside the frame stay
// as they were.
void draw_double_frame(int left, int top, int right, int bottom, uint8_t attr) {
  plat::put_cell(left, top, 0xC9, attr);
  for (int col = left + 1; col < right; ++col) plat::put_cell(col, top, 0xCD, attr);
  plat::put_cell(right, top, 0xBB, attr);
  for (int row = top + 1; row < bottom; ++row) {
    plat::put_cell(left, row, 0xBA, attr);
    plat::put_cell(right, row, 0xBA, attr);
  }
  plat::put_cell(left, bottom, 0xC8, attr);
  for (int col = left + 1; col < right; ++col) plat::put_cell(col, bottom, 0xCD, attr);
  plat::put_cell(right, bottom, 0xBC, attr);
}

// The corners are given row first here, but column first in draw_double_frame.
void draw_frame_in_region(int top, int left, int bottom, int right) {
  int wl, wt, wr, wb;
  plat::get_window(wl, wt, wr, wb);
  // Window and screen coordinates both start at 1, hence the -1: left 2 in a window starting at
  // column 24 is screen column 25.
  draw_double_frame(left + wl - 1, top + wt - 1, right + wl - 1, bottom + wt - 1,
                    plat::text_attr());
}
