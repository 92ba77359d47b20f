// korval without a terminal: a scripted session (--batch) and one program
// run (--run). Each takes the session options and the remaining arguments
// (the program name, the switches and the program file) and returns the
// exit status.
#pragma once
#include "debugger/session_options.h"

int batch_main(const SessionOptions& options, int argc, const char* const* argv);
int run_main(const SessionOptions& options, int argc, const char* const* argv);

// The exit statuses of a program run.
enum RunStatus : int {
  RunStopped = 0,     // the stop trap (with --status-a: the value of A)
  RunLoadFailed = 1,  // the program file could not be loaded
  RunUsage = 2,       // a usage error
  RunIllegal = 3,     // an illegal instruction
  RunCycleLimit = 4,  // the cycle limit (also a wait nothing can end)
  RunStackLimit = 5,  // SP went below the stack limit
  RunEndOfInput = 6,  // INKEY at the end of the input
};
