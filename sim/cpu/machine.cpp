// The machine state, the CPU variant and the settings the core reads.
#include "cpu/machine.h"

#include "cpu/memory.h"
#include "cpu/opcode_table.h"
#include "debugger/screen.h"

MachineState Machine;
uint8_t CpuVariant = Cpu6800;
const char* CpuName = "6800";
uint32_t CycleLimit = 0;
bool IllegalOpcodeHalt = true;

static const char* name_of(uint8_t variant) {
  switch (variant) {
    case Cpu6801: return "6801/6803";
    case Cpu68HC11: return "68HC11";
    default: return "6800";
  }
}

// The table always ends up exactly as the variant defines it: the 6800 and
// 6801/6803 never keep 68HC11 entries (switching from the 68HC11 to the
// 6801/6803 drops them), and the two CPUs whose CCR bits 6 and 7 are wired
// high get them set again when chosen on the Parameters screen.
void select_cpu_variant(uint8_t variant, bool from_parameters) {
  if (variant != Cpu6801 && variant != Cpu68HC11) variant = Cpu6800;
  CpuVariant = variant;
  CpuName = name_of(variant);
  switch (variant) {
    case Cpu6800:
      enable_6801_opcodes(false);
      enable_68hc11_opcodes(false);
      break;
    case Cpu6801:
      enable_6801_opcodes(true);
      enable_68hc11_opcodes(false);
      break;
    default:
      enable_6801_opcodes(true);
      enable_68hc11_opcodes(true);
      break;
  }
  if (from_parameters && variant != Cpu68HC11 && (Machine.CCR & 0xC0) != 0xC0) {
    Machine.CCR |= 0xC0;
    refresh_register_field(FieldCCR);
  }
}

void machine_reset_state() {
  Machine = MachineState{};
  Machine.CCR = 0xC0;  // what writing 0 through the 6800's CCR rule gives
  CpuVariant = Cpu6800;
  CpuName = "6800";
  CycleLimit = 0;
  IllegalOpcodeHalt = true;
  PiaPhysicalBase = 0x8004;
  build_6800_table();
  install_trap_opcodes();
}
