// The commands that belong to the command loop itself: Q, Y and the three
// forms of M.
#pragma once

void quit_command();      // Q
void show_iy();           // Y
void cycle_command();     // M (count to 0) and M value (the cycle limit)
void show_cycle_limit();  // ML
void do_nothing();        // H with an argument other than ELP
