// The record loop of an S-record load: one line at a time, blank lines
// skipped, S0 ignored, S1 and S9 stored, anything else ends the load.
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
// load at once.
void end_checks(LoadNotes& notes) {
  if (!SRecordState.s9_seen) notes.push_back({LoadMessage::S9NotFound});
  if (SRecordState.no_data) notes.push_back({LoadMessage::NoData});
}

}  // namespace

void read_s_records(std::string_view text, uint16_t offset, LoadNotes& notes) {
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
    switch (type) {
      case '0':
        if (!SRecordState.first_record) notes.push_back({LoadMessage::S0NotFirst});
        break;
      case '9': SRecordState.s9_seen = true; [[fallthrough]];
      case '1':
        if (store_s_record(rest, offset, notes) < 0) return;
        break;
      default: notes.push_back({LoadMessage::Unsupported, type}); return;
    }
    SRecordState.first_record = false;
  }
  end_checks(notes);
}
