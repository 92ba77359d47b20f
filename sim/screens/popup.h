// The framed pop-up window every auxiliary screen runs in: 70 x 18 cells at
// columns 5-74, rows 5-22, the covered screen saved and given back on close.
#pragma once

enum PopupKind : int {
  PopupHelp = 0,
  PopupParameters = 1,
  PopupCalculator = 2,
  PopupDirectory = 3,
};

// Opens the window (frame, title and footer of `kind`) and leaves region 6,
// its text area, selected.
void open_popup(int kind);
// Selects the region that was current at open_popup and puts the covered
// screen back.
void close_popup();
