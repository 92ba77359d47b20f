// korval --batch: the command loop on the stream console, its commands and
// the answers to its prompts from the script.
#include <cstdio>

#include "debugger/basic_commands.h"
#include "debugger/command.h"
#include "debugger/command_loop.h"
#include "debugger/program_symbols.h"
#include "debugger/session_reports.h"
#include "debugger/sessions.h"
#include "debugger/startup.h"
#include "platform/stream_console.h"
#include "platform/system.h"

int batch_main(const SessionOptions& options, int argc, const char* const* argv) {
  std::FILE* script = options.script.empty() ? stdin : plat::open_stream(options.script);
  if (script == nullptr) {
    plat::error_line("cannot read the script %s", options.script.c_str());
    return 2;
  }
  std::FILE* input = nullptr;
  if (!options.input.empty() && (input = plat::open_stream(options.input)) == nullptr) {
    plat::error_line("cannot read the input %s", options.input.c_str());
    if (script != stdin) std::fclose(script);
    return 2;
  }
  plat::StreamConsoleSetup setup;
  setup.script = script;
  setup.input = input;
  setup.out = options.out != nullptr ? options.out : stdout;
  setup.keep_going = options.keep_going;
  plat::start_stream_console(setup);
  set_command_reader(read_script_command);
  begin_session_reports(options);

  int status = korval_main(argc, argv);
  plat::flush_output();
  finish_session_reports(options, ProgramSymbols);
  // Q without a number after errors that the script went on past.
  if (status == 0 && !QuitStatusGiven && plat::errors_noted() != 0) status = 1;

  set_command_reader(read_command);
  plat::stop_stream_console();
  if (script != stdin) std::fclose(script);
  if (input != nullptr && input != stdin) std::fclose(input);
  return status;
}
