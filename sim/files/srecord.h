// Reading S-record object files into simulated memory: the record reader
// with its three flags, and the storing of one data or end record. The
// reader takes the file's text and gives back the messages to show.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "files/load_messages.h"

// The state of one S-record load.
struct SRecordFlags {
  bool s9_seen = false;      // an S9 record was met
  bool no_data = true;       // no S1 record with an address has been met
  bool first_record = true;  // no S0, S1 or S9 line has been read yet
  uint16_t start_address = 0;  // the address field of the S9 record
  uint32_t lowest = 0x10000;   // the lowest address a byte was stored at (10000h: none)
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
// when it ends at once; what is to be said is added to `notes`.
int store_s_record(std::string_view text, uint16_t offset, LoadNotes& notes);

inline constexpr int RecordLineMax = 255;
// The next line of a file's text from `pos` on, read as a DOS text-mode
// file reads: at most 255 characters, the line feed included when it fits;
// CR LF counts as one line feed and a Ctrl-Z ends the file. `line` gets the
// characters (at least RecordLineMax bytes); returns their number, or -1 at
// the end of the text. `pos` moves past what was read.
int read_record_line(std::string_view text, size_t& pos, char* line);

// Reads every record of a file's text and stores the data; `notes` gets the
// messages of the reader and of the end checks.
void read_s_records(std::string_view text, uint16_t offset, LoadNotes& notes);
