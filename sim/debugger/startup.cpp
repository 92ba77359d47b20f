// Program entry: the start-up sequence in its order, then the command loop.
// The switches are read after the fixed screen is drawn, and the register
// panel is drawn after the switches, so that it shows the chosen CPU.
#include "debugger/startup.h"
#include "debugger/run_control.h"

#include <cstring>
#include <string>

#include "debugger/basic_commands.h"
#include "debugger/command.h"
#include "debugger/command_loop.h"
#include "debugger/commands.h"
#include "debugger/exec_state.h"
#include "debugger/history.h"
#include "debugger/korval_core.h"
#include "debugger/observers.h"
#include "debugger/program_symbols.h"
#include "debugger/register_fields.h"
#include "debugger/screen.h"
#include "debugger/switches.h"
#include "files/load_type.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/keyboard.h"
#include "platform/session_log.h"
#include "platform/system.h"
#include "platform/terminal.h"
#include "platform/video.h"

namespace {

constexpr size_t FileNameLength = 79;

std::string LogName;  // --log FILE: the session log to open

// Each argument in order: a switch, --log FILE (or --log=FILE), or else the
// program file (a later one replaces an earlier one). A file name keeps its
// case, and one beginning with '/' is an absolute path; an argument that
// could be both is a switch. Unknown switches never get here (korval_main
// refuses them first).
void read_switches(int argc, const char* const* argv) {
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    const LogArgument log = read_log_argument(argc, argv, i);
    if (log.taken != 0) {
      LogName = log.file;
      i += log.taken - 1;
      continue;
    }
    if (!apply_switch(arg)) CommandLine.arg1 = arg.substr(0, FileNameLength);
  }
}

// What lives for the whole run starts afresh (the tests start korval many
// times in one process).
void reset_session_state() {
  CommandLine = CommandLineFields{};
  reset_history();
  InstallHandlers = true;
  reset_stack_watch();
  PiaBase = 0x8004;
  reset_execution_settings();
  reset_file_load_settings();
  reset_unassembler();
  reset_assembler();
  reset_memory_display();
  reset_memory_setting();
  reset_quit_status();
  reset_program_symbols();
}

}  // namespace

int begin_session(int argc, const char* const* argv) {
  // main() has said so on standard error already; a caller that did not
  // ask gets the same status.
  if (find_unknown_switch(argc, argv) != nullptr) return 2;
  reset_session_state();

  plat::video_reset();
  plat::choose_video_base();
  machine_reset_state();
  reset_run_requests();
  reset_regions();
  reset_observers();
  Machine.CycleCount = 0;
  clear_breakpoint_list();
  write_ccr(0);
  Machine.SP = 0xFFF0;

  start_screen_layout();
  forget_scrollback();
  LogName.clear();
  plat::set_window(1, 1, plat::screen_cols(), plat::screen_rows());
  plat::set_text_attr(7);
  plat::clear_window();
  if (allocate_ram(plat::largest_free_block()) < 0) {
    plat::print("\r\n\aNot enough memory for simulator RAM\r\n");
    plat::set_exit_note("Not enough memory for simulator RAM");
    plat::delay_ms(2000);
    return 1;
  }
  store_vector_stub();

  draw_fixed_screen();
  plat::set_text_attr(3);
  select_region(RegionCommand);

  plat::set_break_handler(ctrl_break_handler);
  plat::set_critical_error_handler(critical_error_handler);
  if (argc > 1) read_switches(argc, argv);
  draw_register_panel();
  install_startup_hooks();
  return 0;
}

void end_session() {
  plat::set_resize_handler(nullptr);
  plat::set_break_handler(nullptr);
  plat::set_critical_error_handler(nullptr);
  plat::set_timer_hook(nullptr);
  plat::set_keyboard_hook(nullptr);
}

int korval_main(int argc, const char* const* argv) {
  const int status = begin_session(argc, argv);
  if (status != 0) return status;
  if (!LogName.empty()) {
    const int error = plat::open_session_log(LogName.c_str());
    if (error != 0) {
      plat::note_error();
      plat::print("Can't open the log %s: %s\r\n", LogName.c_str(), std::strerror(error));
    }
  }

  if (!CommandLine.arg1.empty()) {
    startup_load();
    // The load may have set PC from the program's start address.
    refresh_register_field(FieldPC);
  }

  run_command_loop();
  emit_open_rows();
  print_register_line();
  plat::close_session_log();
  plat::set_resize_handler(nullptr);

  if (CommandLine.letter == 'Q' && !plat::exit_requested()) {
    exit_handler();
    plat::set_critical_error_handler(nullptr);
    return QuitStatus;
  }
  // Ctrl-Break has run the exit handler already; any other exit request
  // (a signal, the end of a script) leaves the screen as it is.
  end_session();
  return plat::exit_status();
}
