// The layers the opcode table is built from, and the 68HC11 page forms.
#pragma once
#include <cstdint>

#include "cpu/instruction_cycle.h"

// Puts the 6800 layer into OpcodeTable (traps not included).
void build_6800_table();

// Which second bytes each 68HC11 prefix page defines: bit 2 page 2 (prefix
// 18), bit 3 page 3 (1A), bit 4 page 4 (CD). Page 1 is the table itself.
extern const uint8_t PageForms[256];
inline bool page_form_defined(uint8_t page, uint8_t op) { return (PageForms[op] >> page) & 1u; }
