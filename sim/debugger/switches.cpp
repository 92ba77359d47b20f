/*
 * Recognises the '/' switches by a table lookup that ignores case, and tells a mistyped switch
 * from a file name. Start-up first scans the whole command line for an unknown switch and only
 * then applies the switches one by one, so a refused line changes no setting. Both passes use the
 * same reader for --log, so they agree on which argument is its file name.
 */
#include "debugger/switches.h"

#include <cctype>
#include <cstring>

#include "debugger/commands.h"
#include "debugger/korval_core.h"
#include "platform/files.h"

namespace {

std::string upper_case(const std::string& text) {
  std::string s = text;
  // toupper is undefined for negative values other than EOF, which a plain char above 0x7F can be;
  // hence the cast.
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

struct Switch {
  const char* name;  // as written in upper case; switches are read case-insensitively
  void (*apply)();
};
// clang-format off
const Switch Switches[] = {
    {"/I-", [] { InstallHandlers = false; }},
    {"/I+", [] { InstallHandlers = true; }},
    {"/IS00", [] { select_cpu_variant(Cpu6800, false); }},
    {"/IS01", [] { select_cpu_variant(Cpu6801, false); }},
    {"/IS03", [] { select_cpu_variant(Cpu6801, false); }},
    {"/ISHC11", [] { select_cpu_variant(Cpu68HC11, false); }},
};
// clang-format on

const Switch* find_switch(const std::string& arg) {
  const std::string upper = upper_case(arg);
  for (const Switch& s : Switches)
    if (upper == s.name) return &s;
  return nullptr;
}

}  // namespace

bool apply_switch(const std::string& arg) {
  const Switch* s = find_switch(arg);
  if (s == nullptr) return false;
  s->apply();
  return true;
}

// A second '/' marks a path, so "/XYZ" is refused but "/home/prog.s19" is not. A lone "/" is not
// counted as a switch, and a name in the root directory passes if the file exists.
bool is_unknown_switch(const std::string& arg) {
  return arg.size() > 1 && arg[0] == '/' && arg.find('/', 1) == std::string::npos &&
         find_switch(arg) == nullptr && !plat::file_exists(arg);
}

const char* find_unknown_switch(int argc, const char* const* argv) {
  for (int i = 1; i < argc; ++i) {
    // the log's file name is none, whatever it looks like
    if (const int taken = read_log_argument(argc, argv, i).taken) {
      // The loop adds one itself: "--log FILE" has taken 2, so one extra step skips FILE.
      i += taken - 1;
      continue;
    }
    if (is_unknown_switch(argv[i])) return argv[i];
  }
  return nullptr;
}

LogArgument read_log_argument(int argc, const char* const* argv, int i) {
  constexpr char Option[] = "--log";
  constexpr size_t Length = sizeof Option - 1;
  LogArgument log;
  const char* arg = argv[i];
  if (std::strncmp(arg, Option, Length) != 0) return log;
  // Reading this character is in bounds, since the Length characters before it matched. A longer
  // word such as "--logfile" fits neither branch and is not taken as --log.
  if (arg[Length] == '=') {
    log.taken = 1;
    log.file = arg + Length + 1;
    log.named = !log.file.empty();
  } else if (arg[Length] == '\0') {
    // As the last argument, "--log" is still taken but not named, the same result as "--log=" with
    // nothing after it.
    log.taken = i + 1 < argc ? 2 : 1;
    log.named = log.taken == 2;
    if (log.named) log.file = argv[i + 1];
  }
  return log;
}
