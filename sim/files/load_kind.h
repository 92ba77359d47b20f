// How a file is loaded: the kind detection on its first bytes, with the
// FileLoadType setting applied.
#pragma once
#include <string_view>

enum class LoadKind {
  Empty,        // the file has no byte at all
  SRecords,     // read as S-records
  Binary,       // stored as a binary image
  NotSRecords,  // refused: S1-RECORD is set and the file does not start like S-records
};

// After leading white space, "S0" or "S1" followed by a hexadecimal digit
// marks an S-record file; anything else is a binary image.
LoadKind load_kind(std::string_view bytes, uint8_t file_load_type);
