// Fuzz target: any bytes as an assembly source. The assembler must neither
// crash nor hang, and what it writes must be well-formed S-records.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "zeb.h"

static bool records_well_formed(const char* text, size_t len) {
  size_t i = 0;
  while (i < len) {
    const char* line = text + i;
    const char* end = static_cast<const char*>(std::memchr(line, '\n', len - i));
    if (!end || end == line || end[-1] != '\r') return false;
    size_t n = size_t(end - line) - 1;
    if (n < 10 || line[0] != 'S' || (line[1] != '1' && line[1] != '9')) return false;
    i = size_t(end - text) + 1;
  }
  return len >= 12 && std::memcmp(text + len - 12, "S9030000FC\r\n", 12) == 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static FILE* quiet = std::fopen("/dev/null", "w");
  zeb::OutFile object, listing;
  long errors =
      zeb::assemble_memory(reinterpret_cast<const char*>(data), size, &object, &listing, quiet);
  if (errors < 0 || !records_well_formed(object.buf, object.len)) std::abort();
  std::free(object.buf);
  std::free(listing.buf);
  return 0;
}
