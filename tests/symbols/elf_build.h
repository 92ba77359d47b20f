// The ELF program the tests build with the GNU binutils for the 68HC11:
// code in .text, a table in .data, an absolute symbol, DWARF lines with -g.
#pragma once
#include <string>

#include "scratch_dir.h"

namespace symtest {

inline const char* const ElfSource =
    "        .sect .text\n"    // 1
    "        .globl _start\n"  // 2
    "_start: lds #0x01ff\n"    // 3
    "        ldx #table\n"     // 4
    "loop:   ldaa 0,x\n"       // 5
    "        jsr sub\n"        // 6
    "        bra loop\n"       // 7
    "sub:    inx\n"            // 8
    "        rts\n"            // 9
    "        .sect .data\n"    // 10
    "table:  .byte 1,2,3\n"    // 11
    "        .word 0x1234\n"   // 12
    "LIMIT = 0x40\n";          // 13

// The tools, or the reason a test skips: "" when all are there.
inline std::string missing_binutils() {
  for (const char* tool : {"m68hc11-as", "m68hc11-ld", "m68hc11-objdump"})
    if (!scratch::have_tool(tool))
      return std::string(tool) + " is not installed (Debian package binutils-m68hc1x)";
  return "";
}

// Writes prog.s and builds prog.o and prog.elf from it in the current folder.
inline bool build_elf() {
  scratch::write_file("prog.s", ElfSource);
  return scratch::run_tool("m68hc11-as -g -o prog.o prog.s && m68hc11-ld -o prog.elf prog.o");
}

}  // namespace symtest
