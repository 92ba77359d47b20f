// The single step's tables, made at compile time from the opcode grids: one
// out-of-line handler per opcode, page and CPU.
#include "cpu/opcode_table.h"

#include <array>
#include <utility>

#include "cpu/execute.h"

unsigned illegal_instruction(Cpu& s) { return illegal_form(s); }

namespace {
// Each distinct Form makes a separate function, yet all share the plain Handler signature, so
// their addresses fit in one array.
template <Form F>
unsigned step_handler(Cpu& s) {
  return execute<F>(s);
}

template <uint8_t V, uint8_t P, size_t... I>
constexpr std::array<Handler, 256> make_table(std::index_sequence<I...>) {
  return {(mnemonic_at(V, P, I) == Mn::Illegal ? &illegal_instruction
                                               : &step_handler<FormOf<V, P, I>>)...};
}
template <uint8_t V, uint8_t P>
constexpr std::array<Handler, 256> Table = make_table<V, P>(std::make_index_sequence<256>{});
}  // namespace

const Handler* opcode_page(uint8_t variant, uint8_t page) {
  switch (variant) {
    case Cpu6801: return Table<Cpu6801, 1>.data();
    case Cpu68HC11:
      switch (page) {
        case 2: return Table<Cpu68HC11, 2>.data();
        case 3: return Table<Cpu68HC11, 3>.data();
        case 4: return Table<Cpu68HC11, 4>.data();
        default: return Table<Cpu68HC11, 1>.data();
      }
    // An unrecognised variant also gets this table, so the result is never null.
    default: return Table<Cpu6800, 1>.data();
  }
}
