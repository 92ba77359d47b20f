// The disassembler's view of the simulated machine: the bytes as the CPU
// reads them (read_memory, with its device side effects) on the CPU
// selected now.
#pragma once
#include "asmlang/disassembler.h"
#include "debugger/korval_core.h"
#include "debugger/program_symbols.h"

inline ByteReader cpu_bytes() {
  static constexpr auto read = [](uint16_t address) { return read_memory(address); };
  return byte_reader(read);
}

// format_instruction on the simulated machine, with the loaded program's
// labels.
inline int format_cpu_instruction(uint16_t address, char* text) {
  return format_instruction(CpuVariant, cpu_bytes(), address, text, &ProgramSymbols);
}
