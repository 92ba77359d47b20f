// L [file [offset]] and the start-up load: reads the file, decides between
// S-records and a binary image, announces the load, stores the bytes and
// shows what the loader had to say.
#include <string>

#include "debugger/command.h"
#include "debugger/commands.h"
#include "files/binary_loader.h"
#include "files/load_kind.h"
#include "files/load_messages.h"
#include "files/load_type.h"
#include "files/srecord.h"
#include "platform/files.h"
#include "platform/video.h"

namespace {

// The whole file; a name that opens but cannot be read (a directory) counts
// as not opened.
bool read_whole(const std::string& name, std::string& bytes) {
  return plat::read_file(name, bytes) == plat::ReadStatus::Read;
}

}  // namespace

void load_object_file() {
  uint16_t offset = 0;
  if (parse_hex_argument(CommandLine.arg2, offset, MsgOffset) < 0) return;
  const std::string typed = CommandLine.arg1;
  if (typed.empty()) {
    plat::put_string("No file loaded\r\n");
    return;
  }

  std::string name = typed;
  std::string bytes;
  bool opened = read_whole(name, bytes);
  if (!opened && plat::path_extension(typed).empty()) {
    name = typed + ".M68";
    opened = read_whole(name, bytes);
  }
  if (!opened) {
    plat::print("Can't open %s\n\r\n", typed.c_str());
    return;
  }

  const LoadKind kind = load_kind(bytes, FileLoadType);
  if (kind == LoadKind::Empty) {
    plat::print("%s is empty.\n\r\n", name.c_str());
    return;
  }
  if (kind == LoadKind::NotSRecords) {
    plat::print(" %s is not an S1-record file\r\n", name.c_str());
    return;
  }
  const bool srecords = kind == LoadKind::SRecords;
  plat::print("Loading: %s (%c) %s offset %04X\n\r\n", name.c_str(), srecords ? 'S' : 'B',
              srecords ? "with" : "at", offset);
  if (!srecords) {
    load_binary_image(bytes, offset);
    return;
  }
  LoadNotes notes;
  read_s_records(bytes, offset, notes);
  for (const LoadNote& note : notes) plat::put_string(load_message_text(note).c_str());
}

void startup_load() {
  if (!plat::file_exists(CommandLine.arg1)) {
    plat::print("Can't access %s\r\n", CommandLine.arg1.c_str());
    return;
  }
  prompt_argument(" Offset: ", CommandLine.arg2);
  load_object_file();
}
