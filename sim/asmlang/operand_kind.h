// What follows an opcode byte, and how many operand bytes it takes.
#pragma once
#include <cstdint>

enum class OperandKind : uint8_t { Trap, Relative, Inherent, Indexed, Immediate, Memory };

struct OpcodeClass {
  OperandKind kind;
  int operand_bytes;  // 0, 1 or 2
};

OpcodeClass classify_opcode(uint8_t opcode);
