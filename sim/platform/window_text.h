// The text of a window kept apart from the screen cells: the lines the
// window shows and, above them, the lines that scrolled out of its top (or
// were cleared away), up to a fixed number. The video module keeps it in
// step with every write to the window it is attached to; from it the
// window is drawn again at another size or scrolled back, and its finished
// lines go to the session log.
#pragma once
#include <cstdint>
#include <vector>

namespace plat {

class WindowText {
 public:
  // `capacity` lines in all (at least the tallest window); `logged`: lines
  // the cursor leaves by a line feed are written to the session log.
  WindowText(int capacity, bool logged);

  void reset();  // no lines at all

  // The operations of the window, in its own 1-based rows and columns; the
  // rows count from the window's first line.
  void put(int x, int y, uint8_t ch, uint8_t attr);
  void put_char_only(int x, int y, uint8_t ch);
  void scroll_up(int height, uint8_t attr);
  void clear(int height, uint8_t attr);
  void blank_from(int x, int y, uint8_t attr);
  void insert_line(int y, int height, uint8_t attr);
  void delete_line(int y, int height, uint8_t attr);
  // The cursor leaves row `y` by a line feed: the row goes to the log.
  void line_done(int y);
  // The window is cleared with the cursor on row `y`: that row goes to the
  // log when it holds text.
  void clear_done(int y);

  // Lines kept above the window's first line.
  int lines_above() const;
  // Draws into the screen rectangle the lines from `back` lines above the
  // window's first line; rows without a line are blank.
  void draw(int left, int top, int right, int bottom, int back) const;
  // The window gets `new_height` rows: the line of the cursor (row
  // `cursor_y`) stays in it, with as many of the lines before it as fit (the
  // last lines that held text below it too). Returns the cursor's new row.
  int refit(int cursor_y, int old_height, int new_height);

 private:
  uint8_t* line(int64_t n);
  const uint8_t* line(int64_t n) const;
  int64_t oldest() const { return end_ > capacity_ ? end_ - capacity_ : 0; }
  void blank_line(int64_t n, uint8_t attr);
  void make_line(int64_t n);  // lines up to n exist (new ones blank)
  bool has_text(int64_t n) const;
  void log_line(int64_t n);

  int capacity_;
  bool logged_;
  std::vector<uint8_t> cells_;  // capacity_ lines of MaxCols (character, attribute) pairs
  int64_t first_ = 0;           // the line on the window's first row
  int64_t end_ = 0;             // one past the last line there is
  int64_t logged_until_ = 0;    // lines before it have gone to the log
  uint8_t blank_attr_ = 7;
};

}  // namespace plat
