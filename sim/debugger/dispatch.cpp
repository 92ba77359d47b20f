// The command table: which action a command letter (and, for some letters,
// the first argument) selects, and the prompts asked for empty fields before
// the action runs.
#include "debugger/basic_commands.h"
#include "debugger/command.h"
#include "debugger/commands.h"
#include "debugger/exec_register.h"
#include "debugger/observers.h"
#include "debugger/pia_panel.h"
#include "debugger/screen.h"
#include "platform/system.h"
#include "platform/video.h"

namespace {

void trace_each() { trace_command(true); }
void trace_last() { trace_command(false); }

// R: a name answered at the "register/flag" prompt is checked before the
// value is asked; a typed name is checked by the register command itself,
// after the value. A cancelled prompt changes nothing.
void register_command() {
  if (CommandLine.arg1.empty()) {
    if (!prompt_argument("  register/flag: ", CommandLine.arg1)) return;
    if (!is_register_name(CommandLine.arg1)) {
      plat::note_error();
      plat::print("  Unknown register name - %s.\r\n", CommandLine.arg1.c_str());
      return;
    }
  }
  if (CommandLine.arg2.empty() && !prompt_argument("  new value: ", CommandLine.arg2)) return;
  set_register_command();
}

struct CommandEntry {
  char letter;
  const char* arg1;     // nullptr: any first argument
  const char* prompt1;  // asked when the first argument is empty
  const char* prompt2;  // asked when the second argument is empty
  void (*action)();     // nullptr: the command comes later and does nothing yet
  bool runs = false;    // a run command: the register line follows it in a transcript
};

// The first entry that matches wins, so the forms with a fixed first
// argument stand before their letter's general form.
// clang-format off
const CommandEntry CommandTable[] = {
    {'A', nullptr, "  address: ", nullptr, assemble_command},
    {'B', "C", nullptr, nullptr, remove_breakpoints},
    {'B', nullptr, nullptr, nullptr, set_or_list_breakpoints},
    {'C', nullptr, nullptr, nullptr, calculator_command},
    {'D', "IR", nullptr, nullptr, show_directory},
    {'D', "EL", nullptr, nullptr, delete_file},
    {'D', nullptr, nullptr, nullptr, display_memory},
    {'E', nullptr, nullptr, nullptr, dos_shell_command},
    {'F', nullptr, nullptr, nullptr, fill_memory},  // asks for what is missing itself
    {'G', nullptr, nullptr, nullptr, go_command, true},
    {'H', "ELP", nullptr, nullptr, help_command},
    {'H', nullptr, nullptr, nullptr, do_nothing},
    {'I', nullptr, nullptr, nullptr, show_previous_instructions},
    {'L', nullptr, nullptr, nullptr, load_command},  // asks "  filename: " itself
    {'M', "L", nullptr, nullptr, show_cycle_limit},
    {'M', nullptr, nullptr, nullptr, cycle_command},
    {'N', nullptr, nullptr, nullptr, next_command, true},
    {'O', nullptr, nullptr, nullptr, observer_command},
    {'P', nullptr, nullptr, nullptr, parameters_command},
    {'Q', nullptr, nullptr, nullptr, quit_command},
    {'R', "ESET", nullptr, nullptr, reset_cpu},
    {'R', nullptr, nullptr, nullptr, register_command},
    {'S', nullptr, "  address: ", nullptr, set_memory},
    {'T', "S", nullptr, nullptr, trace_last, true},
    {'T', "R", nullptr, nullptr, return_command, true},
    {'T', nullptr, nullptr, nullptr, trace_each, true},
    {'U', nullptr, nullptr, nullptr, unassemble_command},
    {'V', nullptr, nullptr, nullptr, symbols_command},
    {'W', nullptr, "  start address: ", "  end   address: ", write_memory_image},
    {'Y', nullptr, nullptr, nullptr, show_iy},
};
// clang-format on

const CommandEntry* find_command(char letter, const std::string& arg1) {
  for (const CommandEntry& e : CommandTable)
    if (e.letter == letter && (!e.arg1 || arg1 == e.arg1)) return &e;
  return nullptr;
}

}  // namespace

void dispatch_command() {
  CommandLineFields& line = CommandLine;
  if (line.letter != 0) {
    const CommandEntry* e = find_command(line.letter, line.arg1);
    if (!e) {
      plat::note_error();
      plat::print("Unknown command.\r\n\n");
    } else if (e->action) {
      bool answered = true;
      if (e->prompt1 && line.arg1.empty()) answered = prompt_argument(e->prompt1, line.arg1);
      if (answered && e->prompt2 && line.arg2.empty())
        answered = prompt_argument(e->prompt2, line.arg2);
      // Ctrl-Break at a prompt ends the program at once; a cancelled prompt
      // ends the command.
      if (plat::exit_requested()) return;
      if (answered) e->action();
      if (answered && e->runs && !plat::exit_requested()) print_register_line();
    }
  }
  if (plat::exit_requested()) return;
  draw_register_panel();
  report_stack_limit_if_due();
  draw_observers();
  draw_pia_panel();
}
