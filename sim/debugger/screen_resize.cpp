// A new layout when the terminal takes another size: the screen is drawn
// again at that size from the state (the fixed screen, the register and
// PIA panels, the observer window) and from the text the command and
// output windows keep, with the cursor on the same line of its window.
// While a pop-up, the shell or a question box covers part of the screen
// (they put back what they saved), the new layout waits until it closes.
#include "debugger/layout.h"
#include "debugger/observers.h"
#include "debugger/pia_panel.h"
#include "debugger/screen.h"
#include "platform/video.h"
#include "platform/window_text.h"

namespace {

int Holds = 0;
int PendingCols = 0, PendingRows = 0;

int window_height(int region) {
  int left, top, right, bottom;
  region_window(region, left, top, right, bottom);
  return bottom - top + 1;
}

}  // namespace

void start_screen_layout() {
  Holds = 0;
  PendingCols = PendingRows = 0;
  compute_layout(plat::screen_cols(), plat::screen_rows());
  plat::set_resize_handler(lay_out_screen);
}

void hold_screen_layout() { ++Holds; }

void release_screen_layout() {
  if (Holds > 0) --Holds;
  if (Holds == 0 && PendingCols != 0) {
    const int cols = PendingCols, rows = PendingRows;
    PendingCols = PendingRows = 0;
    lay_out_screen(cols, rows);
  }
}

void lay_out_screen(int cols, int rows) {
  if (Holds > 0) {
    PendingCols = cols;
    PendingRows = rows;
    return;
  }
  const int current = CurrentRegion;
  const uint8_t attr = plat::text_attr();
  const uint8_t* indicator = plat::cell(78, 2);  // the run indicator stays as it is
  const uint8_t indicator_ch = indicator[0], indicator_attr = indicator[1];
  remember_region_cursor();
  forget_scrollback();

  constexpr int Windows[] = {RegionCommand, RegionOutput};
  int x[2], y[2], old_height[2];
  for (int i = 0; i < 2; ++i) {
    region_cursor(Windows[i], x[i], y[i]);
    old_height[i] = window_height(Windows[i]);
    if (x[i] < 1 || y[i] < 1 || y[i] > old_height[i]) x[i] = y[i] = 1;
  }

  plat::set_screen_size(cols, rows);
  compute_layout(plat::screen_cols(), plat::screen_rows());
  for (int i = 0; i < 2; ++i) {
    const int new_y =
        region_text(Windows[i])->refit(y[i], old_height[i], window_height(Windows[i]));
    set_region_cursor(Windows[i], x[i], new_y);
  }

  set_region_cursor(RegionFull, 0, 0);
  CurrentRegion = RegionFull;  // the full screen's cursor is the one to lose
  draw_fixed_screen();
  draw_register_panel();
  draw_pia_panel();
  redraw_observer_window();
  for (int region : Windows) {
    int left, top, right, bottom;
    region_window(region, left, top, right, bottom);
    region_text(region)->draw(left, top, right, bottom, 0);
  }
  plat::put_cell(78, 2, indicator_ch, indicator_attr);
  select_region(current);
  plat::set_text_attr(attr);
}
