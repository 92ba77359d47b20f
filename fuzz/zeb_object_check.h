// The check both zeb fuzz targets make of what the assembler wrote: lines of
// S1 records ending with CR LF, and the S9 end record last.
#pragma once

#include <cstddef>
#include <cstring>

inline bool records_well_formed(const char* text, size_t len) {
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
