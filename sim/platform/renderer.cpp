/*
 * Compares each cell of the video page with a copy of what was last sent and appends escape
 * sequences and characters for the differences. draw() only fills the caller's string, yet updates
 * the copy at once, so the caller has to send every string whole and in order. A change of
 * terminal size, of page size or between mono and colour clears Valid, as invalidate() does, and
 * the next draw() then starts from a cleared terminal.
 */
#include "platform/renderer.h"

#include <cstring>

#include "platform/terminal.h"
#include "platform/video.h"

namespace plat::render {

namespace {

constexpr int PageBytes = MaxCols * MaxRows * 2;

// Character and attribute pairs laid out with the page's current width, so an index means another
// cell once that width changes; the contents count only while Valid is set.
uint8_t Last[PageBytes];
bool Valid = false;
int TermCols = ScreenCols;
int TermRows = ScreenRows;
unsigned LastBells = 0;
int LastCursorCol = -1, LastCursorRow = -1;
int LastCursorShown = -1;
bool LastMono = false;
int LastCols = 0, LastRows = 0;  // the page's size at the last frame

// PC colour number (blue = 1, red = 4) to ANSI colour number (red = 1, blue = 4).
constexpr int AnsiColour[8] = {0, 4, 2, 6, 1, 5, 3, 7};

void append_number(std::string& out, int n) { out += std::to_string(n); }

void move_to(std::string& out, int col, int row) {
  out += "\x1b[";
  append_number(out, row);
  out += ';';
  append_number(out, col);
  out += 'H';
}

}  // namespace

bool mono_invisible(uint8_t attr) { return (attr & 0x77) == 0; }

// Begins with 0, a full reset, so nothing of the cell before carries over. In colour, 1Eh has
// foreground 14 and background 1, giving 90 + 3 and 40 + 4: ESC[0;93;44m.
std::string sgr(uint8_t attr, bool mono) {
  std::string s = "\x1b[0";
  if (mono) {
    if (!mono_invisible(attr)) {
      if ((attr & 0x77) == 0x70) {
        s += ";7";
      } else if ((attr & 0x07) == 1) {
        s += ";4";
      }
      if (attr & 0x08) s += ";1";
    }
  } else {
    int fg = attr & 0x0F;
    int bg = (attr >> 4) & 0x07;
    s += ';';
    append_number(s, fg < 8 ? 30 + AnsiColour[fg] : 90 + AnsiColour[fg - 8]);
    s += ';';
    append_number(s, 40 + AnsiColour[bg]);
  }
  if ((attr & 0x80) && !(mono && mono_invisible(attr))) s += ";5";
  s += 'm';
  return s;
}

void invalidate() { Valid = false; }

void set_terminal_size(int cols, int rows) {
  if (cols != TermCols || rows != TermRows) Valid = false;
  TermCols = cols;
  TermRows = rows;
}

void draw(std::string& out) {
  const uint8_t* page = &VideoSegment[VideoBase];
  bool mono = VideoBase == 0;
  if (mono != LastMono) Valid = false;  // the same cells look different now
  LastMono = mono;
  if (screen_cols() != LastCols || screen_rows() != LastRows) Valid = false;
  LastCols = screen_cols();
  LastRows = screen_rows();
  // No 8-bit attribute equals -1, so the first cell written always brings its own SGR sequence.
  int cur_attr = -1;             // SGR state of the terminal, unknown at first
  int at_col = -1, at_row = -1;  // where the terminal's cursor is
  bool wrote = false;
  if (!Valid) {
    out += "\x1b[0m\x1b[2J";
    LastCursorCol = LastCursorRow = -1;
    LastCursorShown = -1;
  }
  int rows = TermRows < screen_rows() ? TermRows : screen_rows();
  int cols = TermCols < screen_cols() ? TermCols : screen_cols();
  for (int row = 1; row <= rows; ++row) {
    for (int col = 1; col <= cols; ++col) {
      int i = 2 * ((row - 1) * screen_cols() + (col - 1));
      uint8_t ch = page[i], attr = page[i + 1];
      if (Valid && Last[i] == ch && Last[i + 1] == attr) continue;
      Last[i] = ch;
      Last[i + 1] = attr;
      if (!wrote) out += "\x1b[?25l";  // no cursor flicker while drawing
      wrote = true;
      if (at_col != col || at_row != row) move_to(out, col, row);
      if (attr != cur_attr) {
        out += sgr(attr, mono);
        cur_attr = attr;
      }
      out += (mono && mono_invisible(attr)) ? " " : cp437_utf8(ch);
      at_col = col + 1;  // the last column does not wrap (autowrap is off)
      at_row = row;
      if (at_col > cols) at_col = -1;
    }
  }
  Valid = true;
  if (wrote) {
    out += "\x1b[0m";
    // -1 differs from both 0 and 1, so the cursor's state is sent again below.
    LastCursorShown = -1;  // hidden while drawing
  }
  // Several bells since the last frame sound as one.
  if (bell_count() != LastBells) {
    out += '\a';
    LastBells = bell_count();
  }
  int col = 0, row = 0;
  cursor_absolute(col, row);
  bool shown = cursor_visible() && col <= TermCols && row <= TermRows;
  if (shown && (wrote || col != LastCursorCol || row != LastCursorRow || LastCursorShown != 1)) {
    move_to(out, col, row);
  }
  if (static_cast<int>(shown) != LastCursorShown) out += shown ? "\x1b[?25h" : "\x1b[?25l";
  LastCursorCol = col;
  LastCursorRow = row;
  LastCursorShown = shown ? 1 : 0;
}

}  // namespace plat::render
