// Terminal bytes to PC keys. Handles the xterm/tmux CSI and SS3 forms with
// their modifier parameters (ESC [ 1;5P is Ctrl+F1), the Linux console's
// function keys (ESC [ [ A is F1), rxvt's Ctrl forms (ESC [ 11^), and Alt+letter
// sent as ESC letter.
#include <cstddef>

#include "platform/keyboard.h"

namespace plat {

namespace {

constexpr uint8_t Esc = 0x1B;
constexpr KeyEvent EscKey{27, 0x01, false};

// clang-format off
constexpr uint8_t LetterScan[26] = {
    0x1E, 0x30, 0x2E, 0x20, 0x12, 0x21, 0x22, 0x23, 0x17, 0x24, 0x25, 0x26, 0x32,  // A-M
    0x31, 0x18, 0x19, 0x10, 0x13, 0x1F, 0x14, 0x16, 0x2F, 0x11, 0x2D, 0x15, 0x2C,  // N-Z
};
// clang-format on

bool is_letter(uint8_t c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

KeyEvent extended(uint8_t scan, bool ctrl) { return KeyEvent{0, scan, ctrl}; }

// xterm modifier parameter: 1 + (1 Shift, 2 Alt, 4 Ctrl).
bool modifier_has_ctrl(int modifier) { return modifier >= 2 && ((modifier - 1) & 4) != 0; }
bool modifier_has_shift(int modifier) { return modifier >= 2 && ((modifier - 1) & 1) != 0; }

// A mouse report's button number: the wheel turned up (64) or down (65),
// with any modifier bits (4 Shift, 8 Alt, 16 Ctrl); other buttons give 0.
uint8_t wheel_scan(int button) {
  switch (button & ~0x1C) {
    case 64: return scan::WheelUp;
    case 65: return scan::WheelDown;
    default: return 0;
  }
}

// Scan code of the key named by the final letter of ESC [ x or ESC O x.
uint8_t letter_key_scan(uint8_t final) {
  switch (final) {
    case 'A': return scan::Up;
    case 'B': return scan::Down;
    case 'C': return scan::Right;
    case 'D': return scan::Left;
    case 'H': return scan::Home;
    case 'F': return scan::End;
    case 'P': return scan::F1;
    case 'Q': return scan::F1 + 1;
    case 'R': return scan::F1 + 2;
    case 'S': return scan::F1 + 3;
    default: return 0;
  }
}

// Scan code of the key named by the number of ESC [ n ~.
uint8_t tilde_key_scan(int n) {
  switch (n) {
    case 1:
    case 7: return scan::Home;
    case 2: return scan::Ins;
    case 3: return scan::Del;
    case 4:
    case 8: return scan::End;
    case 5: return scan::PgUp;
    case 6: return scan::PgDn;
    case 11:
    case 12:
    case 13:
    case 14:
    case 15: return static_cast<uint8_t>(scan::F1 + n - 11);
    case 17:
    case 18:
    case 19:
    case 20:
    case 21: return static_cast<uint8_t>(scan::F1 + 5 + n - 17);
    case 23: return scan::F11;
    case 24: return scan::F12;
    default: return 0;
  }
}

// Reads up to two decimal parameters "n;m" from buf[from, to). Returns false
// for a private form (a parameter byte other than digits and ';').
bool parse_params(const uint8_t* buf, int from, int to, int& p1, int& p2) {
  p1 = 0;
  p2 = 0;
  int which = 0;
  for (int i = from; i < to; ++i) {
    uint8_t c = buf[i];
    if (c >= '0' && c <= '9') {
      int& p = which == 0 ? p1 : p2;
      if (p < 10000) p = p * 10 + (c - '0');
    } else if (c == ';') {
      ++which;
    } else {
      return false;
    }
  }
  return true;
}

}  // namespace

uint8_t ascii_scan_code(uint8_t c) {
  if (is_letter(c)) return LetterScan[(c | 0x20) - 'a'];
  if (c >= '1' && c <= '9') return static_cast<uint8_t>(0x02 + c - '1');
  switch (c) {
    case '0':
    case ')': return 0x0B;
    case '!': return 0x02;
    case '@': return 0x03;
    case '#': return 0x04;
    case '$': return 0x05;
    case '%': return 0x06;
    case '^': return 0x07;
    case '&': return 0x08;
    case '*': return 0x09;
    case '(': return 0x0A;
    case '-':
    case '_': return 0x0C;
    case '=':
    case '+': return 0x0D;
    case '[':
    case '{': return 0x1A;
    case ']':
    case '}': return 0x1B;
    case ';':
    case ':': return 0x27;
    case '\'':
    case '"': return 0x28;
    case '`':
    case '~': return 0x29;
    case '\\':
    case '|': return 0x2B;
    case ',':
    case '<': return 0x33;
    case '.':
    case '>': return 0x34;
    case '/':
    case '?': return 0x35;
    case ' ': return 0x39;
    default: return 0;
  }
}

void KeyDecoder::deliver(const KeyEvent& key) {
  if (sink_ != nullptr) {
    sink_(key);
  } else {
    deliver_key(key);
  }
}

void KeyDecoder::feed(std::string_view bytes) {
  for (char c : bytes) feed_byte(static_cast<uint8_t>(c));
}

void KeyDecoder::plain_byte(uint8_t b) {
  bool after_cr = last_cr_;
  last_cr_ = b == '\r';
  if (b == '\n' && after_cr) return;  // CR LF is one Enter
  if (b == '\r' || b == '\n') {
    deliver(KeyEvent{13, 0x1C, false});
  } else if (b == 0x7F || b == 0x08) {
    deliver(KeyEvent{8, 0x0E, false});
  } else if (b == '\t') {
    deliver(KeyEvent{9, 0x0F, false});
  } else if (b >= 0x01 && b <= 0x1A) {
    deliver(KeyEvent{b, LetterScan[b - 1], true});
  } else if (b >= 0x1C && b <= 0x1F) {
    deliver(KeyEvent{b, 0, true});
  } else if (b >= 0x20 && b < 0x7F) {
    deliver(KeyEvent{b, ascii_scan_code(b), false});
  }
  // 00h (Ctrl+Space) has no PC key code and is dropped.
}

// Collects the bytes of one UTF-8 character; malformed bytes are dropped.
void KeyDecoder::utf8_byte(uint8_t b) {
  if (b >= 0x80 && b <= 0xBF) {
    if (utf8_need_ == 0) return;
    utf8_code_ = (utf8_code_ << 6) | (b & 0x3F);
    if (--utf8_need_ == 0) {
      uint8_t c = cp437_from_unicode(utf8_code_);
      if (c != 0) deliver(KeyEvent{c, 0, false});
    }
    return;
  }
  last_cr_ = false;
  if (b >= 0xC2 && b <= 0xDF) {
    utf8_code_ = b & 0x1F;
    utf8_need_ = 1;
  } else if (b >= 0xE0 && b <= 0xEF) {
    utf8_code_ = b & 0x0F;
    utf8_need_ = 2;
  } else if (b >= 0xF0 && b <= 0xF4) {
    utf8_code_ = b & 0x07;
    utf8_need_ = 3;
  } else {
    utf8_need_ = 0;
  }
}

void KeyDecoder::feed_byte(uint8_t b) {
  if (b >= 0x80 && len_ == 0) {
    utf8_byte(b);
    return;
  }
  utf8_need_ = 0;
  if (len_ == 0) {
    if (b == Esc) {
      buf_[len_++] = b;
    } else {
      plain_byte(b);
    }
    return;
  }
  last_cr_ = false;
  if (len_ == static_cast<int>(sizeof buf_)) {  // overlong: give it up
    len_ = 0;
    feed_byte(b);
    return;
  }
  buf_[len_++] = b;
  while (len_ != 0 && try_decode()) {
  }
}

// Looks at the held sequence. Returns true when it consumed part of the
// buffer and what is left should be looked at again.
bool KeyDecoder::try_decode() {
  if (len_ < 2) return false;
  uint8_t second = buf_[1];
  if (len_ == 2) {
    if (second == '[' || second == 'O') return false;  // wait for more
    if (second == Esc) {                               // Esc, then a new sequence may start
      deliver(EscKey);
      len_ = 1;
      return false;
    }
    len_ = 0;
    if (is_letter(second)) {
      deliver(extended(LetterScan[(second | 0x20) - 'a'], false));  // Alt+letter
    } else {
      deliver(EscKey);
      plain_byte(second);
    }
    return false;
  }

  // An X10 mouse report, ESC [ M and three bytes (button, column and row,
  // each plus 32, any byte value).
  if (second == '[' && buf_[2] == 'M') {
    if (len_ < 6) return false;
    len_ = 0;
    const uint8_t sc = wheel_scan(buf_[3] - 32);
    if (sc != 0) deliver(extended(sc, false));
    return false;
  }

  uint8_t last = buf_[len_ - 1];
  if (last == Esc || last < 0x20 || last > 0x7E) {  // broken sequence: start again
    len_ = 0;
    feed_byte(last);
    return false;
  }

  if (second == 'O') {  // SS3: ESC O x, or ESC O 5 x with a modifier
    if ((last >= '0' && last <= '9') || last == ';') return false;
    int p1 = 0, p2 = 0;
    bool ok = parse_params(buf_, 2, len_ - 1, p1, p2);
    uint8_t sc = ok ? letter_key_scan(last) : 0;
    int modifier = p2 != 0 ? p2 : p1;
    len_ = 0;
    if (sc != 0) deliver(extended(sc, modifier_has_ctrl(modifier)));
    return false;
  }

  // CSI
  if (buf_[2] == '[') {  // Linux console F1-F5: ESC [ [ A ... ESC [ [ E
    if (len_ < 4) return false;
    len_ = 0;
    if (last >= 'A' && last <= 'E')
      deliver(extended(static_cast<uint8_t>(scan::F1 + last - 'A'), false));
    return false;
  }
  if (last >= 0x20 && last <= 0x3F) return false;  // parameter or intermediate byte
  int p1 = 0, p2 = 0;
  if (buf_[2] == '<') {  // an SGR mouse report: ESC [ < button ; column ; row M (or m: release)
    const bool ok = parse_params(buf_, 3, len_ - 1, p1, p2);
    len_ = 0;
    const uint8_t sc = ok && last == 'M' ? wheel_scan(p1) : 0;
    if (sc != 0) deliver(extended(sc, false));
    return false;
  }
  bool ok = parse_params(buf_, 2, len_ - 1, p1, p2);
  len_ = 0;
  if (!ok) return false;  // private forms (mouse reports and the like) are ignored
  uint8_t sc = 0;
  bool ctrl = modifier_has_ctrl(p2);
  if (last == '~') {
    sc = tilde_key_scan(p1);
    if (modifier_has_shift(p2) && sc == scan::PgUp) sc = scan::ShiftPgUp;
    if (modifier_has_shift(p2) && sc == scan::PgDn) sc = scan::ShiftPgDn;
  } else if (last == '^' || last == '@') {  // rxvt: Ctrl, Ctrl+Shift
    sc = tilde_key_scan(p1);
    ctrl = true;
  } else if (last == 'Z') {
    sc = 0x0F;  // Shift+Tab
  } else {
    sc = letter_key_scan(last);
  }
  if (sc != 0) deliver(extended(sc, ctrl));
  return false;
}

void KeyDecoder::flush_pending() {
  if (len_ == 0) return;
  int held = len_;
  uint8_t second = buf_[1];
  len_ = 0;
  if (held == 2 && second == 'O') {
    deliver(extended(LetterScan['o' - 'a'], false));  // Alt+O
  } else if (held == 2 && second == '[') {
    deliver(EscKey);
    plain_byte('[');
  } else {
    deliver(EscKey);
  }
}

}  // namespace plat
