// How the L command treats a file: the FileLoadType setting.
#pragma once
#include <cstdint>

enum FileLoadKind : uint8_t {
  LoadAutomatic = 0,  // S-records when the file starts like them, else binary
  LoadS1Record = 1,   // S-records, or the file is refused
  LoadBinary = 2,     // always a binary image
};
extern uint8_t FileLoadType;
// Labels as the Parameters screen shows them.
extern const char* const FileLoadTypeLabel[3];

// Start-up: the setting back to AUTOMATIC.
void reset_file_load_settings();
