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

inline uint8_t mem_read(uint16_t address) {
  uint16_t a = reduce_address(address);
  if (MemoryHook.pia_read && is_pia_data_register(a)) [[unlikely]]
    return MemoryHook.pia_read(a);
  return SimMemory[a];
}

inline void mem_write(uint16_t address, uint8_t value) {
  uint16_t a = reduce_address(address);
  if (MemoryHook.pia_write && is_pia_register(a)) [[unlikely]]
    MemoryHook.pia_write(a, value);
  else
    SimMemory[a] = value;
  if (MemoryHook.observer_write) [[unlikely]]
    MemoryHook.observer_write(address, a);
}

// 16-bit values are big-endian; the second byte's address wraps in 16 bits
// before it is reduced.
inline uint16_t mem_read16(uint16_t address) {
  uint8_t high = mem_read(address);
  return static_cast<uint16_t>(high << 8 | mem_read(static_cast<uint16_t>(address + 1)));
}

inline void mem_write16(uint16_t address, uint16_t value) {
  mem_write(address, static_cast<uint8_t>(value >> 8));
  mem_write(static_cast<uint16_t>(address + 1), static_cast<uint8_t>(value));
}
