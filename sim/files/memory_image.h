// The bytes that W writes: memory from start to end inclusive, as the CPU
// reads it.
#pragma once
#include <cstdint>
#include <string>

struct Core;

// Read with read_memory in ascending order; empty when end is below start.
// The count runs in more than 16 bits, so an end of FFFF ends with the byte
// at FFFF.
std::string memory_image(Core& core, uint16_t start, uint16_t end);
