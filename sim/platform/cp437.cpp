// Code page 437 to UTF-8: the glyphs of the PC's character generator,
// including the pictures it shows for the control codes 01h-1Fh and 7Fh.
#include <cstring>

#include "platform/terminal.h"

namespace plat {

namespace {

const char* const LowGlyphs[32] = {
    " ", "☺", "☻", "♥", "♦", "♣", "♠", "•", "◘", "○", "◙", "♂", "♀", "♪", "♫", "☼",
    "►", "◄", "↕", "‼", "¶", "§", "▬", "↨", "↑", "↓", "→", "←", "∟", "↔", "▲", "▼",
};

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

struct Table {
  char ascii[96][2] = {};
  Table() {
    for (int i = 0; i < 96; ++i) ascii[i][0] = static_cast<char>(0x20 + i);
  }
};

const Table Ascii;

}  // namespace

const char* cp437_utf8(unsigned char c) {
  if (c < 0x20) return LowGlyphs[c];
  if (c == 0x7F) return "⌂";
  if (c < 0x80) return Ascii.ascii[c - 0x20];
  return HighGlyphs[c - 0x80];
}

}  // namespace plat
