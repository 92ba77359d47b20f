/*
 * Answers a usage request before the terminal is started; otherwise runs korval_main between
 * terminal_start and terminal_stop.
 */
#include <cstdio>

#include "debugger/startup.h"
#include "debugger/usage.h"
#include "platform/terminal.h"

int main(int argc, char** argv) {
  const UsageAnswer usage = answer_usage_request(argc, argv);
  if (!usage.start) {
    std::fputs(usage.out.c_str(), stdout);
    std::fputs(usage.err.c_str(), stderr);
    // fputs may only fill a buffer, so a failed write can first show here.
    if (std::fflush(stdout) != 0) {
      std::fputs("korval: cannot write to standard output\n", stderr);
      return 1;
    }
    return usage.status;
  }
  int rc = plat::terminal_start();
  if (rc != 0) return rc;
  rc = korval_main(argc, argv);
  plat::terminal_stop();
  return rc;
}
