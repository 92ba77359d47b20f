// U [start [end]]: lists instructions from the listing position, a fixed
// number of lines or a range, on the screen or appended to a file (which
// takes the new lines only when all of them are written).
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <string>

#include "asmlang/disassembler.h"
#include "debugger/command.h"
#include "debugger/commands.h"
#include "debugger/commands/listing_output.h"
#include "debugger/cpu_bytes.h"
#include "debugger/korval_core.h"
#include "debugger/line_editor.h"
#include "debugger/program_symbols.h"
#include "debugger/run_control.h"
#include "debugger/screen.h"
#include "platform/backend.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/keyboard.h"
#include "platform/replace_file.h"
#include "platform/system.h"
#include "platform/video.h"

uint16_t UnassembleAddress = 0;

namespace {

// The listing file: the old contents and the new lines go to a temporary
// file that replaces it only when every line is written.
plat::Replacement ListingOut;

}  // namespace

void reset_unassembler() {
  UnassembleAddress = 0;
  if (ListingFile) plat::end_replacement(ListingOut, false);
  ListingFile = nullptr;
  ListingToFile = false;
  ListingWriteFailed = false;
}

namespace {

// The name of the listing file, for the message when it cannot be written.
std::string ListingName;

// The terminal is polled before each line, so that ABORT and Ctrl-Break
// reach a long listing; a failed write to the file ends it too.
bool listing_stopped() {
  plat::poll();
  return AbortFlag != 0 || plat::exit_requested() || ListingWriteFailed;
}

// Waits for Y or N (either case); 0 when the wait was ended by ABORT, by
// Esc (which cancels the command) or by the program ending.
char ask_yes_no() {
  plat::put_string("Output to a file? (Y/N): ");
  for (;;) {
    int key = plat::get_answer_key();
    if (key == 0) key = 256 + plat::get_key();  // an extended key answers nothing
    if (listing_stopped()) return 0;
    if (key == KeyEsc) {
      plat::put_string("\r\n");
      return 0;
    }
    int up = std::toupper(key);
    if (up == 'Y' || up == 'N') {
      plat::print("%c\r\n", up);
      return static_cast<char>(up);
    }
    // A script's line that answers neither: the command is refused rather
    // than left taking the script's next lines as answers.
    if (!plat::live_keyboard()) {
      plat::note_error();
      plat::put_string("\r\n  Answer Y or N.\r\n");
      return 0;
    }
  }
}

// The answer ends its own line, so that what follows (the message, or the
// next prompt) starts on a line of its own. False when the question was
// cancelled: the command then ends. A file that cannot be opened leaves the
// listing on the screen.
bool open_listing_file() {
  std::string name;
  if (!prompt_file_name("File: ", name)) return false;
  if (name.empty()) return true;
  if (!plat::begin_replacement(name, true, ListingOut)) {
    plat::note_error();
    plat::put_string("Can't open that file.\r\n");
    return true;
  }
  ListingFile = ListingOut.file;
  ListingToFile = true;
  ListingWriteFailed = false;
  ListingName = name;
  return true;
}

// Every write is checked, and the close, which writes what was buffered.
void close_listing_file() {
  if (!ListingWriteFailed) listing_print("\n");
  const bool complete = !ListingWriteFailed && !plat::exit_requested();
  const bool failed = !plat::end_replacement(ListingOut, complete);
  ListingFile = nullptr;
  ListingToFile = false;
  ListingWriteFailed = false;
  if (failed && !plat::exit_requested()) {
    select_region(RegionCommand);
    plat::note_error();
    plat::print("  Error writing %s\r\n", ListingName.c_str());
  }
}

// "LABEL:" on a line of its own before a labelled address.
bool list_label() {
  const ProgramSymbol* label = label_at(ProgramSymbols, UnassembleAddress);
  if (!label) return false;
  listing_print(ListingToFile ? "%s:\n" : "%s:\r\n", label->name.c_str());
  return true;
}

int list_one_line() {
  listing_print("%04X  ", UnassembleAddress);
  char text[InstructionTextMax + 1];
  int length = format_cpu_instruction(UnassembleAddress, text);
  print_instruction_line(UnassembleAddress, length, text);
  UnassembleAddress = static_cast<uint16_t>(UnassembleAddress + length);
  return length;
}

}  // namespace

void unassemble_command() {
  // A first argument PC stands for the program counter.
  if (CommandLine.arg1 == "PC") {
    char pc[8];
    std::snprintf(pc, sizeof pc, "%X", Machine.PC);
    CommandLine.arg1 = pc;
  }
  uint16_t start = 0, end = 0;
  int have_start = parse_hex_argument(CommandLine.arg1, start, MsgSyntax);
  if (have_start < 0) return;
  int have_end = 0;
  if (have_start > 0) {
    have_end = parse_hex_argument(CommandLine.arg2, end, MsgSyntax);
    if (have_end < 0) return;
    UnassembleAddress = start;
  }
  bool range = have_start > 0 && have_end > 0;

  char answer = ask_yes_no();
  if (answer == 0) return;
  if (answer == 'Y' && !open_listing_file()) return;

  select_region(RegionOutput);
  plat::put_string("\r\n");
  if (range) {
    // A 32-bit position, so that a listing running past FFFF ends instead of
    // starting again at the bottom of memory.
    uint32_t position = UnassembleAddress;
    while (position <= end && !listing_stopped()) {
      list_label();
      position += list_one_line();
    }
  } else {
    // A label's line counts: the listing keeps to the window, whose last
    // row holds the cursor after it (a row less at 80x24). A label with no
    // room left for its instruction waits for the next U.
    int left = 0, top = 0, right = 0, bottom = 0;
    region_window(RegionOutput, left, top, right, bottom);
    const int lines = std::min(OpenObserverCount > 0 ? 6 : 10, bottom - top);
    for (int i = 0; i < lines && !listing_stopped(); ++i) {
      if (label_at(ProgramSymbols, UnassembleAddress)) {
        if (i + 1 == lines) break;
        list_label();
        ++i;
      }
      list_one_line();
    }
  }

  if (ListingToFile) close_listing_file();
}
