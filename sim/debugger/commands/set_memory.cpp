// S [address [value]]: one byte at the set address, or, without a value,
// a line for each address in turn until a line beginning with "." or an
// Esc on an empty line.
#include <string>

#include "debugger/command.h"
#include "debugger/commands.h"
#include "debugger/korval_core.h"
#include "debugger/line_editor.h"
#include "debugger/observers.h"
#include "platform/system.h"
#include "platform/video.h"

uint16_t SetAddress = 0;

namespace {

constexpr int SetLineLength = 30;

bool is_quote(char c) { return c == '\'' || c == '"'; }

// Writes what one line asks for at the set address and moves it on. A
// quoted text (as typed) goes to the set address and the next ones; a value
// that does not convert leaves the address where it is, so that it is
// asked again.
void apply_line(const std::string& text) {
  if (!text.empty() && is_quote(text[0])) {
    const char quote = text[0];
    int written = 0;
    for (size_t i = 1; i < text.size() && text[i] != quote; ++i, ++written)
      write_memory(static_cast<uint16_t>(SetAddress + written), static_cast<uint8_t>(text[i]));
    if (written > 0) SetAddress = static_cast<uint16_t>(SetAddress + written - 1);
  } else if (!text.empty()) {
    uint16_t value = 0;
    if (parse_hex_argument(text, value, MsgValue) < 0) return;
    write_memory(SetAddress, static_cast<uint8_t>(value));
  }
  ++SetAddress;
}

void set_interactively() {
  for (;;) {
    // The observer lines show what the last line wrote before the next
    // answer is waited for.
    draw_observers();
    plat::print("   %04X (%02X): ", SetAddress, read_memory(SetAddress));
    // Esc gives up what was typed on the line and editing goes on; Esc on
    // an empty line ends the command without writing.
    std::string text;
    int result;
    for (;;) {
      result = edit_line(text, SetLineLength);
      if (plat::exit_requested()) return;
      if (result != KeyEsc || text.empty()) break;
      text.clear();
    }
    plat::put_string("\r\n");
    if (result == KeyEsc || (!text.empty() && text[0] == '.')) break;
    apply_line(text);
  }
  plat::put_string("\r\n");
}

}  // namespace

void reset_memory_setting() { SetAddress = 0; }

void set_memory() {
  // An empty address goes on from the set address.
  if (parse_hex_argument(CommandLine.arg1, SetAddress, MsgAddress) < 0) return;
  uint16_t value = 0;
  const int has_value = parse_hex_argument(CommandLine.arg2, value, MsgValue);
  if (has_value < 0) return;
  if (has_value > 0) {
    write_memory(SetAddress, static_cast<uint8_t>(value));
    return;
  }
  set_interactively();
}
