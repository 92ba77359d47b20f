// The symbol list of a zeb listing, and the EQU lines that tell its
// constants from its labels.
#include "symbols/listing_symbols.h"

#include <string>
#include <vector>

#include "symbols/text_fields.h"

using namespace symtext;

// Where the source text begins on a listing line: after the address and
// six byte columns (24 characters), or 16 more with the cycle column.
static constexpr size_t SourceColumns[] = {24, 40};

static bool is_label_start(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' || c == '.';
}

// The label of a listing line whose source sets it with EQU, or "".
static std::string_view equ_label(std::string_view line, size_t column) {
  if (line.size() <= column || !is_label_start(line[column])) return {};
  std::string_view rest = line.substr(column), label, mnemonic;
  if (!next_field(rest, label) || !next_field(rest, mnemonic)) return {};
  if (label.back() == ':') label.remove_suffix(1);
  return equal_folded(mnemonic, "EQU") ? label : std::string_view{};
}

bool read_listing_symbols(std::string_view bytes, SymbolTable& table) {
  // the list follows the last line that reads "Symbols:"
  size_t pos = 0, list = std::string_view::npos;
  std::string_view line;
  std::vector<std::string_view> lines;
  while (next_line(bytes, pos, line)) {
    if (line == "Symbols:") list = lines.size();
    lines.push_back(line);
  }
  if (list == std::string_view::npos) return false;

  SymbolTable t;
  for (size_t i = list + 1; i < lines.size(); ++i) {
    std::string_view rest = lines[i];
    if (rest.empty()) break;
    // cells parted by "|": a name and four hexadecimal digits each
    while (!rest.empty()) {
      size_t bar = rest.find('|');
      std::string_view cell = rest.substr(0, bar), name, value, extra;
      rest = bar == std::string_view::npos ? std::string_view{} : rest.substr(bar + 1);
      if (!next_field(cell, name)) continue;
      uint32_t v = 0;
      if (!next_field(cell, value) || next_field(cell, extra) || !parse_hex(value, 0xFFFF, v))
        return false;
      t.symbols.push_back({std::string(name), uint16_t(v), SymbolKind::Address});
    }
  }
  for (size_t i = 0; i < list; ++i)
    for (size_t column : SourceColumns) {
      std::string_view label = equ_label(lines[i], column);
      if (label.empty()) continue;
      for (ProgramSymbol& s : t.symbols)
        if (equal_folded(s.name, label)) s.kind = SymbolKind::Constant;
    }
  finish_symbol_table(t);
  table = std::move(t);
  return true;
}
