// The texts of a directory listing: sizes, attribute letters, one entry of a
// column and the section summaries. Pure text, no screen.
#pragma once
#include <cstdint>
#include <string>

// Attribute bits as the listing reads them.
namespace listing_attr {
inline constexpr uint8_t ReadOnly = 0x01, Hidden = 0x02, System = 0x04, Directory = 0x10,
                         Archive = 0x20;
}

// 12 characters: "%6ld bytes" below 1024, "%6.1f K    " below 1048576,
// "%6.1f Megs " from there on (wider only past 999999.9 Megs).
std::string format_size(uint64_t size);
// Four characters "rash", each "." when its bit is clear.
std::string attribute_text(uint8_t attributes);
// The name in the listing's 12-character name column. A name in the DOS form
// (at most 8 characters, a dot and at most 3) is the base padded to 8 and the
// extension with its dot padded to 4. Other names stand left-aligned in the
// 12 columns; one that does not fit is cut and ends in the marker 0xAF, its
// extension of up to 3 characters kept where there is one. Characters other
// than printable ASCII show as "?".
std::string entry_name_text(const std::string& name);
// One entry of a row: a blank (two in the right column), the name column, a
// blank, then for a file the attributes, a blank and the size; for a
// directory 17 blanks. 31 characters on the left, 32 on the right.
std::string entry_text(const std::string& name, uint8_t attributes, uint64_t size, bool right);

// True when the name's extension is ".M68" in any case.
bool is_srecord_name(const std::string& name);
