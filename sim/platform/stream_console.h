// The console of a session without a screen (korval --batch and --run): a
// virtual clock, nothing drawn, command lines and the answers to prompts
// from a script, the simulated program's key input from a stream of bytes,
// and what the text windows show written out as lines of UTF-8 text.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

namespace plat {

struct StreamConsoleSetup {
  std::FILE* script = nullptr;  // command lines and answers; nullptr: none
  std::FILE* input = nullptr;   // the program's key input; nullptr: none
  std::FILE* out = nullptr;     // where the text goes
  bool transcript = true;       // the windows' rows go to `out`
  bool keep_going = false;      // an error does not end the script
};

// Opens a script or an input stream for reading: "-" is standard input; any
// other name is found as open_file() finds it, and may name a pipe or a
// device as well as a file (not a folder). nullptr when it cannot be read.
std::FILE* open_stream(const std::string& name);

// Chooses the stream console, with the keys, the clock, the hooks and the
// exit request reset. The files stay open until the program ends.
void start_stream_console(const StreamConsoleSetup& setup);

// Writes out what is left and lets go of the files (they stay open).
void stop_stream_console();

// The next script line for the command prompt, its line end removed. False
// at the end of the script, or after an error that ends the session; the
// program has then been asked to end (status 1 when an error was noted,
// else 0). Keys left over from the line before are dropped.
bool next_script_line(std::string& line);

// Writes code page 437 text to the output as UTF-8 (CR, LF and BS as they
// are), for the simulated program's own output.
void write_cp437(const uint8_t* bytes, size_t len);
void flush_output();

// A line on standard error, "korval: " and the text (after what the output
// holds so far, so that the two read in order on one terminal).
void error_line(const char* fmt, ...) __attribute__((format(printf, 1, 2)));

}  // namespace plat
