// The symbol table's indexes and lookups.
#include "symbols/symbol_table.h"

#include <algorithm>

// Folds ASCII letters only, so the order does not depend on the locale; other bytes compare as
// they are.
static char upper(char c) { return (c >= 'a' && c <= 'z') ? char(c - 'a' + 'A') : c; }

// Compares two names as upper case.
static int compare_folded(std::string_view a, std::string_view b) {
  const size_t n = std::min(a.size(), b.size());
  for (size_t i = 0; i < n; ++i) {
    const char x = upper(a[i]), y = upper(b[i]);
    // Compared as unsigned so that bytes above 7F sort after ASCII whether or not char is signed.
    // When one name begins the other, the shorter comes first.
    if (x != y) return (unsigned char)x < (unsigned char)y ? -1 : 1;
  }
  return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

void clear_symbol_table(SymbolTable& table) { table = SymbolTable{}; }

// Values wrap at 16 bits, which can change the order: with offset 20h, a label at FFF0 moves to
// 0010 and now belongs near the front. The sort and the indexes are therefore redone.
void shift_symbol_table(SymbolTable& table, uint16_t offset) {
  if (offset == 0) return;
  for (ProgramSymbol& s : table.symbols)
    if (s.kind == SymbolKind::Address) s.value = uint16_t(s.value + offset);
  for (LineRecord& r : table.lines) r.address = uint16_t(r.address + offset);
  finish_symbol_table(table);
}

void finish_symbol_table(SymbolTable& table) {
  std::stable_sort(table.symbols.begin(), table.symbols.end(),
                   [](const ProgramSymbol& a, const ProgramSymbol& b) {
                     if (a.value != b.value) return a.value < b.value;
                     return compare_folded(a.name, b.name) < 0;
                   });
  std::stable_sort(table.lines.begin(), table.lines.end(),
                   [](const LineRecord& a, const LineRecord& b) { return a.address < b.address; });
  table.by_name.clear();
  table.labels.clear();
  // Both indexes are filled in value order, which leaves labels already sorted. They hold
  // positions in symbols, so any later insertion, removal or reordering there makes them stale
  // until this function runs again.
  for (uint32_t i = 0; i < table.symbols.size(); ++i) {
    table.by_name.push_back(i);
    if (table.symbols[i].kind == SymbolKind::Address) table.labels.push_back(i);
  }
  // Stable on the value order, so the first of two equal names in value
  // order is found.
  std::stable_sort(table.by_name.begin(), table.by_name.end(), [&](uint32_t a, uint32_t b) {
    return compare_folded(table.symbols[a].name, table.symbols[b].name) < 0;
  });
}

const ProgramSymbol* find_symbol(const SymbolTable& table, std::string_view name) {
  auto it = std::lower_bound(
      table.by_name.begin(), table.by_name.end(), name,
      [&](uint32_t i, std::string_view n) { return compare_folded(table.symbols[i].name, n) < 0; });
  if (it == table.by_name.end() || compare_folded(table.symbols[*it].name, name) != 0)
    return nullptr;
  return &table.symbols[*it];
}

// The first label (in value order) whose value is above `address`.
static std::vector<uint32_t>::const_iterator labels_above(const SymbolTable& table,
                                                          uint16_t address) {
  return std::upper_bound(table.labels.begin(), table.labels.end(), address,
                          [&](uint16_t a, uint32_t i) { return a < table.symbols[i].value; });
}

const ProgramSymbol* label_at(const SymbolTable& table, uint16_t address) {
  // Finds the first label not below the address. As equal values are ordered by name, this is the
  // first by name when several share it.
  auto it = std::lower_bound(table.labels.begin(), table.labels.end(), address,
                             [&](uint32_t i, uint16_t a) { return table.symbols[i].value < a; });
  if (it == table.labels.end() || table.symbols[*it].value != address) return nullptr;
  return &table.symbols[*it];
}

// With BEGIN and START both at 8000, address 8005 finds START just before the first higher label;
// label_at then goes back to BEGIN, and the result is BEGIN with offset 5. An address below the
// lowest label gets none.
LabelRef label_for(const SymbolTable& table, uint16_t address) {
  auto above = labels_above(table, address);
  if (above == table.labels.begin()) return {};
  const uint16_t base = table.symbols[*(above - 1)].value;
  // the first label of the nearest value, by name
  const ProgramSymbol* symbol = label_at(table, base);
  const uint16_t offset = uint16_t(address - base);
  // The line map is consulted only for distances over FF, so nearby addresses are named even in a
  // table without line records.
  if (offset > MaxLabelOffset && !line_for(table, address)) return {};
  return {symbol, offset};
}

std::string label_text(const SymbolTable& table, uint16_t address) {
  const LabelRef ref = label_for(table, address);
  if (!ref.symbol) return {};
  std::string text = ref.symbol->name;
  if (ref.offset) {
    char digits[8];
    int n = 0;
    // Digits come out lowest first and are appended in reverse: 2A0 is stored as 0, A, 2 and
    // printed as +2A0. A 16-bit offset needs at most four.
    for (uint16_t v = ref.offset; v; v >>= 4) digits[n++] = "0123456789ABCDEF"[v & 15];
    text += '+';
    while (n) text += digits[--n];
  }
  return text;
}

const LineRecord* line_for(const SymbolTable& table, uint16_t address) {
  // The records starting at or below the address, nearest first; a record
  // reaching past FFFF covers the bottom addresses too, so the last record
  // is tried for those as well.
  auto it = std::upper_bound(table.lines.begin(), table.lines.end(), address,
                             [](uint16_t a, const LineRecord& r) { return a < r.address; });
  // The subtraction wraps at 16 bits, so one test serves records that run past FFFF: for a record
  // at FFFE of length 4, address 0001 gives 3 and is covered.
  auto covers = [address](const LineRecord& r) {
    return r.length != 0 && uint16_t(address - r.address) < r.length;
  };
  if (it != table.lines.begin() && covers(*(it - 1))) return &*(it - 1);
  if (!table.lines.empty() && covers(table.lines.back())) return &table.lines.back();
  return nullptr;
}

// The pointer leads into the table and goes stale when the file's text is set again or the table
// is replaced.
const std::string* source_line(const SymbolTable& table, uint16_t file, uint32_t line) {
  if (file >= table.files.size()) return nullptr;
  const SourceFile& f = table.files[file];
  if (!f.text_read || line == 0 || line > f.lines.size()) return nullptr;
  return &f.lines[line - 1];
}

void set_source_text(SymbolTable& table, uint16_t file, std::string_view bytes) {
  if (file >= table.files.size()) return;
  SourceFile& f = table.files[file];
  f.lines.clear();
  f.text_read = true;
  std::string line;
  bool pending = false;  // a line has begun (so the text's end closes it)
  for (size_t i = 0; i < bytes.size(); ++i) {
    const char c = bytes[i];
    if (c == 0x1A) break;
    if (c == '\n' || c == '\r') {
      // several CRs before an LF make one line end; a CR alone ends one line
      if (c == '\r') {
        // Looks past the whole run of CRs. In CR CR LF, i jumps to the LF and one line ends; in CR
        // CR followed by a letter, i stays put and each CR ends its own line.
        size_t j = i;
        while (j < bytes.size() && bytes[j] == '\r') ++j;
        if (j < bytes.size() && bytes[j] == '\n') i = j;
      }
      f.lines.push_back(std::move(line));
      line.clear();
      pending = false;
      continue;
    }
    pending = true;
    if (c == '\t') {
      // Adds at least one blank, so a tab at column 8 goes on to 16, and one after two characters
      // adds six.
      do line += ' ';
      while (line.size() % 8);
    } else {
      line += c;
    }
  }
  // Text that ends with a line end gains no empty last line, while an unfinished line, also one
  // cut off by Ctrl-Z, is kept.
  if (pending) f.lines.push_back(std::move(line));
}
