// What a command prints when the file it was given could not be read.
#pragma once
#include <string>

#include "platform/files.h"

// True when `status` says the file was read. Otherwise prints the message
// (a file that cannot be opened is named as typed, a read that failed by the
// name that was opened), notes the error for the exit status, and returns
// false; an interrupted read prints nothing.
bool file_was_read(plat::ReadStatus status, const std::string& typed, const std::string& opened);
