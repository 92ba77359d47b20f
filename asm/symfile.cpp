// The symbol file a debugger reads beside the object: a header naming the
// format, the texts the program was read from, every label with its value
// and kind, and for each source line that put bytes into the object the
// address range it produced. Line-oriented text with LF line ends:
//
//   ZEB-SYMBOLS 1
//   FILE n path            texts, 1 = the source, then USE files in order of first use
//   SYM name value kind    sorted by value then name; kind A address, E constant
//   LINE addr length file line
#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "grow.h"
#include "zeb.h"

namespace zeb {

static bool append_entry(SymbolFile& s, const LineMapEntry& e) {
  if (!grow_array(&s.map, &s.cap, s.count + 1)) return false;
  s.map[s.count++] = e;
  return true;
}

bool record_line_bytes(Context& z) {
  uint32_t n = z.out.line_emitted;
  uint32_t text = current_text(z);
  uint32_t line = z.line.first_number;
  // a line's bytes are consecutive and leave the location counter after them
  uint32_t first = uint16_t(z.LocationCounter - n);
  // the bytes of a line that runs past $FFFF go on at $0000: two ranges
  uint32_t before_wrap = std::min(n, 0x10000u - first);
  if (!append_entry(z.sym, {uint16_t(first), uint16_t(before_wrap), text, line})) return false;
  if (n > before_wrap && !append_entry(z.sym, {0, uint16_t(n - before_wrap), text, line}))
    return false;
  return true;
}

void free_symbol_map(SymbolFile& s) {
  std::free(s.map);
  s.map = nullptr;
  s.count = s.cap = 0;
}

static bool by_value_then_name(const Symbol* a, const Symbol* b) {
  if (a->value != b->value) return a->value < b->value;
  return std::strcmp(a->name, b->name) < 0;
}

bool write_symbol_file(Context& z, bool complete) {
  FILE* f = z.sym.file;
  if (!f) return true;
  std::fputs("ZEB-SYMBOLS 1\n", f);
  const std::vector<std::string>& names = z.src.text_names;
  for (size_t i = 0; i < names.size(); ++i)
    std::fprintf(f, "FILE %zu %s\n", i + 1, names[i].c_str());
  // after errors in pass 1 the object holds no bytes, and the labels may be wrong
  if (!complete) return !std::ferror(f);
  std::vector<const Symbol*> symbols;
  symbols.reserve(z.symbols.count);
  for (const Symbol* head : z.symbols.buckets)
    for (const Symbol* s = head; s; s = s->next) symbols.push_back(s);
  std::sort(symbols.begin(), symbols.end(), by_value_then_name);
  for (const Symbol* s : symbols)
    std::fprintf(f, "SYM %s %04X %c\n", s->name, unsigned(s->value),
                 s->kind == SymbolKind::Constant ? 'E' : 'A');
  for (size_t i = 0; i < z.sym.count; ++i) {
    const LineMapEntry& e = z.sym.map[i];
    std::fprintf(f, "LINE %04X %u %u %u\n", unsigned(e.address), unsigned(e.length), e.text,
                 e.line);
  }
  return !std::ferror(f);
}

}  // namespace zeb
