// The session log (--log FILE): the lines of the command and output windows
// as plain text, appended to a file as they are finished.
#pragma once
#include <cstdint>

namespace plat {

// Opens (creates) the file for appending. Returns 0, or the errno of the
// failure.
int open_session_log(const char* path);
bool session_log_open();
// One screen line of `count` (character, attribute) pairs: its characters as
// UTF-8 without the blanks at its end, and a line feed.
void session_log_line(const uint8_t* cells, int count);
// Writes what is buffered (called while korval waits for a key, and at the
// end; safe inside a signal handler).
void flush_session_log();
void close_session_log();

}  // namespace plat
