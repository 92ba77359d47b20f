// The start-up switches (/IS00, /ISHC11, /I- ...): which arguments are
// switches, applying them, and the unknown ones that korval refuses; and
// the session log option (--log FILE) that stands among them.
#pragma once
#include <string>

// Applies `arg` when it is a switch (in any case) and returns true; false
// for any other argument.
bool apply_switch(const std::string& arg);

// An argument that begins with "/", is no switch, holds no further "/" and
// names nothing on disk: a mistyped switch such as /ISHC1. An argument with
// a further "/" (/home/me/prog.m68) or naming an existing file is the
// program file.
bool is_unknown_switch(const std::string& arg);

// The first unknown switch among the arguments after the program name (the
// file name after --log is none), or nullptr.
const char* find_unknown_switch(int argc, const char* const* argv);

// The session log option at argv[i]: "--log FILE" takes two arguments,
// "--log=FILE" one, and "--log" as the last argument one (with no name).
struct LogArgument {
  int taken = 0;       // the arguments it takes (0: argv[i] is no --log)
  bool named = false;  // a file name was given
  std::string file;
};
LogArgument read_log_argument(int argc, const char* const* argv, int i);
