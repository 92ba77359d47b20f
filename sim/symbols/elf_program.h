// Executables of the GNU binutils for the 68HC11 (m68hc11-as and
// m68hc11-ld): the loadable segments at their physical addresses, the
// entry point, the symbols of .symtab and the DWARF line table, read with
// libelf and libdw from the file's bytes.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "symbols/symbol_table.h"

// "\x7F" "ELF" at the start of a file.
bool is_elf_file(std::string_view bytes);

struct ElfSegment {
  uint16_t address = 0;  // the physical address of its first byte
  std::string bytes;     // the bytes held in the file (p_filesz of them)
};

struct ElfProgram {
  std::vector<ElfSegment> segments;
  uint16_t entry = 0;
  // Functions, objects and plain labels (absolute symbols as constants),
  // and the line map when the file has DWARF line information.
  SymbolTable symbols;
  bool has_line_table = false;
};

enum class ElfStatus : uint8_t {
  Read,
  Damaged,        // cut short, or a header libelf cannot read
  OtherMachine,   // not a 68HC11 file; value: e_machine
  Relocatable,    // an object file not yet linked
  NotExecutable,  // a shared object, core file ...; value: e_type
  AboveFFFF,      // a segment or the entry point above FFFF; value: the address
  NothingToLoad,  // no loadable segment with bytes in the file
};

struct ElfResult {
  ElfStatus status = ElfStatus::Read;
  uint32_t value = 0;
};

// Reads an ELF file. Whatever the outcome nothing outside `program` is
// touched; on an error `program` holds nothing to load.
ElfResult read_elf_program(std::string_view bytes, ElfProgram& program);

// What went wrong with the file `name`, for the command window ("" for Read).
std::string elf_error_text(const ElfResult& result, const std::string& name);
