// The fixed screen: eight numbered regions, the register panel with its fast
// field refresh straight into screen memory, the run indicator, and the
// rectangle and frame operations the pop-up screens use.
#pragma once
#include <cstdint>

#include "cpu/stack_watch.h"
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

void select_region(int region);
// At the end of a session without a screen: the text that stands on the
// output and command windows' last rows, not yet ended by a line end, goes
// to the transcript too.
void emit_open_rows();
void reset_regions();  // start-up: all remembered cursors (0,0), region 1 current

void draw_fixed_screen();    // title box, frames, junctions, help hint, PIA texts
void draw_register_panel();  // ends with region 1 selected

// refresh_register_field(field): in debugger/register_fields.h.
// Start-up: forgets the SP the stack-limit check last reported.
void reset_stack_limit_check();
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
