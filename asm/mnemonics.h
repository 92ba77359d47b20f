// The instruction and pseudo-operation tables of the source language.
#pragma once

#include <cstddef>
#include <cstdint>

namespace zeb {

// How an instruction's operand is encoded. The values are those of the
// instruction table's class column.
enum class InstructionClass : uint8_t {
  Inherent = 0,         // one opcode byte, operand text ignored
  General8 = 1,         // immediate (8-bit), direct, extended, indexed X/Y
  Branch = 3,           // relative branch with an 8-bit offset
  GeneralStore = 6,     // as General8 without the immediate form
  InherentPage18 = 13,  // prefix $18, then the opcode
  MemoryOnly = 15,      // indexed or extended only
  General16 = 16,       // as General8 with a 16-bit immediate
  CompareD = 19,        // prefix $1A; indexed Y with $CD
  LoadX = 20,           // 16-bit immediate; indexed Y with $CD
  StoreX = 21,          // as LoadX without the immediate form
  LoadY = 22,           // prefix $18; indexed X with $1A
  StoreY = 23,          // as LoadY without the immediate form
  BitBranch = 17,       // BRSET/BRCLR: address, mask, target
  BitSetClear = 18,     // BSET/BCLR: address, mask
  Pseudo = '#',         // a pseudo-operation; the opcode holds its code
};

// Codes of the pseudo-operation table beyond those that process_line
// carries out: the directives of conditional assembly and of macros, taken
// by the line stage before a line is processed.
enum DirectiveCode : uint16_t {
  PseudoEqu = 5,
  FirstDirective = 32,  // the pseudo-operations proper have the codes below
  DirIfeq = FirstDirective,
  DirIfne,
  DirIflt,
  DirIfle,
  DirIfgt,
  DirIfge,
  DirIfdef,
  DirIfndef,
  DirElse,
  DirEndc,
  DirMacro,
  DirEndm,
  DirMexit,
};

struct Mnemonic {
  const char* name;
  InstructionClass cls;
  uint16_t opcode;  // base opcode, or the pseudo-operation code
  uint8_t cycles;
};

// Exact, case-sensitive match in the instruction table, then in the
// pseudo-operation table and the directives; nullptr when the name is in none.
const Mnemonic* find_mnemonic(const char* name);
const Mnemonic* instruction_table(size_t* count);
const Mnemonic* pseudo_table(size_t* count);
const Mnemonic* directive_table(size_t* count);
// The code of the directive of that name (lower case), or 0.
int directive_code(const char* name);

}  // namespace zeb
