/*
 * Classifies a file's bytes under the load type setting. The order of the checks matters: empty
 * input comes before any setting, and LoadBinary wins before the content is looked at.
 */
#include "files/load_kind.h"

#include <cstddef>
#include <cstdint>

#include "files/load_type.h"
#include "files/srecord.h"

namespace {

bool starts_like_s_records(std::string_view bytes) {
  size_t i = 0;
  while (i < bytes.size() && is_record_space(static_cast<unsigned char>(bytes[i]))) ++i;
  // The length test comes first, so a bare "S1" is not taken for S-records.
  return i + 2 < bytes.size() && bytes[i] == 'S' && (bytes[i + 1] == '0' || bytes[i + 1] == '1') &&
         is_hex_digit(static_cast<unsigned char>(bytes[i + 2]));
}

}  // namespace

LoadKind load_kind(std::string_view bytes, uint8_t file_load_type) {
  if (bytes.empty()) return LoadKind::Empty;
  if (file_load_type == LoadBinary) return LoadKind::Binary;
  if (starts_like_s_records(bytes)) return LoadKind::SRecords;
  return file_load_type == LoadS1Record ? LoadKind::NotSRecords : LoadKind::Binary;
}
