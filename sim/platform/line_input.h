// Buffered line input (the DOS "read line" service): echoes at the cursor of
// the current window, Backspace removes the last character, Esc the whole
// line, Enter ends the line (and is not echoed); at most `max_len`
// characters are accepted, a further one rings the bell. Extended keys are
// ignored. Returns the length, or -1 when exit_requested() ended the input.
#pragma once
#include <string>

namespace plat {
int read_line(std::string& out, int max_len);
}  // namespace plat
