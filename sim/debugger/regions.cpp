// The eight screen regions: their windows (at 80x25 as the table says,
// moved and widened by the layout at other sizes), the colour each sets
// when it is selected, their output path, the cursor position each
// remembers, and the text the command and output windows keep.
#include <initializer_list>

#include "debugger/layout.h"
#include "debugger/screen.h"
#include "platform/video.h"
#include "platform/window_text.h"

int CurrentRegion = RegionCommand;
int OpenObserverCount = 0;

namespace {

enum ColourRule : uint8_t {
  IntensityOff,  // only the intensity bit changes
  IntensityOn,
  ForegroundCyan,
  LightGrey,
  Green,
};

struct RegionLayout {
  int left, top, right, bottom;
  ColourRule colour;
  bool direct;  // true: straight into screen memory; false: the BIOS path
};

// clang-format off
const RegionLayout Regions[8] = {
    {1, 1, 80, 25, IntensityOff, true},     // 0 full screen
    {1, 1, 53, 8, ForegroundCyan, false},   // 1 command window
    {1, 15, 80, 25, LightGrey, false},      // 2 output window (bottom 21 with observers)
    {55, 2, 79, 8, IntensityOff, true},     // 3 register panel
    {24, 10, 79, 13, IntensityOff, true},   // 4 PIA panel
    {5, 5, 75, 22, IntensityOn, true},      // 5 pop-up frame
    {6, 6, 73, 21, Green, false},           // 6 pop-up text
    {1, 22, 80, 25, IntensityOff, true},    // 7 observer window
};
// clang-format on

struct CursorPosition {
  int x, y;
};
CursorPosition SavedCursor[8];

// The lines of the output window kept for scrollback (at least 1,000 past
// the window's own), and of the command window (for a resize).
plat::WindowText OutputText(2100, true);
plat::WindowText CommandText(200, true);

// The table's window moved to the layout.
RegionLayout placed(int region) {
  RegionLayout r = Regions[region];
  switch (region) {
    case RegionFull:
      r.right = Layout.cols;
      r.bottom = Layout.rows;
      break;
    case RegionCommand: r.bottom = Layout.command_bottom; break;
    case RegionOutput:
      r.top = Layout.output_top;
      r.right = Layout.cols;
      r.bottom = OpenObserverCount > 0 ? Layout.observer_top - 1 : Layout.rows;
      break;
    case RegionPia:
      r.top += Layout.shift;
      r.bottom += Layout.shift;
      break;
    case RegionObserver:
      r.top = Layout.observer_top;
      r.right = Layout.cols;
      r.bottom = Layout.rows;
      break;
    default: break;
  }
  return r;
}

}  // namespace

void reset_regions() {
  for (auto& c : SavedCursor) c = {0, 0};
  CurrentRegion = RegionCommand;
  OpenObserverCount = 0;
  OutputText.reset();
  CommandText.reset();
}

void region_window(int region, int& left, int& top, int& right, int& bottom) {
  const RegionLayout r = placed(region);
  left = r.left;
  top = r.top;
  right = r.right;
  bottom = r.bottom;
}

plat::WindowText* region_text(int region) {
  if (region == RegionOutput) return &OutputText;
  if (region == RegionCommand) return &CommandText;
  return nullptr;
}

void remember_region_cursor() { SavedCursor[CurrentRegion] = {plat::where_x(), plat::where_y()}; }

void region_cursor(int region, int& x, int& y) {
  x = SavedCursor[region].x;
  y = SavedCursor[region].y;
}

void set_region_cursor(int region, int x, int y) { SavedCursor[region] = {x, y}; }

void select_region(int region) {
  if (region < 0 || region > 7) return;
  SavedCursor[CurrentRegion] = {plat::where_x(), plat::where_y()};
  CurrentRegion = region;

  const RegionLayout r = placed(region);
  const int bottom = r.bottom;
  plat::set_window(r.left, r.top, r.right, bottom);
  plat::attach_window_text(region_text(region));
  switch (r.colour) {
    case IntensityOff: plat::low_video(); break;
    case IntensityOn: plat::high_video(); break;
    case ForegroundCyan: plat::set_text_color(3); break;
    case LightGrey: plat::set_text_attr(7); break;
    case Green: plat::set_text_attr(2); break;
  }
  plat::set_direct_video(r.direct);

  // A remembered position outside the window (the initial (0,0) among them)
  // leaves the cursor at the top-left corner.
  const CursorPosition c = SavedCursor[region];
  const int width = r.right - r.left + 1;
  const int height = bottom - r.top + 1;
  plat::goto_xy(1, 1);
  if (c.x >= 1 && c.x <= width && c.y >= 1 && c.y <= height) plat::goto_xy(c.x, c.y);
}

void emit_open_rows() {
  const int previous = CurrentRegion;
  for (int region : {RegionOutput, RegionCommand}) {
    select_region(region);
    plat::emit_open_row();
  }
  select_region(previous);
}
