// The simulated RAM, its size from the free-memory figure, the page flags,
// the break addresses, and the exact access path with the devices.
#include "cpu/memory.h"

#include <cstring>

#include "cpu/memory_access.h"
#include "cpu/opcode_grid.h"

namespace {

// A device's registers are counted after the RAM wrap: four registers from 7FFE with 32 KB are
// 7FFE, 7FFF, 0000, 0001.
bool in_range(const Core& core, uint16_t reduced, uint16_t first, uint32_t length) {
  const uint32_t size = core.top_of_ram + 1u;
  return (reduced + size - reduce_address(core, first)) % size < length;
}

// Flags the pages of a range counted after the RAM wrap (the pages above the
// top of RAM are folded already).
void flag_pages(Core& core, uint16_t first, uint32_t length, uint8_t flag) {
  uint8_t* flags = page_flags(core);
  const uint32_t size = core.top_of_ram + 1u;
  const uint32_t start = reduce_address(core, first);
  if (length > size) length = size;
  for (uint32_t i = 0; i < length; i += 256) flags[((start + i) % size) >> 8] |= flag;
  flags[((start + length - 1) % size) >> 8] |= flag;
}

// A page holds a break address when any of its 32 bytes of bits is set.
bool page_has_break(const Core& core, unsigned page) {
  for (unsigned i = 0; i < 32; ++i)
    if (core.breaks.bits[page * 32 + i]) return true;
  return false;
}

// A new RAM has no break addresses (nothing kept is put back).
void forget_break_addresses(Core& core) {
  std::memset(core.breaks.bits, 0, sizeof core.breaks.bits);
  core.breaks.count = 0;
}

}  // namespace

void set_break_address(Core& core, uint16_t address) {
  if (is_break_address(core, address)) return;
  BreakAddresses& b = core.breaks;
  const uint16_t a = reduce_address(core, address);
  b.bits[a >> 3] |= uint8_t(1u << (a & 7));
  ++b.count;
  b.kept[a] = core.memory[a];
  core.memory[a] = StopOpcode;
  page_flags(core)[a >> 8] |= PageBreak;
}

void clear_break_addresses(Core& core) {
  BreakAddresses& b = core.breaks;
  if (b.count == 0) return;
  for (uint32_t a = 0; a < 0x10000; a += 8) {
    const uint8_t bits = b.bits[a >> 3];
    if (bits == 0) continue;
    for (uint32_t i = 0; i < 8; ++i)
      if ((bits >> i) & 1) core.memory[a + i] = b.kept[a + i];
    b.bits[a >> 3] = 0;
  }
  b.count = 0;
  uint8_t* flags = page_flags(core);
  for (unsigned page = 0; page < 256; ++page) flags[page] &= uint8_t(~PageBreak);
}

uint8_t peek_memory(const Core& core, uint16_t address) {
  const uint16_t a = reduce_address(core, address);
  if ((core.memory[RamBlockBytes + (a >> 8)] & PageBreak) && is_break_address(core, a))
    return core.breaks.kept[a];
  return core.memory[a];
}

void rebuild_page_flags(Core& core) {
  uint8_t* flags = page_flags(core);
  std::memset(flags, 0, 256);
  for (unsigned page = (core.top_of_ram + 1u) >> 8; page < 256; ++page) flags[page] |= PageFold;
  if (core.breaks.count != 0)
    for (unsigned page = 0; page < 256; ++page)
      if (page_has_break(core, page)) flags[page] |= PageBreak;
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
  if (is_break_address(core, a)) return core.breaks.kept[a];
  for (const MemoryDevice& d : core.devices)
    if (d.read && in_range(core, a, d.first, d.count)) return d.read(core, a);
  return core.memory[a];
}

unsigned mem_write_slow(Core& core, uint16_t address, uint8_t value) {
  uint16_t a = reduce_address(core, address);
  if (is_break_address(core, a)) {
    core.breaks.kept[a] = value;
    return 0;
  }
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
  forget_break_addresses(core);
  for (MemoryDevice& d : core.devices) d = MemoryDevice{};
  rebuild_page_flags(core);
}
