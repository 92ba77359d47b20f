// W [start [end]]: writes the bytes from start to end inclusive, as the CPU
// reads them, to a binary file.
#include <cstdio>
#include <string>

#include "debugger/command.h"
#include "debugger/commands.h"
#include "files/memory_image.h"
#include "platform/files.h"
#include "platform/video.h"

void write_memory_image() {
  uint16_t start = 0, end = 0;
  int have_start = parse_hex_argument(CommandLine.arg1, start, MsgAddress);
  if (have_start < 0) return;
  if (have_start > 0 && parse_hex_argument(CommandLine.arg2, end, MsgAddress) < 0) return;

  std::string name;
  prompt_argument("  filename: ", name);
  if (name.empty()) {
    plat::put_string("No file written\r\n");
    return;
  }
  std::FILE* f = plat::open_file(name, "wb");
  if (!f) {
    plat::print("  Can't create %s\r\n", name.c_str());
    return;
  }
  plat::print("  Witing from %04X to %04X to %s\r\n", start, end, name.c_str());
  const std::string bytes = memory_image(start, end);
  bool failed = std::fwrite(bytes.data(), 1, bytes.size(), f) != bytes.size();
  // Buffered bytes that cannot be written show up when the file is closed.
  if (std::fclose(f) != 0) failed = true;
  if (failed) plat::print("  Error writing %s\r\n", name.c_str());
}
