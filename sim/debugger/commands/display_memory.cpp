// D [start [end]]: 16 bytes a line in hexadecimal and as characters, from
// the display address, which is kept between commands and goes on past
// FFFF (the lines then show and read its low 16 bits).
#include <cstdio>

#include "debugger/command.h"
#include "debugger/commands.h"
#include "debugger/korval_core.h"
#include "debugger/run_control.h"
#include "debugger/screen.h"
#include "platform/clock.h"
#include "platform/system.h"
#include "platform/video.h"

uint32_t DisplayAddress = 0;

namespace {

// The bytes without a D end: 64, four lines.
constexpr uint32_t DefaultLength = 0x40;
constexpr int LineLength = 72;

uint8_t shown_character(uint8_t v) { return v >= 0x20 && v <= 0x7E ? v : '.'; }

// The terminal is polled before each line, so that ABORT and Ctrl-Break
// reach a long display.
bool display_stopped() {
  plat::poll();
  return AbortFlag != 0 || plat::exit_requested();
}

// One line at the display address: the bytes are read as the program reads
// them (a device register answers as it does to the CPU), and the text goes
// straight into the cells of the cursor's row, keeping their attributes.
void display_line() {
  char line[LineLength + 1];
  uint8_t bytes[16];
  const uint16_t at = static_cast<uint16_t>(DisplayAddress);
  for (int i = 0; i < 16; ++i) bytes[i] = read_memory(static_cast<uint16_t>(at + i));
  DisplayAddress += 16;
  int n = std::snprintf(line, sizeof line, "%04X  ", at);
  for (uint8_t b : bytes) n += std::snprintf(line + n, sizeof line - n, "%02X ", b);
  line[n++] = ' ';
  line[n++] = ' ';
  for (uint8_t b : bytes) line[n++] = static_cast<char>(shown_character(b));
  line[n] = 0;

  plat::put_row_chars(1, line, LineLength);
  plat::put_string("\r\n");
}

}  // namespace

void reset_memory_display() { DisplayAddress = 0; }

void display_memory() {
  uint16_t start = 0, end = 0;
  const int has_start = parse_hex_argument(CommandLine.arg1, start, MsgSyntax);
  if (has_start < 0) return;
  int has_end = 0;
  if (has_start > 0) {
    has_end = parse_hex_argument(CommandLine.arg2, end, MsgSyntax);
    if (has_end < 0) return;
    DisplayAddress = start;
  }
  // The end is exclusive, and taken before the start is aligned.
  const uint32_t stop = has_end > 0 ? end : DisplayAddress + DefaultLength;

  select_region(RegionOutput);
  plat::put_string("\r\n");
  DisplayAddress &= ~uint32_t{15};
  if (has_start > 0 && (start & 15) != 0 && DisplayAddress < stop && AbortFlag == 0) {
    // A marker above the start byte's hexadecimal column.
    plat::goto_xy(7 + 3 * (start & 15), plat::where_y());
    plat::put_char(0x19);
    plat::put_string("\n\r");
  }
  while (DisplayAddress < stop && !display_stopped()) display_line();
  select_region(RegionCommand);
}
