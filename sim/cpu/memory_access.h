// Inline paths to the simulated RAM for the instruction handlers; the
// exported read_memory and write_memory use the same code. One page-flag
// test sends an access above the top of RAM, or to a device's page, to the exact
// path; everything else is a plain load or store.
#pragma once
#include <cstdint>

#include "cpu/machine.h"
#include "cpu/memory.h"
#include "cpu/stop_reason.h"

// The exact paths: the address wrap and the devices. The write
// returns StopAttention when a device asks the CPU to sample interrupts.
uint8_t mem_read_slow(Core& core, uint16_t address);
unsigned mem_write_slow(Core& core, uint16_t address, uint8_t value);

// The page flag of an address, addressed from the RAM block itself (the
// table follows it), so that the run loop needs one base register.
KORVAL_INLINE uint8_t page_flag(const Core& core, uint16_t address) {
  return core.memory[RamBlockBytes + (static_cast<uint32_t>(address) >> 8)];
}

KORVAL_INLINE uint8_t mem_read(Core& core, uint16_t address) {
  if (page_flag(core, address) & PageReadSlow) [[unlikely]]
    return mem_read_slow(core, address);
  return core.memory[address];
}

KORVAL_INLINE unsigned mem_write(Core& core, uint16_t address, uint8_t value) {
  if (page_flag(core, address)) [[unlikely]]
    return mem_write_slow(core, address, value);
  core.memory[address] = value;
  return 0;
}

// 16-bit values are big-endian; the second byte's address wraps in 16 bits
// before it is reduced.
KORVAL_INLINE uint16_t mem_read16(Core& core, uint16_t address) {
  uint8_t high = mem_read(core, address);
  return static_cast<uint16_t>(high << 8 | mem_read(core, static_cast<uint16_t>(address + 1)));
}

KORVAL_INLINE unsigned mem_write16(Core& core, uint16_t address, uint16_t value) {
  unsigned stops = mem_write(core, address, static_cast<uint8_t>(value >> 8));
  return stops | mem_write(core, static_cast<uint16_t>(address + 1), static_cast<uint8_t>(value));
}
