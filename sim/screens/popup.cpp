// The pop-up window: saves columns 5-75, rows 5-22, draws the double frame
// with the kind's title and footer in region 5, and works in region 6.
#include "screens/popup.h"

#include "debugger/screen.h"
#include "platform/directory.h"
#include "platform/video.h"

namespace {

constexpr int Left = 5, Top = 5, Right = 75, Bottom = 22;
// One buffer and one saved region serve every pop-up, so open_popup and close_popup must pair up
// without nesting; a second open would overwrite the screen kept here.
Cell Saved[(Right - Left + 1) * (Bottom - Top + 1)];
int SavedRegion = RegionCommand;

struct PopupTexts {
  const char* title;
  const char* footer;
  int footer_column;
};
// Indexed by PopupKind, so the rows must keep the order of that enum. A kind outside the table
// still gets its frame, but no title or footer.
const PopupTexts Texts[] = {
    {" KORVAL Help ", " PgUp,PgDn, ESC = exit, ENTER = Help Index ", 5},
    {" KORVAL Parameters ", " Press highlighted letter to alter parameter, ENTER or ESC to exit ", 2},
    {" Calculator ", " Press ENTER to exit. Operators: (*,/,+,-,&,|,^,<,>). $=HEX, %=BIN ", 2},
    {" DIRECTORY of disk %c: ", " Press ESC to exit ", 2},
};

}  // namespace

void open_popup(int kind) {
  // The region is noted before another is selected, and the cells are saved before clear_window
  // wipes them.
  SavedRegion = CurrentRegion;
  select_region(RegionPopupFrame);
  save_rectangle(Left, Top, Right, Bottom, Saved);
  plat::clear_window();
  plat::high_video();
  draw_frame_in_region(1, 1, 18, 70);
  plat::low_video();
  if (kind >= 0 && kind < static_cast<int>(sizeof Texts / sizeof Texts[0])) {
    const PopupTexts& t = Texts[kind];
    plat::goto_xy(10, 1);
    // Only the directory title has a %c to fill: drive 0 gives 'A', drive 2 gives 'C'.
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
}

void close_popup() {
  select_region(SavedRegion);
  restore_rectangle(Left, Top, Right, Bottom, Saved);
}
