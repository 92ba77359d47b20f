// Texts of the directory listing.
#include "files/directory_format.h"

#include <strings.h>
#include <cstdio>

namespace {

constexpr size_t NameColumn = 12;
constexpr char CutMarker = '\xAF';

std::string printable(const std::string& s) {
  std::string out = s;
  for (char& c : out)
    if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) > 0x7E) c = '?';
  return out;
}

// The extension with its dot, or "" when the name has none (a leading dot
// makes a hidden name, not an extension).
std::string extension_of(const std::string& name) {
  // The last dot counts: "a.tar.gz" gives ".gz", and "name." gives just ".".
  const size_t dot = name.rfind('.');
  if (dot == std::string::npos || dot == 0) return "";
  return name.substr(dot);
}

std::string pad(std::string s, size_t width) {
  if (s.size() < width) s.append(width - s.size(), ' ');
  return s;
}

}  // namespace

// 1536 gives "   1.5 K    ". The unit is chosen before rounding, so 1048575 shows as "1024.0 K",
// which still fits the six-character number.
std::string format_size(uint64_t size) {
  char text[48];
  if (size >= 1048576)
    std::snprintf(text, sizeof text, "%6.1f Megs ", static_cast<double>(size) / 1048576.0);
  else if (size >= 1024)
    std::snprintf(text, sizeof text, "%6.1f K    ", static_cast<double>(size) / 1024.0);
  else
    std::snprintf(text, sizeof text, "%6ld bytes", static_cast<long>(size));
  return text;
}

std::string attribute_text(uint8_t attributes) {
  std::string text = "....";
  if (attributes & listing_attr::ReadOnly) text[0] = 'r';
  if (attributes & listing_attr::Archive) text[1] = 'a';
  if (attributes & listing_attr::System) text[2] = 's';
  if (attributes & listing_attr::Hidden) text[3] = 'h';
  return text;
}

// "readme.txt" becomes "readme  .txt", while "ninechars.c" has too long a base for the split form
// and is padded whole.
std::string entry_name_text(const std::string& raw) {
  const std::string name = printable(raw);
  const std::string ext = extension_of(name);
  const std::string base = name.substr(0, name.size() - ext.size());
  if (base.size() <= 8 && ext.size() <= 4) return pad(base, 8) + pad(ext, 4);
  if (name.size() <= NameColumn) return pad(name, NameColumn);
  // The name is over 12 characters here, so the base has at least 9 and is really cut:
  // "longfilename.txt" gives "longfil", the marker and ".txt".
  if (!ext.empty() && ext.size() <= 4) {
    // The base is cut so that the extension stays in its place.
    return base.substr(0, 7) + CutMarker + pad(ext, 4);
  }
  return name.substr(0, NameColumn - 1) + CutMarker;
}

std::string entry_text(const std::string& name, uint8_t attributes, uint64_t size, bool right) {
  std::string text = right ? "  " : " ";
  text += entry_name_text(name);
  text += ' ';
  // 17 blanks stand for 4 attribute letters, a blank and a 12-character size.
  if (attributes & listing_attr::Directory)
    text.append(17, ' ');
  else
    text += attribute_text(attributes) + " " + format_size(size);
  return text;
}

bool is_srecord_name(const std::string& name) {
  return ::strcasecmp(extension_of(name).c_str(), ".M68") == 0;
}
