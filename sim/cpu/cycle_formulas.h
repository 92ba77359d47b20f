// The cycle formulas of the instruction families, from BaseCycles (b) and
// the CPU. "less 1 indexed" means: 1 less when b is 5 or 6 (X or Y).
#pragma once
#include <cstdint>

#include "cpu/machine.h"

namespace cycles {
// less_ix as a table by the CPU's low two bits and b: one load, where the
// two tests cost the handlers of most instructions several operations.
struct LessIxRows {
  uint8_t value[4][8];
};
inline constexpr LessIxRows LessIxTable = [] {
  LessIxRows t{};
  for (unsigned cpu = 0; cpu < 4; ++cpu)
    for (unsigned b = 0; b < 8; ++b)
      t.value[cpu][b] = static_cast<uint8_t>(b - (cpu != Cpu6800 && b >= 5));
  return t;
}();
KORVAL_INLINE constexpr unsigned less_ix(unsigned b, uint8_t cpu) {
  return LessIxTable.value[cpu & 3][b & 7];
}
KORVAL_INLINE constexpr unsigned less_i(unsigned b) { return b - (b >= 5); }

// Std: the standard rule; also the 8-bit stores on the 6801/6803 and
// 68HC11 (direct 3, extended 4, indexed 4, indexed by Y 5), whose data
// sheets count them like a load.
KORVAL_INLINE constexpr unsigned standard(unsigned b, uint8_t cpu) { return less_ix(b, cpu); }
// St8: the 6800's 8-bit stores take one cycle more than a load.
KORVAL_INLINE constexpr unsigned store8(unsigned b, uint8_t cpu) {
  return cpu == Cpu6800 ? b + 1 : less_ix(b, cpu);
}
KORVAL_INLINE constexpr unsigned rmw(unsigned b, uint8_t cpu) {
  return b <= 3 ? 2 : less_ix(b, cpu) + 2;
}
KORVAL_INLINE constexpr unsigned load16(unsigned b, uint8_t cpu) { return less_ix(b, cpu) + 1; }
KORVAL_INLINE constexpr unsigned store16(unsigned b, uint8_t cpu) {
  return cpu == Cpu6800 ? b + 2 : less_i(b) + 1;
}
KORVAL_INLINE constexpr unsigned d16(unsigned b) { return less_i(b) + 1; }
KORVAL_INLINE constexpr unsigned add_d(unsigned b) { return less_i(b) + 2; }
KORVAL_INLINE constexpr unsigned cpx(unsigned b, uint8_t cpu) {
  return cpu == Cpu6800 ? b + 1 : less_i(b) + 2;
}
KORVAL_INLINE constexpr unsigned cp16(unsigned b) { return b >= 5 ? 7 : b + 3; }
KORVAL_INLINE constexpr unsigned ldy(unsigned b) { return b == 2 ? 4 : b == 3 ? 5 : 6; }
KORVAL_INLINE constexpr unsigned sty(unsigned b) { return b == 3 ? 5 : 6; }
KORVAL_INLINE constexpr unsigned bit_op(unsigned b) { return b == 3 ? 6 : b + 2; }
}  // namespace cycles
