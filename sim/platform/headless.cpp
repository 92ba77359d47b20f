// Headless console: keys from a script, a virtual clock, no terminal.
#include "platform/headless.h"

#include <deque>

#include "platform/internal.h"
#include "platform/renderer.h"
#include "platform/system.h"
#include "platform/video.h"

namespace plat {

namespace {

struct ScriptItem {
  KeyEvent key;
  unsigned pause_ms = 0;
  bool is_pause = false;
  unsigned paste = 0;  // keys of one paste share a number (0: typed)
};

bool Headless = false;
bool Exhausted = false;
std::deque<ScriptItem> Script;
uint64_t HoldUntilUs = 0;
unsigned PasteCount = 0;
unsigned CurrentPaste = 0;

void append_key(const KeyEvent& key) { Script.push_back(ScriptItem{key, 0, false, CurrentPaste}); }

KeyDecoder ScriptDecoder(append_key);

}  // namespace

namespace detail {

// Hands over at most one typed key per poll, and only when the program has
// taken every earlier key, as a typist would; a paste comes whole in one
// poll once its turn has come.
void headless_feed() {
  uint64_t now = clock_us();
  if (now < HoldUntilUs) return;
  while (!Script.empty() && Script.front().is_pause) {
    HoldUntilUs = now + static_cast<uint64_t>(Script.front().pause_ms) * 1000;
    Script.pop_front();
    if (now < HoldUntilUs) return;
  }
  if (Script.empty() || !key_queue_empty()) return;
  const unsigned paste = Script.front().paste;
  do {
    const KeyEvent key = Script.front().key;
    Script.pop_front();
    deliver_key(key);
  } while (paste != 0 && !Script.empty() && Script.front().paste == paste);
}

bool headless_script_empty() { return Script.empty() && clock_us() >= HoldUntilUs; }

void headless_mark_exhausted() { Exhausted = true; }

}  // namespace detail

void headless_reset() {
  Headless = true;
  Exhausted = false;
  Script.clear();
  HoldUntilUs = 0;
  PasteCount = 0;
  CurrentPaste = 0;
  ScriptDecoder.reset();
  video_reset();
  VideoBase = 0x8000;
  detail::reset_keyboard();
  detail::reset_clock();
  detail::reset_system();
  detail::reset_shell();
  render::invalidate();
}

bool headless() { return Headless; }

void script_bytes(std::string_view bytes) {
  ScriptDecoder.feed(bytes);
  ScriptDecoder.flush_pending();
}

void script_paste(std::string_view bytes) {
  CurrentPaste = ++PasteCount;
  script_bytes(bytes);
  CurrentPaste = 0;
}

void script_key(const KeyEvent& key) { append_key(key); }

void script_pause(unsigned ms) { Script.push_back(ScriptItem{KeyEvent{}, ms, true}); }

bool script_exhausted() { return Exhausted; }

std::string row_text(int row) { return region_text(1, row, ScreenCols, row); }

std::string region_text(int left, int top, int right, int bottom) {
  std::string text;
  for (int row = top; row <= bottom; ++row) {
    if (row != top) text += '\n';
    for (int col = left; col <= right; ++col) text += static_cast<char>(*cell(col, row));
  }
  return text;
}

uint8_t char_at(int col, int row) { return cell(col, row)[0]; }
uint8_t attr_at(int col, int row) { return cell(col, row)[1]; }

}  // namespace plat
