// korval --run: loads a program, runs it at full speed with nothing drawn,
// and ends with a status that says how the run ended. The program's DISPLAY
// text goes to standard output as the screen would show it, its INKEY reads
// the input stream; anything but the stop trap is reported in one line on
// standard error.
#include <cstdio>
#include <string>
#include <vector>

#include "debugger/command.h"
#include "debugger/commands.h"
#include "debugger/execution_counts.h"
#include "debugger/korval_core.h"
#include "debugger/program_symbols.h"
#include "debugger/session_reports.h"
#include "debugger/sessions.h"
#include "debugger/startup.h"
#include "files/srecord.h"
#include "platform/keyboard.h"
#include "platform/stream_console.h"
#include "platform/system.h"
#include "platform/video.h"

namespace {

// The rows the load prints (its messages), kept to report a failure.
std::vector<std::string> LoadRows;
void keep_row(const uint8_t* chars, int len) {
  LoadRows.emplace_back(reinterpret_cast<const char*>(chars), static_cast<size_t>(len));
}

// LABEL+n (the address) with the program's symbols, else the address.
std::string address_text(uint16_t address) {
  char text[8];
  std::snprintf(text, sizeof text, "%04X", address);
  const std::string label = label_text(ProgramSymbols, address);
  return label.empty() ? std::string(text) : label + " (" + text + ")";
}

// A whole field of hexadecimal digits (at most four).
bool hex_value(const std::string& text, uint16_t& value) {
  return text.size() <= 4 && is_whole_hex(text) && parse_hex_argument(text, value, -1) > 0;
}

// --start: a field that reads whole as a hexadecimal number is that
// address; otherwise a symbol of the program (NAME, NAME+hex, NAME-hex).
bool start_address(const std::string& text, uint16_t& address) {
  if (is_whole_hex(text)) return hex_value(text, address);  // more than 4 digits: refused
  return resolve_symbol_argument(text, address);
}

// The messages of a load, from the rows the command window was given. A
// message ends with an empty row; its further rows (a line it breaks itself
// begins with a blank, a row cut at the window's edge does not) join its
// first one. The "Loading: " line is no message.
std::vector<std::string> load_messages() {
  std::vector<std::string> messages;
  bool message_open = false, loading_line = false;
  for (const std::string& row : LoadRows) {
    if (row.empty()) {
      message_open = loading_line = false;
      continue;
    }
    if (!message_open && row.rfind("Loading: ", 0) == 0) loading_line = true;
    if (loading_line) continue;
    const size_t first = row.find_first_not_of(' ');
    if (message_open)
      messages.back() += (first > 0 ? " " : "") + row.substr(first);
    else
      messages.push_back(row.substr(first));
    message_open = true;
  }
  return messages;
}

// Loads the program file at offset 0 as L loads it; false (with the reason
// on standard error) when it could not be loaded.
bool load_program() {
  LoadRows.clear();
  plat::set_row_sink(keep_row);
  CommandLine.arg2.clear();
  const unsigned errors = plat::errors_noted();
  load_object_file();
  plat::set_row_sink(nullptr);
  const std::vector<std::string> messages = load_messages();
  if (plat::errors_noted() == errors) {
    // the program runs; what the loader warned of is told all the same
    for (const std::string& m : messages)
      if (m.rfind("WARNING", 0) == 0) plat::error_line("%s", m.c_str());
    return true;
  }
  std::string reason;
  for (const std::string& m : messages) reason += (reason.empty() ? "" : "; ") + m;
  plat::error_line("%s", reason.c_str());
  return false;
}

// Where the run starts without --start: the entry point of an ELF, the start
// address of the S9 record when it is not 0, else the lowest address loaded.
uint16_t default_start(bool elf) {
  if (elf) return Machine.PC;
  if (SRecordState.has_start) return SRecordState.start_address;
  if (SRecordState.lowest < 0x10000) return static_cast<uint16_t>(SRecordState.lowest);
  return 0;
}

// DISPLAY: the text at X up to a byte 00, with what the output window
// would show of it (08, 0A and 0D move its cursor; other control bytes
// are not shown).
void display_text() {
  uint8_t chunk[256];
  size_t len = 0;
  uint16_t at = Machine.X;
  for (uint32_t n = 0; n < 0x10000; ++n, ++at) {
    const uint8_t c = read_memory(at);
    if (c == 0) break;
    if (c < 0x20 && c != 0x08 && c != 0x0A && c != 0x0D) continue;
    chunk[len++] = c;
    if (len == sizeof chunk) {
      plat::write_cp437(chunk, len);
      len = 0;
    }
  }
  plat::write_cp437(chunk, len);
}

int report(int status, const char* what, uint16_t at) {
  plat::error_line("%s at %s", what, address_text(at).c_str());
  return status;
}

int run_to_end(const SessionOptions& options) {
  // While the executions are counted, one instruction at a time.
  const bool counting = recording_executions();
  const uint32_t bound = counting ? 1 : UINT32_MAX;
  for (;;) {
    const uint64_t cycles_before = Machine.CycleCount;
    const RunResult run = run_instructions(bound);
    if (counting && run.executed != 0)
      record_instruction(run.last, Machine.CycleCount - cycles_before);
    const unsigned stops = run.stops;
    if (stops & StopDisplay) display_text();
    if (stops & StopInkey) {
      const int key = plat::get_program_key(nullptr);
      if (key == plat::KeyEndOfInput) return report(RunEndOfInput, "INKEY: end of input", run.last);
      Machine.A = static_cast<uint8_t>(key);
    }
    if (stops & StopStackLimit) {
      char what[64];
      std::snprintf(what, sizeof what, "stack limit %04X passed (SP %04X)", StackLimit, Machine.SP);
      return report(RunStackLimit, what, run.last);
    }
    if (stops & StopIllegal) {
      char what[64];
      if (Machine.CodePage == 1)
        std::snprintf(what, sizeof what, "illegal instruction %02X", Machine.CurrentOpcode);
      else
        std::snprintf(what, sizeof what, "illegal code page %d instruction %02X %02X",
                      Machine.CodePage, read_memory(static_cast<uint16_t>(run.last)),
                      Machine.CurrentOpcode);
      return report(RunIllegal, what, run.last);
    }
    if (stops & StopTrap) {
      plat::flush_output();
      return options.status_a ? static_cast<int>(Machine.A) : static_cast<int>(RunStopped);
    }
    if (stops & StopWait) {
      if (!wait_may_end(false))
        return report(RunCycleLimit, "no interrupt can end the wait", run.last);
      if (finish_wait(false) & StopStackLimit)
        return report(RunStackLimit, "stack limit passed", run.last);
    }
    if (stops & StopCycleLimit) {
      char what[64];
      std::snprintf(what, sizeof what, "cycle limit %lu reached",
                    static_cast<unsigned long>(CycleLimit));
      return report(RunCycleLimit, what, Machine.PC);
    }
  }
}

}  // namespace

