// Instruction text of the simulated CPU's code: shared by the U command and
// the trace display. The functions build text; the debugger prints it.
#pragma once
#include <cstdint>
#include <string>

inline constexpr int InstructionTextWidth = 20;

// Fills `text` (at least 21 bytes: 20 characters and a terminator) with the
// instruction at `address` and returns its length, 1 to 3; with a null
// `text` only the length is given. The 68HC11 page prefixes are not decoded:
// a prefix byte shows as an illegal instruction of length 1. The three bytes
// are read with read_memory, as the CPU reads them.
int format_instruction(uint16_t address, char* text);
// The byte columns that stand before an instruction's text: "%02X " for each
// of the `length` bytes from `address` (read with read_memory), three blanks
// for each column left over (3 columns, 5 on the 68HC11). False, and nothing
// built, when the length is below 1 or more than the columns.
bool instruction_byte_columns(uint16_t address, int length, std::string& columns);
bool is_illegal_opcode(uint8_t value);
