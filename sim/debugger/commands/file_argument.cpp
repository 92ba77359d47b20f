// The second argument field as typed, for DIR and DEL.
#include "debugger/commands/file_argument.h"

#include "debugger/command.h"
#include "platform/system.h"

std::string typed_file_argument() {
  const std::string& line = TypedCommandLine;
  size_t i = 1;  // after the command letter
  while (i < line.size() && !is_word_char(line[i])) ++i;
  while (i < line.size() && is_word_char(line[i])) ++i;  // the first argument ("IR", "EL")
  while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == ',')) ++i;
  std::string name = file_name_argument(line, i);
  const char* home = plat::get_env("HOME");
  if (home != nullptr && name.compare(0, 2, "~/") == 0) name = std::string(home) + name.substr(1);
  return name;
}
