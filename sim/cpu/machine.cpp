// The machine state, the CPU variant and the settings the core reads.
#include "cpu/machine.h"

#include "cpu/interrupt_line.h"
#include "cpu/memory.h"
#include "cpu/opcode_table.h"
#include "cpu/pia.h"

MachineState Machine;
uint8_t CpuVariant = Cpu6800;
const char* CpuName = "6800";
uint32_t CycleLimit = 0;
uint16_t PiaBase = 0x8004;
bool IllegalOpcodeHalt = true;

static const char* name_of(uint8_t variant) {
  switch (variant) {
    case Cpu6801: return "6801/6803";
    case Cpu68HC11: return "68HC11";
    default: return "6800";
  }
}

// The tables always end up exactly as the variant defines them, and the two
// CPUs whose CCR bits 6 and 7 are wired high get them set again when chosen
// on the Parameters screen.
void select_cpu_variant(uint8_t variant, bool from_parameters) {
  if (variant != Cpu6801 && variant != Cpu68HC11) variant = Cpu6800;
  CpuVariant = variant;
  CpuName = name_of(variant);
  build_opcode_tables(variant);
  if (from_parameters && variant != Cpu68HC11 && (Machine.CCR & 0xC0) != 0xC0) Machine.CCR |= 0xC0;
}

int allocate_ram(uint32_t free_bytes) {
  if (allocate_ram_block(free_bytes) < 0) return -1;
  if (static_cast<uint32_t>(PiaPhysicalBase) + 3 > TopOfRam)
    PiaPhysicalBase = static_cast<uint16_t>(PiaPhysicalBase % (TopOfRam + 1u));
  attach_pia();
  return 1;
}

void machine_reset_state() {
  Machine = MachineState{};
  Machine.CCR = 0xC0;  // what writing 0 through the 6800's CCR rule gives
  CpuVariant = Cpu6800;
  CpuName = "6800";
  CycleLimit = 0;
  IllegalOpcodeHalt = true;
  PiaPhysicalBase = 0x8004;
  PiaBase = 0x8004;
  pia_power_on();
  attach_pia();
  build_opcode_tables(Cpu6800);
}
