// Mnemonic of every opcode byte as the disassembler names it: the MC6801
// opcode map with IDIV and FDIV of the 68HC11 added. An empty entry is a
// simulator trap or an opcode that is not decoded (68HC11 page prefixes and
// the other 68HC11-only instructions included).
#pragma once
#include <cstdint>

extern const char* const MnemonicMap[256];

inline bool has_mnemonic(uint8_t opcode) { return MnemonicMap[opcode][0] != '\0'; }
