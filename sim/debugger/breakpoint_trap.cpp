// The breakpoint steps of the stop opcode 00: pass counting with its report,
// the stopping report, and the program's own instruction at the breakpoint.
#include "cpu/instruction_cycle.h"
#include "cpu/machine.h"
#include "cpu/memory.h"
#include "debugger/breakpoint.h"
#include "debugger/commands.h"
#include "debugger/run_control.h"
#include "platform/video.h"

// Runs the instruction whose first byte the breakpoint replaced. Its operand
// bytes follow in memory as usual (PC is already past the 00), and it runs
// on the code page the fetch found, so a breakpoint on the byte after a
// 68HC11 prefix runs the prefixed instruction. A saved prefix itself takes
// the next byte as the opcode of its page, as the fetch would, so that an
// instruction such as LDY #nn runs correctly.
static void run_saved_instruction(uint8_t saved) {
  if (saved == 0x00) {
    // The program's own stop instruction sits under the breakpoint.
    StopRequest = 1;
    return;
  }
  Machine.CurrentOpcode = saved;
  if (Machine.CodePage == 1 && CpuVariant == Cpu68HC11 &&
      (saved == 0x18 || saved == 0x1A || saved == 0xCD)) {
    Machine.CodePage = saved == 0x18 ? 2 : saved == 0x1A ? 3 : 4;
    Machine.CurrentOpcode = read_memory(Machine.PC);
    Machine.PC = static_cast<uint16_t>(Machine.PC + 1);
  }
  serve_stops(dispatch_instruction(Machine.CurrentOpcode));
}

// A 00 met while the breakpoints are not armed is the program's own byte, not
// a patch, even at a breakpoint address.
bool breakpoint_trap(uint16_t address) {
  if (!BreakpointsArmed) return false;
  Breakpoint* bp = find_breakpoint_at_byte(address);
  if (!bp) return false;
  if (bp->pass_count > 0) {
    ++bp->passes_so_far;
    plat::print(" \xAF\xAF BREAK POINT \xAE\xAE  @ %04X, pass %d\r\n", bp->address,
                bp->passes_so_far);
    --bp->pass_count;
    StopRequest = 0;
  } else {
    plat::print(" \xAF\xAF BREAK POINT \xAE\xAE  @ %04X\r\n", bp->address);
    disarm_breakpoints();
  }
  run_saved_instruction(bp->saved);
  return true;
}
