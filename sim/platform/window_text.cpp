/*
 * Keeps a window's text as character and attribute pairs in a ring of lines numbered upward from 0
 * after a reset. Line n lives in slot n % capacity_, so a line made beyond the capacity overwrites
 * the oldest one. The window starts at first_, and the lines from oldest() up to first_ are its
 * history. Writers turn row y into first_ + y - 1 and call make_line before they touch cells.
 * scroll_up and clear move first_ forward, refit may move it back into history, and log_line
 * advances logged_until_ so that a line is not logged twice.
 */
#include "platform/window_text.h"

#include <cstring>

#include "platform/session_log.h"
#include "platform/video.h"

namespace plat {

namespace {
constexpr int LineBytes = 2 * MaxCols;
}

// Raising the capacity to MaxRows keeps two rows of one window from sharing a slot. cells_ is
// sized from capacity_, which therefore has to stay declared before it.
WindowText::WindowText(int capacity, bool logged)
    : capacity_(capacity < MaxRows ? MaxRows : capacity),
      logged_(logged),
      cells_(static_cast<size_t>(capacity_) * LineBytes) {}

void WindowText::reset() {
  first_ = end_ = logged_until_ = 0;
  blank_attr_ = 7;
}

uint8_t* WindowText::line(int64_t n) {
  return &cells_[static_cast<size_t>(n % capacity_) * LineBytes];
}
const uint8_t* WindowText::line(int64_t n) const {
  return &cells_[static_cast<size_t>(n % capacity_) * LineBytes];
}

void WindowText::blank_line(int64_t n, uint8_t attr) {
  uint8_t* c = line(n);
  for (int i = 0; i < MaxCols; ++i) {
    c[2 * i] = ' ';
    c[2 * i + 1] = attr;
  }
}

// Appending can push old lines out of the ring, so logged_until_ is pulled up to the oldest line
// still held.
void WindowText::make_line(int64_t n) {
  while (end_ <= n) blank_line(end_++, blank_attr_);
  if (logged_until_ < oldest()) logged_until_ = oldest();
}

bool WindowText::has_text(int64_t n) const {
  if (n < oldest() || n >= end_) return false;
  const uint8_t* c = line(n);
  for (int i = 0; i < MaxCols; ++i)
    if (c[2 * i] != ' ' && c[2 * i] != 0) return true;
  return false;
}

void WindowText::put(int x, int y, uint8_t ch, uint8_t attr) {
  if (x < 1 || x > MaxCols) return;
  const int64_t n = first_ + y - 1;
  make_line(n);
  uint8_t* c = line(n) + 2 * (x - 1);
  c[0] = ch;
  c[1] = attr;
}

void WindowText::put_char_only(int x, int y, uint8_t ch) {
  if (x < 1 || x > MaxCols) return;
  const int64_t n = first_ + y - 1;
  make_line(n);
  line(n)[2 * (x - 1)] = ch;
}

// The window's lines below it are gone with the scroll, as the cells are.
void WindowText::scroll_up(int height, uint8_t attr) {
  blank_attr_ = attr;
  ++first_;
  const int64_t last = first_ + height - 1;
  if (end_ > last) end_ = last;
  make_line(last);
}

// What the window showed becomes history, without the blank rows under it.
void WindowText::clear(int height, uint8_t attr) {
  int64_t keep = first_;
  for (int64_t n = end_ - 1; n >= first_; --n)
    if (has_text(n)) {
      keep = n + 1;
      break;
    }
  if (keep > end_) keep = end_;
  first_ = keep;
  end_ = keep;
  blank_attr_ = attr;
  make_line(first_ + height - 1);
}

void WindowText::blank_from(int x, int y, uint8_t attr) {
  const int64_t n = first_ + y - 1;
  make_line(n);
  uint8_t* c = line(n);
  for (int i = x < 1 ? 0 : x - 1; i < MaxCols; ++i) {
    c[2 * i] = ' ';
    c[2 * i + 1] = attr;
  }
}

void WindowText::insert_line(int y, int height, uint8_t attr) {
  const int64_t at = first_ + y - 1, last = first_ + height - 1;
  make_line(last);
  // Copies from the bottom up, so each line is read before it is overwritten; delete_line runs the
  // other way for the same reason.
  for (int64_t n = last; n > at; --n) std::memcpy(line(n), line(n - 1), LineBytes);
  blank_line(at, attr);
}

void WindowText::delete_line(int y, int height, uint8_t attr) {
  const int64_t at = first_ + y - 1, last = first_ + height - 1;
  make_line(last);
  for (int64_t n = at; n < last; ++n) std::memcpy(line(n), line(n + 1), LineBytes);
  blank_line(last, attr);
}

void WindowText::log_line(int64_t n) {
  if (!logged_ || !session_log_open() || n < logged_until_ || n < oldest() || n >= end_) return;
  session_log_line(line(n), MaxCols);
  logged_until_ = n + 1;
}

void WindowText::line_done(int y) { log_line(first_ + y - 1); }

void WindowText::clear_done(int y) {
  if (has_text(first_ + y - 1)) log_line(first_ + y - 1);
}

int WindowText::lines_above() const { return static_cast<int>(first_ - oldest()); }

void WindowText::draw(int left, int top, int right, int bottom, int back) const {
  const int width = right - left + 1 < MaxCols ? right - left + 1 : MaxCols;
  for (int row = top; row <= bottom; ++row) {
    const int64_t n = first_ - back + (row - top);
    if (n < oldest() || n >= end_) {
      for (int col = left; col <= right; ++col) put_cell(col, row, ' ', blank_attr_);
      continue;
    }
    const uint8_t* c = line(n);
    for (int i = 0; i < width; ++i) put_cell(left + i, row, c[2 * i], c[2 * i + 1]);
  }
}

int WindowText::refit(int cursor_y, int old_height, int new_height) {
  const int64_t cursor = first_ + cursor_y - 1;
  int64_t last = cursor;
  for (int64_t n = first_ + old_height - 1; n > cursor; --n)
    if (has_text(n)) {
      last = n;
      break;
    }
  int64_t first = last - new_height + 1;
  if (first > cursor) first = cursor;
  if (first < oldest()) first = oldest();
  first_ = first;
  make_line(cursor);
  if (end_ > first_ + new_height) end_ = first_ + new_height;
  return static_cast<int>(cursor - first_ + 1);
}

}  // namespace plat
