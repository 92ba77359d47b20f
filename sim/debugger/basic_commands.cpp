// Q, Y and M.
#include "debugger/basic_commands.h"

#include "debugger/command.h"
#include "debugger/korval_core.h"
#include "platform/video.h"

void quit_command() { plat::print("Quitting.\r\n"); }

void show_iy() { plat::print("   IY = %04X\r\n\n", Machine.Y); }

void cycle_command() {
  if (CommandLine.arg1.empty()) {
    Machine.CycleCount = 0;
    return;
  }
  uint32_t limit = 0;
  if (parse_decimal_argument(CommandLine.arg1, limit, MsgValue) > 0) CycleLimit = limit;
}

void show_cycle_limit() {
  plat::print("Machine Cylce limit = %lu (dec.)\r\n", static_cast<unsigned long>(CycleLimit));
}

void do_nothing() {}
