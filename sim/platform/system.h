// Process-level services: ending the program, the memory figure, the shell.
#pragma once
#include <cstdint>
#include <string>

namespace plat {

// Ending the program. request_exit() asks every loop to end: waits return at
// once (get_key() gives 27, key_waiting() true, line input ends), and the
// command loop ends the program with the given status. Every loop that waits
// for input or runs the simulated CPU must test exit_requested().
void request_exit(int status);
bool exit_requested();
int exit_status();

// A command has reported an error (a refused argument, a file that cannot be
// read ...). The full screen only shows the message; a scripted session
// ends with status 1 on it (or, told to keep going, at its end).
void note_error();
unsigned errors_noted();

// Size of the largest free memory block in bytes: the figure for the
// simulated RAM. Defaults to enough for 64 KB of RAM; the environment
// variable KORVAL_FREE_MEMORY (decimal) sets it.
uint32_t largest_free_block();

// The memory still available to the process in bytes: what the system has
// available, within the process's address-space and data limits.
uint64_t free_memory();

// Runs the user's command interpreter (COMSPEC, else SHELL, else /bin/sh)
// with the terminal in its normal mode and main screen, then takes the
// terminal back (the screen is drawn again in full). Returns false when the
// interpreter could not be started.
bool run_shell();
// The same, writing `message` on the normal screen before the interpreter
// starts. The console backend decides what runs: the terminal's starts the
// interpreter; without a terminal none is started.
bool run_shell(const char* message);
// The interpreter the last run_shell() chose, and the error (errno) that
// kept it from starting (0 when it started).
const char* shell_program();
int shell_start_error();

// Environment lookup (nullptr when unset).
const char* get_env(const char* name);

}  // namespace plat
