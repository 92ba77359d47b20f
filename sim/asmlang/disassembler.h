// Instruction text of the simulated CPU's code: shared by the U command and
// the trace display.
#pragma once
#include <cstdint>

// Fills `text` (at least 21 bytes: 20 characters and a terminator) with the
// instruction at `address` and returns its length (1-3, up to 5 on the
// 68HC11 with a prefix).
int format_instruction(uint16_t address, char* text);
// Prints `length` bytes from `address` and then the text of the last
// format_instruction, at the cursor of the current region.
void print_instruction_line(uint16_t address, int length);
bool is_illegal_opcode(uint8_t value);
