// Instruction text of the simulated CPU's code: shared by the U command and
// the trace display.
#pragma once
#include <cstdint>

// The longest instruction text: a 68HC11 bit-test-and-branch indexed by Y.
// Every text has at least 20 characters.
constexpr int InstructionTextMax = 31;

// Fills `text` (at least InstructionTextMax + 1 bytes) with the instruction
// at `address` and returns its length: 1 to 3 on the 6800 and 6801/6803, up
// to 5 on the 68HC11, whose four opcode pages are decoded (a prefix that its
// page does not continue shows as an illegal instruction of length 1). The
// bytes are read with read_memory, as the CPU reads them.
int format_instruction(uint16_t address, char* text);
// Prints `length` bytes from `address` (as "%02X ", padded to 3 columns, 5
// on the 68HC11) and then the text of the last format_instruction, at the
// cursor of the current region (or into the U command's listing file).
void print_instruction_line(uint16_t address, int length);
bool is_illegal_opcode(uint8_t value);
