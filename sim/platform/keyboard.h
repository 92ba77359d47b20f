// Keyboard: terminal byte sequences decoded into PC keys, a keyboard-hook
// filter that sees every key first (the PC's keyboard interrupt), and the key
// queue that ordinary keyboard input reads (the BIOS keyboard buffer).
#pragma once
#include <cstdint>
#include <string_view>

namespace plat {

// One key press as the PC keyboard would give it. `code` is the character
// code, or 0 for an extended key; `scan` is the PC scan code (set for every
// key that has one: 1Eh for A, 13h for R, 31h for N, 3Bh-44h for F1-F10,
// 47h Home, 48h Up, 49h PgUp, 4Bh Left, 4Dh Right, 4Fh End, 50h Down,
// 51h PgDn, 52h Ins, 53h Del, 30h with code 0 for Alt+B, ...). `ctrl` is the
// Ctrl state (known for F1-F10 and for Ctrl+letter bytes 01-1A).
struct KeyEvent {
  uint8_t code = 0;
  uint8_t scan = 0;
  bool ctrl = false;
};

// Scan codes of the keys korval names.
namespace scan {
inline constexpr uint8_t Home = 0x47, Up = 0x48, PgUp = 0x49, Left = 0x4B, Right = 0x4D, End = 0x4F,
                         Down = 0x50, PgDn = 0x51, Ins = 0x52, Del = 0x53, F1 = 0x3B, F10 = 0x44,
                         AltB = 0x30, F11 = 0x85, F12 = 0x86;
// Keys the PC keyboard does not tell apart, with codes of korval's own:
// Shift+PgUp, Shift+PgDn, and the mouse wheel turned up or down.
inline constexpr uint8_t ShiftPgUp = 0xF1, ShiftPgDn = 0xF2, WheelUp = 0xF3, WheelDown = 0xF4;
}  // namespace scan

// The keyboard hook: called for every decoded key before it reaches the
// queue. Returns true to swallow the key. nullptr removes the hook.
using KeyboardHook = bool (*)(const KeyEvent& key);
void set_keyboard_hook(KeyboardHook hook);
KeyboardHook keyboard_hook();

// Scroll Lock cannot be read from a terminal: F12 toggles this state instead
// (F12 itself is swallowed by the platform and never reaches hook or queue).
bool scroll_lock();

// Key queue (what passed the hook). key_waiting() polls first (see poll()).
bool key_waiting();
// Waits for a key (polling, flushing the screen, running timer ticks while
// it waits) and returns it like getch(): the character code, or 0 and then,
// on the next call, the scan code. Returns 27 at once while exit_requested().
int get_key();
// The same wait that ends early with -1 once give_up() is true (asked before
// every wait for a key, and again after each poll, where the tick runs).
int get_key_unless(bool (*give_up)());
void flush_keys();  // empties the queue
// A question that must be answered by a key pressed while it is shown (the
// Retry question) leaves the keys typed before it for what comes after:
// hold_queued_keys() reads the terminal, then puts every key queued so far
// aside, so that get_key() sees only keys pressed from then on;
// release_held_keys() puts them back, in their order, in front of the keys
// still queued.
void hold_queued_keys();
void release_held_keys();
// Takes the first queued key whose character code is `code` out of the
// queue, leaving the keys around it in their order; false when there is
// none.
bool take_key(uint8_t code);

// A key that answers a question on its own (Y or N, not part of a typed
// line). On the keyboard the same as get_key(); a scripted console answers
// it with the first character of its next line.
int get_answer_key();
bool answer_key_wanted();  // true while get_answer_key() waits

// The simulated program's key input (INKEY), from the console backend: the
// keyboard as get_key_unless() reads it, or a stream of bytes that can end.
inline constexpr int KeyEndOfInput = -2;
int get_program_key(bool (*give_up)());

// Decoder for the terminal's bytes: xterm/tmux CSI and SS3 forms, the Linux
// console's forms, mouse reports (only the wheel is taken); a UTF-8
// character becomes its code page 437 code (and is dropped when code page
// 437 has none). Exposed for tests.
// Keys go to `sink` (deliver_key when none is given). A CR followed by LF
// is one Enter; plain bytes carry the scan code of their key.
using KeySink = void (*)(const KeyEvent& key);
class KeyDecoder {
 public:
  constexpr explicit KeyDecoder(KeySink sink = nullptr) : sink_(sink) {}
  // Feeds bytes; complete keys are delivered through deliver(). An Esc that
  // may start a sequence is held until more bytes come or flush_pending().
  void feed(std::string_view bytes);
  // Called when no byte has come for the Esc timeout: a held lone Esc becomes
  // the Esc key, a held Esc O becomes Alt+O, a held Esc [ the Esc key and
  // '['; a longer incomplete sequence becomes the Esc key.
  void flush_pending();
  bool has_pending() const { return len_ != 0; }
  void reset() {
    len_ = 0;
    last_cr_ = false;
    utf8_need_ = 0;
  }

 private:
  void feed_byte(uint8_t b);
  bool try_decode();
  void deliver(const KeyEvent& key);
  void plain_byte(uint8_t b);
  void utf8_byte(uint8_t b);
  KeySink sink_ = nullptr;
  uint32_t utf8_code_ = 0;
  int utf8_need_ = 0;
  uint8_t buf_[16] = {};
  int len_ = 0;
  bool last_cr_ = false;
};

// The PC scan code of the key that types the ASCII character `c` (0 if none).
uint8_t ascii_scan_code(uint8_t c);
// The code page 437 code (80h-FFh) of a Unicode character, or 0 if none.
uint8_t cp437_from_unicode(uint32_t code_point);

// Where decoded keys go: F12 toggles Scroll Lock, Ctrl+C calls the
// break handler, the hook may swallow, the rest enters the queue.
void deliver_key(const KeyEvent& key);

// The Ctrl-Break handler (Ctrl+C): called when the key is decoded.
using BreakHandler = void (*)();
void set_break_handler(BreakHandler handler);

}  // namespace plat
