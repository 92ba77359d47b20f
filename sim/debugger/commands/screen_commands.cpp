// The commands that open an auxiliary screen: C (calculator) and HELP.
#include "debugger/commands.h"
#include "debugger/screens/calculator.h"
#include "debugger/screens/help_viewer.h"

void calculator_command() { run_calculator(); }

// The viewer's result does not matter here: a help file that cannot be
// loaded has shown its message already.
void help_command() { show_help(); }
