// DEL: deletes one file, without a question. Folders and read-only files are
// refused like a missing file.
#include <string>

#include "debugger/commands.h"
#include "debugger/commands/file_argument.h"
#include "platform/directory.h"
#include "platform/system.h"
#include "platform/video.h"

void delete_file() {
  const std::string name = typed_file_argument();
  if (!plat::delete_one_file(name)) {
    plat::note_error();
    plat::print("  Unable to delete %s\r\n\n", name.c_str());
  }
}
