// The variant switch, the RAM with the PIA attached, and the start-up state.
#include "cpu/machine.h"

#include "cpu/core.h"
#include "cpu/memory.h"
#include "cpu/pia.h"

static const char* name_of(uint8_t variant) {
  switch (variant) {
    case Cpu6801: return "6801/6803";
    case Cpu68HC11: return "68HC11";
    default: return "6800";
  }
}

// The two CPUs whose CCR bits 6 and 7 are wired high get them set again
// when chosen on the Parameters screen.
void select_cpu_variant(Core& core, uint8_t variant, bool from_parameters) {
  if (variant != Cpu6801 && variant != Cpu68HC11) variant = Cpu6800;
  core.variant = variant;
  core.cpu_name = name_of(variant);
  MachineState& m = core.machine;
  if (from_parameters && variant != Cpu68HC11 && (m.CCR & 0xC0) != 0xC0) m.CCR |= 0xC0;
}

int allocate_ram(Core& core, uint32_t free_bytes) {
  if (allocate_ram_block(core, free_bytes) < 0) return -1;
  if (static_cast<uint32_t>(core.pia_physical_base) + 3 > core.top_of_ram)
    core.pia_physical_base = static_cast<uint16_t>(core.pia_physical_base % (core.top_of_ram + 1u));
  attach_pia(core);
  return 1;
}

void machine_reset_state(Core& core) {
  core.machine = MachineState{};
  core.machine.CCR = 0xC0;  // what writing 0 through the 6800's CCR rule gives
  core.variant = Cpu6800;
  core.cpu_name = "6800";
  core.cycle_limit = 0;
  core.illegal_halt = true;
  core.fetch_stops = 0;
  core.pia_physical_base = 0x8004;
  core.pia_base = 0x8004;
  pia_power_on(core);
  attach_pia(core);
}
