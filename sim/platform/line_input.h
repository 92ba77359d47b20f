// Buffered line input (the DOS "read line" service): echoes at the cursor of
// the current window, Backspace removes the last character, Esc the whole
// line, Enter ends the line (and is not echoed); at most `max_len`
// characters are accepted, a further one rings the bell. Extended keys are
// ignored. Esc on a line that holds nothing cancels the input.
#pragma once
#include <string>

namespace plat {

inline constexpr int LineEnded = -1;      // exit_requested() ended the input
inline constexpr int LineCancelled = -2;  // Esc with nothing typed

// Returns the length of the line ended by Enter, or LineEnded or
// LineCancelled (`out` is then left as it was).
int read_line(std::string& out, int max_len);

}  // namespace plat
