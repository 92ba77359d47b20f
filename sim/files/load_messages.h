// The messages of an object-file load, as numbers the loader returns and
// texts the L command prints.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

enum class LoadMessage : uint8_t {
  RecordExpected,     // a line does not begin with S
  ContinuesAfterS9,   // an S line after the S9 record
  S0NotFirst,         // an S0 header after the first record
  Unsupported,        // a record type other than 0, 1 and 9
  IllegalCharacter,   // a character after the type that is no hex digit
  S9TooShort,         // an S9 record of fewer than 8 characters
  S1TooShort,         // an S1 record of fewer than 8 characters
  DataMissing,        // the line ends inside the data
  ChecksumCorrupted,  // the line ends before the end of the checksum
  ChecksumError,      // the checksum does not match
  S9NotFound,         // end check: no S9 record
  NoData,             // end check: no S1 record
  WideAddress,        // an S2, S3 record, or an S8, S7 beyond FFFF
  CountMismatch,      // an S5 or S6 count that is not the S1 records read
  StartAddress,       // PC set from the end record
};

struct LoadNote {
  LoadMessage message;
  char type = 0;       // the record type character
  uint32_t value = 0;  // the address, or the count of the record
  uint32_t read = 0;   // CountMismatch: the data records read
  int digits = 4;      // WideAddress: hexadecimal digits of the address
};
using LoadNotes = std::vector<LoadNote>;

// An error, not a warning (after which the file is loaded all the same).
bool is_load_error(LoadMessage message);

// The text of a message with its line ends, as the command window shows it.
std::string load_message_text(const LoadNote& note);
