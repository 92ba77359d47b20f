/*
 * Copies the image byte by byte through write_memory, ending early at the top of RAM.
 */
#include "files/binary_loader.h"

#include "cpu/memory.h"

void load_binary_image(Core& core, std::string_view bytes, uint16_t offset) {
  uint16_t address = offset;
  for (char c : bytes) {
    write_memory(core, address, static_cast<uint8_t>(c));
    if (address == core.top_of_ram || address == 0xFFFF) return;
    ++address;
  }
}
