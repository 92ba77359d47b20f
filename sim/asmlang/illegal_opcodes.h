// Opcode bytes that are not instructions of the current CPU variant. The
// disassembler consults the list only for opcodes it can name; the line
// assembler tests the first byte it builds against it.
#pragma once
#include <cstdint>

struct OpcodeList {
  const uint8_t* codes;
  int count;
};
// Index 0: 6800, 1: 6801/6803, 2: 68HC11.
extern const OpcodeList IllegalOpcodeList[3];
// The list that a CpuVariant value uses (variants 1 and 2 share one).
const OpcodeList& illegal_opcode_list(uint8_t variant);
