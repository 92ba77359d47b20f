// Program entry: the start-up sequence and the command loop. Returns the
// exit status. Used by main() and by the headless tests.
#pragma once

int korval_main(int argc, const char* const* argv);

// The start-up sequence up to the register panel and the hooks (the state
// reset, the RAM, the fixed screen, the switches), without the program
// file's load and the command loop: 0, or 1 when there is no memory for the
// simulated RAM. end_session() takes the handlers down again.
int begin_session(int argc, const char* const* argv);
void end_session();
