// The single-row line editor of the command prompt (also used by the
// set-memory command), and the key reader that maps extended keys to the
// editor's codes.
#include "debugger/line_editor.h"
#include "debugger/command.h"
#include "debugger/screen.h"
#include "debugger/screens/help_viewer.h"
#include "platform/keyboard.h"
#include "platform/system.h"
#include "platform/video.h"

int (*EditorHelpViewer)() = show_help;

namespace {

struct ExtendedKey {
  uint8_t scan;
  int code;
};
// clang-format off
const ExtendedKey ExtendedKeys[] = {
    {0x47, KeyHome}, {0x30, KeyHome}, {0x48, KeyUp},    {0x50, KeyDown},
    {0x4B, KeyLeft}, {0x4D, KeyRight}, {0x4F, KeyEnd}, {0x53, KeyDel},
    {plat::scan::ShiftPgUp, KeyPageBack}, {plat::scan::ShiftPgDn, KeyPageForward},
    {plat::scan::WheelUp, KeyWheelBack}, {plat::scan::WheelDown, KeyWheelForward},
};
// clang-format on

// The field being edited: its place on the screen, the cursor index and
// the length.
struct Field {
  std::string& text;
  int start;  // column of the first character, within the window
  int row;
  int cursor = 0;

  int length() const { return static_cast<int>(text.size()); }
  void place_cursor() const { plat::goto_xy(start + cursor, row); }
  // Prints the text from the cursor on, then `trailing` blanks, and puts the
  // cursor back at its place.
  void show_tail(int trailing) const {
    for (int i = cursor; i < length(); ++i) plat::put_char(static_cast<uint8_t>(text[i]));
    for (int i = 0; i < trailing; ++i) plat::put_char(' ');
    place_cursor();
  }
  void show_all() {
    plat::goto_xy(start, row);
    for (char c : text) plat::put_char(static_cast<uint8_t>(c));
    plat::clear_to_eol();
    place_cursor();
  }
  int leave(int code) {
    plat::goto_xy(start, row);
    plat::clear_to_eol();
    plat::goto_xy(start, row);
    return code;
  }
};

constexpr int WheelLines = 3;

// Shift+PgUp/PgDn and the wheel scroll the output window back and forth;
// true when the key was one of them.
bool scrollback_key(int key) {
  switch (key) {
    case KeyPageBack: scroll_back_pages(1); return true;
    case KeyPageForward: scroll_back_pages(-1); return true;
    case KeyWheelBack: scroll_back_lines(WheelLines); return true;
    case KeyWheelForward: scroll_back_lines(-WheelLines); return true;
    default: return false;
  }
}

}  // namespace

int read_key() {
  const int first = plat::get_key();
  if (first != 0) return first;
  const int scan = plat::get_key();
  for (const ExtendedKey& k : ExtendedKeys)
    if (k.scan == scan) return k.code;
  return KeyOtherExtended + scan;
}

int edit_line(std::string& buffer, int max_len) {
  Field f{buffer, plat::where_x(), plat::where_y()};
  const int initial = f.length();
  if (initial < 1 || initial > max_len) buffer.clear();
  f.cursor = 0;
  f.show_all();

  for (;;) {
    const int key = read_key();
    if (plat::exit_requested()) return KeyEsc;  // the screen stays as it is
    // A new layout while the key was awaited may have moved the field's row;
    // the cursor stands on it.
    f.row = plat::where_y();
    if (scrollback_key(key)) continue;
    scroll_to_bottom();  // any other key shows the window's own lines, and acts
    if (key >= 32 && key <= 126 && key != '?') {
      if (f.length() < max_len) {
        buffer.insert(buffer.begin() + f.cursor, static_cast<char>(key));
        f.show_tail(0);
        ++f.cursor;
        f.place_cursor();
      }
      continue;
    }
    switch (key) {
      case KeyBackspace:
        if (f.cursor > 0) {
          --f.cursor;
          buffer.erase(buffer.begin() + f.cursor);
          f.place_cursor();
          f.show_tail(1);
        }
        break;
      case KeyDel:
        if (f.cursor < f.length()) {
          buffer.erase(buffer.begin() + f.cursor);
          f.show_tail(1);
        }
        break;
      case KeyLeft:
        if (f.cursor > 0) --f.cursor;
        f.place_cursor();
        break;
      case KeyRight:
        if (f.cursor < f.length()) ++f.cursor;
        f.place_cursor();
        break;
      case KeyHome:
        f.cursor = 0;
        f.place_cursor();
        break;
      case KeyEnd:
        f.cursor = f.length();
        f.place_cursor();
        break;
      case KeyEnter: return f.length();
      case KeyEsc:
      case KeyUp:
      case KeyDown: return f.leave(key);
      case '?':
        // The help viewer restores the screen it covered; the line is shown
        // again untouched. Without a usable help file the line is given up.
        if (!EditorHelpViewer || EditorHelpViewer() < 0) {
          CommandLine.letter = 0;
          return 0;
        }
        f.show_all();
        break;
      default: break;
    }
  }
}
