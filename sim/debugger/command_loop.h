// The command loop: until Q (or an exit request), disarm breakpoints, read a
// line at the prompt and carry it out.
#pragma once

void run_command_loop();

// Where the command lines come from, chosen at start-up: the prompt's line
// editor (read_command, the default), or the script of a session without a
// screen (read_script_command).
using CommandReader = void (*)();
void set_command_reader(CommandReader reader);

// The next line of the script as the command: echoed as "command > TEXT",
// then split as a typed line is. A line the prompt could not take (longer
// than the command line, or with a character that cannot be typed) is
// refused with a message, and nothing runs.
void read_script_command();
