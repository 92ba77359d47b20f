// Observer slots, the observer window's frame and title, and the observer
// lines drawn from memory and register state.
#include "debugger/observers.h"

#include <cstdio>

#include "debugger/korval_core.h"
#include "debugger/layout.h"
#include "debugger/screen.h"
#include "platform/video.h"

namespace {

struct Observer {
  ObserverKind kind = ObserveFixed;
  uint16_t start = 0;  // the fixed start; register observers follow the register
};
Observer Observers[ObserverSlots];

// The observer window: the last four rows, as wide as the screen.
int window_top() { return Layout.observer_top; }
int window_bottom() { return Layout.rows; }
constexpr int AddressColumn = 3, HexColumn = 9, TextColumn = 59;
constexpr uint8_t AddressAttr = 14, BytesAttr = 3;

constexpr char HexDigits[] = "0123456789ABCDEF";

uint8_t shown_character(uint8_t v) { return v >= 0x20 && v <= 0x7E ? v : '.'; }

int row_of(int slot) { return window_top() + 1 + slot; }

// The observer's name in the title: the register, or the fixed start.
void observer_name(int slot, char (&name)[5]) {
  switch (Observers[slot].kind) {
    case ObserveIX: std::snprintf(name, sizeof name, "IX"); break;
    case ObserveIY: std::snprintf(name, sizeof name, "IY"); break;
    case ObserveSP: std::snprintf(name, sizeof name, "SP"); break;
    default: std::snprintf(name, sizeof name, "%04X", Observers[slot].start); break;
  }
}

void put_text(int col, int row, const char* text, uint8_t attr) {
  for (; *text; ++text, ++col) plat::put_cell(col, row, static_cast<uint8_t>(*text), attr);
}

// With one observer the frame is drawn first (in the current attribute);
// with two only the title is written over it.
uint8_t FrameAttr = 3;  // the attribute the frame was drawn in

void draw_title() {
  const uint8_t attr = plat::text_attr();
  FrameAttr = attr;
  char first[5], second[5];
  char title[32];
  observer_name(0, first);
  if (OpenObserverCount == 1) {
    draw_double_frame(1, window_top(), Layout.cols, window_bottom(), attr);
    std::snprintf(title, sizeof title, " Observer : %s ", first);
  } else {
    observer_name(1, second);
    std::snprintf(title, sizeof title, " Observers : %s, %s ", first, second);
  }
  put_text(AddressColumn, window_top(), title, attr);
}

// The characters of one observer line; the attributes stay as
// draw_line_cells set them.
void draw_line(int slot) {
  const int row = row_of(slot);
  const uint16_t start = observer_start(slot);
  for (int i = 0; i < 4; ++i)
    plat::put_char_cell(AddressColumn + i, row, HexDigits[(start >> (12 - 4 * i)) & 15]);
  for (int i = 0; i < 16; ++i) {
    const uint8_t v = peek_memory(static_cast<uint16_t>(start + i));
    plat::put_char_cell(HexColumn + 3 * i, row, HexDigits[v >> 4]);
    plat::put_char_cell(HexColumn + 3 * i + 1, row, HexDigits[v & 15]);
    plat::put_char_cell(TextColumn + i, row, shown_character(v));
  }
}

// A new line: the address "%04X: " in yellow, the bytes and their
// characters in cyan, then the values.
void draw_line_cells(int slot) {
  const int row = row_of(slot);
  put_text(AddressColumn, row, "0000: ", AddressAttr);
  for (int i = 0; i < 16; ++i) put_text(HexColumn + 3 * i, row, "00 ", BytesAttr);
  for (int i = 0; i < 16; ++i) plat::put_cell(TextColumn + i, row, '.', BytesAttr);
  draw_line(slot);
}

// Before the first observer opens, the output window (still reaching row
// 25) is moved up four lines so that its last lines stay visible above the
// observer window.
void make_room_for_window() {
  const int previous = CurrentRegion;
  select_region(RegionOutput);
  plat::put_string("\r\n\n\n\n");
  plat::goto_xy(plat::where_x(), plat::where_y() - 4);
  select_region(previous);
}

}  // namespace

uint16_t observer_start(int slot) {
  const Observer& o = Observers[slot];
  switch (o.kind) {
    case ObserveIX: return Machine.X;
    case ObserveIY: return Machine.Y;
    case ObserveSP: return Machine.SP;
    default: return o.start;
  }
}

bool open_observer(ObserverKind kind, uint16_t fixed_start) {
  if (OpenObserverCount >= ObserverSlots) return false;
  if (OpenObserverCount == 0) make_room_for_window();
  const int slot = OpenObserverCount;
  Observers[slot] = Observer{kind, kind == ObserveFixed ? fixed_start : uint16_t{0}};
  ++OpenObserverCount;
  draw_title();
  draw_line_cells(slot);
  return true;
}

bool close_last_observer() {
  if (OpenObserverCount == 0) return false;
  --OpenObserverCount;
  Observers[OpenObserverCount] = Observer{};
  const uint8_t attr = plat::text_attr();
  if (OpenObserverCount == 1) {
    for (int col = AddressColumn; col <= Layout.cols; ++col)
      plat::put_cell(col, row_of(1), ' ', attr);
    draw_title();
  } else {
    for (int row = window_top(); row <= window_bottom(); ++row)
      for (int col = 1; col <= Layout.cols; ++col) plat::put_cell(col, row, ' ', attr);
  }
  return true;
}

void redraw_observer_window() {
  const int open = OpenObserverCount;
  if (open == 0) return;
  const uint8_t saved = plat::text_attr();
  plat::set_text_attr(FrameAttr);
  for (int slot = 0; slot < open; ++slot) {
    OpenObserverCount = slot + 1;
    draw_title();
    draw_line_cells(slot);
  }
  plat::set_text_attr(saved);
}

void draw_observers() {
  for (int slot = 0; slot < OpenObserverCount; ++slot) draw_line(slot);
}

void reset_observers() {
  for (Observer& o : Observers) o = Observer{};
  OpenObserverCount = 0;
}
