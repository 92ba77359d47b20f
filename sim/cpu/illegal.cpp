// Undefined opcodes and page combinations: a message in the output window,
// and a stop when IllegalOpcodeHalt is on. Nothing else changes.
#include "cpu/instruction_cycle.h"
#include "cpu/machine.h"
#include "cpu/memory_access.h"
#include "debugger/screen.h"
#include "platform/video.h"

void illegal_instruction() {
  MachineState& m = Machine;
  int previous = CurrentRegion;
  select_region(RegionOutput);
  if (m.CodePage == 1) {
    plat::print("Illegal instruction: %02X, Address: %04X\r\n", m.CurrentOpcode,
                static_cast<uint16_t>(m.PC - 1));
  } else {
    uint16_t start = static_cast<uint16_t>(m.PC - 2);
    plat::print("Illegal code page %d instruction: %02X %02X, Address: %04X\r\n", m.CodePage,
                mem_read(start), m.CurrentOpcode, start);
  }
  select_region(previous);
  if (IllegalOpcodeHalt) m.StopRequest = 1;
}
