// What a command prints when the file it was given could not be read, or
// could not be read as an ELF executable.
#pragma once
#include <string>

#include "platform/files.h"
#include "symbols/elf_program.h"

// True when `status` says the file was read. Otherwise prints the message
// (a file that cannot be opened is named as typed, a read that failed by the
// name that was opened), notes the error for the exit status, and returns
// false; an interrupted read prints nothing.
bool file_was_read(plat::ReadStatus status, const std::string& typed, const std::string& opened);

// True when `bytes` (the file `name`) read as an ELF executable into
// `program`. Otherwise prints why, notes the error and returns false.
bool elf_was_read(const std::string& bytes, const std::string& name, ElfProgram& program);
