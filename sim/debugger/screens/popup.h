// The pop-up window in which every auxiliary screen runs (help, parameters,
// calculator, directory): a double frame of 70 x 18 cells at columns 5-74,
// rows 5-22, with a title and a footer chosen by its kind. It saves the
// screen it covers (columns 5-75, rows 5-22) and gives it back on closing.
// One pop-up is open at a time; they share one save buffer.
#pragma once

enum PopupKind : int {
  PopupHelp = 0,
  PopupParameters = 1,
  PopupCalculator = 2,
  PopupDirectory = 3,  // the title names the current drive
  // Any other kind: the frame without title and footer.
};

// Remembers the current region (with its text attribute and cursor) and the
// covered screen, draws the frame in high intensity of the current colour,
// the title in normal and the footer in high intensity, and leaves region 6
// (the text inside the frame, green on black) selected.
void open_popup(int kind);
// Selects the remembered region again and puts the saved screen back.
void close_popup();

// The keyboard and timer hooks are taken down while a pop-up screen runs, so
// that the keys there are plain keys (no PIA switches, ABORT, RESET or NMI),
// and put back when it has closed. Every pop-up screen brackets itself with
// this pair, so the order of the hooks is decided in one place.
void popup_hooks_off();
void popup_hooks_on();