int run_main(const SessionOptions& options, int argc, const char* const* argv) {
  uint16_t stack_limit = 0;
  if (!options.stack_limit.empty() && !hex_value(options.stack_limit, stack_limit)) {
    plat::error_line("--stack-limit needs a hexadecimal address, not '%s'",
                     options.stack_limit.c_str());
    return RunUsage;
  }
  std::FILE* input = plat::open_stream(options.input.empty() ? "-" : options.input);
  if (input == nullptr) {
    plat::error_line("cannot read the input %s", options.input.c_str());
    return RunUsage;
  }
  plat::StreamConsoleSetup setup;
  setup.input = input;
  setup.out = options.out != nullptr ? options.out : stdout;
  setup.transcript = false;
  plat::start_stream_console(setup);

  int status = begin_session(argc, argv);
  if (status != 0) {
    plat::error_line("not enough memory for the simulated RAM");
  } else if (CommandLine.arg1.empty()) {
    plat::error_line("--run needs a program file\nTry 'korval --help' for more information.");
    status = RunUsage;
  } else if (!load_program()) {
    status = RunLoadFailed;
  } else {
    uint16_t start = default_start(last_load_was_elf());
    if (!options.start.empty() && !start_address(options.start, start)) {
      plat::error_line("--start needs an address or a symbol, not '%s'", options.start.c_str());
      status = RunUsage;
    } else {
      Machine.PC = start;
      StackLimit = stack_limit;
      CycleLimit = options.cycles;
      begin_session_reports(options);
      status = run_to_end(options);
      // a report asked for and not written fails a run that would succeed
      if (!finish_session_reports(options, ProgramSymbols) && status == 0) status = RunLoadFailed;
    }
  }
  end_session();
  plat::stop_stream_console();
  if (input != stdin) std::fclose(input);
  return status;
}
