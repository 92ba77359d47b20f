// The simulated RAM, its size from the free-memory figure, the page flags,
// and the exact access path with the devices.
#include "cpu/memory.h"

#include <cstring>

#include "cpu/memory_access.h"

namespace {

// A device's registers are counted after the RAM wrap: four registers from 7FFE with 32 KB are
// 7FFE, 7FFF, 0000, 0001.
bool in_range(const Core& core, uint16_t reduced, uint16_t first, uint32_t length) {
  const uint32_t size = core.top_of_ram + 1u;
  return (reduced + size - reduce_address(core, first)) % size < length;
}

// Flags the pages of a range counted after the RAM wrap (the pages above
// top of RAM are folded already).
void flag_pages(Core& core, uint16_t first, uint32_t length, uint8_t flag) {
  uint8_t* flags = page_flags(core);
  const uint32_t size = core.top_of_ram + 1u;
  const uint32_t start = reduce_address(core, first);
  if (length > size) length = size;
  for (uint32_t i = 0; i < length; i += 256) flags[((start + i) % size) >> 8] |= flag;
  flags[((start + length - 1) % size) >> 8] |= flag;
}

}  // namespace

void rebuild_page_flags(Core& core) {
  uint8_t* flags = page_flags(core);
  std::memset(flags, 0, 256);
  for (unsigned page = (core.top_of_ram + 1u) >> 8; page < 256; ++page) flags[page] |= PageFold;
  for (const MemoryDevice& d : core.devices) {
    if (d.count == 0) continue;
    if (d.read) flag_pages(core, d.first, d.count, PageDeviceRead);
    if (d.write) flag_pages(core, d.first, d.count, PageDeviceWrite);
  }
}

void set_memory_device(Core& core, int slot, const MemoryDevice* device) {
  if (slot < 0 || slot >= DeviceSlots) return;
  core.devices[slot] = device ? *device : MemoryDevice{};
  rebuild_page_flags(core);
}

uint8_t mem_read_slow(Core& core, uint16_t address) {
  uint16_t a = reduce_address(core, address);
  for (const MemoryDevice& d : core.devices)
    if (d.read && in_range(core, a, d.first, d.count)) return d.read(core, a);
  return core.memory[a];
}

unsigned mem_write_slow(Core& core, uint16_t address, uint8_t value) {
  uint16_t a = reduce_address(core, address);
  unsigned stops = 0;
  bool taken = false;
  for (const MemoryDevice& d : core.devices) {
    if (d.write && in_range(core, a, d.first, d.count)) {
      if (d.write(core, a, value)) stops = StopAttention;
      taken = true;
      break;
    }
  }
  if (!taken) core.memory[a] = value;
  return stops;
}

uint8_t read_memory(Core& core, uint16_t address) { return mem_read(core, address); }
void write_memory(Core& core, uint16_t address, uint8_t value) { mem_write(core, address, value); }

// Bytes the rest of the program keeps, and the least figure that still
// leaves 2 KB of simulated RAM.
static constexpr uint32_t ReservedBytes = 8111;
static constexpr uint32_t LeastFreeBytes = 10159;

int allocate_ram_block(Core& core, uint32_t free_bytes) {
  free_ram(core);
  if (free_bytes < LeastFreeBytes) return -1;
  uint32_t size = (free_bytes - ReservedBytes) / 1024 * 1024;
  if (size > 0x10000) size = 0x10000;
  core.top_of_ram = static_cast<uint16_t>(size - 1);
  std::memset(core.memory, 0, RamBlockBytes);
  return 1;
}

void free_ram(Core& core) {
  core.top_of_ram = 0xFFFF;
  for (MemoryDevice& d : core.devices) d = MemoryDevice{};
  rebuild_page_flags(core);
}
