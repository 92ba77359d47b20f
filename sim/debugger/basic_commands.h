// The commands that belong to the command loop itself: Q, Y and the three
// forms of M.
#pragma once

void quit_command();      // Q and Q n (n the exit status, 0-255)
void show_iy();           // Y
void cycle_command();     // M (count to 0) and M value (the cycle limit)
void show_cycle_limit();  // ML
void do_nothing();        // H with an argument other than ELP

// The exit status Q asked for (0 without a number), and whether it gave one.
extern int QuitStatus;
extern bool QuitStatusGiven;
void reset_quit_status();

// The register panel as one line of the transcript of a session without a
// screen ("A=.. B=.. X=.... Y=.... SP=.... PC=.... CCR=.. cycles=N"), after
// the run commands and at the end; the full screen has no transcript.
void print_register_line();
