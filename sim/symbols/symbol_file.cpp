// Reading NAME.SYM: the header, then FILE n path, SYM name value kind and
// LINE addr length file line records; other record types are skipped.
#include "symbols/symbol_file.h"

#include "symbols/text_fields.h"

using namespace symtext;

// Numbers are 1-based in the file and 0-based in t.files. They may come in any order: FILE 3 first
// makes three entries, and an empty path marks those not yet named.
static bool read_file_record(std::string_view rest, SymbolTable& t) {
  std::string_view number;
  uint32_t n = 0;
  if (!next_field(rest, number) || !parse_decimal(number, 0xFFFF, n) || n == 0) return false;
  // The size test demands at least one character after the separating blank, so an accepted path
  // is never empty; the duplicate check and read_line_record depend on that.
  if (rest.empty() || rest[0] != ' ' || rest.size() < 2) return false;
  rest.remove_prefix(1);  // the path is the rest of the line, blanks included
  if (t.files.size() < n) t.files.resize(n);
  // The reference is taken after the resize, which may move the elements.
  SourceFile& f = t.files[n - 1];
  if (!f.path.empty()) return false;  // the number given twice
  f.path = std::string(rest);
  return true;
}

// Exactly three fields are accepted; A makes an address label, E a constant. Any other kind makes
// the record bad.
static bool read_sym_record(std::string_view rest, SymbolTable& t) {
  std::string_view name, value, kind, extra;
  uint32_t v = 0;
  if (!next_field(rest, name) || !next_field(rest, value) || !next_field(rest, kind)) return false;
  if (next_field(rest, extra) || !parse_hex(value, 0xFFFF, v)) return false;
  if (kind != "A" && kind != "E") return false;
  t.symbols.push_back(
      {std::string(name), uint16_t(v), kind == "A" ? SymbolKind::Address : SymbolKind::Constant});
  return true;
}

static bool read_line_record(std::string_view rest, SymbolTable& t) {
  std::string_view f[4], extra;
  uint32_t address = 0, length = 0, file = 0, line = 0;
  for (auto& field : f)
    if (!next_field(rest, field)) return false;
  if (next_field(rest, extra)) return false;
  if (!parse_hex(f[0], 0xFFFF, address) || !parse_decimal(f[1], 0xFFFF, length) || length == 0 ||
      !parse_decimal(f[2], 0xFFFF, file) || file == 0 || !parse_decimal(f[3], 0xFFFFFFFF, line) ||
      line == 0)
    return false;
  // the file must have been named by a FILE record before
  if (file > t.files.size() || t.files[file - 1].path.empty()) return false;
  // The narrowing casts lose nothing, since the parse limits above bound each value. File 1 is
  // stored as index 0.
  t.lines.push_back({uint16_t(address), uint16_t(length), uint16_t(file - 1), line});
  return true;
}

// Records go into a local table that replaces the caller's only after the last line, so a bad
// record halfway through leaves the old symbols usable.
SymbolFileResult read_symbol_file(std::string_view bytes, SymbolTable& table) {
  size_t pos = 0;
  std::string_view line;
  if (!next_line(bytes, pos, line)) return {SymbolFileStatus::NotSymbolFile, 1};
  std::string_view head, version, extra;
  if (!next_field(line, head) || head != "ZEB-SYMBOLS") return {SymbolFileStatus::NotSymbolFile, 1};
  if (!next_field(line, version) || next_field(line, extra))
    return {SymbolFileStatus::NotSymbolFile, 1};
  // "ZEB-SYMBOLS 2" ends here as an unknown version, whereas a header with no version or with
  // extra fields has already been refused as no symbol file.
  if (version != "1") return {SymbolFileStatus::UnknownVersion, 1};

  SymbolTable t;
  uint32_t number = 1;
  while (next_line(bytes, pos, line)) {
    ++number;
    std::string_view rest = line, type;
    if (!next_field(rest, type)) continue;  // a blank line
    bool ok = true;
    if (type == "FILE")
      ok = read_file_record(rest, t);
    else if (type == "SYM")
      ok = read_sym_record(rest, t);
    else if (type == "LINE")
      ok = read_line_record(rest, t);
    if (!ok) return {SymbolFileStatus::BadRecord, number};
  }
  finish_symbol_table(t);
  table = std::move(t);
  return {};
}

std::string symbol_file_error_text(const SymbolFileResult& result, const std::string& name) {
  switch (result.status) {
    case SymbolFileStatus::Read: return {};
    case SymbolFileStatus::NotSymbolFile: return name + " is not a symbol file";
    case SymbolFileStatus::UnknownVersion: return name + ": unknown symbol file version";
    case SymbolFileStatus::BadRecord:
      return name + ": bad record in line " + std::to_string(result.line);
  }
  return {};
}
