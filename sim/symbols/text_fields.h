// Small readers of the text formats of this folder: lines, fields and
// numbers.
#pragma once
#include <cstdint>
#include <string_view>

namespace symtext {

// The next line of `text` from `pos` on, without its LF or CR LF; false at
// the end. `pos` moves past the line end.
bool next_line(std::string_view text, size_t& pos, std::string_view& line);
// The next field parted by blanks; false when only blanks are left.
bool next_field(std::string_view& rest, std::string_view& field);
// Hexadecimal or decimal digits only, the value at most `max`.
bool parse_hex(std::string_view s, uint32_t max, uint32_t& value);
bool parse_decimal(std::string_view s, uint32_t max, uint32_t& value);
bool equal_folded(std::string_view a, std::string_view b);

}  // namespace symtext
