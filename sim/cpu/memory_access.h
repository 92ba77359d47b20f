// Inline paths to the simulated RAM for the instruction handlers; the
// exported read_memory and write_memory use the same code. One page-flag
// test sends an access above TopOfRam, or to a device's page, to the exact
// path; everything else is a plain load or store.
#pragma once
#include <cstdint>

#include "cpu/machine.h"
#include "cpu/memory.h"
#include "cpu/stop_reason.h"

// The exact paths: the address wrap and the devices. The write
// returns StopAttention when a device asks the CPU to sample interrupts.
uint8_t mem_read_slow(uint16_t address);
unsigned mem_write_slow(uint16_t address, uint8_t value);

// The page flag of an address, addressed from SimMemory itself (the table
// follows the RAM block), so that the run loop needs one base register.
KORVAL_INLINE uint8_t page_flag(uint16_t address) {
  return SimMemory[RamBlockBytes + (static_cast<uint32_t>(address) >> 8)];
}

KORVAL_INLINE uint8_t mem_read(uint16_t address) {
  if (page_flag(address) & PageReadSlow) [[unlikely]]
    return mem_read_slow(address);
  return SimMemory[address];
}

KORVAL_INLINE unsigned mem_write(uint16_t address, uint8_t value) {
  if (page_flag(address)) [[unlikely]]
    return mem_write_slow(address, value);
  SimMemory[address] = value;
  return 0;
}

// 16-bit values are big-endian; the second byte's address wraps in 16 bits
// before it is reduced.
KORVAL_INLINE uint16_t mem_read16(uint16_t address) {
  uint8_t high = mem_read(address);
  return static_cast<uint16_t>(high << 8 | mem_read(static_cast<uint16_t>(address + 1)));
}

KORVAL_INLINE unsigned mem_write16(uint16_t address, uint16_t value) {
  unsigned stops = mem_write(address, static_cast<uint8_t>(value >> 8));
  return stops | mem_write(static_cast<uint16_t>(address + 1), static_cast<uint8_t>(value));
}
