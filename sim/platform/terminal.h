// The real terminal: raw mode, alternate screen, rendering of the active page
// (CP437 to UTF-8, attributes to ANSI colours), and restoring the terminal on
// every exit.
#pragma once

namespace plat {

// Checks stdin/stdout are a terminal of at least 80x25 and takes it over.
// Returns 0 on success, 2 (not a terminal) or 3 (too small) after printing a
// clear message on stderr; the terminal is left untouched then.
int terminal_start();
// Puts the terminal back exactly as it was (mode, cursor, main screen).
// Safe to call twice; also run by the signal handlers and at exit.
void terminal_stop();
bool terminal_active();

// A line for the normal screen: the alternate screen, and what was printed
// there, is gone once the terminal is given back, so a message that explains
// why the program ended is repeated on standard error by terminal_stop().
void set_exit_note(const char* text);

// UTF-8 text of a code page 437 character.
const char* cp437_utf8(unsigned char c);

}  // namespace plat
