// Finding and loading the help file.
#include "debugger/screens/help_file.h"

#include <cstdio>
#include <new>

#include "platform/files.h"
#include "platform/program_files.h"

// clang-format off
const char* const HelpLoadMessages[5] = {
    "Can't open %s", "Error finding size of %s", "%s to big to load", "Not enough memory for %s",
    "Error loading %s",
};
// clang-format on

namespace {

// An empty result stands for both a missing file and one that is not regular, so the search goes
// on to the next place.
std::string regular(const std::string& name) {
  const std::string path = plat::find_file(name);
  return !path.empty() && plat::is_regular_file(path) ? path : "";
}

int failed(int& error, int why) {
  error = why;
  return -1;
}

}  // namespace

std::string find_help_file(const std::string& program_dir) {
  std::string path = regular(HelpFileName);
  // Without a program folder both fallbacks are skipped and only the first lookup counts.
  if (path.empty() && !program_dir.empty())
    path = regular(plat::path_join(program_dir, HelpFileName));
  if (path.empty() && !program_dir.empty())
    path = regular(plat::path_join(program_dir, std::string("../share/korval/") + HelpFileName));
  return path;
}

int load_help_text(const std::string& path, std::unique_ptr<uint8_t[]>& text, int& error) {
  if (path.empty()) return failed(error, HelpCantOpen);
  std::FILE* f = plat::open_file(path, "rb");
  if (!f) return failed(error, HelpCantOpen);
  uint64_t size = 0;
  int result = 1;
  // From here on no branch returns early, so the file is closed on success and on every failure.
  if (!plat::file_size(path, size)) {
    result = failed(error, HelpNoSize);
  } else if (size > HelpMaxSize) {
    result = failed(error, HelpTooBig);
  } else {
    // Two bytes are added for the end mark and the 0, so the largest file takes a block of 65535.
    // With nothrow a failed allocation gives null, which becomes an error code.
    text.reset(new (std::nothrow) uint8_t[size + 2]);
    if (!text) {
      result = failed(error, HelpNoMemory);
    } else if (std::fread(text.get(), 1, size, f) != size) {
      // Drops the partly filled block, so a failed read leaves the caller no text.
      text.reset();
      result = failed(error, HelpShortRead);
    } else {
      // The viewer's scans carry no length and rely on this mark to stop.
      text[size] = HelpEndMark;
      text[size + 1] = 0;
    }
  }
  std::fclose(f);
  return result;
}
