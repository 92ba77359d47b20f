// The second argument field as typed, for DIR and DEL.
#include "debugger/commands/file_argument.h"

#include "debugger/command.h"
#include "platform/system.h"

namespace {

bool is_blank(char c) { return c == ' ' || c == '\t'; }

}  // namespace

std::string typed_file_argument() {
  const std::string& line = TypedCommandLine;
  size_t i = 1;  // after the command letter
  while (i < line.size() && !is_word_char(line[i])) ++i;
  while (i < line.size() && is_word_char(line[i])) ++i;  // the first argument ("IR", "EL")
  while (i < line.size() && (is_blank(line[i]) || line[i] == ',')) ++i;
  if (i >= line.size()) return "";

  std::string name;
  const char quote = line[i];
  if (quote == '\'' || quote == '"') {
    const size_t end = line.find(quote, i + 1);
    name = line.substr(i + 1, end == std::string::npos ? std::string::npos : end - i - 1);
  } else {
    size_t end = i;
    while (end < line.size() && !is_blank(line[end])) ++end;
    name = line.substr(i, end - i);
  }
  const char* home = plat::get_env("HOME");
  if (home != nullptr && name.compare(0, 2, "~/") == 0) name = std::string(home) + name.substr(1);
  return name;
}
