// File-name arguments as Linux users type them: the text of the command line
// before case folding, so that a name keeps its case and its / - _ ~ + .
// It reads TypedCommandLine (debugger/command.h), which read_command sets.
#pragma once
#include <string>

// The second argument field of TypedCommandLine read as a file name: after
// the command word and its first argument, blanks and commas are skipped,
// then file_name_argument (debugger/command.h) reads the name. A leading
// "~/" stands for the home folder while HOME is set.
std::string typed_file_argument();
