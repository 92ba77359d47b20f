// The register panel's value cells, written straight into screen memory as
// characters (the attributes stay as the panel's redraw left them). Inline,
// because the instruction handlers rewrite a field after nearly every
// simulated instruction: with a constant field number the whole refresh is
// a table load, a load of the cells and a store for each part of the field.
#pragma once
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "cpu/machine.h"
#include "platform/video.h"

// HexCells: the two upper-case hexadecimal digits of every byte value laid
// out as the two screen cells that show them, the digits in the character
// bytes and zero in the attribute bytes, so that a byte field's digits are
// one load and go to the screen with one store.
struct HexCellTable {
  uint32_t pair[256];
};
inline constexpr HexCellTable HexCells = [] {
  constexpr char digits[] = "0123456789ABCDEF";
  struct Bytes4 {
    uint8_t b[4];
  };
  HexCellTable t{};
  for (unsigned v = 0; v < 256; ++v)
    t.pair[v] = std::bit_cast<uint32_t>(
        Bytes4{{static_cast<uint8_t>(digits[v >> 4]), 0, static_cast<uint8_t>(digits[v & 15]), 0}});
  return t;
}();
extern void (*ObserverRegisterHook)(int field);

enum RegisterField : int { FieldPC = 0, FieldIX = 1, FieldIY = 2, FieldSP = 3, FieldA = 4, FieldB = 5, FieldCCR = 7 };

namespace panel {

// The panel's top-left cell: (x, y) within the panel is screen column
// Left + x, row Top + y. The page never reaches the end of the display
// segment (it starts at 0 or 8000), so a panel cell is the segment,
// VideoBase and a constant offset, and a row's cells are two bytes apart.
inline constexpr int Left = 54;
inline constexpr int Top = 1;
inline uint8_t* cell(int x, int y) {
  return plat::VideoSegment + plat::VideoBase + 2 * ((Top + y - 1) * plat::ScreenCols + (Left + x - 1));
}

// The character bytes of two or four consecutive cells are rewritten and
// their attribute bytes kept: one load, one store (a store per digit would
// make the field refresh the costliest part of a simulated instruction).
inline constexpr uint64_t AttributeBytes = std::bit_cast<uint64_t>(std::to_array<uint8_t>({0, 0xFF, 0, 0xFF, 0, 0xFF, 0, 0xFF}));
[[gnu::always_inline]] inline void hex8(uint8_t* c, uint8_t v) {
  uint32_t cells;
  std::memcpy(&cells, c, sizeof cells);
  cells = (cells & static_cast<uint32_t>(AttributeBytes)) | HexCells.pair[v];
  std::memcpy(c, &cells, sizeof cells);
}
// The four cells of every 16-bit value (PC, IX, IY and SP fields; the PC
// field changes at every simulated instruction): one load in place of two
// loads and the split of the value.
struct AddressCellTable {
  uint64_t cells[65536];
};
extern const AddressCellTable AddressCells;
[[gnu::always_inline]] inline void hex16(uint8_t* c, uint16_t v) {
  uint64_t cells;
  std::memcpy(&cells, c, sizeof cells);
  cells = (cells & AttributeBytes) | AddressCells.cells[v];
  std::memcpy(c, &cells, sizeof cells);
}
#if defined(__SSE2__)
// The eight digits of every byte laid out as their cells are, a digit in
// each even byte and zero in each odd (attribute) byte.
struct BinaryCellTable {
  alignas(16) uint8_t cells[256][16];
};
inline constexpr BinaryCellTable BinaryCells = [] {
  BinaryCellTable t{};
  for (unsigned v = 0; v < 256; ++v)
    for (unsigned i = 0; i < 8; ++i) t.cells[v][2 * i] = (v >> (7 - i)) & 1u ? '1' : '0';
  return t;
}();
// The eight cells are 16 consecutive bytes: one load keeps their attribute
// bytes, one store writes the digits back with them.
[[gnu::always_inline]] inline void binary8(uint8_t* c, uint8_t v) {
  const __m128i attributes = _mm_set1_epi16(static_cast<short>(0xFF00));
  __m128i cells = _mm_loadu_si128(reinterpret_cast<const __m128i*>(c));
  __m128i digits = _mm_load_si128(reinterpret_cast<const __m128i*>(BinaryCells.cells[v]));
  _mm_storeu_si128(reinterpret_cast<__m128i*>(c), _mm_or_si128(_mm_and_si128(cells, attributes), digits));
}
#else
struct BinaryDigitTable {
  char digits[256][8];  // most significant bit first
};
inline constexpr BinaryDigitTable BinaryDigits = [] {
  BinaryDigitTable t{};
  for (unsigned v = 0; v < 256; ++v)
    for (unsigned i = 0; i < 8; ++i) t.digits[v][i] = (v >> (7 - i)) & 1u ? '1' : '0';
  return t;
}();
[[gnu::always_inline]] inline void binary8(uint8_t* c, uint8_t v) {
  const char* d = BinaryDigits.digits[v];
  for (int i = 0; i < 8; ++i) c[2 * i] = static_cast<uint8_t>(d[i]);
}
#endif
// The character of A or B inside the parentheses: the byte itself when
// printable, else the block character.
inline uint8_t shown_character(uint8_t v) { return v >= 0x20 && v <= 0x7E ? v : 0xFE; }

// The SP refresh's stack-limit watch (out of line: it may print).
void check_stack_limit(uint16_t sp);

}  // namespace panel

[[gnu::always_inline]] inline void refresh_register_field(int field) {
  switch (field) {
    case FieldPC:
      panel::hex16(panel::cell(21, 5), Machine.PC);
      break;
    case FieldIX:
      panel::hex16(panel::cell(7, 4), Machine.X);
      if (ObserverRegisterHook) ObserverRegisterHook(FieldIX);
      break;
    case FieldIY:
      panel::hex16(panel::cell(21, 4), Machine.Y);
      if (ObserverRegisterHook) ObserverRegisterHook(FieldIY);
      break;
    case FieldSP:
      panel::hex16(panel::cell(7, 5), Machine.SP);
      panel::check_stack_limit(Machine.SP);
      if (ObserverRegisterHook) ObserverRegisterHook(FieldSP);
      break;
    case FieldA:
      panel::cell(6, 2)[0] = panel::shown_character(Machine.A);
      panel::hex8(panel::cell(9, 2), Machine.A);
      panel::binary8(panel::cell(3, 3), Machine.A);
      break;
    case FieldB:
      panel::cell(20, 2)[0] = panel::shown_character(Machine.B);
      panel::hex8(panel::cell(23, 2), Machine.B);
      panel::binary8(panel::cell(17, 3), Machine.B);
      break;
    case FieldCCR:
      panel::hex8(panel::cell(7, 6), static_cast<uint8_t>(Machine.CCR));
      panel::binary8(panel::cell(17, 6), static_cast<uint8_t>(Machine.CCR));
      break;
    default:
      break;
  }
}
