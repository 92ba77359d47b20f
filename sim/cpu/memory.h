// Simulated RAM: TopOfRam + 1 bytes; addresses above TopOfRam wrap modulo
// TopOfRam + 1. Everything reads and writes it through read_memory and
// write_memory, which also hand the registers of a device (the PIA) to the
// device.
#pragma once
#include <cstdint>

// The block always covers 64 KB (nothing reads or writes the bytes above
// TopOfRam as memory: every address is folded first).
inline constexpr uint32_t RamBlockBytes = 0x10000;
// The RAM block, and the page flags (below) in the 256 bytes after it: one
// base address serves both in the run loop.
extern uint8_t SimMemory[RamBlockBytes + 256];
extern uint16_t TopOfRam;
inline uint16_t reduce_address(uint16_t a) {
  return a > TopOfRam ? static_cast<uint16_t>(a % (TopOfRam + 1u)) : a;
}

uint8_t read_memory(uint16_t address);
void write_memory(uint16_t address, uint8_t value);
// Reads a stored byte without any device side effect (for displays that
// must not act as a CPU read).
inline uint8_t peek_memory(uint16_t address) { return SimMemory[reduce_address(address)]; }

// Fixes TopOfRam from the free-memory figure (bytes; 74 KB or more gives
// the full 64 KB) and clears the RAM; no device is attached afterwards.
// Returns -1 when the figure is too small for the least RAM, 1 on success.
int allocate_ram_block(uint32_t free_bytes);
void free_ram();

// Devices: a range of registers at reduced addresses (counted after the RAM
// wrap) whose reads and writes go to the device instead of plain RAM. `read` may be null (reads are
// then plain RAM). `write` returns true when the device may have changed an interrupt line, so that
// the CPU samples its interrupts at the next fetch.
struct MemoryDevice {
  uint16_t first = 0;
  uint16_t count = 0;
  uint8_t (*read)(uint16_t reduced) = nullptr;
  bool (*write)(uint16_t reduced, uint8_t value) = nullptr;
};
inline constexpr int DeviceSlots = 2;
// Puts `device` into `slot` (a copy is kept; nullptr empties the slot).
void set_memory_device(int slot, const MemoryDevice* device);

// The page flags that send an access to the exact path: one byte for each
// 256-byte page of the requested address. Pages above TopOfRam are folded;
// pages that hold device registers are looked at closely.
enum PageFlag : uint8_t { PageFold = 1, PageDeviceRead = 2, PageDeviceWrite = 4 };
inline constexpr uint8_t PageReadSlow = PageFold | PageDeviceRead;
inline uint8_t* const PageFlags = SimMemory + RamBlockBytes;
// Recomputes PageFlags from TopOfRam and the devices.
void rebuild_page_flags();
