// The decoder on the byte sequences real terminals send.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/keyboard.h"
#include "platform/terminal.h"

namespace {

// Global because the decoder hands its keys to a plain callback: collect appends here, so keys
// pile up until somebody clears the list. A test that does not go through decode must clear it
// first, or it sees keys from the test before.
std::vector<plat::KeyEvent> Seen;
void collect(const plat::KeyEvent& key) { Seen.push_back(key); }

// Uses a new decoder for one input, so half a sequence or a swallowed line feed cannot leak into
// the next case. The flush stands for the timeout: without it a lone ESC stays held and yields no
// key. The result is a copy, so a later call may clear Seen.
std::vector<plat::KeyEvent> decode(std::string_view bytes, bool flush = true) {
  Seen.clear();
  plat::KeyDecoder decoder(collect);
  decoder.feed(bytes);
  if (flush) decoder.flush_pending();
  return Seen;
}

// Turns keys into text so that a failed comparison prints readable codes. Code, scan code and the
// ctrl flag are compared, nothing else: Up gives "[00 48]" and Ctrl+F5 gives "[00 3F ctrl]".
std::string show(const std::vector<plat::KeyEvent>& keys) {
  std::string s;
  char buf[32];
  for (const auto& k : keys) {
    snprintf(buf, sizeof buf, "[%02X %02X%s]", k.code, k.scan, k.ctrl ? " ctrl" : "");
    s += buf;
  }
  return s;
}

// One input and the keys it must give, in order; the name is printed when the case fails.
struct Case {
  const char* name;
  std::string bytes;
  std::vector<plat::KeyEvent> keys;
};

using K = plat::KeyEvent;
// Keys without a character have code 0 and are told apart by the scan code; Esc, Enter and
// Backspace carry both.
const K Up{0, 0x48}, Down{0, 0x50}, Left{0, 0x4B}, Right{0, 0x4D}, Home{0, 0x47}, End{0, 0x4F},
    Del{0, 0x53}, Ins{0, 0x52}, PgUp{0, 0x49}, PgDn{0, 0x51}, EscK{27, 0x01}, Enter{13, 0x1C},
    Bksp{8, 0x0E};
// F1 to F10 have consecutive scan codes, 0x3B to 0x44, so F5 is 0x3A + 5 = 0x3F; F11 and F12 lie
// apart at 0x85 and 0x86. Ctrl sets the flag and leaves the scan code as it is.
K fkey(int n, bool ctrl = false) {
  return K{0, static_cast<uint8_t>(n <= 10 ? 0x3A + n : (n == 11 ? 0x85 : 0x86)), ctrl};
}

// In the xterm forms the modifier is sent as 1 plus a bit sum of Shift 1, Alt 2 and Ctrl 4. So 5
// is Ctrl, 6 is Ctrl+Shift and 7 is Ctrl+Alt, while 2 and 3 leave the flag clear. Wheel buttons
// are 64 and 65; 80 is 64 plus 16 for Ctrl. X10 reports add 32 to the button, which makes 64 a
// backquote and 65 an 'a'. Literals such as "\x1b" "b" are split because the hex escape would
// otherwise take the letter as another digit.
TEST(KeyDecoder, RealSequences) {
  // clang-format off
  const std::vector<Case> cases = {
      // cursor keys: CSI (normal mode) and SS3 (application mode), Linux console
      {"up csi", "\x1b[A", {Up}},           {"down csi", "\x1b[B", {Down}},
      {"right csi", "\x1b[C", {Right}},     {"left csi", "\x1b[D", {Left}},
      {"up ss3", "\x1bOA", {Up}},           {"left ss3", "\x1bOD", {Left}},
      // Home and End in all their forms
      {"home csi H", "\x1b[H", {Home}},     {"home ss3", "\x1bOH", {Home}},
      {"home 1~", "\x1b[1~", {Home}},       {"home 7~ rxvt", "\x1b[7~", {Home}},
      {"end csi F", "\x1b[F", {End}},       {"end ss3", "\x1bOF", {End}},
      {"end 4~", "\x1b[4~", {End}},         {"end 8~ rxvt", "\x1b[8~", {End}},
      {"ins", "\x1b[2~", {Ins}},            {"del", "\x1b[3~", {Del}},
      {"pgup", "\x1b[5~", {PgUp}},          {"pgdn", "\x1b[6~", {PgDn}},
      // function keys: xterm SS3 F1-F4, CSI n~ F5-F12, Linux console ESC [ [ A-E
      {"f1 ss3", "\x1bOP", {fkey(1)}},      {"f4 ss3", "\x1bOS", {fkey(4)}},
      {"f1 vt", "\x1b[11~", {fkey(1)}},     {"f5", "\x1b[15~", {fkey(5)}},
      {"f6", "\x1b[17~", {fkey(6)}},        {"f10", "\x1b[21~", {fkey(10)}},
      {"f11", "\x1b[23~", {fkey(11)}},      {"f12", "\x1b[24~", {fkey(12)}},
      {"f1 linux", "\x1b[[A", {fkey(1)}},   {"f5 linux", "\x1b[[E", {fkey(5)}},
      // Ctrl with function keys as xterm and rxvt send them
      {"ctrl f1 xterm", "\x1b[1;5P", {fkey(1, true)}},
      {"ctrl f4 xterm", "\x1b[1;5S", {fkey(4, true)}},
      {"ctrl f5", "\x1b[15;5~", {fkey(5, true)}},
      {"ctrl f10", "\x1b[21;5~", {fkey(10, true)}},
      {"ctrl shift f8", "\x1b[19;6~", {fkey(8, true)}},
      {"shift f3 no ctrl", "\x1b[1;2R", {fkey(3)}},
      {"alt f9 no ctrl", "\x1b[20;3~", {fkey(9)}},
      {"alt ctrl f1", "\x1b[1;7P", {fkey(1, true)}},
      {"ctrl f2 ss3 modifier", "\x1bO5Q", {fkey(2, true)}},
      {"ctrl f1 rxvt", "\x1b[11^", {fkey(1, true)}},
      {"ctrl up", "\x1b[1;5A", {K{0, 0x48, true}}},
      // Alt+letter is ESC letter
      {"alt b", "\x1b" "b", {K{0, 0x30}}}, {"alt B", "\x1b" "B", {K{0, 0x30}}},
      // control bytes
      {"ctrl a", "\x01", {K{0x01, 0x1E, true}}},
      {"ctrl n", "\x0e", {K{0x0E, 0x31, true}}},
      {"ctrl r", "\x12", {K{0x12, 0x13, true}}},
      {"ctrl c", "\x03", {K{0x03, 0x2E, true}}},
      {"backspace 7f", "\x7f", {Bksp}},    {"backspace 08", "\x08", {Bksp}},
      {"enter cr", "\r", {Enter}},          {"enter lf", "\n", {Enter}},
      {"cr lf is one enter", "\r\n", {Enter}},
      {"two enters", "\r\r", {Enter, Enter}},
      {"lf cr is two", "\n\r", {Enter, Enter}},
      // plain keys carry their scan codes
      {"letters", "aR", {K{'a', 0x1E}, K{'R', 0x13}}},
      {"digit and blank", "1 ", {K{'1', 0x02}, K{' ', 0x39}}},
      {"question mark", "?", {K{'?', 0x35}}},
      // UTF-8 characters become code page 437 codes
      {"utf8 e acute", "\xc3\xa9", {K{0x82, 0}}},
      {"utf8 pound then a", "\xc2\xa3" "a", {K{0x9C, 0}, K{'a', 0x1E}}},
      {"utf8 full block", "\xe2\x96\x88", {K{0xDB, 0}}},
      {"utf8 without cp437 code dropped", "\xe2\x82\xac" "b", {K{'b', 0x30}}},
      {"emoji dropped", "\xf0\x9f\x98\x80" "c", {K{'c', 0x2E}}},
      {"stray continuation dropped", "\xa9" "d", {K{'d', 0x20}}},
      {"cut utf8 then key", "\xc3" "e", {K{'e', 0x12}}},
      // lone Esc and Esc followed by keys
      {"lone esc", "\x1b", {EscK}},
      {"esc esc", "\x1b\x1b", {EscK, EscK}},
      {"esc then up", "\x1b\x1b[A", {EscK, Up}},
      {"esc digit", "\x1b" "1", {EscK, K{'1', 0x02}}},
      {"held esc O is alt o", "\x1bO", {K{0, 0x18}}},
      {"held csi", "\x1b[", {EscK, K{'[', 0x1A}}},
      // several keys in one read, unknown sequences dropped
      {"burst", "G\x1b[Ax\x1b[3~\r", {K{'G', 0x22}, Up, K{'x', 0x2D}, Del, Enter}},
      {"unknown csi dropped", "\x1b[99~a", {K{'a', 0x1E}}},
      {"mouse report dropped", "\x1b[<0;10;5Mz", {K{'z', 0x2C}}},
      // Shift+PgUp/PgDn and the mouse wheel (SGR and X10 reports)
      {"shift pgup", "\x1b[5;2~", {K{0, plat::scan::ShiftPgUp}}},
      {"shift pgdn", "\x1b[6;2~", {K{0, plat::scan::ShiftPgDn}}},
      {"ctrl pgup stays pgup", "\x1b[5;5~", {K{0, 0x49, true}}},
      {"wheel up sgr", "\x1b[<64;10;5M", {K{0, plat::scan::WheelUp}}},
      {"wheel down sgr", "\x1b[<65;130;45M", {K{0, plat::scan::WheelDown}}},
      {"wheel with ctrl", "\x1b[<80;1;1M", {K{0, plat::scan::WheelUp}}},
      {"release dropped", "\x1b[<64;10;5m" "a", {K{'a', 0x1E}}},
      {"wheel up x10", "\x1b[M`!!", {K{0, plat::scan::WheelUp}}},
      {"wheel down x10 far right", "\x1b[Ma\xf0\x90", {K{0, plat::scan::WheelDown}}},
      {"click x10 dropped", "\x1b[M !!q", {K{'q', 0x10}}},
  };
  // clang-format on
  for (const auto& c : cases) {
    // The default flush settles what is still held at the end: ESC O becomes Alt+O, and ESC [
    // becomes Esc followed by the bracket.
    auto got = decode(c.bytes);
    EXPECT_EQ(show(got), show(c.keys)) << c.name;
  }
}

// Drives one decoder by hand, since decode would flush after a single feed and hide the held
// state.
TEST(KeyDecoder, EscIsHeldUntilMoreBytesOrTimeout) {
  Seen.clear();
  plat::KeyDecoder decoder(collect);
  decoder.feed("\x1b");
  EXPECT_TRUE(decoder.has_pending());
  EXPECT_TRUE(Seen.empty());
  decoder.feed("[");  // a sequence split over two reads
  EXPECT_TRUE(Seen.empty());
  decoder.feed("15;5~");
  // The final ~ completes the sequence, so nothing waits for a timeout: 15 names F5 and the 5
  // after the semicolon means Ctrl.
  EXPECT_FALSE(decoder.has_pending());
  EXPECT_EQ(show(Seen), show({fkey(5, true)}));
  decoder.feed("\x1b");
  decoder.flush_pending();  // the timeout
  EXPECT_FALSE(decoder.has_pending());
  // Seen was not cleared in between, so the key from the split sequence still comes first.
  EXPECT_EQ(show(Seen), show({fkey(5, true), EscK}));
}

}  // namespace

namespace {

// A round trip through cp437_utf8 and the decoder: 0x82 becomes the bytes C3 A9 and must come back
// as 0x82. Two codes sharing one character would fail here.
TEST(KeyDecoder, EveryHighCp437CharacterTypedAsUtf8ComesBack) {
  // The counter is an int because an unsigned char would wrap from 0xFF to 0 and the loop would
  // not end.
  for (int c = 0x80; c < 0x100; ++c) {
    auto keys = decode(plat::cp437_utf8(static_cast<unsigned char>(c)));
    // Stops the test on a dropped character, as keys[0] below needs an element.
    ASSERT_EQ(keys.size(), 1u) << c;
    EXPECT_EQ(keys[0].code, c);
  }
}

}  // namespace
