#include "files/binary_loader.h"

#include "cpu/memory.h"

void load_binary_image(std::FILE* file, uint16_t offset) {
  uint16_t address = offset;
  for (;;) {
    int c = std::getc(file);
    if (c == EOF) return;
    write_memory(address, static_cast<uint8_t>(c));
    if (address == TopOfRam || address == 0xFFFF) return;
    ++address;
  }
}
