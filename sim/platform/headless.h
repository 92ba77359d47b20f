// Headless console for tests: the same korval core, with keys from a script
// and no terminal. A test resets the platform, queues keys, runs korval's
// entry point, and then reads screen cells, the machine state and files.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>
#include "platform/keyboard.h"

namespace plat {

// Chooses the headless console and resets all platform state: screen, keys,
// hooks, virtual clock, exit request.
void headless_reset();

// Queues terminal bytes, decoded as the terminal's would be ("\r" Enter,
// "\x1b[A" Up, "\x01" Ctrl+A ...). A lone Esc at the end of one call is
// delivered as the Esc key.
void script_bytes(std::string_view bytes);
// Queues terminal bytes that arrive together, as a paste does: when their
// turn comes, all their keys are delivered in one poll (the hooks see each
// of them then, the rest fill the key queue).
void script_paste(std::string_view bytes);
// Queues one key event as decoded (for keys a terminal cannot send).
void script_key(const KeyEvent& key);
// Queues a pause: no further key is delivered until the virtual clock has
// advanced by `ms` (run loops advance it while they poll).
void script_pause(unsigned ms);
// Queues a change of the terminal's size, seen at the poll that would hand
// over the next key (the resize handler lays the screen out again).
void script_resize(int cols, int rows);
// Queues a snapshot of the screen, taken when korval has taken every key
// before it and waits for the next: for screens that a later key takes away
// again (the inside of a pop-up).
void script_snapshot();
struct ScreenSnapshot {
  uint8_t chars[25][80];  // [row - 1][col - 1]
  uint8_t attrs[25][80];
  std::string row(int row) const;  // 80 characters, raw CP437 bytes
};
const std::vector<ScreenSnapshot>& screen_snapshots();  // in the order taken
// The number of snapshots taken, and the text of one, as region_text()
// reads the live screen.
size_t snapshot_count();
std::string snapshot_text(size_t index, int left, int top, int right, int bottom);
uint8_t snapshot_attr(size_t index, int col, int row);

// Keys are handed over one at a time, only when the key queue is empty, as a
// typist would. When the script is exhausted and korval waits for a key,
// request_exit(0) ends the program and script_exhausted() becomes true.
bool script_exhausted();

// Number of times run_shell() was called (no interpreter runs headless).
unsigned headless_shell_runs();

// Screen reading helpers (full-screen, 1-based).
std::string row_text(int row);  // screen_cols() characters, raw CP437 bytes
std::string region_text(int left, int top, int right, int bottom);  // rows joined by '\n'
uint8_t char_at(int col, int row);
uint8_t attr_at(int col, int row);

}  // namespace plat
