// The help file KORVAL.HLP: where korval finds it and how it is loaded.
#pragma once
#include <cstdint>
#include <memory>
#include <string>

inline constexpr char HelpFileName[] = "KORVAL.HLP";
inline constexpr uint8_t HelpEndMark = 0x1A;  // after the text; a Ctrl-Z in the file ends it too
inline constexpr uint64_t HelpMaxSize = 65533;

// The help file to read: KORVAL.HLP in the current folder (the name matched
// regardless of case), else beside the program in `program_dir`, else in
// `program_dir`/../share/korval/ (where an installation puts it). Only a
// regular file counts: a folder or device of that name is passed over like a
// missing file. "" when there is none.
std::string find_help_file(const std::string& program_dir);

// Why the help text could not be loaded: the index of its message.
enum HelpLoadError : int {
  HelpCantOpen = 0,
  HelpNoSize = 1,
  HelpTooBig = 2,
  HelpNoMemory = 3,
  HelpShortRead = 4,
};
// The messages, with %s for the file name.
extern const char* const HelpLoadMessages[5];

// Loads `path` ("" for a file that was not found) into one block holding
// the whole text followed by the end mark. Returns 1, or -1 with `error` set.
int load_help_text(const std::string& path, std::unique_ptr<uint8_t[]>& text, int& error);
