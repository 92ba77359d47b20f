/*
 * Cuts text into lines, lines into fields and digits into numbers without copying: the lines and
 * fields are views into the caller's text, which must outlive them. The two cutters move the
 * caller's position or view forward on success, so a loop on their return value walks the whole
 * input. When a reader returns false, its outputs keep their former values.
 */
#include "symbols/text_fields.h"

namespace symtext {

bool next_line(std::string_view text, size_t& pos, std::string_view& line) {
  if (pos >= text.size()) return false;
  size_t end = text.find('\n', pos);
  size_t next = end == std::string_view::npos ? text.size() : end + 1;
  if (end == std::string_view::npos) end = text.size();
  // Only one CR is dropped; `end > pos` keeps an empty line from testing the byte before it.
  if (end > pos && text[end - 1] == '\r') --end;
  line = text.substr(pos, end - pos);
  pos = next;
  return true;
}

bool next_field(std::string_view& rest, std::string_view& field) {
  size_t b = 0;
  while (b < rest.size() && (rest[b] == ' ' || rest[b] == '\t')) ++b;
  if (b == rest.size()) return false;
  size_t e = b;
  while (e < rest.size() && rest[e] != ' ' && rest[e] != '\t') ++e;
  field = rest.substr(b, e - b);
  rest.remove_prefix(e);
  return true;
}

static int digit_value(char c, int base) {
  int v = -1;
  if (c >= '0' && c <= '9')
    v = c - '0';
  else if (c >= 'A' && c <= 'F')
    v = c - 'A' + 10;
  else if (c >= 'a' && c <= 'f')
    v = c - 'a' + 10;
  return v < base ? v : -1;
}

static bool parse_base(std::string_view s, int base, uint32_t max, uint32_t& value) {
  // Ten digits at most keep the 64-bit sum from overflowing (16^10 is 2^40); leading zeros count
  // too.
  if (s.empty() || s.size() > 10) return false;
  uint64_t v = 0;
  for (char c : s) {
    const int d = digit_value(c, base);
    if (d < 0) return false;
    v = v * uint64_t(base) + uint64_t(d);
  }
  if (v > max) return false;
  value = uint32_t(v);
  return true;
}

bool parse_hex(std::string_view s, uint32_t max, uint32_t& value) {
  return parse_base(s, 16, max, value);
}
bool parse_decimal(std::string_view s, uint32_t max, uint32_t& value) {
  return parse_base(s, 10, max, value);
}

bool equal_folded(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    char x = a[i], y = b[i];
    if (x >= 'a' && x <= 'z') x = char(x - 32);
    if (y >= 'a' && y <= 'z') y = char(y - 32);
    if (x != y) return false;
  }
  return true;
}

}  // namespace symtext
