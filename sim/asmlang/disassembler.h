// Instruction text of the simulated CPU's code: shared by the U command and
// the trace display. The functions build text; the debugger prints it.
#pragma once
#include <cstdint>
#include <string>

inline constexpr int InstructionTextWidth = 20;

// The longest instruction text: a 68HC11 bit-test-and-branch indexed by Y.
// Every text has at least InstructionTextWidth characters.
inline constexpr int InstructionTextMax = 31;

// Fills `text` (at least InstructionTextMax + 1 bytes) with the instruction
// at `address` and returns its length: 1 to 3 on the 6800 and 6801/6803, up
// to 5 on the 68HC11, whose four opcode pages are decoded (a prefix that its
// page does not continue shows as an illegal instruction of length 1); with
// a null `text` only the length is given. The bytes are read with
// read_memory, as the CPU reads them.
int format_instruction(uint16_t address, char* text);
// The byte columns that stand before an instruction's text: "%02X " for each
// of the `length` bytes from `address` (read with read_memory), three blanks
// for each column left over (3 columns, 5 on the 68HC11). False, and nothing
// built, when the length is below 1 or more than the columns.
bool instruction_byte_columns(uint16_t address, int length, std::string& columns);
bool is_illegal_opcode(uint8_t value);
