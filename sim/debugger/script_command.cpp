// Command lines from the script of a session without a screen.
#include "debugger/command.h"
#include "debugger/command_loop.h"
#include "debugger/history.h"
#include "platform/stream_console.h"
#include "platform/system.h"
#include "platform/video.h"

namespace {

constexpr size_t CommandLineLength = 29;

// Only 0x20 to 0x7E passes, so a tab, a NUL and each byte of a UTF-8 sequence count as untypable.
bool typable(char c) {
  return static_cast<unsigned char>(c) >= 0x20 && static_cast<unsigned char>(c) <= 0x7E;
}

bool typable(const std::string& line) {
  for (char c : line)
    if (!typable(c)) return false;
  return true;
}

}  // namespace

void read_script_command() {
  std::string line;
  if (!plat::next_script_line(line)) return;  // the session ends
  // The echo is made from a copy, so control bytes show as '?' while line keeps them for the check
  // below.
  std::string shown = line;
  for (char& c : shown)
    if (!typable(c)) c = '?';
  plat::put_string("command > ");
  plat::put_string(shown.c_str());
  plat::put_string("\r\n");
  const char* refusal = nullptr;
  if (line.size() > CommandLineLength)
    refusal = "  Script line too long (over 29 characters).\r\n";
  else if (!typable(line))
    refusal = "  Script line with an untypable character.\r\n";
  if (refusal != nullptr) {
    plat::note_error();
    plat::put_string(refusal);
    // Without this the letter of the previous command would still stand, because split_command,
    // which sets it, is not reached.
    CommandLine.letter = 0;
    return;
  }
  // Stored before the folding, so it keeps the case of the script while the split fields get
  // capitals outside quotes.
  TypedCommandLine = line;
  fold_case_outside_quotes(line);
  split_command(line);
  if (line.size() > 1) store_history_line(line);
}
