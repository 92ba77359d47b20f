// The simulated RAM, its allocation from the free-memory figure, and the
// two access paths everybody uses.
#include "cpu/memory.h"

#include <cstdlib>
#include <cstring>

#include "cpu/memory_access.h"
#include "cpu/pia_hooks.h"
#include "platform/clock.h"
#include "platform/system.h"
#include "platform/terminal.h"
#include "platform/video.h"

uint8_t* SimMemory = nullptr;
uint16_t TopOfRam = 0xFFFF;
uint16_t PiaPhysicalBase = 0x8004;
MemoryHooks MemoryHook;

static void* RamBlock = nullptr;  // the allocation; SimMemory is its 16-byte aligned start
static constexpr size_t RamBlockBytes = 0x10000 + 4;

uint8_t mem_read_slow(uint16_t address) {
  uint16_t a = reduce_address(address);
  if (MemoryHook.pia_read && is_pia_data_register(a)) return MemoryHook.pia_read(a);
  return SimMemory[a];
}

void mem_write_slow(uint16_t address, uint8_t value) {
  uint16_t a = reduce_address(address);
  if (MemoryHook.pia_write && is_pia_register(a))
    MemoryHook.pia_write(a, value);
  else
    SimMemory[a] = value;
  if (MemoryHook.observer_write) MemoryHook.observer_write(address, a);
}

void place_pia(uint16_t base, uint16_t physical) {
  PiaBase = base;
  PiaPhysicalBase = physical;
}

uint8_t read_memory(uint16_t address) { return mem_read(address); }
void write_memory(uint16_t address, uint8_t value) { mem_write(address, value); }

// Bytes the rest of the program keeps, and the least figure that still
// leaves 2 KB of simulated RAM.
static constexpr uint32_t ReservedBytes = 8111;
static constexpr uint32_t LeastFreeBytes = 10159;

int allocate_ram() {
  free_ram();
  uint32_t free_bytes = plat::largest_free_block();
  if (free_bytes < LeastFreeBytes) {
    plat::print("\r\n\aNot enough memory for simulator RAM\r\n");
    plat::set_exit_note("Not enough memory for simulator RAM");
    plat::delay_ms(2000);
    return -1;
  }
  uint32_t size = (free_bytes - ReservedBytes) / 1024 * 1024;
  if (size > 0x10000) size = 0x10000;
  TopOfRam = static_cast<uint16_t>(size - 1);
  // The block always covers 64 KB and four bytes more, and every byte above
  // TopOfRam holds FF. Nothing reads or writes those bytes as memory (every
  // address is folded first); they let the fetch test the PIA's four
  // registers with one load at any base: a group that wraps past TopOfRam
  // shows raised flags there and goes to the exact test.
  RamBlock = std::malloc(RamBlockBytes + 15);
  if (RamBlock == nullptr) {
    plat::print("\r\n\aError allocating memory for simulator RAM\r\n");
    plat::set_exit_note("Error allocating memory for simulator RAM");
    plat::delay_ms(2000);
    return -1;
  }
  uintptr_t start = (reinterpret_cast<uintptr_t>(RamBlock) + 15) & ~uintptr_t{15};
  SimMemory = reinterpret_cast<uint8_t*>(start);
  std::memset(SimMemory, 0, size);
  std::memset(SimMemory + size, 0xFF, RamBlockBytes - size);
  if (static_cast<uint32_t>(PiaPhysicalBase) + 3 > TopOfRam)
    PiaPhysicalBase = static_cast<uint16_t>(PiaPhysicalBase % (TopOfRam + 1u));
  return 1;
}

void free_ram() {
  std::free(RamBlock);
  RamBlock = nullptr;
  SimMemory = nullptr;
}
