// Screen memory and the conio-style text window. Both output paths end in
// the same cell writes, so direct and BIOS-style output give identical cells.
#include "platform/video.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/internal.h"
#include "platform/system.h"
#include "platform/window_text.h"

namespace plat {

// Turns characters into cells of VideoSegment through one current window, whose cursor and
// attribute are shared state for the whole file. put_char() draws a cell, mirrors it into the
// attached WindowText and advances; at a row's end line_feed() hands the finished row to the sink,
// tells the WindowText, then moves down or scrolls. Setting the screen size, setting a window or
// resetting drops the WindowText, so attach_window_text() has to come after them. Cell addresses
// depend on VideoBase and CurrentCols, so both must be settled before drawing.
uint8_t VideoSegment[65536];
uint16_t VideoBase = 0x8000;
int CurrentCols = ScreenCols;
int CurrentRows = ScreenRows;

namespace {

struct Window {
  int left = 1, top = 1, right = ScreenCols, bottom = ScreenRows;
  int x = 1, y = 1;  // cursor, relative to the window
};

// Not owned: nothing here frees it, so the object must outlive its attachment.
WindowText* Text = nullptr;  // the current window's text, when it keeps one

Window Win;
uint8_t TextAttr = 7;
bool DirectVideo = false;
bool CursorVisible = true;
unsigned Bells = 0;

RowSink Sink = nullptr;
constexpr int MaxOverlays = 4;
Overlay Overlays[MaxOverlays];
// Counts open overlays even beyond MaxOverlays, so opens and closes stay paired although the
// deeper ones are not recorded.
int OverlayDepth = 0;

int width() { return Win.right - Win.left + 1; }

void emit_row() {
  uint8_t text[MaxCols];
  Sink(text, row_chars(Win.left, Win.right, Win.top + Win.y - 1, text));
}

int height() { return Win.bottom - Win.top + 1; }

void blank_row(int row, int left, int right, uint8_t attr) {
  for (int col = left; col <= right; ++col) put_cell(col, row, ' ', attr);
}

// Copies character and attribute together, and only the window's columns, so text beside the
// window stays put.
void copy_row(int from_row, int to_row) {
  for (int col = Win.left; col <= Win.right; ++col) {
    const uint8_t* src = cell(col, from_row);
    put_cell(col, to_row, src[0], src[1]);
  }
}

// Moves the window rows [first, last] (absolute) one row up; `last` is
// blanked. A window as wide as the screen has its rows side by side in the
// page, so they move in one block.
void shift_up(int first, int last) {
  if (Win.left == 1 && Win.right == CurrentCols && last > first) {
    uint8_t* to = cell(1, first);
    const uint8_t* from = cell(1, first + 1);
    const size_t bytes = static_cast<size_t>(2 * CurrentCols * (last - first));
    // The block must end, source row included, inside the array, because cell() wraps its offset
    // at 64 KB and memmove does not. For rows 1 to 25 of an 80-column page, bytes is 2 * 80 * 24 =
    // 3840. Otherwise the row loop below does the work through cell().
    if (to + bytes + 2 * CurrentCols <= VideoSegment + sizeof VideoSegment) {
      std::memmove(to, from, bytes);
      blank_row(last, Win.left, Win.right, TextAttr);
      return;
    }
  }
  for (int row = first; row < last; ++row) copy_row(row + 1, row);
  blank_row(last, Win.left, Win.right, TextAttr);
}

// Moves the window rows [first, last] (absolute) one row down; `first` is blanked.
void shift_down(int first, int last) {
  // Runs from the bottom up so that each row is copied before it is overwritten; the other
  // direction would repeat the first row all the way down.
  for (int row = last; row > first; --row) copy_row(row - 1, row);
  blank_row(first, Win.left, Win.right, TextAttr);
}

void line_feed() {
  // The row is handed over before the cursor moves or the window scrolls, since either would make
  // Win.y stand for a different row. Win.x is left alone, so a bare \n keeps the column.
  if (Sink != nullptr && OverlayDepth == 0) emit_row();
  if (Text != nullptr) Text->line_done(Win.y);
  if (Win.y < height()) {
    ++Win.y;
  } else {
    scroll_up();
  }
}

}  // namespace

int video_mode() {
  const char* no_color = get_env("NO_COLOR");
  // A NO_COLOR that is set but empty counts as unset and gives mode 3.
  return (no_color != nullptr && no_color[0] != '\0') ? 7 : 3;
}

void choose_video_base() { VideoBase = (video_mode() & 0x0F) == 7 ? 0x0000 : 0x8000; }

void set_screen_size(int cols, int rows) {
  CurrentCols = cols < ScreenCols ? ScreenCols : cols > MaxCols ? MaxCols : cols;
  CurrentRows = rows < MinRows ? MinRows : rows > MaxRows ? MaxRows : rows;
  // Clears room for the largest page, not just the new size, so cells from a bigger or differently
  // laid out page cannot reappear. Only the page at the current VideoBase is cleared.
  std::memset(VideoSegment + VideoBase, 0, static_cast<size_t>(2 * MaxCols * MaxRows));
  Win = Window{1, 1, CurrentCols, CurrentRows, 1, 1};
  Text = nullptr;
}

void set_window(int left, int top, int right, int bottom) {
  if (left < 1 || top < 1 || right > CurrentCols || bottom > CurrentRows || left > right ||
      top > bottom) {
    // A refused window leaves the previous one in force, with its cursor and its attached text.
    return;
  }
  Win = Window{left, top, right, bottom, 1, 1};
  Text = nullptr;
}

void attach_window_text(WindowText* text) { Text = text; }

namespace {
ResizeHandler OnResize = nullptr;
}

void set_resize_handler(ResizeHandler handler) { OnResize = handler; }

namespace detail {
void terminal_resized(int cols, int rows) {
  // The handler is expected to call set_screen_size(); until the page size matches, update_size()
  // calls here again at each size check.
  if (OnResize != nullptr) OnResize(cols, rows);
}
}  // namespace detail

void get_window(int& left, int& top, int& right, int& bottom) {
  left = Win.left;
  top = Win.top;
  right = Win.right;
  bottom = Win.bottom;
}

void goto_xy(int x, int y) {
  if (x < 1 || y < 1 || x > width() || y > height()) return;
  Win.x = x;
  Win.y = y;
}

int where_x() { return Win.x; }
int where_y() { return Win.y; }

void set_text_attr(uint8_t attr) { TextAttr = attr; }
uint8_t text_attr() { return TextAttr; }
void set_text_color(uint8_t fg) {
  // Blink comes from fg and replaces the old blink bit: attribute 1Fh with fg 4 becomes 14h.
  TextAttr = static_cast<uint8_t>((TextAttr & 0x70) | (fg & 0x8F));
}
void set_text_background(uint8_t bg) {
  // Only three bits of bg count, so 9 acts as 1: attribute 07h becomes 17h.
  TextAttr = static_cast<uint8_t>((TextAttr & 0x8F) | ((bg & 0x07) << 4));
}
void high_video() { TextAttr |= 0x08; }
void low_video() { TextAttr &= static_cast<uint8_t>(~0x08); }
void set_direct_video(bool direct) { DirectVideo = direct; }

void put_char(uint8_t c) {
  switch (c) {
    case '\r': Win.x = 1; return;
    case '\n': line_feed(); return;
    case '\b':
      if (Win.x > 1) --Win.x;
      return;
    case '\a': ++Bells; return;
    default: break;
  }
  put_cell(Win.left + Win.x - 1, Win.top + Win.y - 1, c, TextAttr);
  if (Text != nullptr) Text->put(Win.x, Win.y, c, TextAttr);
  // Wrapping happens as soon as the last column is filled, not at the next character, so writing
  // the bottom right cell scrolls the window.
  if (++Win.x > width()) {
    Win.x = 1;
    line_feed();
  }
}

void put_string(const char* s) {
  while (*s != '\0') put_char(static_cast<uint8_t>(*s++));
}

int print(const char* fmt, ...) {
  char small[256];
  va_list args;
  va_start(args, fmt);
  int n = std::vsnprintf(small, sizeof small, fmt, args);
  va_end(args);
  if (n < 0) return n;
  // A result of exactly 256 characters takes the heap path, because the terminator needs a byte
  // too.
  if (static_cast<size_t>(n) < sizeof small) {
    for (int i = 0; i < n; ++i) put_char(static_cast<uint8_t>(small[i]));
    return n;
  }
  char* big = static_cast<char*>(std::malloc(static_cast<size_t>(n) + 1));
  if (big == nullptr) return -1;
  // The first vsnprintf used up the argument list, so it is started afresh for the second pass.
  va_start(args, fmt);
  std::vsnprintf(big, static_cast<size_t>(n) + 1, fmt, args);
  va_end(args);
  for (int i = 0; i < n; ++i) put_char(static_cast<uint8_t>(big[i]));
  std::free(big);
  return n;
}

void clear_window() {
  if (Text != nullptr) {
    // Reports the cursor's row before the text is cleared and the cursor goes home, while Win.y
    // still tells how far the window was in use.
    Text->clear_done(Win.y);
    Text->clear(height(), TextAttr);
  }
  for (int row = Win.top; row <= Win.bottom; ++row) blank_row(row, Win.left, Win.right, TextAttr);
  Win.x = 1;
  Win.y = 1;
}

void clear_to_eol() {
  blank_row(Win.top + Win.y - 1, Win.left + Win.x - 1, Win.right, TextAttr);
  if (Text != nullptr) Text->blank_from(Win.x, Win.y, TextAttr);
}

void insert_line() {
  shift_down(Win.top + Win.y - 1, Win.bottom);
  if (Text != nullptr) Text->insert_line(Win.y, height(), TextAttr);
}
void delete_line() {
  shift_up(Win.top + Win.y - 1, Win.bottom);
  if (Text != nullptr) Text->delete_line(Win.y, height(), TextAttr);
}
void scroll_up() {
  shift_up(Win.top, Win.bottom);
  if (Text != nullptr) Text->scroll_up(height(), TextAttr);
}

void put_row_chars(int x, const char* text, int length) {
  const int row = Win.top + Win.y - 1;
  // Clips at the right edge: in an 80-column window, x = 78 with five characters writes three.
  for (int i = 0; i < length && x + i <= width(); ++i) {
    const uint8_t c = static_cast<uint8_t>(text[i]);
    put_char_cell(Win.left + x + i - 1, row, c);
    if (Text != nullptr) Text->put_char_only(x + i, Win.y, c);
  }
}

void cursor_absolute(int& col, int& row) {
  col = Win.left + Win.x - 1;
  row = Win.top + Win.y - 1;
}
void set_cursor_visible(bool visible) { CursorVisible = visible; }
bool cursor_visible() { return CursorVisible; }

unsigned bell_count() { return Bells; }

int row_chars(int left, int right, int row, uint8_t* out) {
  int len = 0;
  for (int col = left; col <= right; ++col) {
    const uint8_t c = *cell(col, row);
    out[len++] = c == 0 ? ' ' : c;  // a cell never written shows as a blank
  }
  while (len > 0 && out[len - 1] == ' ') --len;
  return len;
}

void set_row_sink(RowSink sink) { Sink = sink; }

void emit_open_row() {
  // Column 1 means nothing is pending: a row that was filled to its edge has wrapped and already
  // gone to the sink.
  if (Sink != nullptr && OverlayDepth == 0 && Win.x > 1) emit_row();
}

void open_overlay(int left, int top, int right, int bottom, int dismiss) {
  if (OverlayDepth < MaxOverlays)
    Overlays[OverlayDepth] = Overlay{left, top, right, bottom, dismiss, false};
  ++OverlayDepth;
}

void close_overlay() {
  if (OverlayDepth > 0) --OverlayDepth;
}

Overlay* current_overlay() {
  if (OverlayDepth == 0) return nullptr;
  // With five overlays open the index is 4 - 1 = 3, so the deepest recorded one stands in for
  // those not stored.
  return &Overlays[(OverlayDepth < MaxOverlays ? OverlayDepth : MaxOverlays) - 1];
}

void video_reset() {
  // Clears both possible pages, while VideoBase, the page size, the row sink and the resize
  // handler keep their values.
  std::memset(VideoSegment, 0, sizeof VideoSegment);
  Win = Window{1, 1, CurrentCols, CurrentRows, 1, 1};
  Text = nullptr;
  TextAttr = 7;
  DirectVideo = false;
  CursorVisible = true;
  Bells = 0;
  OverlayDepth = 0;
}

}  // namespace plat
