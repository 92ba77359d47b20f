/*
 * Turns the outcome of a file read or an ELF parse into a yes or no. On false the caller has only
 * to return, since the failure has been reported here.
 */
#include "debugger/commands/file_read_report.h"

#include "platform/system.h"
#include "platform/video.h"

bool file_was_read(plat::ReadStatus status, const std::string& typed, const std::string& opened) {
  switch (status) {
    case plat::ReadStatus::Read: return true;
    case plat::ReadStatus::CannotOpen:
      plat::note_error();
      plat::print("Can't open %s\n\r\n", typed.c_str());
      return false;
    case plat::ReadStatus::ReadError:
      plat::note_error();
      plat::print("Error reading %s\n\r\n", opened.c_str());
      return false;
    case plat::ReadStatus::Interrupted: return false;
  }
  // Reached only by a value outside the four cases, which counts as not read.
  return false;
}

bool elf_was_read(const std::string& bytes, const std::string& name, ElfProgram& program) {
  const ElfResult result = read_elf_program(bytes, program);
  if (result.status == ElfStatus::Read) return true;
  plat::note_error();
  plat::print("%s\r\n", elf_error_text(result, name).c_str());
  return false;
}
