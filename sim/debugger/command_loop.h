// The command loop: until Q (or an exit request), disarm breakpoints, read a
// line at the prompt and carry it out.
#pragma once

void run_command_loop();
