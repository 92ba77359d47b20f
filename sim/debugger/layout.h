// Where the fixed screen's parts stand at the screen's size. At 80x25 it is
// the PC's screen; a row less takes one row from the output window; more
// rows go a third to the command window (the title box, the PIA panel and
// the foot of the register panel's frame move down with its bottom edge)
// and the rest to the output window; more columns widen the output window
// (and the observer window below it).
#pragma once

struct ScreenLayout {
  int cols = 80, rows = 25;
  int command_bottom = 8;  // the command window: rows 1 to this
  int shift = 0;           // rows the middle band (rows 9-14 at 80x25) moves down
  int output_top = 15;     // the output window: from this row to the last
  int observer_top = 22;   // the observer window: the last four rows
};

extern ScreenLayout Layout;

// The layout for a screen of that size (plat::screen_cols()/screen_rows()).
void compute_layout(int cols, int rows);
