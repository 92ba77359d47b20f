// The help viewer: KORVAL.HLP shown page by page in the help pop-up. The
// text from the start of the file is the index; a letter key shows the topic
// of that letter, ENTER the index again, PgDn and PgUp turn pages of 16
// lines, ESC closes.
#pragma once

// Takes the hooks down, runs the viewer and puts them back. Returns 1 after
// ESC, or -1 when the help file cannot be loaded (its message has been
// shown and a key waited for; the command letter is then 0, so that an
// empty line does nothing).
int show_help();
