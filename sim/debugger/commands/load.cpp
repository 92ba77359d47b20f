// L [file [offset]] and the start-up load: reads the file, decides between
// S-records and a binary image, announces the load, stores the bytes and
// shows what the loader had to say.
#include <string>

#include "cpu/machine.h"
#include "debugger/command.h"
#include "debugger/commands.h"
#include "files/binary_loader.h"
#include "files/load_kind.h"
#include "files/load_messages.h"
#include "files/load_type.h"
#include "files/srecord.h"
#include "platform/files.h"
#include "platform/system.h"
#include "platform/video.h"

void load_object_file() {
  uint16_t offset = 0;
  if (parse_hex_argument(CommandLine.arg2, offset, MsgOffset) < 0) return;
  const std::string typed = CommandLine.arg1;
  if (typed.empty()) {
    plat::put_string("No file loaded\r\n");
    return;
  }

  // The whole file is read before anything is stored, so that a file that
  // fails to read loads nothing.
  std::string name = typed;
  std::string bytes;
  plat::ReadStatus status = plat::read_file(name, bytes);
  if (status == plat::ReadStatus::CannotOpen && plat::path_extension(typed).empty()) {
    name = typed + ".M68";
    status = plat::read_file(name, bytes);
  }
  switch (status) {
    case plat::ReadStatus::Read: break;
    case plat::ReadStatus::CannotOpen: plat::print("Can't open %s\n\r\n", typed.c_str()); return;
    case plat::ReadStatus::ReadError: plat::print("Error reading %s\n\r\n", name.c_str()); return;
    case plat::ReadStatus::Interrupted: return;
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
    if (kind == LoadKind::TextAsBinary)
      plat::put_string("loaded as binary: the file looks like text\n\r\n");
    return;
  }
  LoadNotes notes;
  read_s_records(bytes, offset, notes);
  for (const LoadNote& note : notes) plat::put_string(load_message_text(note).c_str());
  // The start address of the end record, when it is not 0, is where the
  // program begins: PC is set to it (the register panel shows it when it is
  // redrawn after the command, or after the start-up load). This is news,
  // not one of the reader's warnings or errors.
  if (SRecordState.has_start) {
    Machine.PC = SRecordState.start_address;
    plat::put_string(load_message_text({LoadMessage::StartAddress, 0, Machine.PC}).c_str());
  }
}

void load_command() {
  split_file_name_command(1);
  if (CommandLine.arg1.empty() && !prompt_file_name("  filename: ", CommandLine.arg1)) return;
  load_object_file();
}

// The program file must exist; a name without an extension is also found
// with ".M68" put to it, as L finds it (korval demo loads demo.m68).
void startup_load() {
  const std::string& name = CommandLine.arg1;
  if (!plat::regular_file_exists(name) &&
      !(plat::path_extension(name).empty() && plat::regular_file_exists(name + ".M68"))) {
    plat::print("Can't access %s\r\n", name.c_str());
    return;
  }
  if (!prompt_argument(" Offset: ", CommandLine.arg2)) return;
  load_object_file();
}
