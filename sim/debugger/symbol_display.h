// Labels and source lines beside the addresses korval shows: text that is
// cut to the room left on the cursor's row of the current window, so that
// it never wraps and the layout stays as it is.
#pragma once
#include <cstdint>
#include <string>

// "  LABEL" or "  LABEL+n" for an address of the loaded program's symbols,
// or "" when no label names it.
std::string label_suffix(uint16_t address);
// Prints `text` cut to the columns left on the cursor's row (the window's
// last column stays free, so the cursor never wraps).
void print_in_room(const std::string& text);
// When the line map covers the address: `indent`, "file:line" and the
// source text of the line (as far as the window has room), then a line end.
// Nothing without a line record for the address.
void print_source_line(uint16_t address, const char* indent);
