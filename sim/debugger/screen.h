// The fixed screen: eight numbered regions, the register panel with its fast
// field refresh straight into screen memory, the run indicator, and the
// rectangle and frame operations the pop-up screens use.
#pragma once
#include <cstdint>

#include "debugger/korval_core.h"
#include "debugger/register_fields.h"

enum ScreenRegion : int {
  RegionFull = 0,
  RegionCommand = 1,
  RegionOutput = 2,
  RegionRegisters = 3,
  RegionPia = 4,
  RegionPopupFrame = 5,
  RegionPopupText = 6,
  RegionObserver = 7,
};

extern int CurrentRegion;
extern int OpenObserverCount;  // 0-2; region 2 ends at row 21 while non-zero

namespace plat {
class WindowText;
}

void select_region(int region);
// At the end of a session without a screen: the text that stands on the
// output and command windows' last rows, not yet ended by a line end, goes
// to the transcript too.
void emit_open_rows();
// Start-up: all remembered cursors (0,0), region 1 current, the windows'
// kept text gone.
void reset_regions();
// The region's window on the screen as it is laid out now (absolute).
void region_window(int region, int& left, int& top, int& right, int& bottom);
// The text the command and output windows keep (nullptr for the others).
plat::WindowText* region_text(int region);
// The remembered cursor positions: the current region's stored now, and
// any region's read or set (for a new layout).
void remember_region_cursor();
void region_cursor(int region, int& x, int& y);
void set_region_cursor(int region, int x, int y);

// The layout follows the terminal's size: start_screen_layout() lays the
// screen out for plat's screen size and makes lay_out_screen the resize
// handler; a pop-up, the shell or a question box holds a new layout back
// while it covers the screen.
void start_screen_layout();
void lay_out_screen(int cols, int rows);
void hold_screen_layout();
void release_screen_layout();

// Scrollback of the output window at the prompt: `page` windows back
// (negative: forward), or `lines` back; scrolled_back() tells whether the
// window shows older lines; scroll_to_bottom() shows its own lines again
// (true if it was scrolled); forget_scrollback() drops the view (after a
// new layout the window is drawn afresh).
void scroll_back_pages(int pages);
void scroll_back_lines(int lines);
bool scrolled_back();
bool scroll_to_bottom();
void forget_scrollback();

void draw_fixed_screen();    // title box, frames, junctions, help hint, PIA texts
void draw_register_panel();  // ends with region 1 selected

// refresh_register_field(field): in debugger/register_fields.h.
void show_run_indicator(bool on);

struct Cell {
  uint8_t ch;
  uint8_t attr;
};
void save_rectangle(int left, int top, int right, int bottom, Cell* buffer);
void restore_rectangle(int left, int top, int right, int bottom, const Cell* buffer);
void fill_rectangle(int left, int top, int right, int bottom, Cell value);
void draw_double_frame(int left, int top, int right, int bottom, uint8_t attr);
void draw_frame_in_region(int top, int left, int bottom, int right);
