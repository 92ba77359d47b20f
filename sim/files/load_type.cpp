/*
 * Holds the load setting and its labels, indexed by value.
 */
#include "files/load_type.h"

uint8_t FileLoadType = LoadAutomatic;
const char* const FileLoadTypeLabel[3] = {"AUTOMATIC", "S1-RECORD", "   BINARY"};

void reset_file_load_settings() { FileLoadType = LoadAutomatic; }
