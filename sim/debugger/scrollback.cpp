// Scrollback of the output window: the window shows lines from further
// back in the text it keeps, a window's height at a time (or a few lines
// for the mouse wheel), and its own lines again at the next other key.
#include "debugger/screen.h"
#include "platform/window_text.h"

namespace {

int Back = 0;  // lines the view stands above the window's own lines

void show(int back) {
  plat::WindowText* text = region_text(RegionOutput);
  const int most = text->lines_above();
  if (back > most) back = most;
  if (back < 0) back = 0;
  if (back == Back) return;
  Back = back;
  int left, top, right, bottom;
  region_window(RegionOutput, left, top, right, bottom);
  text->draw(left, top, right, bottom, Back);
}

int window_height() {
  int left, top, right, bottom;
  region_window(RegionOutput, left, top, right, bottom);
  return bottom - top + 1;
}

}  // namespace

void scroll_back_pages(int pages) { show(Back + pages * window_height()); }
void scroll_back_lines(int lines) { show(Back + lines); }
bool scrolled_back() { return Back != 0; }

bool scroll_to_bottom() {
  if (Back == 0) return false;
  show(0);
  return true;
}

void forget_scrollback() { Back = 0; }
