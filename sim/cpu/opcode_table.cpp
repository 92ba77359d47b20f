// The single step's tables, made at compile time from the opcode grids: one
// out-of-line handler per opcode, page and CPU.
#include "cpu/opcode_table.h"

#include <array>
#include <utility>

#include "cpu/execute.h"

Handler OpcodeTable[256];
const Handler* PrefixPageTable[5] = {};

unsigned illegal_instruction(MachineState& s) { return illegal_form(s); }

namespace {
template <Form F>
unsigned step_handler(MachineState& s) {
  return execute<F>(s);
}

template <uint8_t V, uint8_t P, size_t... I>
constexpr std::array<Handler, 256> make_table(std::index_sequence<I...>) {
  return {(mnemonic_at(V, P, I) == Mn::Illegal ? &illegal_instruction
                                               : &step_handler<FormOf<V, P, I>>)...};
}
template <uint8_t V, uint8_t P>
constexpr std::array<Handler, 256> Table = make_table<V, P>(std::make_index_sequence<256>{});

const std::array<Handler, 256>& page1_table(uint8_t variant) {
  switch (variant) {
    case Cpu6801: return Table<Cpu6801, 1>;
    case Cpu68HC11: return Table<Cpu68HC11, 1>;
    default: return Table<Cpu6800, 1>;
  }
}
}  // namespace

void build_opcode_tables(uint8_t variant) {
  const std::array<Handler, 256>& page1 = page1_table(variant);
  for (int op = 0; op < 256; ++op) OpcodeTable[op] = page1[op];
  bool hc11 = variant == Cpu68HC11;
  PrefixPageTable[2] = hc11 ? Table<Cpu68HC11, 2>.data() : nullptr;
  PrefixPageTable[3] = hc11 ? Table<Cpu68HC11, 3>.data() : nullptr;
  PrefixPageTable[4] = hc11 ? Table<Cpu68HC11, 4>.data() : nullptr;
}
