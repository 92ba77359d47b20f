// Inline paths to the simulated RAM for the instruction handlers; the
// exported read_memory and write_memory use the same code.
#pragma once
#include <cstdint>

#include "cpu/memory.h"

inline bool is_pia_data_register(uint16_t reduced) {
  return reduced == PiaPhysicalBase || reduced == static_cast<uint16_t>(PiaPhysicalBase + 2);
}
inline bool is_pia_register(uint16_t reduced) {
  return static_cast<uint16_t>(reduced - PiaPhysicalBase) < 4;
}

// The full paths: the address wrap, the PIA's registers, the observers.
uint8_t mem_read_slow(uint16_t address);
void mem_write_slow(uint16_t address, uint8_t value);

// The common case inline: an address inside the RAM and no device hooks.
[[gnu::always_inline]] inline uint8_t mem_read(uint16_t address) {
  if (address > TopOfRam || MemoryHook.pia_read) [[unlikely]]
    return mem_read_slow(address);
  return SimMemory[address];
}

[[gnu::always_inline]] inline void mem_write(uint16_t address, uint8_t value) {
  if (address > TopOfRam || MemoryHook.pia_write || MemoryHook.observer_write) [[unlikely]]
    mem_write_slow(address, value);
  else
    SimMemory[address] = value;
}

// 16-bit values are big-endian; the second byte's address wraps in 16 bits
// before it is reduced.
[[gnu::always_inline]] inline uint16_t mem_read16(uint16_t address) {
  uint8_t high = mem_read(address);
  return static_cast<uint16_t>(high << 8 | mem_read(static_cast<uint16_t>(address + 1)));
}

[[gnu::always_inline]] inline void mem_write16(uint16_t address, uint16_t value) {
  mem_write(address, static_cast<uint8_t>(value >> 8));
  mem_write(static_cast<uint16_t>(address + 1), static_cast<uint8_t>(value));
}
