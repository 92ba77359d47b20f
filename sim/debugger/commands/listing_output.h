// Where instruction lines go: the screen, or while a U command writes to a
// file, that file (opened for appending in text mode).
#pragma once
#include <cstdio>

extern bool ListingToFile;
extern std::FILE* ListingFile;

// Prints to the listing file when it is on, else at the cursor of the
// current screen region.
void listing_print(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
