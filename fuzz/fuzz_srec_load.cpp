// Fuzz target for the object-file loader: each input is loaded as a file
// with L (kind detection, S-records or binary image) and also fed straight
// to the S-record reader, so that random bytes reach the record checks too.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "debugger/command.h"
#include "debugger/commands.h"
#include "debugger/korval_core.h"
#include "files/load_type.h"
#include "files/srecord.h"
#include "platform/headless.h"
#include "platform/video.h"

namespace {

// A valid file; each input is also spliced into it, so that the record
// checks see damaged records even when the inputs start from nothing.
const std::string Base =
    "S00600004844521B\r\n"
    "S1131000101112131415161718191A1B1C1D1E1F64\r\n"
    "S1071010AABBCCDDCA\n"
    "\n"
    "S9030000FC\r\n";

void read_from_memory(const std::string& text, uint16_t offset) {
  LoadNotes notes;
  read_s_records(KorvalCore, text, offset, notes);
}
std::string FilePath;

void set_up() {
  plat::headless_reset();
  free_ram();
  char dir[] = "/tmp/korval_fuzz_srec_XXXXXX";
  if (!mkdtemp(dir)) std::abort();
  FilePath = std::string(dir) + "/PROG.M68";
  std::atexit([] {
    std::remove(FilePath.c_str());
    rmdir(FilePath.substr(0, FilePath.size() - 9).c_str());
  });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static bool ready = (set_up(), true);
  (void)ready;
  plat::video_reset();

  std::FILE* f = std::fopen(FilePath.c_str(), "wb");
  if (!f) std::abort();
  if (size) std::fwrite(data, 1, size, f);
  std::fclose(f);
  // The input's length picks the load type and a small RAM now and then,
  // so that folding above the top of RAM is tried as well.
  FileLoadType = static_cast<uint8_t>(size % 3);
  TopOfRam = size % 5 == 0 ? 0x0FFF : 0xFFFF;
  rebuild_page_flags();
  CommandLine.arg1 = FilePath;
  CommandLine.arg2 = size % 2 ? "FFF0" : "";
  load_object_file();

  std::string input(reinterpret_cast<const char*>(data), size);
  if (size) read_from_memory(input, static_cast<uint16_t>(size * 37));
  size_t at = size ? data[0] % (Base.size() + 1) : 0;
  read_from_memory(Base.substr(0, at) + input + Base.substr(at), 0);
  FileLoadType = LoadAutomatic;
  return 0;
}
