// The PC field's table: the four hexadecimal digit cells of every 16-bit
// value, built at compile time from the byte tables.
#include "debugger/register_fields.h"

namespace panel {
namespace {
constexpr AddressCellTable make_address_cells() {
  AddressCellTable t{};
  for (unsigned v = 0; v < 65536; ++v) t.cells[v] = HexCells.high[v >> 8] | HexCells.low[v & 0xFF];
  return t;
}
}  // namespace
alignas(64) constexpr AddressCellTable AddressCells = make_address_cells();
}  // namespace panel
