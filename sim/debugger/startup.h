// Program entry: the start-up sequence and the command loop. Returns the
// exit status. Used by main() and by the headless tests.
#pragma once

int korval_main(int argc, const char* const* argv);
