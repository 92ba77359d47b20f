// The record loop of an S-record load: one line at a time, blank lines
// skipped, S0 ignored, S1 and S9 stored, anything else ends the load.
#include <cstdio>

#include "files/srecord.h"
#include "platform/video.h"

int read_record_line(std::FILE* file, char* line) {
  int length = 0;
  while (length < RecordLineMax) {
    int c = std::getc(file);
    if (c == EOF || c == 0x1A) {
      // A Ctrl-Z ends the file for good: later reads see it again.
      if (c == 0x1A) std::ungetc(c, file);
      break;
    }
    if (c == '\r') {
      int next = std::getc(file);
      if (next == '\n')
        c = '\n';
      else if (next != EOF)
        std::ungetc(next, file);
    }
    line[length++] = static_cast<char>(c);
    if (c == '\n') break;
  }
  return length == 0 ? -1 : length;
}

namespace {

// The end checks, run when reading stopped without an error that ends the
// load at once.
void end_checks() {
  if (!SRecordState.s9_seen) plat::put_string("WARNING: S9 not found\n\r\n");
  if (SRecordState.no_data) plat::put_string("ERROR: no S1 (data)\r\n records found\n\r\n");
}

}  // namespace

void read_s_records(std::FILE* file, uint16_t offset) {
  SRecordState = SRecordFlags{};
  char line[RecordLineMax];
  int length;
  while ((length = read_record_line(file, line)) >= 0) {
    int i = 0;
    while (i < length && is_record_space(static_cast<unsigned char>(line[i]))) ++i;
    if (i == length) continue;
    if (line[i] != 'S') {
      plat::put_string("ERROR: S-record expected\r\n but not found.\n\r\n");
      break;
    }
    if (SRecordState.s9_seen) {
      plat::put_string("WARNING: File continues after\r\n last record (S9)\n\r\n");
      break;
    }
    char type = i + 1 < length ? line[i + 1] : '\0';
    int rest_start = i + 2 < length ? i + 2 : length;
    std::string_view rest(line + rest_start, static_cast<size_t>(length - rest_start));
    switch (type) {
      case '0':
        if (!SRecordState.first_record)
          plat::put_string("WARNING: S0 (header) record\r\n found after first S-record\n\r\n");
        break;
      case '9':
        SRecordState.s9_seen = true;
        [[fallthrough]];
      case '1':
        if (store_s_record(rest, offset) < 0) return;
        break;
      default:
        // A line that ends right after the S shows no type character
        // rather than a raw line feed.
        plat::print("ERROR: Unsuppoted S-record\r\n (viz. S%.*s) found.\n\r\n",
                    static_cast<unsigned char>(type) >= 0x20 ? 1 : 0, &type);
        return;
    }
    SRecordState.first_record = false;
  }
  end_checks();
}
