// Buffered line input, as the DOS "read line" service gives it: characters
// are echoed at the cursor of the current window, Backspace takes back the
// last one, Esc takes back the whole line (or, with nothing typed, cancels
// the input), Enter ends it. A character beyond the limit rings the bell and
// is not taken.
#include "platform/line_input.h"

#include "platform/keyboard.h"
#include "platform/system.h"
#include "platform/video.h"

namespace plat {

namespace {

// Takes back the last character, also across a wrap to the row above.
void erase_last(std::string& line) {
  line.pop_back();
  if (where_x() > 1) {
    put_char('\b');
    put_char(' ');
    put_char('\b');
    return;
  }
  if (where_y() == 1) return;
  int left = 0, top = 0, right = 0, bottom = 0;
  get_window(left, top, right, bottom);
  int x = right - left + 1, y = where_y() - 1;
  goto_xy(x, y);
  put_char(' ');  // wraps back to the row below
  goto_xy(x, y);
}

}  // namespace

int read_line(std::string& out, int max_len) {
  std::string line;
  for (;;) {
    int c = get_key();
    if (exit_requested()) return LineEnded;
    if (c == 0) {
      get_key();  // extended keys have no meaning here
      continue;
    }
    if (c == 13) break;
    if (c == 8) {
      if (!line.empty()) erase_last(line);
    } else if (c == 27) {
      if (line.empty()) return LineCancelled;
      while (!line.empty()) erase_last(line);
    } else if (c >= 0x20 && c != 0x7F) {
      if (static_cast<int>(line.size()) >= max_len) {
        put_char('\a');
      } else {
        line.push_back(static_cast<char>(c));
        put_char(static_cast<uint8_t>(c));
      }
    }
  }
  out = line;
  return static_cast<int>(line.size());
}

}  // namespace plat
