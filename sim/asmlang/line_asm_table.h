// The line assembler's instruction table: every mnemonic it knows, with the
// way its operand is encoded (the type) and its base opcode.
#pragma once
#include <cstdint>
#include <string_view>

// Type numbers of the table rows. The general types take an immediate,
// direct, indexed or extended operand; their base opcode is the immediate
// column's (8x, Cx), and direct, indexed and extended add 10, 20 and 30.
enum LineAsmType : uint8_t {
  AsmInherent = 0,      // one byte
  AsmGeneral8 = 1,      // general, 8-bit immediate
  AsmBranch = 3,        // relative branch
  AsmGeneralStore = 4,  // general, no immediate (stores, JSR)
  AsmInherentY = 5,     // 18 and the opcode
  AsmMemory = 6,        // indexed (base, 6x) or extended (base + 10)
  AsmGeneral16 = 7,     // general, 16-bit immediate
  AsmBitBranch = 8,     // BRSET, BRCLR (base: indexed by X)
  AsmBitMask = 9,       // BSET, BCLR (base: indexed by X)
  AsmCompareD = 10,     // CPD: 1A before most forms, CD indexed by Y
  AsmXRegister = 11,    // CPX, LDX: CD indexed by Y
  AsmXStore = 12,       // STX
  AsmYRegister = 13,    // CPY, LDY: 18 before most forms, 1A indexed by X
  AsmYStore = 14,       // STY
};

struct LineAsmEntry {
  const char* name;  // upper case
  uint8_t type;
  uint8_t opcode;
};

inline constexpr int LineAsmEntryCount = 144;
// Sorted by name.
extern const LineAsmEntry LineAsmTable[LineAsmEntryCount];

// The entry of `mnemonic` (exact, upper case), or nullptr.
const LineAsmEntry* find_line_asm_entry(std::string_view mnemonic);

// Prefix bytes of a general type (0 = none): p1 before the immediate, direct
// and extended forms, p2 before indexed by X, p3 before indexed by Y.
struct GeneralPrefixes {
  uint8_t p1, p2, p3;
};
// False for a type that is not a general one.
bool general_prefixes(uint8_t type, GeneralPrefixes& prefixes);
