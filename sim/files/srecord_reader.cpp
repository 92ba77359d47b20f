// The record loop of an S-record load: one line at a time, blank lines
// skipped, S0 ignored, S1 and the end records stored, the count records
// checked; S2, S3 and unknown types end the load.
#include "files/srecord.h"

int read_record_line(std::string_view text, size_t& pos, char* line) {
  int length = 0;
  while (length < RecordLineMax && pos < text.size()) {
    char c = text[pos];
    // A Ctrl-Z ends the file for good: later reads stop at it again.
    if (c == 0x1A) break;
    ++pos;
    if (c == '\r' && pos < text.size() && text[pos] == '\n') {
      c = '\n';
      ++pos;
    }
    line[length++] = c;
    if (c == '\n') break;
  }
  return length == 0 ? -1 : length;
}

namespace {

// The end checks, run when reading stopped without an error that ends the
// load at once. A count record that matched the data records read vouches
// for a file without an end record too (srec_cat writes none when it has no
// start address).
void end_checks(LoadNotes& notes) {
  if (!SRecordState.s9_seen && !SRecordState.counted) notes.push_back({LoadMessage::S9NotFound});
  if (SRecordState.no_data) notes.push_back({LoadMessage::NoData});
}

}  // namespace

void read_s_records(Core& core, std::string_view text, uint16_t offset, LoadNotes& notes) {
  SRecordState = SRecordFlags{};
  char line[RecordLineMax];
  size_t pos = 0;
  int length;
  while ((length = read_record_line(text, pos, line)) >= 0) {
    int i = 0;
    while (i < length && is_record_space(static_cast<unsigned char>(line[i]))) ++i;
    if (i == length) continue;
    if (line[i] != 'S') {
      notes.push_back({LoadMessage::RecordExpected});
      break;
    }
    if (SRecordState.s9_seen) {
      notes.push_back({LoadMessage::ContinuesAfterS9});
      break;
    }
    char type = i + 1 < length ? line[i + 1] : '\0';
    int rest_start = i + 2 < length ? i + 2 : length;
    std::string_view rest(line + rest_start, static_cast<size_t>(length - rest_start));
    const RecordType* record = find_record_type(type);
    if (record == nullptr) {
      notes.push_back({LoadMessage::Unsupported, type});
      return;
    }
    if (record->kind == RecordKind::Header) {
      if (!SRecordState.first_record) notes.push_back({LoadMessage::S0NotFirst});
    } else {
      if (record->kind == RecordKind::End) SRecordState.s9_seen = true;
      if (store_record(core, rest, *record, offset, notes) < 0) return;
    }
    SRecordState.first_record = false;
  }
  end_checks(notes);
}
