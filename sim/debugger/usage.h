// The requests korval answers before it takes the terminal: --help and
// --version, and a usage error for any other --word.
#pragma once
#include <string>

struct UsageAnswer {
  bool start = true;  // false: print `out` and `err`, then end with `status`
  int status = 0;
  std::string out;  // for standard output
  std::string err;  // for standard error
};

// The first argument that begins with "--" decides; without one korval
// starts as usual.
UsageAnswer answer_usage_request(int argc, const char* const* argv);
