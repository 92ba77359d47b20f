#include "files/load_kind.h"

#include <cstddef>
#include <cstdint>

#include "files/load_type.h"
#include "files/srecord.h"

namespace {

bool starts_like_s_records(std::string_view bytes) {
  size_t i = 0;
  while (i < bytes.size() && is_record_space(static_cast<unsigned char>(bytes[i]))) ++i;
  return i + 2 < bytes.size() && bytes[i] == 'S' && bytes[i + 1] >= '0' && bytes[i + 1] <= '3' &&
         is_hex_digit(static_cast<unsigned char>(bytes[i + 2]));
}

// The length of the UTF-8 sequence that starts with `lead`, or 0 when it is
// no lead byte.
size_t utf8_length(unsigned char lead) {
  if (lead >= 0xC2 && lead <= 0xDF) return 2;
  if (lead >= 0xE0 && lead <= 0xEF) return 3;
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  return 0;
}

// Printable ASCII, tabs, line and page ends, and whole UTF-8 sequences; a
// Ctrl-Z may end the text. A program image almost always holds a byte that
// is none of these.
bool looks_like_text(std::string_view bytes) {
  for (size_t i = 0; i < bytes.size();) {
    const auto c = static_cast<unsigned char>(bytes[i]);
    if ((c >= 0x20 && c < 0x7F) || c == '\t' || c == '\n' || c == '\r' || c == '\f') {
      ++i;
      continue;
    }
    if (c == 0x1A) return i + 1 == bytes.size();
    const size_t n = utf8_length(c);
    if (n == 0 || i + n > bytes.size()) return false;
    for (size_t k = 1; k < n; ++k)
      if ((static_cast<unsigned char>(bytes[i + k]) & 0xC0) != 0x80) return false;
    i += n;
  }
  return true;
}

}  // namespace

LoadKind load_kind(std::string_view bytes, uint8_t file_load_type) {
  if (bytes.empty()) return LoadKind::Empty;
  if (file_load_type == LoadBinary) return LoadKind::Binary;
  if (starts_like_s_records(bytes)) return LoadKind::SRecords;
  if (file_load_type == LoadS1Record) return LoadKind::NotSRecords;
  return looks_like_text(bytes) ? LoadKind::TextAsBinary : LoadKind::Binary;
}
