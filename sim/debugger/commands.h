// Entry points of the commands that dispatch_command calls. Each reads its
// arguments from CommandLine.
#pragma once
#include <cstdint>
#include <string>

// Execution (G, T, TS, I, R, RESET)
void go_command();
void trace_command(bool show_each);
void show_after_instruction(uint16_t address);
// N [count]: traces, a JSR or BSR run at full speed to the instruction after
// it and shown as one step. TR: runs until the current subroutine returns.
void next_command();
void return_command();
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
void load_command();       // L as typed: the file name split as typed, asked for when missing
void load_object_file();   // the load of the name and offset in CommandLine's arg1 and arg2
bool last_load_was_elf();  // the last load_object_file stored an ELF executable
void startup_load();       // the program file named on korval's command line
void write_memory_image();
// V [prefix], V C, V L file [offset]: the symbols held
void symbols_command();

// Assemble (A): typed lines into memory from the assembly position, which
// is kept between commands (0 at start-up).
void assemble_command();
extern uint16_t AssembleAddress;
void reset_assembler();

// Unassemble (U) and the instruction lines of U, T and I
void unassemble_command();
// The U command's listing position, kept between commands.
extern uint16_t UnassembleAddress;
// Start-up: listing position 0, listing to the screen.
void reset_unassembler();
// Prints the byte columns of the `length` bytes from `address` and then
// `text` (the instruction text from format_instruction), at the cursor of the
// current region or into the U command's listing file, then `after` (a
// label beside it: on the screen as far as the row has room). A length that
// does not fit the byte columns prints the internal-error message instead.
void print_instruction_line(uint16_t address, int length, const char* text,
                            const std::string& after = {});

// Auxiliary screens (C, HELP)
void calculator_command();
void help_command();

// System handlers
#include "platform/keyboard.h"
bool keyboard_hook(const plat::KeyEvent& key);
void timer_hook();
void install_interrupt_handlers();
void remove_interrupt_handlers();
void report_stack_limit();
// After a command (or RESET) has changed the registers: the report of an SP
// below the stack limit, once per value, as a run gives it.
void report_stack_limit_if_due();
void ctrl_break_handler();
void exit_handler();
extern bool InstallHandlers;
// The hooks at start-up: the keyboard hook first, then the timer hook.
void install_startup_hooks();
// ABORT (from the timer tick): ends a run or a listing with the ABORT banner.
void abort_run();
// With the hooks off (/I-), a Ctrl+A queued during a wait for an interrupt
// still ends the wait: it is taken out of the key queue and ABORT runs.
// False (nothing done) with the hooks on or no Ctrl+A queued.
bool abort_key_without_hooks();
// Shows "*** ABORT ***" or "*** RESET ***" on the top line of the register
// panel's frame for 600 ms, then puts the cells back.
enum BannerKind : int { BannerAbort = 0, BannerReset = 1 };
void show_banner(int kind);
// A file operation failed with a device or media error (its DOS code): asks
// "Retry (Y/N) ?" on row 16 and returns true for Y, false for N.
bool critical_error_handler(int dos_code);

// E: runs the command interpreter (COMSPEC, else SHELL, else /bin/sh) with
// the hooks off and the screen saved and put back.
void dos_shell_command();

// Directory browser (DIR) and DEL
void show_directory();
void delete_file();

// Parameters (P)
void parameters_command();

// Memory (D, F, S) and observers (O). The display address (32 bits: D goes
// on past FFFF) and the set address are kept between commands.
void display_memory();
void fill_memory();
void set_memory();
void observer_command();
extern uint32_t DisplayAddress;
extern uint16_t SetAddress;
// Start-up: both addresses 0.
void reset_memory_display();
void reset_memory_setting();
