// Where decoded keys go, and the key queue that ordinary keyboard input
// reads (the BIOS keyboard buffer of the PC).
#include "platform/keyboard.h"

#include "platform/clock.h"
#include "platform/headless.h"
#include "platform/internal.h"
#include "platform/system.h"

namespace plat {

namespace {

constexpr int QueueSize = 32;  // a power of two

KeyEvent Queue[QueueSize];
unsigned Head = 0;  // next to read
unsigned Tail = 0;  // next to write
bool ScanPending = false;
uint8_t PendingScan = 0;
bool ScrollLock = false;
KeyboardHook Hook = nullptr;
BreakHandler OnBreak = nullptr;

bool queue_empty() { return Head == Tail; }
bool queue_full() { return Tail - Head == QueueSize; }

}  // namespace

namespace detail {

bool key_queue_empty() { return queue_empty() && !ScanPending; }

void reset_keyboard() {
  Head = Tail = 0;
  ScanPending = false;
  PendingScan = 0;
  ScrollLock = false;
  Hook = nullptr;
  OnBreak = nullptr;
}

}  // namespace detail

void set_keyboard_hook(KeyboardHook hook) { Hook = hook; }
KeyboardHook keyboard_hook() { return Hook; }
void set_break_handler(BreakHandler handler) { OnBreak = handler; }
bool scroll_lock() { return ScrollLock; }

void deliver_key(const KeyEvent& key) {
  if (key.code == 0 && key.scan == scan::F12) {
    ScrollLock = !ScrollLock;
    return;
  }
  if (key.code == 3 && key.ctrl && OnBreak != nullptr) {
    OnBreak();
    return;
  }
  if (Hook != nullptr && Hook(key)) return;
  if (queue_full()) return;  // a full buffer drops the key, as the BIOS does
  Queue[Tail % QueueSize] = key;
  ++Tail;
}

bool key_waiting() {
  if (exit_requested()) return true;
  if (!detail::key_queue_empty()) return true;
  poll();
  return !detail::key_queue_empty();
}

int get_key() { return get_key_unless(nullptr); }

int get_key_unless(bool (*give_up)()) {
  bool flushed = false;
  for (;;) {
    if (exit_requested()) return 27;
    if (give_up != nullptr && give_up()) return -1;
    if (ScanPending) {
      ScanPending = false;
      return PendingScan;
    }
    if (!queue_empty()) {
      KeyEvent key = Queue[Head % QueueSize];
      ++Head;
      if (key.code == 0) {
        ScanPending = true;
        PendingScan = key.scan;
      }
      return key.code;
    }
    if (headless() && detail::headless_script_empty()) {
      detail::headless_mark_exhausted();
      request_exit(0);
      return 27;
    }
    if (!flushed) {
      flush_screen();
      flushed = true;
    }
    poll();
    if (give_up != nullptr && give_up()) return -1;
    if (queue_empty()) detail::idle_wait();
  }
}

void flush_keys() {
  Head = Tail = 0;
  ScanPending = false;
}

}  // namespace plat
