// Code page 437 to UTF-8: the glyphs of the PC's character generator,
// including the pictures it shows for the control codes 01h-1Fh and 7Fh.
#include <cstring>

#include "platform/keyboard.h"
#include "platform/terminal.h"

namespace plat {

namespace {

// clang-format off
const char* const LowGlyphs[32] = {
    " ", "☺", "☻", "♥", "♦", "♣", "♠", "•", "◘", "○", "◙", "♂", "♀", "♪", "♫", "☼",
    "►", "◄", "↕", "‼", "¶", "§", "▬", "↨", "↑", "↓", "→", "←", "∟", "↔", "▲", "▼",
};
// clang-format on

// clang-format off
const char* const HighGlyphs[128] = {
    "Ç", "ü", "é", "â", "ä", "à", "å", "ç", "ê", "ë", "è", "ï", "î", "ì", "Ä", "Å",  // 80
    "É", "æ", "Æ", "ô", "ö", "ò", "û", "ù", "ÿ", "Ö", "Ü", "¢", "£", "¥", "₧", "ƒ",  // 90
    "á", "í", "ó", "ú", "ñ", "Ñ", "ª", "º", "¿", "⌐", "¬", "½", "¼", "¡", "«", "»",  // A0
    "░", "▒", "▓", "│", "┤", "╡", "╢", "╖", "╕", "╣", "║", "╗", "╝", "╜", "╛", "┐",  // B0
    "└", "┴", "┬", "├", "─", "┼", "╞", "╟", "╚", "╔", "╩", "╦", "╠", "═", "╬", "╧",  // C0
    "╨", "╤", "╥", "╙", "╘", "╒", "╓", "╫", "╪", "┘", "┌", "█", "▄", "▌", "▐", "▀",  // D0
    "α", "ß", "Γ", "π", "Σ", "σ", "µ", "τ", "Φ", "Θ", "Ω", "δ", "∞", "φ", "ε", "∩",  // E0
    "≡", "±", "≥", "≤", "⌠", "⌡", "÷", "≈", "°", "∙", "·", "√", "ⁿ", "²", "■", "\u00A0",  // F0
};
// clang-format on

struct Table {
  char ascii[96][2] = {};
  constexpr Table() {
    for (int i = 0; i < 96; ++i) ascii[i][0] = static_cast<char>(0x20 + i);
  }
};

constexpr Table Ascii;

uint32_t decode_utf8(const char* s) {
  const auto* p = reinterpret_cast<const unsigned char*>(s);
  if (p[0] < 0x80) return p[0];
  if (p[0] < 0xE0) return ((p[0] & 0x1Fu) << 6) | (p[1] & 0x3Fu);
  return ((p[0] & 0x0Fu) << 12) | ((p[1] & 0x3Fu) << 6) | (p[2] & 0x3Fu);
}

}  // namespace

uint8_t cp437_from_unicode(uint32_t code_point) {
  if (code_point < 0x80) return 0;
  for (int i = 0; i < 128; ++i) {
    if (decode_utf8(HighGlyphs[i]) == code_point) return static_cast<uint8_t>(0x80 + i);
  }
  return 0;
}

const char* cp437_utf8(unsigned char c) {
  if (c < 0x20) return LowGlyphs[c];
  if (c == 0x7F) return "⌂";
  if (c < 0x80) return Ascii.ascii[c - 0x20];
  return HighGlyphs[c - 0x80];
}

}  // namespace plat
