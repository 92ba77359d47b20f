// Instruction text of the simulated CPU's code: shared by the U command and
// the trace display. The functions build text from the bytes a reader gives
// for the CPU they are told; the debugger prints it.
#pragma once
#include <cstdint>
#include <string>

#include "symbols/symbol_table.h"

inline constexpr int InstructionTextWidth = 20;

// The longest instruction text: a 68HC11 bit-test-and-branch indexed by Y.
// Every text has at least InstructionTextWidth characters.
inline constexpr int InstructionTextMax = 31;

// Where the disassembler gets the bytes of simulated memory: a function and
// the object it reads for. Each byte is asked for once, in address order, and
// only when the text needs it (a read may act on a device, as the CPU's
// would).
struct ByteReader {
  uint8_t (*read)(const void* context, uint16_t address) = nullptr;
  const void* context = nullptr;
  uint8_t operator()(uint16_t address) const { return read(context, address); }
};
// A reader over a callable object `uint8_t(uint16_t)` that outlives it.
template <class F>
ByteReader byte_reader(const F& f) {
  return {[](const void* c, uint16_t a) -> uint8_t { return (*static_cast<const F*>(c))(a); }, &f};
}

// Fills `text` (at least InstructionTextMax + 1 bytes) with the instruction
// at `address` as the CPU `variant` decodes it and returns its length: 1 to
// 3 on the 6800 and 6801/6803, up to 5 on the 68HC11, whose four opcode
// pages are decoded (a prefix that its page does not continue shows as an
// illegal instruction of length 1); with a null `text` only the length is
// given. The first three bytes are always read, as the CPU's fetch would.
// With `symbols`, extended and direct addresses and branch targets show as
// LABEL or LABEL+n where the table has a label for them, and a 16-bit
// immediate of LDX, LDY, LDS, LDD, CPX, CPY or CPD as #LABEL when it equals
// a label exactly; a text that would then pass InstructionTextMax keeps the
// numbers.
int format_instruction(uint8_t variant, ByteReader read, uint16_t address, char* text,
                       const SymbolTable* symbols = nullptr);
// The byte columns that stand before an instruction's text: "%02X " for each
// of the `length` bytes from `address`, three blanks for each column left
// over (3 columns, 5 on the 68HC11). False, and nothing built, when the
// length is below 1 or more than the columns.
bool instruction_byte_columns(uint8_t variant, ByteReader read, uint16_t address, int length,
                              std::string& columns);
