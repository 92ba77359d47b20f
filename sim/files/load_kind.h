// How a file is loaded: the kind detection on its first bytes, with the
// FileLoadType setting applied.
#pragma once
#include <cstdint>
#include <string_view>

enum class LoadKind {
  Empty,         // the file has no byte at all
  SRecords,      // read as S-records
  Binary,        // stored as a binary image
  TextAsBinary,  // stored as a binary image, though the file looks like text
  NotSRecords,   // refused: S1-RECORD is set and the file does not start like S-records
};

// After leading white space, "S" with a type 0-3 followed by a hexadecimal
// digit marks an S-record file (S2 and S3 so that the reader can refuse
// them by name); anything else is a binary image. Under AUTOMATIC a binary
// image that looks like text (printable characters, tabs and line ends,
// UTF-8) is TextAsBinary; BINARY asks for a binary image whatever it holds.
LoadKind load_kind(std::string_view bytes, uint8_t file_load_type);
