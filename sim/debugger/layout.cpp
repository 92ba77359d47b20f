/*
 * Shares out the screen rows beyond 25.
 */
#include "debugger/layout.h"

ScreenLayout Layout;

void compute_layout(int cols, int rows) {
  const int extra = rows - 25;
  // With 40 rows, 15 are extra and 5 go here, so output_top becomes 20.
  const int to_command = extra > 0 ? extra / 3 : 0;
  Layout.cols = cols;
  Layout.rows = rows;
  Layout.command_bottom = 8 + to_command;
  Layout.shift = to_command;
  Layout.output_top = 15 + to_command;
  Layout.observer_top = rows - 3;
}
