// The level of the PIA's interrupt output, read straight from the control
// registers in simulated RAM (inline: the instruction fetch samples it at
// every step while I is 0).
#pragma once
#include <bit>
#include <cstdint>
#include <cstring>

#include "cpu/memory.h"
#include "cpu/pia.h"

inline bool pia_irq_line() {
  // The four registers in one load (the RAM block reaches four bytes past
  // FFFF and holds FF above TopOfRam, so the load is always inside it): the
  // usual answer, no flag raised, is a single test of bits 7 and 6 of CRA
  // and CRB.
  uint32_t regs;
  std::memcpy(&regs, SimMemory + PiaPhysicalBase, sizeof regs);
  constexpr uint32_t Flags = std::endian::native == std::endian::little ? 0xC000C000u : 0x00C000C0u;
  if ((regs & Flags) == 0) [[likely]]
    return false;
  return pia_irq_asserted();  // the exact test, at the folded addresses
}
