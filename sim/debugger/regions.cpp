// The eight screen regions: their windows, the colour each sets when it is
// selected, their output path, and the cursor position each remembers.
#include <initializer_list>

#include "debugger/screen.h"
#include "platform/video.h"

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

}  // namespace

void reset_regions() {
  for (auto& c : SavedCursor) c = {0, 0};
  CurrentRegion = RegionCommand;
  OpenObserverCount = 0;
}

void select_region(int region) {
  if (region < 0 || region > 7) return;
  SavedCursor[CurrentRegion] = {plat::where_x(), plat::where_y()};
  CurrentRegion = region;

  const RegionLayout& r = Regions[region];
  int bottom = r.bottom;
  if (region == RegionOutput && OpenObserverCount > 0) bottom = 21;
  plat::set_window(r.left, r.top, r.right, bottom);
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
