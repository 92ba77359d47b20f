// What follows an opcode byte, and how many operand bytes it takes.
#pragma once
#include <cstdint>

// BitMask: BSET/BCLR (address or offset, mask); BitBranch: BRSET/BRCLR
// (address or offset, mask, branch offset). Both only on the 68HC11.
enum class OperandKind : uint8_t {
  Trap,
  Relative,
  Inherent,
  Indexed,
  Immediate,
  Memory,
  BitMask,
  BitBranch
};

struct OpcodeClass {
  OperandKind kind;
  int operand_bytes;  // 0 to 3
};

// The 6800 and 6801/6803 classification of MnemonicMap: never a bit kind.
OpcodeClass classify_opcode(uint8_t opcode);
// The 68HC11 classification of an opcode (after any prefix) that the page
// names: as classify_opcode, with the bit instructions, XGDX/XGDY and STOP.
OpcodeClass classify_hc11_opcode(uint8_t opcode);
// For the bit kinds: whether the first operand is an index offset (1C-1F)
// rather than a direct address (12-15).
inline bool bit_operand_indexed(uint8_t opcode) { return opcode >= 0x1C; }
