// Headless console: keys from a script, a virtual clock, no terminal.
#include "platform/headless.h"

#include <deque>
#include <vector>

#include "platform/backend.h"
#include "platform/clock.h"
#include "platform/internal.h"
#include "platform/renderer.h"
#include "platform/system.h"
#include "platform/video.h"

namespace plat {

namespace {

// An entry is a pause, a snapshot, a resize (resize_cols non-zero) or, with none of these marks, a
// key to deliver. headless_feed reads only the fields that belong to the kind.
struct ScriptItem {
  KeyEvent key;
  unsigned pause_ms = 0;
  bool is_pause = false;
  unsigned paste = 0;  // keys of one paste share a number (0: typed)
  bool is_snapshot = false;
  int resize_cols = 0, resize_rows = 0;  // non-zero: the terminal takes this size
};

bool Exhausted = false;
std::deque<ScriptItem> Script;
// Virtual time before which headless_feed hands over nothing. script_key_wanted checks it too, so
// a pause at the end of the script runs out before the exit request.
uint64_t HoldUntilUs = 0;
std::vector<ScreenSnapshot> Snapshots;
unsigned PasteCount = 0;
// append_key stamps this on each decoded key; it is non-zero only while script_paste runs.
unsigned CurrentPaste = 0;
uint64_t VirtualUs = 0;
unsigned ShellRuns = 0;

void append_key(const KeyEvent& key) { Script.push_back(ScriptItem{key, 0, false, CurrentPaste}); }

// Bytes are decoded when they are queued, not when they are delivered: the sink appends to Script,
// and deliver_key sees the key only at its turn.
KeyDecoder ScriptDecoder(append_key);

// Hands over at most one typed key per poll, and only when the program has
// taken every earlier key, as a typist would; a paste comes whole in one
// poll once its turn has come.
void headless_feed() {
  uint64_t now = VirtualUs;
  if (now < HoldUntilUs) return;
  // A pause starts when it reaches the front, not when it was queued. A 5 ms pause met at 3000 us
  // holds until 8000 us, and the poll at 8000 goes on; a pause of 0 falls through to the next
  // entry.
  while (!Script.empty() && Script.front().is_pause) {
    HoldUntilUs = now + static_cast<uint64_t>(Script.front().pause_ms) * 1000;
    Script.pop_front();
    if (now < HoldUntilUs) return;
  }
  // An extended key whose scan code is still unread counts as queued, so snapshots and resizes
  // wait for that half as well.
  if (Script.empty() || !detail::key_queue_empty()) return;
  while (!Script.empty() && (Script.front().is_snapshot || Script.front().resize_cols != 0)) {
    if (Script.front().resize_cols != 0) {
      detail::terminal_resized(Script.front().resize_cols, Script.front().resize_rows);
      Script.pop_front();
      continue;
    }
    ScreenSnapshot& shot = Snapshots.emplace_back();
    // On a screen with fewer rows than the snapshot, the remaining rows keep the zeros
    // emplace_back() gave them.
    for (int row = 1; row <= ScreenRows && row <= screen_rows(); ++row)
      for (int col = 1; col <= ScreenCols; ++col) {
        shot.chars[row - 1][col - 1] = cell(col, row)[0];
        shot.attrs[row - 1][col - 1] = cell(col, row)[1];
      }
    Script.pop_front();
  }
  if (Script.empty()) return;
  if (Script.front().is_pause) return;  // taken at the next poll
  const unsigned paste = Script.front().paste;
  do {
    // Copied because pop_front() destroys the entry. A typed key has paste 0, so the loop runs
    // once for it.
    const KeyEvent key = Script.front().key;
    Script.pop_front();
    deliver_key(key);
  } while (paste != 0 && !Script.empty() && Script.front().paste == paste &&
           !Script.front().is_pause && !Script.front().is_snapshot);
}

uint64_t virtual_us() { return VirtualUs; }

// Each poll is a millisecond of virtual time.
void read_script() {
  VirtualUs += 1000;
  headless_feed();
}

void nothing_drawn(bool) {}
// Returns at once and leaves the clock alone: virtual time moves only in read_script.
void no_wait(unsigned) {}

// When the script is used up, the program is asked to end (status 0).
bool script_key_wanted() {
  // While a pause is running this stays true, so get_key_unless keeps polling, and each poll
  // brings the end of the pause nearer.
  if (!Script.empty() || VirtualUs < HoldUntilUs) return true;
  Exhausted = true;
  request_exit(0);
  return false;
}

// No interpreter is started; the call is counted.
bool count_shell_run(const char*) {
  ++ShellRuns;
  return true;
}

void no_transcript(const char*) {}

// The initializers are positional, so their order must follow the members of ConsoleBackend.
constexpr ConsoleBackend HeadlessConsole{virtual_us,     read_script,       nothing_drawn,
                                         no_wait,        script_key_wanted, count_shell_run,
                                         get_key_unless, no_transcript,     true};

}  // namespace

void headless_reset() {
  set_console_backend(HeadlessConsole);
  Exhausted = false;
  VirtualUs = 0;
  ShellRuns = 0;
  Script.clear();
  Snapshots.clear();
  // The clock restarts at 0, so a hold time left from an earlier run would block the new script's
  // keys until the clock caught up.
  HoldUntilUs = 0;
  PasteCount = 0;
  CurrentPaste = 0;
  ScriptDecoder.reset();
  set_resize_handler(nullptr);
  set_screen_size(ScreenCols, ScreenRows);
  video_reset();
  VideoBase = 0x8000;
  detail::reset_keyboard();
  detail::reset_clock();
  detail::reset_system();
  detail::reset_shell();
  render::invalidate();
}

unsigned headless_shell_runs() { return ShellRuns; }

void script_bytes(std::string_view bytes) {
  ScriptDecoder.feed(bytes);
  // Ends an unfinished escape sequence with the call: "\x1b" and then "[A" in a second call give
  // Esc, [ and A, not Up.
  ScriptDecoder.flush_pending();
}

void script_paste(std::string_view bytes) {
  // Counting starts at 1 because 0 means typed. Two pastes in a row get different numbers and so
  // arrive in separate polls.
  CurrentPaste = ++PasteCount;
  script_bytes(bytes);
  CurrentPaste = 0;
}

void script_key(const KeyEvent& key) { append_key(key); }

void script_pause(unsigned ms) { Script.push_back(ScriptItem{KeyEvent{}, ms, true}); }

void script_resize(int cols, int rows) {
  ScriptItem item;
  item.resize_cols = cols;
  item.resize_rows = rows;
  Script.push_back(item);
}

void script_snapshot() {
  ScriptItem item;
  item.is_snapshot = true;
  Script.push_back(item);
}

// Refers to the live list: a later snapshot may move its elements, and headless_reset empties it.
const std::vector<ScreenSnapshot>& screen_snapshots() { return Snapshots; }

std::string ScreenSnapshot::row(int r) const {
  return std::string(reinterpret_cast<const char*>(chars[r - 1]), ScreenCols);
}

// Set only when a key is wanted with the script used up, so a program that ends by itself before
// that leaves it false.
bool script_exhausted() { return Exhausted; }

size_t snapshot_count() { return Snapshots.size(); }

// An unknown index gives an empty string. The coordinates are 1-based and not checked, so they
// must lie within the snapshot's 80 by 25 cells.
std::string snapshot_text(size_t index, int left, int top, int right, int bottom) {
  std::string text;
  if (index >= Snapshots.size()) return text;
  for (int row = top; row <= bottom; ++row) {
    if (row != top) text += '\n';
    for (int col = left; col <= right; ++col)
      text += static_cast<char>(Snapshots[index].chars[row - 1][col - 1]);
  }
  return text;
}

// The 0 for an unknown index looks the same as a stored attribute of 0; snapshot_count() tells
// them apart.
uint8_t snapshot_attr(size_t index, int col, int row) {
  if (index >= Snapshots.size()) return 0;
  return Snapshots[index].attrs[row - 1][col - 1];
}

std::string row_text(int row) { return region_text(1, row, screen_cols(), row); }

std::string region_text(int left, int top, int right, int bottom) {
  std::string text;
  for (int row = top; row <= bottom; ++row) {
    if (row != top) text += '\n';
    for (int col = left; col <= right; ++col) text += static_cast<char>(*cell(col, row));
  }
  return text;
}

// A cell is two bytes, the character first and then its attribute.
uint8_t char_at(int col, int row) { return cell(col, row)[0]; }
uint8_t attr_at(int col, int row) { return cell(col, row)[1]; }

}  // namespace plat
