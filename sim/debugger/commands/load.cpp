// L [file [offset]] and the start-up load: reads the file, decides between
// S-records and a binary image, announces the load, stores the bytes and
// shows what the loader had to say.
#include <algorithm>
#include <string>

#include "debugger/command.h"
#include "debugger/commands.h"
#include "debugger/commands/file_read_report.h"
#include "debugger/korval_core.h"
#include "debugger/program_symbols.h"
#include "debugger/screen.h"
#include "files/binary_loader.h"
#include "files/load_kind.h"
#include "files/load_messages.h"
#include "files/load_type.h"
#include "files/srecord.h"
#include "platform/files.h"
#include "platform/system.h"
#include "platform/video.h"
#include "symbols/elf_program.h"

namespace {
bool LoadedElf = false;  // the last load stored an ELF executable
}

bool last_load_was_elf() { return LoadedElf; }

// An ELF executable: checked whole before a byte is stored, so a refused
// file changes nothing. Its segments go to their physical addresses plus the
// offset, its entry point into PC; its symbols replace the ones held.
static void load_elf_program(const std::string& name, const std::string& bytes, uint16_t offset) {
  ElfProgram program;
  if (!elf_was_read(bytes, name, program)) return;
  plat::print("Loading: %s (E) with offset %04X\n\r\n", name.c_str(), offset);
  // The GNU linker's default places code at 8000, over the PIA's registers
  // at 8004: those bytes go to the PIA, and the program runs wrong without a
  // word unless it is told.
  bool on_pia = false;
  for (const ElfSegment& segment : program.segments)
    for (size_t i = 0; i < segment.bytes.size(); ++i) {
      const uint16_t at = uint16_t(segment.address + offset + i);
      on_pia = on_pia || uint16_t(at - PiaBase) < 4;
      write_memory(at, uint8_t(segment.bytes[i]));
    }
  if (on_pia)
    plat::print(
        "WARNING: bytes at %04X-%04X went to the PIA\r\n"
        " (link elsewhere, or move the PIA with P)\n\r\n",
        unsigned(PiaBase), unsigned(uint16_t(PiaBase + 3)));
  Machine.PC = uint16_t(program.entry + offset);
  refresh_register_field(FieldPC);
  take_program_symbols(std::move(program.symbols), name, offset);
  LoadedElf = true;
}

void load_object_file() {
  LoadedElf = false;
  uint16_t offset = 0;
  if (parse_hex_argument(CommandLine.arg2, offset, MsgOffset) < 0) return;
  const std::string typed = CommandLine.arg1;
  if (typed.empty()) {
    plat::note_error();
    plat::print("No file loaded\r\n");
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
  if (!file_was_read(status, typed, name)) return;

  if (FileLoadType == LoadAutomatic && is_elf_file(bytes)) {
    load_elf_program(name, bytes, offset);
    return;
  }
  const LoadKind kind = load_kind(bytes, FileLoadType);
  if (kind == LoadKind::Empty) {
    plat::note_error();
    plat::print("%s is empty.\n\r\n", name.c_str());
    return;
  }
  if (kind == LoadKind::NotSRecords) {
    plat::note_error();
    plat::print(" %s is not an S1-record file\r\n", name.c_str());
    return;
  }
  const bool srecords = kind == LoadKind::SRecords;
  plat::print("Loading: %s (%c) %s offset %04X\n\r\n", name.c_str(), srecords ? 'S' : 'B',
              srecords ? "with" : "at", offset);
  if (!srecords) {
    load_binary_image(KorvalCore, bytes, offset);
    if (kind == LoadKind::TextAsBinary)
      plat::put_string("loaded as binary: the file looks like text\n\r\n");
  } else {
    LoadNotes notes;
    read_s_records(KorvalCore, bytes, offset, notes);
    // A warning leaves the program loaded: only an error counts against
    // a session without a screen.
    if (std::any_of(notes.begin(), notes.end(),
                    [](const LoadNote& note) { return is_load_error(note.message); }))
      plat::note_error();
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
  load_symbols_beside(name, offset);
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
    plat::note_error();
    plat::print("Can't access %s\r\n", name.c_str());
    return;
  }
  if (!prompt_argument(" Offset: ", CommandLine.arg2)) return;
  load_object_file();
}
