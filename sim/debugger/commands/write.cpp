// W [start [end]]: writes the bytes from start to end inclusive, as the CPU
// reads them, to a binary file, which replaces an existing one only when it
// is complete.
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <string>

#include "debugger/command.h"
#include "debugger/commands.h"
#include "debugger/korval_core.h"
#include "files/memory_image.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/replace_file.h"
#include "platform/system.h"
#include "platform/video.h"

namespace {

// Written in pieces with the terminal polled between them, so that
// Ctrl-Break can end the program in the middle of a write.
constexpr size_t Piece = 4096;

}  // namespace

void write_memory_image() {
  uint16_t start = 0, end = 0;
  int have_start = parse_hex_argument(CommandLine.arg1, start, MsgAddress);
  if (have_start < 0) return;
  if (have_start > 0 && parse_hex_argument(CommandLine.arg2, end, MsgAddress) < 0) return;

  std::string name;
  if (!prompt_file_name("  filename: ", name)) return;
  if (name.empty()) {
    plat::note_error();
    plat::put_string("No file written\r\n");
    return;
  }
  // An existing file is replaced only once the new image is complete.
  plat::Replacement out;
  if (!plat::begin_replacement(name, false, out)) {
    plat::note_error();
    plat::print("  Can't create %s\r\n", name.c_str());
    return;
  }
  std::FILE* f = out.file;
  plat::print("  Witing from %04X to %04X to %s\r\n", start, end, name.c_str());
  const std::string bytes = memory_image(KorvalCore, start, end);
  bool failed = false;
  for (size_t at = 0; at < bytes.size() && !failed; at += Piece) {
    plat::poll();
    if (plat::exit_requested()) break;
    const size_t n = std::min(Piece, bytes.size() - at);
    failed = std::fwrite(bytes.data() + at, 1, n, f) != n;
    // Retry writes the piece again from its start.
    while (failed && plat::retry_after(errno)) {
      std::clearerr(f);
      failed = std::fseek(f, static_cast<long>(at), SEEK_SET) != 0 ||
               std::fwrite(bytes.data() + at, 1, n, f) != n;
    }
  }
  // Buffered bytes that cannot be written show up when the file is closed;
  // a write that failed or was cut short leaves the old file as it was.
  if (!plat::end_replacement(out, !failed && !plat::exit_requested())) failed = true;
  if (failed && !plat::exit_requested()) {
    plat::note_error();
    plat::print("  Error writing %s\r\n", name.c_str());
  }
}
