/*
 * Copies simulated memory into a string, one read_memory call per address, zero bytes included.
 */
#include "files/memory_image.h"

#include "cpu/memory.h"

std::string memory_image(Core& core, uint16_t start, uint16_t end) {
  std::string bytes;
  for (uint32_t address = start; address <= end; ++address)
    bytes += static_cast<char>(read_memory(core, static_cast<uint16_t>(address)));
  return bytes;
}
