// Entry points of the commands that dispatch_command calls. Each reads its
// arguments from CommandLine.
#pragma once
#include <cstdint>

// Execution (G, T, TS, I, R, RESET)
void go_command();
void trace_command(bool show_each);
void show_after_instruction(uint16_t address);
void show_previous_instructions();
void set_register_command();
void reset_cpu();

// Breakpoints (B, B C) and their arming around runs
void set_or_list_breakpoints();
void remove_breakpoints();
void arm_breakpoints();
void disarm_breakpoints();
void clear_breakpoint_list();  // start-up: the list made empty
// The breakpoint steps of the $00 trap for the 00 byte at `address`: false
// when no breakpoint is set there (the stop trap then just stops the run).
bool breakpoint_trap(uint16_t address);

// Files (L, W) and the start-up load
void load_object_file();
void startup_load();  // the program file named on korval's command line
void write_memory_image();

// Unassemble (U)
void unassemble_command();

// Auxiliary screens (C, HELP)
void calculator_command();
void help_command();

// System handlers
void install_interrupt_handlers();
void remove_interrupt_handlers();
void report_stack_limit();
void ctrl_break_handler();
void exit_handler();
extern bool InstallHandlers;
// The hooks at start-up: the keyboard hook first, then the timer hook.
void install_startup_hooks();
// ABORT (from the timer tick): ends a run or a listing with the ABORT banner.
void abort_run();
// Shows "*** ABORT ***" or "*** RESET ***" on the top line of the register
// panel's frame for 600 ms, then puts the cells back.
enum BannerKind : int { BannerAbort = 0, BannerReset = 1 };
void show_banner(int kind);
