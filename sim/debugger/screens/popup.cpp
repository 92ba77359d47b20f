// Pop-up windows: the frame, titles and footers of each kind, the saved
// rectangle, and the hooks taken down around them.
#include "debugger/screens/popup.h"

#include <cstdio>

#include "debugger/commands.h"
#include "debugger/screen.h"
#include "platform/directory.h"
#include "platform/video.h"

namespace {

constexpr int SaveLeft = 5, SaveTop = 5, SaveRight = 75, SaveBottom = 22;
constexpr int TextLeft = 6, TextTop = 6, TextRight = 73, TextBottom = 21;           // region 6
constexpr int SaveCells = (SaveRight - SaveLeft + 1) * (SaveBottom - SaveTop + 1);  // 1278

struct PopupText {
  const char* title;  // nullptr: none
  const char* footer;
  int footer_column;
  int dismiss;  // the key that closes it, given where nobody can press keys
};

// clang-format off
const PopupText Texts[] = {
    {" KORVAL Help ", " PgUp,PgDn, ESC = exit, ENTER = Help Index ", 5, 27},
    {" KORVAL Parameters ", " Press highlighted letter to alter parameter, ENTER or ESC to exit ", 2, 27},
    {" Calculator ", " Press ENTER to exit. Operators: (*,/,+,-,&,|,^,<,>). $=HEX, %=BIN ", 2, 13},
    {" DIRECTORY of disk %c: ", " Press ESC to exit ", 2, 27},
};
// clang-format on

Cell SavedScreen[SaveCells];
int SavedRegion = RegionCommand;
uint8_t SavedAttr = 7;

}  // namespace

void open_popup(int kind) {
  hold_screen_layout();
  SavedRegion = CurrentRegion;
  SavedAttr = plat::text_attr();
  select_region(RegionPopupFrame);  // high intensity of the current colour
  save_rectangle(SaveLeft, SaveTop, SaveRight, SaveBottom, SavedScreen);
  plat::clear_window();
  draw_frame_in_region(1, 1, 18, 70);
  plat::low_video();

  if (kind >= PopupHelp && kind <= PopupDirectory) {
    const PopupText& t = Texts[kind];
    plat::goto_xy(10, 1);
    if (kind == PopupDirectory)
      plat::print(t.title, 'A' + plat::current_drive());
    else
      plat::put_string(t.title);
    plat::high_video();
    plat::goto_xy(t.footer_column, 18);
    plat::put_string(t.footer);
    plat::low_video();
  }
  select_region(RegionPopupText);
  const int dismiss = kind >= PopupHelp && kind <= PopupDirectory ? Texts[kind].dismiss : 27;
  plat::open_overlay(TextLeft, TextTop, TextRight, TextBottom, dismiss);
}

void close_popup() {
  plat::close_overlay();
  select_region(SavedRegion);
  plat::set_text_attr(SavedAttr);
  restore_rectangle(SaveLeft, SaveTop, SaveRight, SaveBottom, SavedScreen);
  release_screen_layout();
}

void popup_hooks_off() { remove_interrupt_handlers(); }
void popup_hooks_on() { install_interrupt_handlers(); }
