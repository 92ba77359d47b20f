// The symbol table (100 buckets of entries, newest first, which fix the order
// of the symbol list), a lookup index beside it, the forward-reference table
// and the symbol list of the listing.
#include <cstdlib>
#include <cstring>

#include "zeb.h"

namespace zeb {

static unsigned bucket_of(const char* name) {
  unsigned sum = 0;
  for (const unsigned char* p = reinterpret_cast<const unsigned char*>(name); *p; ++p) sum += *p;
  return sum % SymbolBuckets;
}

static size_t hash_of(const char* name) {
  uint64_t h = 1469598103934665603ull;
  for (const unsigned char* p = reinterpret_cast<const unsigned char*>(name); *p; ++p)
    h = (h ^ *p) * 1099511628211ull;
  return size_t(h ^ (h >> 29));
}

static bool grow_index() {
  size_t size = Z.index_size ? Z.index_size * 2 : 1024;
  Symbol** index = static_cast<Symbol**>(std::calloc(size, sizeof(Symbol*)));
  if (!index) return false;
  for (size_t i = 0; i < Z.index_size; ++i) {
    for (Symbol* s = Z.index[i]; s;) {
      Symbol* next = s->hash_next;
      size_t slot = s->hash & (size - 1);
      s->hash_next = index[slot];
      index[slot] = s;
      s = next;
    }
  }
  std::free(Z.index);
  Z.index = index;
  Z.index_size = size;
  return true;
}

static Symbol* find(const char* name) {
  if (!Z.index_size) return nullptr;
  size_t h = hash_of(name);
  for (Symbol* s = Z.index[h & (Z.index_size - 1)]; s; s = s->hash_next)
    if (s->hash == h && std::strcmp(s->name, name) == 0) return s;
  return nullptr;
}

Symbol* lookup_symbol(const char* name) {
  Symbol* s = find(name);
  Z.last_lookup_value = s ? s->value : 0;
  if (!s && Z.Pass == 2) report_error(msg::SymbolUndefined);
  return s;
}

static bool add_symbol(const char* name, uint16_t value) {
  if (2 * Z.symbol_count >= Z.index_size && !grow_index()) return false;
  Symbol* s = static_cast<Symbol*>(std::malloc(sizeof(Symbol)));
  size_t n = std::strlen(name);
  char* copy = static_cast<char*>(std::malloc(n + 1));
  if (!s || !copy) {
    std::free(s);
    std::free(copy);
    return false;
  }
  std::memcpy(copy, name, n + 1);
  s->name = copy;
  s->value = value;
  s->hash = hash_of(name);
  unsigned b = bucket_of(name);
  s->next = Z.SymbolTable[b];
  Z.SymbolTable[b] = s;
  size_t slot = s->hash & (Z.index_size - 1);
  s->hash_next = Z.index[slot];
  Z.index[slot] = s;
  ++Z.symbol_count;
  return true;
}

bool define_symbol(const char* name, uint16_t value) {
  char first = name[0];
  if (!(is_letter(first) || first == '_' || first == '.')) {
    report_error(msg::IllegalSymbolName);
    return false;
  }
  if (Symbol* s = lookup_symbol(name)) {
    if (Z.Pass == 1) {
      report_error(msg::SymbolRedefined);
      return false;
    }
    if (s->value == value) return true;
    report_error(msg::PhasingError);
    return false;
  }
  if (!add_symbol(name, value)) {
    report_error(msg::SymbolTableFull);
    return false;
  }
  return true;
}

void clear_symbols() {
  for (Symbol*& head : Z.SymbolTable) {
    for (Symbol* s = head; s;) {
      Symbol* next = s->next;
      std::free(s->name);
      std::free(s);
      s = next;
    }
    head = nullptr;
  }
  std::free(Z.index);
  Z.index = nullptr;
  Z.index_size = 0;
  Z.symbol_count = 0;
}

void print_symbol_list() {
  out_str(Z.listing, "\nSymbols:\n");
  long n = 0;
  char buf[LineRoom + 32];
  for (Symbol* head : Z.SymbolTable) {
    for (Symbol* s = head; s; s = s->next) {
      size_t len = std::strlen(s->name);
      if (len > LineRoom) len = LineRoom;
      char* p = buf;
      for (size_t i = 0; i < len; ++i) *p++ = to_upper(s->name[i]);
      for (size_t i = len; i < 10; ++i) *p++ = ' ';
      static const char hex[] = "0123456789ABCDEF";
      *p++ = ' ';
      for (int shift = 12; shift >= 0; shift -= 4) *p++ = hex[(s->value >> shift) & 15];
      ++n;
      const char* sep = (n % 3 == 0) ? "\n" : "  |  ";
      size_t sl = std::strlen(sep);
      std::memcpy(p, sep, sl);
      p += sl;
      out_write(Z.listing, buf, size_t(p - buf));
    }
  }
  out_str(Z.listing, "\n\n");
}

// ---- forward references ---------------------------------------------------
// Pass 1 records the lines that refer to a symbol not yet defined; pass 2
// walks the records in the same order. The table grows as needed; an end
// marker (0, 0) never matches, since file and line numbers start at 1.

static constexpr size_t InitialForwardRefs = 500;

static uint32_t current_text_number() { return Z.use_open ? Z.uses_opened : 0; }

bool forward_refs_init() {
  Z.fwd = static_cast<ForwardRef*>(std::malloc(InitialForwardRefs * sizeof(ForwardRef)));
  if (!Z.fwd) return false;
  Z.fwd_cap = InitialForwardRefs;
  Z.fwd_pos = 0;
  Z.fwd[0] = {0, 0, 0};
  Z.fwd_next = {0, 0, 0};
  return true;
}

void free_forward_refs() {
  std::free(Z.fwd);
  Z.fwd = nullptr;
  Z.fwd_cap = 0;
  Z.fwd_pos = 0;
  Z.fwd_next = {0, 0, 0};
}

void record_forward_ref() {
  // one place always stays free for the end marker
  if (Z.fwd_pos + 1 >= Z.fwd_cap) {
    size_t cap = Z.fwd_cap * 2;
    ForwardRef* grown = static_cast<ForwardRef*>(std::realloc(Z.fwd, cap * sizeof(ForwardRef)));
    if (!grown) {
      report_error(msg::NoSpaceForFwdRefs);
      return;
    }
    Z.fwd = grown;
    Z.fwd_cap = cap;
  }
  Z.fwd[Z.fwd_pos++] = {Z.FileNumber, Z.LineNumber, current_text_number()};
}

void rewind_forward_refs() {
  if (!Z.fwd) return;
  Z.fwd[Z.fwd_pos] = {0, 0, 0};
  Z.fwd_pos = 0;
  Z.fwd_next = Z.fwd[0];
  Z.fwd_pos = 1;
}

void match_forward_ref() {
  if (Z.fwd_next.file_number == 0) return;  // end marker reached
  if (Z.fwd_next.file_number != Z.FileNumber || Z.fwd_next.line_number != Z.LineNumber ||
      Z.fwd_next.text_number != current_text_number())
    return;
  if (!Z.ForceDirect) Z.ForceExtended = true;
  Z.fwd_next = Z.fwd[Z.fwd_pos];
  if (Z.fwd_next.file_number != 0) ++Z.fwd_pos;
}

}  // namespace zeb
