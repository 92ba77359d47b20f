// Key codes of the line editor (what read_key returns for the keys it
// knows), and the help viewer's entry point for the '?' key.
#pragma once

enum EditorKey : int {
  KeyBackspace = 8,
  KeyEnter = 13,
  KeyEsc = 27,
  KeyUp = 129,
  KeyDown = 130,
  KeyDel = 133,
  KeyLeft = 134,
  KeyRight = 135,
  KeyEnd = 136,
  KeyHome = 137,
  // Scrollback of the output window: Shift+PgUp, Shift+PgDn, the wheel.
  KeyPageBack = 138,
  KeyPageForward = 139,
  KeyWheelBack = 140,
  KeyWheelForward = 141,
  // Every other extended key: this plus its scan code (the editor ignores it).
  KeyOtherExtended = 256,
};

// Shows the help viewer from the line editor: 1 after a normal close, -1 when
// the help file cannot be used (show_help; a null pointer acts like a help
// file that cannot be used).
extern int (*EditorHelpViewer)();
