// The breakpoint steps of the stop opcode 00: pass counting with its report,
// the stopping report, and the program's own instruction at the breakpoint.
#include "cpu/opcode_grid.h"
#include "debugger/breakpoint.h"
#include "debugger/commands.h"
#include "debugger/korval_core.h"
#include "debugger/run_control.h"
#include "debugger/symbol_display.h"
#include "platform/video.h"

// Runs the program's instruction at the breakpoint (the byte in memory). Its operand
// bytes follow in memory as usual (PC is already past the 00), and it runs
// on the code page the fetch found, so a breakpoint on the byte after a
// 68HC11 prefix runs the prefixed instruction. A saved prefix itself takes
// the next byte as the opcode of its page, as the fetch would, so that an
// instruction such as LDY #nn runs correctly.
static void run_saved_instruction(uint8_t saved) {
  if (saved == StopOpcode) {
    // The program's own stop instruction sits under the breakpoint.
    StopRequest = 1;
    return;
  }
  Machine.CurrentOpcode = saved;
  if (const uint8_t page = prefix_page(CpuVariant, saved); Machine.CodePage == 1 && page != 1) {
    Machine.CodePage = page;
    Machine.CurrentOpcode = read_memory(Machine.PC);
    Machine.PC = static_cast<uint16_t>(Machine.PC + 1);
  }
  serve_stops(dispatch_instruction(Machine.CurrentOpcode));
}

ReturnStopState ReturnStop;

// N's stop after a subroutine call: reached when SP is back at (or above)
// its value before the call; a deeper arrival (a recursive call returning
// to the same place) runs on.
static bool return_stop_reached(uint16_t address) {
  return ReturnStop.active && reduce_address(address) == reduce_address(ReturnStop.address) &&
         Machine.SP >= ReturnStop.sp;
}

// Only an instruction fetched at a break address is a breakpoint's: a 00
// the program holds itself is its stop instruction, even at a breakpoint
// address while the breakpoints are not armed.
bool breakpoint_trap(uint16_t address) {
  if (!is_break_address(address)) return false;
  if (return_stop_reached(address)) {
    // The run stops before the instruction there: PC stands at it.
    Machine.PC = address;
    Machine.RecentPc[1] = Machine.RecentPc[0];
    StopRequest = 1;
    ReturnStop.reached = true;
    return true;
  }
  Breakpoint* bp = BreakpointsArmed ? find_breakpoint_at_byte(address) : nullptr;
  if (!bp) {
    // the return stop, met deeper in a recursion
    StopRequest = 0;
  } else if (bp->pass_count > 0) {
    ++bp->passes_so_far;
    plat::print(" \xAF\xAF BREAK POINT \xAE\xAE  @ %04X, pass %d", bp->address, bp->passes_so_far);
    print_in_room(label_suffix(bp->address));
    plat::put_string("\r\n");
    --bp->pass_count;
    StopRequest = 0;
  } else {
    plat::print(" \xAF\xAF BREAK POINT \xAE\xAE  @ %04X", bp->address);
    print_in_room(label_suffix(bp->address));
    plat::put_string("\r\n");
    print_source_line(bp->address, "  ");
    disarm_breakpoints();
  }
  run_saved_instruction(peek_memory(address));
  return true;
}
