// Simulated RAM: TopOfRam + 1 bytes; addresses above TopOfRam wrap modulo
// TopOfRam + 1. Everything reads and writes it through read_memory and
// write_memory, which also hand the PIA's four addresses to the PIA and tell
// the observer windows of every write.
#pragma once
#include <cstdint>

extern uint8_t* SimMemory;
extern uint16_t TopOfRam;
extern uint16_t PiaPhysicalBase;  // default 8004

inline uint16_t reduce_address(uint16_t a) {
  return a > TopOfRam ? static_cast<uint16_t>(a % (TopOfRam + 1u)) : a;
}

// Moves the PIA: its base address as set and where its four registers lie
// in RAM (the caller has checked that they fit below the top).
void place_pia(uint16_t base, uint16_t physical);

uint8_t read_memory(uint16_t address);
void write_memory(uint16_t address, uint8_t value);
// Reads a stored byte without any device side effect (for displays that
// must not act as a CPU read).
inline uint8_t peek_memory(uint16_t address) { return SimMemory[reduce_address(address)]; }

// Allocates the simulated RAM from the platform's largest free block and
// fixes TopOfRam. Prints the failure message and returns -1 when there is not
// enough memory (the caller then ends the program with status 1); 1 on success.
int allocate_ram();
void free_ram();

// Hook points for the PIA and the observers. Null hooks leave the PIA
// addresses as plain memory and tell nobody of writes.
// pia_read: a read of PiaPhysicalBase or +2 (reduced address in, value out).
// pia_write: a write of any of the four PIA addresses.
// observer_write: after every write, with the requested and reduced address.
struct MemoryHooks {
  uint8_t (*pia_read)(uint16_t reduced) = nullptr;
  void (*pia_write)(uint16_t reduced, uint8_t value) = nullptr;
  void (*observer_write)(uint16_t requested, uint16_t reduced) = nullptr;
};
extern MemoryHooks MemoryHook;
