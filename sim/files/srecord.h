// Reading S-record object files into simulated memory: the record reader
// with its three flags, and the storing of one data or end record. The
// reader takes the file's text and gives back the messages to show.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "files/load_messages.h"

struct Core;

// What a record type is and how wide its address field is (bytes).
enum class RecordKind : uint8_t {
  Header,    // S0: ignored
  Data,      // S1: data at a 16-bit address
  WideData,  // S2, S3: data at a 24- or 32-bit address, refused
  Count,     // S5, S6: the number of data records before it
  End,       // S9, S8, S7: the end of the records, with the start address
};
struct RecordType {
  char type;  // the character after the S
  RecordKind kind;
  uint8_t address_bytes;
};
// The type of record `type`, or nullptr for a type that is not taken (S4 and
// anything that is not a digit).
const RecordType* find_record_type(char type);

// The state of one S-record load.
struct SRecordFlags {
  bool s9_seen = false;        // an end record (S9, S8, S7) was met
  bool no_data = true;         // no S1 record with an address has been met
  bool first_record = true;    // no record line has been read yet
  uint32_t data_records = 0;   // S1 records read, for the count records
  bool counted = false;        // a count record matched, and no S1 came after it
  bool has_start = false;      // the end record gave a start address not 0
  uint16_t start_address = 0;  // that address, the offset added
  uint32_t lowest = 0x10000;   // the lowest address a byte was stored at (10000h: none)
};
extern SRecordFlags SRecordState;

inline bool is_record_space(int c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}
inline bool is_hex_digit(int c) {
  return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
}

// Checks and stores one record of a type other than S0: `text` is
// everything after the type character (a trailing line feed is ignored).
// Data bytes (of S1 and of an end record) go to memory at address + offset
// as they are read; a count record is checked against the S1 records read;
// an end record keeps its start address. Returns 1 when the load goes on,
// -1 when it ends at once; what is to be said is added to `notes`.
int store_record(Core& core, std::string_view text, const RecordType& type, uint16_t offset,
                 LoadNotes& notes);
// The same for an S1 record, or an S9 when the S9 flag is set.
int store_s_record(Core& core, std::string_view text, uint16_t offset, LoadNotes& notes);

inline constexpr int RecordLineMax = 255;
// The next line of a file's text from `pos` on, read as a DOS text-mode
// file reads: at most 255 characters, the line feed included when it fits;
// CR LF counts as one line feed and a Ctrl-Z ends the file. `line` gets the
// characters (at least RecordLineMax bytes); returns their number, or -1 at
// the end of the text. `pos` moves past what was read.
int read_record_line(std::string_view text, size_t& pos, char* line);

// Reads every record of a file's text and stores the data; `notes` gets the
// messages of the reader and of the end checks. SRecordState then tells the
// start address of the end record.
void read_s_records(Core& core, std::string_view text, uint16_t offset, LoadNotes& notes);
