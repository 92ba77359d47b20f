// The options that choose how korval runs: the full screen, a scripted
// session without a screen (--batch), or one program run (--run), and the
// options of those modes. They are taken out of the arguments before the
// switches and the program file are read.
#pragma once
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

enum class SessionMode { Screen, Batch, Run };

struct SessionOptions {
  SessionMode mode = SessionMode::Screen;
  std::string script;  // --script FILE ("" : standard input)
  std::string input;   // --input FILE ("-" : standard input; "" : none given)
  bool keep_going = false;
  std::string start;    // --start ADDR (an address or a symbol; "" : the default)
  uint32_t cycles = 0;  // --cycles N (0: no limit)
  bool status_a = false;
  std::string stack_limit;   // --stack-limit ADDR ("" : none)
  std::string coverage;      // --coverage FILE
  std::string profile;       // --profile FILE
  std::FILE* out = nullptr;  // where the text goes (standard output when null)
};

// Takes the session options out of argv[1..]. `rest` receives the program
// name and every other argument in order. Returns "" or the text of a usage
// error (for standard error, ending with a line end).
std::string parse_session_options(int argc, const char* const* argv, SessionOptions& options,
                                  std::vector<const char*>& rest);
