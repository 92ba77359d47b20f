// The 16-bit fields' table (PC, IX, IY, SP): the four hexadecimal digit cells of every 16-bit
// value, built at compile time from the byte pairs (the high byte's two
// cells first in memory).
#include <bit>
#include <cstdint>

#include "debugger/register_fields.h"

namespace panel {
namespace {
constexpr AddressCellTable make_address_cells() {
  AddressCellTable t{};
  for (unsigned v = 0; v < 65536; ++v) {
    uint64_t high = HexCells.pair[v >> 8], low = HexCells.pair[v & 0xFF];
    t.cells[v] = std::endian::native == std::endian::little ? high | low << 32 : high << 32 | low;
  }
  return t;
}
}  // namespace
alignas(64) constexpr AddressCellTable AddressCells = make_address_cells();
}  // namespace panel
