// The opcode tables of the single step: for each CPU, the page-1 handlers
// and, on the 68HC11, the handlers of the three prefix pages. Every entry is
// the handler of its grid name made for its opcode's Form; undefined entries
// are illegal_instruction. The tables are constant, made at compile time.
#pragma once
#include <cstdint>

#include "cpu/core.h"

using Handler = unsigned (*)(Cpu&);

// The handler of undefined opcodes: reports StopIllegal and changes nothing.
unsigned illegal_instruction(Cpu& s);

// The 256 handlers of `page` (1-4) on `variant`; page 1's for a page the
// CPU does not have.
const Handler* opcode_page(uint8_t variant, uint8_t page);
