// L [file [offset]] and the start-up load: opens the file, decides between
// S-records and a binary image, announces the load and stores the bytes.
#include <cstdio>
#include <string>

#include "debugger/command.h"
#include "debugger/commands.h"
#include "files/binary_loader.h"
#include "files/load_type.h"
#include "files/srecord.h"
#include "platform/files.h"
#include "platform/video.h"

namespace {

// Opens a file for reading; a name that opens but cannot be read (a
// directory) counts as not opened.
std::FILE* open_readable(const std::string& name, const char* mode) {
  std::FILE* f = plat::open_file(name, mode);
  if (!f) return nullptr;
  int c = std::getc(f);
  if (c == EOF && std::ferror(f)) {
    std::fclose(f);
    return nullptr;
  }
  std::rewind(f);
  return f;
}

enum class Detected { Empty, SRecords, Binary };

// Looks at the raw bytes: after leading white space, "S0" or "S1" followed
// by a hexadecimal digit marks an S-record file.
Detected detect_kind(std::FILE* f) {
  int c = std::getc(f);
  if (c == EOF) return Detected::Empty;
  while (c != EOF && is_record_space(c)) c = std::getc(f);
  if (c != 'S') return Detected::Binary;
  c = std::getc(f);
  if (c != '0' && c != '1') return Detected::Binary;
  c = std::getc(f);
  return c != EOF && is_hex_digit(c) ? Detected::SRecords : Detected::Binary;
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
  std::FILE* f = open_readable(name, "rb");
  if (!f && plat::path_extension(typed).empty()) {
    name = typed + ".M68";
    f = open_readable(name, "rb");
  }
  if (!f) {
    plat::print("Can't open %s\n\r\n", typed.c_str());
    return;
  }

  Detected kind = detect_kind(f);
  if (kind == Detected::Empty) {
    plat::print("%s is empty.\n\r\n", name.c_str());
    std::fclose(f);
    return;
  }
  bool srecords = kind == Detected::SRecords;
  if (FileLoadType == LoadBinary) srecords = false;
  if (FileLoadType == LoadS1Record && !srecords) {
    plat::print(" %s is not an S1-record file\r\n", name.c_str());
    std::fclose(f);
    return;
  }
  std::rewind(f);

  if (srecords) {
    std::fclose(f);
    f = plat::open_file(name, "r");
    if (!f) {
      plat::print("Error changing mode\r\n  in %s.\n\r\n", name.c_str());
      return;
    }
  }

  plat::print("Loading: %s (%c) %s offset %04X\n\r\n", name.c_str(), srecords ? 'S' : 'B',
              srecords ? "with" : "at", offset);
  if (srecords)
    read_s_records(f, offset);
  else
    load_binary_image(f, offset);
  std::fclose(f);
}

void startup_load() {
  if (!plat::file_exists(CommandLine.arg1)) {
    plat::print("Can't access %s\r\n", CommandLine.arg1.c_str());
    return;
  }
  prompt_argument(" Offset: ", CommandLine.arg2);
  load_object_file();
}
