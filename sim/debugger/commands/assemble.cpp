// A [start]: assembles the lines typed at the address prompt into memory,
// one instruction each, until an empty line.
#include <string>

#include "asmlang/line_assembler.h"
#include "debugger/command.h"
#include "debugger/commands.h"
#include "debugger/korval_core.h"
#include "debugger/program_symbols.h"
#include "platform/line_input.h"
#include "platform/system.h"
#include "platform/video.h"

uint16_t AssembleAddress = 0;

void reset_assembler() { AssembleAddress = 0; }

namespace {

// As long as a command line: room for "BRSET $10,Y $01 $1234".
constexpr int AssembleLineLength = 29;

}  // namespace

void assemble_command() {
  uint16_t start = 0;
  int have_start = parse_hex_argument(CommandLine.arg1, start, MsgAddress);
  if (have_start < 0) return;
  if (have_start > 0) AssembleAddress = start;
  for (;;) {
    plat::print("  %04X: ", AssembleAddress);
    std::string line;
    const int length = plat::read_line(line, AssembleLineLength);
    if (length == plat::LineEnded) return;  // the program is ending
    // Esc with nothing typed ends the command as an empty line does.
    if (!line.empty()) {
      LineAsmResult result = assemble_line(line, AssembleAddress, CpuVariant, program_names());
      if (result.length == 0) plat::note_error();
      for (int i = 0; i < result.message_count; ++i)
        plat::put_string(line_asm_message_text(result.messages[i], CpuName).c_str());
      // Past FFFF the bytes, and the next instruction, go on at 0000, as U
      // lists.
      for (int i = 0; i < result.length; ++i)
        write_memory(static_cast<uint16_t>(AssembleAddress + i), result.bytes[i]);
      AssembleAddress = static_cast<uint16_t>(AssembleAddress + result.length);
    }
    plat::put_string("\r\n");
    if (line.empty()) return;
  }
}
