// The requests korval answers before it takes the terminal: --help and
// --version, a usage error for any other --word, and the error for an
// unknown switch ("Unknown switch /ISHC1", status 2).
#pragma once
#include <string>

struct UsageAnswer {
  bool start = true;  // false: print `out` and `err`, then end with `status`
  int status = 0;
  std::string out;  // for standard output
  std::string err;  // for standard error
};

// The first argument that begins with "--" decides; without one, an unknown
// switch is refused; else korval starts as usual.
UsageAnswer answer_usage_request(int argc, const char* const* argv);
