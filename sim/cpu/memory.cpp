// The simulated RAM, its size from the free-memory figure, the page flags,
// and the exact access path with the devices.
#include "cpu/memory.h"

#include <cstring>

#include "cpu/memory_access.h"

alignas(64) uint8_t SimMemory[RamBlockBytes + 256];
uint16_t TopOfRam = 0xFFFF;

namespace {

MemoryDevice Devices[DeviceSlots];

// A device's registers are counted after the RAM wrap: four registers from 7FFE with 32 KB are
// 7FFE, 7FFF, 0000, 0001.
bool in_range(uint16_t reduced, uint16_t first, uint32_t length) {
  const uint32_t size = TopOfRam + 1u;
  return (reduced + size - reduce_address(first)) % size < length;
}

// Flags the pages of a range counted after the RAM wrap (the pages above
// TopOfRam are folded already).
void flag_pages(uint16_t first, uint32_t length, uint8_t flag) {
  const uint32_t size = TopOfRam + 1u;
  const uint32_t start = reduce_address(first);
  if (length > size) length = size;
  for (uint32_t i = 0; i < length; i += 256) PageFlags[((start + i) % size) >> 8] |= flag;
  PageFlags[((start + length - 1) % size) >> 8] |= flag;
}

}  // namespace

void rebuild_page_flags() {
  std::memset(PageFlags, 0, 256);
  for (unsigned page = (TopOfRam + 1u) >> 8; page < 256; ++page) PageFlags[page] |= PageFold;
  for (const MemoryDevice& d : Devices) {
    if (d.count == 0) continue;
    if (d.read) flag_pages(d.first, d.count, PageDeviceRead);
    if (d.write) flag_pages(d.first, d.count, PageDeviceWrite);
  }
}

void set_memory_device(int slot, const MemoryDevice* device) {
  if (slot < 0 || slot >= DeviceSlots) return;
  Devices[slot] = device ? *device : MemoryDevice{};
  rebuild_page_flags();
}

uint8_t mem_read_slow(uint16_t address) {
  uint16_t a = reduce_address(address);
  for (const MemoryDevice& d : Devices)
    if (d.read && in_range(a, d.first, d.count)) return d.read(a);
  return SimMemory[a];
}

unsigned mem_write_slow(uint16_t address, uint8_t value) {
  uint16_t a = reduce_address(address);
  unsigned stops = 0;
  bool taken = false;
  for (const MemoryDevice& d : Devices) {
    if (d.write && in_range(a, d.first, d.count)) {
      if (d.write(a, value)) stops = StopAttention;
      taken = true;
      break;
    }
  }
  if (!taken) SimMemory[a] = value;
  return stops;
}

uint8_t read_memory(uint16_t address) { return mem_read(address); }
void write_memory(uint16_t address, uint8_t value) { mem_write(address, value); }

// Bytes the rest of the program keeps, and the least figure that still
// leaves 2 KB of simulated RAM.
static constexpr uint32_t ReservedBytes = 8111;
static constexpr uint32_t LeastFreeBytes = 10159;

int allocate_ram_block(uint32_t free_bytes) {
  free_ram();
  if (free_bytes < LeastFreeBytes) return -1;
  uint32_t size = (free_bytes - ReservedBytes) / 1024 * 1024;
  if (size > 0x10000) size = 0x10000;
  TopOfRam = static_cast<uint16_t>(size - 1);
  std::memset(SimMemory, 0, RamBlockBytes);
  return 1;
}

void free_ram() {
  TopOfRam = 0xFFFF;
  for (MemoryDevice& d : Devices) d = MemoryDevice{};
  rebuild_page_flags();
}
