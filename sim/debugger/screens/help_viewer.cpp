// The help viewer's reading and paging.
//
// The help text is one block ending in the end mark. Lines are read forward
// from the reading position, or backward (two line starts back, then one
// forward). A line beginning with "." ends the index or a topic and is never
// shown; a line beginning with "!" is shown in high intensity with the "!"
// as a blank. A page is full after each 16 lines shown: the viewer then
// waits for a key. Reading forward, each line is written on the bottom row
// and scrolls up; reading backward, each line is pushed in at the top.
#include "debugger/screens/help_viewer.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "debugger/command.h"
#include "debugger/screens/help_file.h"
#include "debugger/screens/popup.h"
#include "platform/keyboard.h"
#include "platform/program_files.h"
#include "platform/system.h"
#include "platform/video.h"

namespace {

constexpr int PageLines = 16;
constexpr int WindowWidth = 68;  // region 6
constexpr std::size_t LineMax = 79;
// Lines other than "!" lines are written in the attribute korval starts with.
constexpr uint8_t NormalAttribute = 7;
constexpr int KeyEnter = 13, KeyEsc = 27;
constexpr int KeyPgUp = 128 + plat::scan::PgUp, KeyPgDn = 128 + plat::scan::PgDn;

struct Viewer {
  const uint8_t* text = nullptr;  // ends with HelpEndMark
  std::size_t pos = 0;            // reading position
  bool forward = true;
  int line_counter = 17;  // lines shown; a page is full after each 16
  std::size_t page_mark = 0;
  int pages_ahead = 0;  // pages moved forward in this topic: as many PgUp allowed
  std::string line;

  void read_forward() {
    line.clear();
    while (line.size() < LineMax) {
      const uint8_t c = text[pos];
      if (c == '\r' || c == '\n' || c == HelpEndMark) break;
      ++pos;
      if (c == '\t') {
        // To the next stop of 1, 9, 17, ...; blanks up to the 78th character.
        std::size_t stop = (line.size() / 8 + 1) * 8;
        while (line.size() < stop && line.size() < LineMax - 1) line += ' ';
      } else {
        line += static_cast<char>(c);
      }
    }
    if (text[pos] == '\r') ++pos;
    if (text[pos] == '\n') ++pos;
  }

  void back_up_line_start() {
    if (pos > 0) --pos;
    while (pos > 0 && text[pos - 1] != '\n') --pos;
  }

  void read_backward() {
    back_up_line_start();
    back_up_line_start();
    read_forward();
  }

  // The line after the first marker line of `key` (a line of the text,
  // other than the first, that begins with it); the index when there is
  // none.
  void find_topic(uint8_t key) {
    pos = 0;
    if (text[0] == HelpEndMark) return;
    std::size_t i = 1;
    while (text[i] != HelpEndMark && !(text[i] == key && text[i - 1] == '\n')) ++i;
    if (text[i] == HelpEndMark) return;
    while (text[i] != '\n' && text[i] != HelpEndMark) ++i;
    if (text[i] == '\n') pos = i + 1;
  }

  // Shows the line on the cursor's row without moving the cursor, clipped
  // to the window.
  void show_line() {
    int left, top, right, bottom;
    plat::get_window(left, top, right, bottom);
    const int row = top + plat::where_y() - 1;
    if (!line.empty() && line[0] == '!') {
      // Through the console's colours in high intensity, from the cursor.
      const uint8_t attr = static_cast<uint8_t>(plat::text_attr() | 0x08);
      const int col = left + plat::where_x() - 1;
      for (std::size_t i = 0; i < line.size() && col + static_cast<int>(i) <= right; ++i)
        plat::put_cell(col + static_cast<int>(i), row, i == 0 ? ' ' : static_cast<uint8_t>(line[i]),
                       attr);
      return;
    }
    for (std::size_t i = 0; i < line.size() && i < static_cast<std::size_t>(WindowWidth); ++i)
      plat::put_cell(left + static_cast<int>(i), row, static_cast<uint8_t>(line[i]),
                     NormalAttribute);
  }

  void to_topic(uint8_t key) {
    forward = true;
    line_counter = 17;
    plat::goto_xy(1, PageLines);
    pages_ahead = 0;
    find_topic(key);
  }

  // Waits for a key that the viewer takes and carries it out. False for ESC.
  bool wait_key(bool pgdn_refused) {
    for (;;) {
      int key = plat::get_key();
      if (key == 0) key = 128 + plat::get_key();
      if (key == KeyEsc) {
        pages_ahead = 0;
        return false;
      }
      if (key == KeyEnter) {
        to_topic(0);
      } else if ((key >= 'A' && key <= 'Z') || (key >= 'a' && key <= 'z')) {
        to_topic(static_cast<uint8_t>(key & ~0x20));
      } else if (key == KeyPgDn && !pgdn_refused) {
        ++pages_ahead;
        if (!forward) {
          forward = true;
          pos = page_mark;
          back_up_line_start();  // the top line of the page on the screen
          plat::goto_xy(1, PageLines);
        }
      } else if (key == KeyPgUp && pages_ahead != 0) {
        if (forward) {
          pos = page_mark;
          while (text[pos] != '\n' && text[pos] != HelpEndMark) ++pos;
          if (text[pos] == '\n') ++pos;
          forward = false;
        }
        --pages_ahead;
      } else {
        continue;
      }
      page_mark = pos;
      return true;
    }
  }

  void run() {
    for (;;) {
      if (forward)
        read_forward();
      else
        read_backward();

      if (!line.empty() && line[0] == '.') {
        if (forward) {
          // The rest of the page blank: the topic stands from row 1.
          ++line_counter;
          while (line_counter % PageLines != 1) {
            plat::put_string("\r\n");
            ++line_counter;
          }
        }
        if (!wait_key(true)) return;
        continue;
      }
      if (!forward) {
        plat::goto_xy(1, 1);
        plat::insert_line();
      }
      show_line();
      // Counted before the wait, so that a letter or ENTER (which start the
      // count again) begins a full page of the new topic.
      if (line_counter++ % PageLines == 0 && !wait_key(text[pos] == '.')) return;
      plat::put_string("\r\n");
    }
  }
};

}  // namespace

int show_help() {
  popup_hooks_off();
  open_popup(PopupHelp);
  std::unique_ptr<uint8_t[]> text;
  int error = 0;
  int result = 1;
  if (load_help_text(find_help_file(plat::executable_directory()), text, error) < 0) {
    plat::goto_xy(2, 4);
    plat::note_error();
    plat::print(HelpLoadMessages[error], HelpFileName);
    plat::put_string(" - press any key to continue");
    if (plat::get_key() == 0) plat::get_key();
    CommandLine.letter = 0;
    result = -1;
  } else {
    Viewer viewer;
    viewer.text = text.get();
    viewer.run();
  }
  text.reset();
  close_popup();
  popup_hooks_on();
  return result;
}
