// Where decoded keys go, and the key queue that ordinary keyboard input
// reads (the BIOS keyboard buffer of the PC). Unlike the BIOS buffer the
// queue never drops a key: it grows as far as a paste needs.
#include "platform/keyboard.h"

#include <deque>

#include "platform/backend.h"
#include "platform/clock.h"
#include "platform/internal.h"
#include "platform/system.h"

namespace plat {

namespace {

std::deque<KeyEvent> Queue;
bool ScanPending = false;
uint8_t PendingScan = 0;
bool ScrollLock = false;
// Keys typed ahead of a question (hold_queued_keys), and the scan code of an
// extended key whose first half had been read.
std::deque<KeyEvent> Held;
bool HeldScanPending = false;
uint8_t HeldScan = 0;
bool AnswerWanted = false;
KeyboardHook Hook = nullptr;
BreakHandler OnBreak = nullptr;

bool queue_empty() { return Queue.empty(); }

}  // namespace

namespace detail {

bool key_queue_empty() { return queue_empty() && !ScanPending; }

void reset_keyboard() {
  Queue.clear();
  Held.clear();
  HeldScanPending = false;
  HeldScan = 0;
  ScanPending = false;
  PendingScan = 0;
  ScrollLock = false;
  AnswerWanted = false;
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
  // With no break handler set, Ctrl+C is an ordinary key and goes on to the hook and the queue.
  if (key.code == 3 && key.ctrl && OnBreak != nullptr) {
    OnBreak();
    return;
  }
  if (Hook != nullptr && Hook(key)) return;
  Queue.push_back(key);
}

bool key_waiting() {
  // An exit request counts as a waiting key, so a loop that tests this goes on to get_key, which
  // returns 27 at once.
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
      const KeyEvent key = Queue.front();
      Queue.pop_front();
      if (key.code == 0) {
        ScanPending = true;
        PendingScan = key.scan;
      }
      return key.code;
    }
    if (!console_backend().key_wanted()) return 27;
    if (!queue_empty()) continue;
    if (!flushed) {
      flush_screen();
      flushed = true;
    }
    poll();
    if (give_up != nullptr && give_up()) return -1;
    if (queue_empty()) detail::idle_wait();
  }
}

void hold_queued_keys() {
  poll();
  Held.insert(Held.end(), Queue.begin(), Queue.end());
  Queue.clear();
  if (ScanPending) {
    HeldScanPending = true;
    HeldScan = PendingScan;
    ScanPending = false;
  }
}

void release_held_keys() {
  Queue.insert(Queue.begin(), Held.begin(), Held.end());
  Held.clear();
  if (HeldScanPending) {
    ScanPending = true;
    PendingScan = HeldScan;
    HeldScanPending = false;
  }
}

bool take_key(uint8_t code) {
  for (auto it = Queue.begin(); it != Queue.end(); ++it) {
    if (it->code == code && code != 0) {
      Queue.erase(it);
      return true;
    }
  }
  return false;
}
int get_answer_key() {
  AnswerWanted = true;
  const int key = get_key();
  AnswerWanted = false;
  return key;
}

bool answer_key_wanted() { return AnswerWanted; }

int get_program_key(bool (*give_up)()) { return console_backend().program_key(give_up); }

void flush_keys() {
  Queue.clear();
  // An owed scan code goes too, or the next get_key would return half of a key already thrown
  // away.
  ScanPending = false;
}

}  // namespace plat
