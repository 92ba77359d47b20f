// Reading S-record object files into simulated memory: the record reader
// with its three flags, and the storing of one data or end record.
#pragma once
#include <cstdint>
#include <cstdio>
#include <string_view>

// The state of one S-record load.
struct SRecordFlags {
  bool s9_seen = false;      // an S9 record was met
  bool no_data = true;       // no S1 record with an address has been met
  bool first_record = true;  // no S0, S1 or S9 line has been read yet
};
extern SRecordFlags SRecordState;

inline bool is_record_space(int c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}
inline bool is_hex_digit(int c) {
  return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
}

// Checks and stores one S1 or S9 record: `text` is everything after the type
// character (a trailing line feed is ignored). Data bytes go to memory at
// address + offset as they are read. Returns 1 when the load goes on, -1
// when it ends at once.
int store_s_record(std::string_view text, uint16_t offset);

inline constexpr int RecordLineMax = 255;
// Reads the next line of a text-mode file into `line` (at least
// RecordLineMax bytes): at most 255 characters, the line feed included when
// it fits. CR LF counts as one line feed and a Ctrl-Z ends the file. Returns
// the number of characters, or -1 at the end of the file.
int read_record_line(std::FILE* file, char* line);

// Reads every record of an open text-mode file and stores the data, with the
// messages of the reader and the end checks.
void read_s_records(std::FILE* file, uint16_t offset);
