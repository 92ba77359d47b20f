// Simulated RAM: the core's top of RAM + 1 bytes; addresses above the top
// wrap modulo top + 1. Everything reads and writes it through read_memory
// and write_memory, which also hand the registers of a device (the PIA) to
// the device.
#pragma once
#include <cstdint>

#include "cpu/core.h"

inline uint16_t reduce_address(const Core& core, uint16_t a) {
  return a > core.top_of_ram ? static_cast<uint16_t>(a % (core.top_of_ram + 1u)) : a;
}

uint8_t read_memory(Core& core, uint16_t address);
void write_memory(Core& core, uint16_t address, uint8_t value);
// Reads a stored byte without any device side effect (for displays that
// must not act as a CPU read); at a break address the program's byte.
uint8_t peek_memory(const Core& core, uint16_t address);

// Fixes the top of RAM from the free-memory figure (bytes; 74 KB or more
// gives the full 64 KB) and clears the RAM; no device is attached
// afterwards. Returns -1 when the figure is too small for the least RAM, 1
// on success.
int allocate_ram_block(Core& core, uint32_t free_bytes);
void free_ram(Core& core);

// Puts `device` into `slot` (a copy is kept; nullptr empties the slot).
void set_memory_device(Core& core, int slot, const MemoryDevice* device);

// The page flags that send an access to the exact path: one byte for each
// 256-byte page of the requested address. Pages above the top of RAM are
// folded; pages that hold device registers are looked at closely, and so
// are the data reads and writes of a page that holds a break address (its
// fetches stay plain).
enum PageFlag : uint8_t { PageFold = 1, PageDeviceRead = 2, PageDeviceWrite = 4, PageBreak = 8 };
inline constexpr uint8_t PageFetchSlow = PageFold | PageDeviceRead;
inline constexpr uint8_t PageReadSlow = PageFetchSlow | PageBreak;
inline uint8_t* page_flags(Core& core) { return core.memory + RamBlockBytes; }
// Recomputes the page flags from the top of RAM, the devices and the break
// addresses.
void rebuild_page_flags(Core& core);

// Break addresses: the program's reads and writes of one, read_memory,
// write_memory and peek_memory all see the kept byte, so neither the
// program nor a display can tell. The debugger's breakpoints set them while
// they are armed; clearing puts the kept bytes back.
void set_break_address(Core& core, uint16_t address);
void clear_break_addresses(Core& core);
inline bool is_break_address(const Core& core, uint16_t address) {
  const uint16_t a = reduce_address(core, address);
  return (core.breaks.bits[a >> 3] >> (a & 7)) & 1;
}
