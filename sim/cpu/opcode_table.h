// The opcode tables of the single step: for the CPU selected now, the
// page-1 handlers (OpcodeTable) and, on the 68HC11, the handlers of the
// three prefix pages. Every entry is the handler of its grid name made for
// its opcode's Form; undefined entries are illegal_instruction.
#pragma once
#include <cstdint>

#include "cpu/machine.h"

using Handler = unsigned (*)(MachineState&);
extern Handler OpcodeTable[256];
// Pages 2-4 (index 2-4) of the 68HC11; null on the other CPUs.
extern const Handler* PrefixPageTable[5];

// The handler of undefined opcodes: reports StopIllegal and changes nothing.
unsigned illegal_instruction(MachineState& s);

// Puts the selected CPU's tables in place (select_cpu_variant calls it).
void build_opcode_tables(uint8_t variant);
