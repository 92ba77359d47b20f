/*
 * Sorts out the command line, then hands over to one kind of session. Batch and run sessions
 * return from their own entry functions, while the screen session is bracketed by terminal start
 * and stop.
 */
#include <cstdio>
#include <vector>

#include "debugger/session_options.h"
#include "debugger/sessions.h"
#include "debugger/startup.h"
#include "debugger/usage.h"
#include "platform/terminal.h"

int main(int argc, char** argv) {
  SessionOptions options;
  std::vector<const char*> args;
  std::string error = parse_session_options(argc, argv, options, args);
  const int count = static_cast<int>(args.size());
  const UsageAnswer usage = answer_usage_request(count, args.data());
  // A usage answer takes precedence: the option error is then not printed.
  if (!usage.start || !error.empty()) {
    std::fputs(usage.start ? "" : usage.out.c_str(), stdout);
    std::fputs(usage.start ? error.c_str() : usage.err.c_str(), stderr);
    // stdout is buffered, so a failed write may surface only here.
    if (std::fflush(stdout) != 0) {
      std::fputs("korval: cannot write to standard output\n", stderr);
      return 1;
    }
    return usage.start ? 2 : usage.status;
  }
  switch (options.mode) {
    case SessionMode::Batch: return batch_main(options, count, args.data());
    case SessionMode::Run: return run_main(options, count, args.data());
    case SessionMode::Screen: break;
  }
  int rc = plat::terminal_start();
  if (rc != 0) return rc;
  rc = korval_main(count, args.data());
  plat::terminal_stop();
  return rc;
}
