// Text screen: a 64 KB array stands for the PC's display segment B000h.
// The page of (character, attribute) cells starts at VideoBase: 0 for the
// monochrome adapter (video mode 7), 8000h for colour. It is 80x25 cells, or
// as large as the terminal within the limits below (rows of screen_cols()
// cells). Two output paths write the same cells: direct cell writes, and a
// conio-style text window (the "video BIOS" path) with cursor, attribute,
// clearing and scrolling. A window may keep its text in a WindowText as
// well (its lines past the top, for scrollback, resizing and the log).
#pragma once
#include <cstdint>

namespace plat {

class WindowText;

// The PC's screen, and the size a terminal must have at least and can use
// at most (a page of MaxCols x MaxRows cells fits in the 32 KB above
// VideoBase).
inline constexpr int ScreenCols = 80;
inline constexpr int ScreenRows = 25;
inline constexpr int MinRows = 24;
inline constexpr int MaxCols = 200;
inline constexpr int MaxRows = 80;

extern uint8_t VideoSegment[65536];
extern uint16_t VideoBase;
extern int CurrentCols;  // the page's size: read through screen_cols()/screen_rows()
extern int CurrentRows;

inline int screen_cols() { return CurrentCols; }
inline int screen_rows() { return CurrentRows; }
// Sets the page's size (clamped to 80..MaxCols x MinRows..MaxRows), blanks
// the page and makes the window the full screen. The size stays until it is
// set again (video_reset keeps it).
void set_screen_size(int cols, int rows);
// Called at a poll when the terminal has taken another size, with that
// size; it lays the screen out again (set_screen_size and a redraw).
using ResizeHandler = void (*)(int cols, int rows);
void set_resize_handler(ResizeHandler handler);

// Current video mode: 7 (monochrome) when the environment sets NO_COLOR,
// else 3 (80x25 colour). choose_video_base() sets VideoBase from it.
int video_mode();
void choose_video_base();

// Cell access, 1-based column and row of the full screen.
inline uint8_t* cell(int col, int row) {
  return &VideoSegment[static_cast<uint16_t>(VideoBase +
                                             2 * ((row - 1) * CurrentCols + (col - 1)))];
}
inline void put_cell(int col, int row, uint8_t ch, uint8_t attr) {
  uint8_t* c = cell(col, row);
  c[0] = ch;
  c[1] = attr;
}
inline void put_char_cell(int col, int row, uint8_t ch) { cell(col, row)[0] = ch; }

// ---- conio-style text window (coordinates of the window are absolute,
// ---- cursor coordinates are relative to the window, 1-based) ----
// Setting a window detaches the WindowText of the one before.
void set_window(int left, int top, int right, int bottom);
// The text of the current window is also kept in `text` (nullptr: not).
void attach_window_text(WindowText* text);
void get_window(int& left, int& top, int& right, int& bottom);
void goto_xy(int x, int y);  // ignored when outside the window
int where_x();
int where_y();
void set_text_attr(uint8_t attr);
uint8_t text_attr();
void set_text_color(uint8_t fg);       // low four bits and blink, background kept
void set_text_background(uint8_t bg);  // bits 4-6
void high_video();                     // intensity bit on
void low_video();                      // intensity bit off
// Selects the output path: true writes cells directly, false goes through
// the BIOS-style teletype path. Both give identical cells.
void set_direct_video(bool direct);

// Character output in the window: \r to column 1, \n down one row (scroll at
// the bottom), \b one column left (not past column 1), \a rings the bell,
// other bytes are drawn at the cursor with the text attribute and the cursor
// advances, wrapping at the right edge.
void put_char(uint8_t c);
void put_string(const char* s);
int print(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
void clear_window();  // fills with blanks in the text attribute, cursor to (1,1)
void clear_to_eol();  // from the cursor to the window's right edge
void insert_line();   // at the cursor row; lines below move down
void delete_line();   // at the cursor row; lines below move up
void scroll_up();     // the whole window one row up, bottom row blanked
// Writes the characters of `text` on the cursor's row from window column
// `x` on, clipped to the window, keeping the cells' attributes; the cursor
// does not move.
void put_row_chars(int x, const char* text, int length);

// Where the terminal's cursor is shown (absolute, 1-based); follows the
// window cursor unless hidden.
void cursor_absolute(int& col, int& row);
void set_cursor_visible(bool visible);
bool cursor_visible();

// ---- text output for a console without a screen ----
// When a row sink is set, each row of the text window that the cursor leaves
// by a line feed (or by wrapping) is handed to it: the window's characters
// on that row, trailing blanks removed. Rows of an open overlay are not.
using RowSink = void (*)(const uint8_t* chars, int len);
// The characters of screen row `row` from column `left` to `right` into
// `out` (room for MaxCols), trailing blanks removed; returns their number.
int row_chars(int left, int right, int row, uint8_t* out);
void set_row_sink(RowSink sink);
// Hands the cursor's row to the sink when text stands on it that no line
// feed has ended yet (at the end of a session); the screen is not changed.
void emit_open_row();

// An overlay is a window over the screen that waits for keys (a pop-up). A
// console without a screen prints its text once, at its first wait, and
// answers its waits with `dismiss`. Overlays nest.
struct Overlay {
  int left, top, right, bottom;
  int dismiss;
  bool shown;
};
void open_overlay(int left, int top, int right, int bottom, int dismiss);
void close_overlay();
Overlay* current_overlay();  // nullptr when none is open

// Number of times the bell was rung (the renderer sends BEL for each).
unsigned bell_count();

// Resets the whole screen state: segment cleared, window full screen,
// attribute 7, cursor (1,1). Used at start-up.
void video_reset();

}  // namespace plat
