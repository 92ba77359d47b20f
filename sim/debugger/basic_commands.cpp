// Q, Y and M.
#include "debugger/basic_commands.h"

#include <cstdio>

#include "debugger/command.h"
#include "debugger/korval_core.h"
#include "platform/backend.h"
#include "platform/video.h"

int QuitStatus = 0;
bool QuitStatusGiven = false;

void reset_quit_status() {
  QuitStatus = 0;
  QuitStatusGiven = false;
}

// A status above 255 is refused, and korval does not quit then.
void quit_command() {
  uint32_t status = 0;
  const int given = parse_decimal_argument(CommandLine.arg1, status, MsgValue);
  // A negative result means the parser has already printed its message, so only a number that
  // parsed but is too large, such as 300, needs one here.
  if (given < 0 || status > 255) {
    if (given > 0) print_command_message(MsgValue);
    // The command loop ends when the letter is Q, so clearing it keeps the session going.
    CommandLine.letter = 0;
    return;
  }
  QuitStatus = static_cast<int>(status);
  // Q 0 counts as given, so a batch session returns 0 even after noted errors, while a plain Q
  // lets them turn the status into 1.
  QuitStatusGiven = given > 0;
  plat::print("Quitting.\r\n");
}

void print_register_line() {
  char line[96];
  std::snprintf(
      line, sizeof line, "A=%02X B=%02X X=%04X Y=%04X SP=%04X PC=%04X CCR=%02X cycles=%lu",
      Machine.A, Machine.B, Machine.X, Machine.Y, Machine.SP, Machine.PC,
      static_cast<unsigned>(Machine.CCR & 0xFF), static_cast<unsigned long>(Machine.CycleCount));
  plat::transcript_line(line);
}

void show_iy() { plat::print("   IY = %04X\r\n\n", Machine.Y); }

void cycle_command() {
  if (CommandLine.arg1.empty()) {
    Machine.CycleCount = 0;
    return;
  }
  uint32_t limit = 0;
  // An unreadable or oversized number leaves the old limit in force.
  if (parse_decimal_argument(CommandLine.arg1, limit, MsgValue) > 0) CycleLimit = limit;
}

void show_cycle_limit() {
  plat::print("Machine Cylce limit = %lu (dec.)\r\n", static_cast<unsigned long>(CycleLimit));
}

void do_nothing() {}
