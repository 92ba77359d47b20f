#include "debugger/switches.h"

#include <cctype>
#include <cstring>

#include "debugger/commands.h"
#include "debugger/korval_core.h"
#include "platform/files.h"

namespace {

std::string upper_case(const std::string& text) {
  std::string s = text;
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

bool is_unknown_switch(const std::string& arg) {
  return arg.size() > 1 && arg[0] == '/' && arg.find('/', 1) == std::string::npos &&
         find_switch(arg) == nullptr && !plat::file_exists(arg);
}

const char* find_unknown_switch(int argc, const char* const* argv) {
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--log") == 0) {
      ++i;  // its file name, whatever it looks like
      continue;
    }
    if (is_unknown_switch(argv[i])) return argv[i];
  }
  return nullptr;
}
