// The command loop and the reading of one command line at the prompt.
#include "debugger/command_loop.h"

#include "debugger/command.h"
#include "debugger/commands.h"
#include "debugger/history.h"
#include "debugger/korval_core.h"
#include "debugger/line_editor.h"
#include "debugger/run_control.h"
#include "platform/system.h"
#include "platform/video.h"

namespace {

constexpr int CommandLineLength = 29;

}  // namespace

void read_command() {
  const uint8_t saved = plat::text_attr();
  plat::set_text_attr(14);
  plat::put_string("command >");
  plat::set_text_attr(saved);
  plat::clear_to_eol();

  std::string buffer;
  recall_from_end();
  int result;
  for (;;) {
    result = edit_line(buffer, CommandLineLength);
    if (plat::exit_requested()) return;
    if (result == KeyUp) {
      recall_older(buffer);
    } else if (result == KeyDown) {
      recall_newer(buffer);
    } else if (result == KeyEsc) {
      // Esc gives up the line, typed or recalled, and editing goes on on an
      // empty line: it never submits anything (an Esc typed ahead during a
      // run must not repeat the previous command).
      buffer.clear();
      recall_from_end();
    } else {
      break;
    }
  }

  // A result of 0 with text in the buffer comes from '?' without a usable
  // help file: the line is given up (the editor has set the letter to 0, so
  // nothing runs). For an empty line ended by Enter this changes nothing.
  TypedCommandLine = result == 0 ? std::string() : buffer;
  fold_case_outside_quotes(buffer);
  split_command(result == 0 ? std::string() : buffer);
  plat::put_string("\r\n");
  plat::clear_to_eol();
  if (result > 1) store_history_line(buffer);
  recall_from_end();
}

namespace {
CommandReader Reader = read_command;
}

void set_command_reader(CommandReader reader) { Reader = reader; }

void run_command_loop() {
  while (CommandLine.letter != 'Q' && !plat::exit_requested()) {
    disarm_breakpoints();
    Reader();
    if (plat::exit_requested()) break;
    AbortFlag = 0;
    dispatch_command();
  }
}
