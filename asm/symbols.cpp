// The symbol table (100 buckets of entries, newest first, which fix the order
// of the symbol list), a lookup index beside it, the forward-reference table
// and the symbol list of the listing.
#include <cstdlib>
#include <cstring>

#include "zeb.h"

namespace zeb {

// Entries and names are cut from blocks of this size, freed together when
// the table is cleared.
struct Block {
  // Links the blocks into a chain headed by t.blocks, so that clear_symbols can free them all; the
  // storage handed out by take starts right behind this header.
  Block* next;
};
static constexpr size_t BlockSize = 64 * 1024;

// Adds up the bytes of the name, so names with the same letters in another order share a bucket:
// "AB" gives 65 + 66 = 131, which lands in bucket 31 of 100. Changing this sum reorders the
// printed symbol list.
static unsigned bucket_of(const char* name, size_t length) {
  unsigned sum = 0;
  for (size_t i = 0; i < length; ++i) sum += static_cast<unsigned char>(name[i]);
  return sum % SymbolBuckets;
}

// Mixes in one byte at a time by xor and multiply. The closing shift folds high bits into the low
// ones, since the index picks a slot from the low bits alone.
static size_t hash_of(const char* name, size_t length) {
  uint64_t h = 1469598103934665603ull;
  for (size_t i = 0; i < length; ++i)
    h = (h ^ static_cast<unsigned char>(name[i])) * 1099511628211ull;
  return size_t(h ^ (h >> 29));
}

// Cuts a piece off the current block, or returns null when no new block can be had. Sizes are
// rounded up to the alignment of Symbol, so a name of odd length leaves the next entry aligned:
// with an alignment of 8, 13 bytes take 16.
static void* take(SymbolTable& t, size_t size) {
  size = (size + alignof(Symbol) - 1) & ~(alignof(Symbol) - 1);
  if (size > t.free_room) {
    // A request larger than a normal block gets a block of its own size. What was left of the
    // previous block is not used again.
    size_t room = size > BlockSize - sizeof(Block) ? size : BlockSize - sizeof(Block);
    Block* b = static_cast<Block*>(std::malloc(sizeof(Block) + room));
    if (!b) return nullptr;
    b->next = t.blocks;
    t.blocks = b;
    t.free_at = reinterpret_cast<char*>(b + 1);
    t.free_room = room;
  }
  void* p = t.free_at;
  t.free_at += size;
  t.free_room -= size;
  return p;
}

// The index is kept at most half full; empty places have no symbol.
static bool grow_index(SymbolTable& t) {
  // The size starts at a power of two and only doubles, which the masking with size - 1 relies on.
  size_t size = t.index_size ? t.index_size * 2 : 1024;
  IndexSlot* index = static_cast<IndexSlot*>(std::calloc(size, sizeof(IndexSlot)));
  if (!index) return false;
  for (size_t i = 0; i < t.index_size; ++i) {
    if (!t.index[i].symbol) continue;
    // The stored hash gives the new place, so no name is read again while the index grows.
    size_t slot = t.index[i].hash & (size - 1);
    while (index[slot].symbol) slot = (slot + 1) & (size - 1);
    index[slot] = t.index[i];
  }
  std::free(t.index);
  t.index = index;
  t.index_size = size;
  return true;
}

// Probes from the hash's slot onward, wrapping at the end, until the name or an empty slot turns
// up. The search ends for an absent name only because the index always keeps empty slots.
static Symbol* find(const SymbolTable& t, const char* name, size_t length, size_t hash) {
  if (!t.index_size) return nullptr;
  for (size_t slot = hash & (t.index_size - 1); t.index[slot].symbol;
       slot = (slot + 1) & (t.index_size - 1)) {
    const IndexSlot& e = t.index[slot];
    if (e.hash == hash && e.symbol->length == length &&
        std::memcmp(e.symbol->name, name, length) == 0)
      return e.symbol;
  }
  return nullptr;
}

// A local label (".name") stands for the name of the ordinary label before
// it followed by its own: ".loop" after START is START.loop. Before any
// ordinary label it is just itself.
static constexpr size_t QualifiedRoom = LineRoom + LabelMaxLong + 2;

// Returns either `name` itself or the joined name in `buf`, and updates `length` to match. `buf`
// must hold QualifiedRoom bytes and outlive the use of the result; the length test leaves one byte
// for the NUL.
static const char* qualify(const Context& z, const char* name, size_t& length, char* buf) {
  if (name[0] != '.' || z.scope.length == 0 || z.scope.length + length >= QualifiedRoom)
    return name;
  std::memcpy(buf, z.scope.name, z.scope.length);
  std::memcpy(buf + z.scope.length, name, length);
  length += z.scope.length;
  buf[length] = 0;
  return buf;
}

[[gnu::cold, gnu::noinline]] static void report_undefined(Context& z, const char* name,
                                                          size_t length, const char* written) {
  report_error_f(z, operand_column(z, written), "%s: %.*s", msg::SymbolUndefined, int(length),
                 name);
}

// `name` may be the qualified name in a buffer, while `written` points at the text in the operand,
// from which the error column is taken. An unknown name gives null in both passes but is reported
// only in pass 2, since pass 1 may still meet its definition.
static Symbol* lookup_written(Context& z, const char* name, size_t length, const char* written) {
  Symbol* s = find(z.symbols, name, length, hash_of(name, length));
  if (!s && z.Pass == 2) report_undefined(z, name, length, written);
  return s;
}

__attribute__((noinline)) static Symbol* lookup_local(Context& z, const char* name, size_t length) {
  char buf[QualifiedRoom];
  const char* qualified = qualify(z, name, length, buf);
  return lookup_written(z, qualified, length, name);
}

Symbol* lookup_symbol(Context& z, const char* name, size_t length) {
  if (name[0] == '.' && z.scope.length) return lookup_local(z, name, length);
  return lookup_written(z, name, length, name);
}

// Does not look for duplicates: callers must have tried find first. Entry and name are both
// allocated before anything is linked, so a failure leaves buckets and index without a half-made
// symbol.
static bool add_symbol(SymbolTable& t, const char* name, size_t length, size_t hash, uint16_t value,
                       int32_t wide, SymbolKind kind, uint32_t text, uint32_t line,
                       uint64_t sequence) {
  // Also creates the first index, as 0 >= 0 holds for an empty table. At 512 symbols in 1024 slots
  // it grows to 2048 before the next one goes in.
  if (2 * t.count >= t.index_size && !grow_index(t)) return false;
  Symbol* s = static_cast<Symbol*>(take(t, sizeof(Symbol)));
  char* copy = s ? static_cast<char*>(take(t, length + 1)) : nullptr;
  if (!copy) return false;
  std::memcpy(copy, name, length);
  copy[length] = 0;
  s->name = copy;
  s->length = length;
  s->value = value;
  s->wide = wide;
  s->kind = kind;
  s->text = text;
  s->line = line;
  s->sequence = sequence;
  unsigned b = bucket_of(name, length);
  s->next = t.buckets[b];
  t.buckets[b] = s;
  size_t slot = hash & (t.index_size - 1);
  while (t.index[slot].symbol) slot = (slot + 1) & (t.index_size - 1);
  t.index[slot] = {hash, s};
  ++t.count;
  return true;
}

// Pass 1 enters the symbol and refuses a second definition; pass 2 expects to find it and checks
// that its value has not moved between the passes.
bool define_symbol(Context& z, const char* name, uint16_t value, SymbolKind kind) {
  if (!starts_symbol(name[0])) {
    report_error_f(z, 1, "%s: %s", msg::IllegalSymbolName, name);
    return false;
  }
  size_t length = std::strlen(name);
  char buf[QualifiedRoom];
  name = qualify(z, name, length, buf);
  size_t hash = hash_of(name, length);
  if (Symbol* s = find(z.symbols, name, length, hash)) {
    if (z.Pass == 1) {
      if (s->text == 0)
        report_error_f(z, 1, "%s: %s (first defined on the command line)", msg::SymbolRedefined,
                       name);
      else if (s->text <= z.src.text_names.size())
        report_error_f(z, 1, "%s: %s (first defined at %s:%u)", msg::SymbolRedefined, name,
                       z.src.text_names[s->text - 1].c_str(), s->line);
      else
        report_error_f(z, 1, "%s: %s", msg::SymbolRedefined, name);
      return false;
    }
    if (s->value == value) return true;
    report_error_f(z, 1, "%s: %s", msg::PhasingError, name);
    return false;
  }
  if (z.Pass == 2) report_error_f(z, 1, "%s: %s", msg::SymbolUndefined, name);
  // a constant keeps the sign of its expression when that fits 16 bits
  int64_t w = z.expression_wide;
  // For a constant of -1, value is $FFFF and wide is -1; an expression of 65535 gives the same
  // value but keeps wide at 65535.
  int32_t wide = kind == SymbolKind::Constant && w >= -32768 && w < 0 && uint16_t(w) == value
                     ? int32_t(w)
                     : int32_t(value);
  if (!add_symbol(z.symbols, name, length, hash, value, wide, kind, current_text(z),
                  z.src.LineNumber, z.line.sequence)) {
    report_error_at(z, 1, msg::SymbolTableFull);
    return false;
  }
  return true;
}

// Text number 0 marks the symbol as coming from the command line, which define_symbol tests when
// it words a redefinition error.
bool define_command_line_symbol(Context& z, const char* name, int32_t value) {
  size_t length = std::strlen(name);
  size_t hash = hash_of(name, length);
  if (Symbol* s = find(z.symbols, name, length, hash)) {
    s->value = uint16_t(value);  // the last -D of a name wins
    s->wide = value;
    return true;
  }
  return add_symbol(z.symbols, name, length, hash, uint16_t(value), value, SymbolKind::Constant, 0,
                    0, 0);
}

bool symbol_defined_before(Context& z, const char* name, size_t length) {
  char buf[QualifiedRoom];
  name = qualify(z, name, length, buf);
  const Symbol* s = find(z.symbols, name, length, hash_of(name, length));
  // pass 2 finds every symbol of pass 1: only those defined above this line count
  return s && s->sequence < z.line.sequence;
}

// Every Symbol pointer and name handed out before is dangling after this, as both live in the
// blocks.
void clear_symbols(SymbolTable& t) {
  for (Block* b = t.blocks; b;) {
    Block* next = b->next;
    std::free(b);
    b = next;
  }
  std::free(t.index);
  t = SymbolTable{};
}

void print_symbol_list(Context& z) {
  out_str(z.out.listing, "\nSymbols:\n");
  long n = 0;
  char buf[LineRoom + 32];
  for (Symbol* head : z.symbols.buckets) {
    for (Symbol* s = head; s; s = s->next) {
      size_t len = s->length;
      // Clipping the name keeps the line inside buf: blank, four digits and the separator need at
      // most 10 of the 32 extra bytes.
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
      out_write(z.out.listing, buf, size_t(p - buf));
    }
  }
  out_str(z.out.listing, "\n\n");
}

// ---- forward references ---------------------------------------------------
// Pass 1 records the lines that refer to a symbol not yet defined; pass 2
// walks the records in the same order. The table grows as needed; an end
// marker (0, 0) never matches, since file and line numbers start at 1.

static constexpr size_t InitialForwardRefs = 500;

static uint32_t current_text_number(const Context& z) {
  return z.src.use_open ? z.src.uses_opened : 0;
}

bool forward_refs_init(ForwardRefs& f) {
  f.entries = static_cast<ForwardRef*>(std::malloc(InitialForwardRefs * sizeof(ForwardRef)));
  if (!f.entries) return false;
  f.cap = InitialForwardRefs;
  f.pos = 0;
  f.entries[0] = {0, 0, 0, 0};
  f.next = {0, 0, 0, 0};
  return true;
}

void free_forward_refs(ForwardRefs& f) {
  std::free(f.entries);
  f = ForwardRefs{};
}

// Records must be added in the order the lines are read, because match_forward_ref compares only
// the oldest one not yet used.
void record_forward_ref(Context& z) {
  ForwardRefs& f = z.fwd;
  // one place always stays free for the end marker
  if (f.pos + 1 >= f.cap) {
    size_t cap = f.cap * 2;
    ForwardRef* grown = static_cast<ForwardRef*>(std::realloc(f.entries, cap * sizeof(ForwardRef)));
    // The old array is still valid here, so the earlier records survive and only this one is
    // dropped.
    if (!grown) {
      report_error(z, msg::NoSpaceForFwdRefs);
      return;
    }
    f.entries = grown;
    f.cap = cap;
  }
  f.entries[f.pos++] = {z.FileNumber, z.src.LineNumber, current_text_number(z), z.line.sequence};
}

// From here on `pos` is no longer the number of records but the index of the one after `next`. A
// second call without fresh recording would therefore write the end marker over a record.
void rewind_forward_refs(Context& z) {
  ForwardRefs& f = z.fwd;
  if (!f.entries) return;
  f.entries[f.pos] = {0, 0, 0, 0};
  f.next = f.entries[0];
  f.pos = 1;
}

// Uses up at most one record per call. If a recorded line is never matched, `next` stays on it and
// no later record can match.
void match_forward_ref(Context& z) {
  ForwardRefs& f = z.fwd;
  if (f.next.file_number == 0) return;  // end marker reached
  if (f.next.file_number != z.FileNumber || f.next.line_number != z.src.LineNumber ||
      f.next.text_number != current_text_number(z) || f.next.sequence != z.line.sequence)
    return;
  if (!z.ForceDirect) z.ForceExtended = true;
  f.next = f.entries[f.pos];
  // Stops advancing at the end marker, so nothing past it is read. With two records, `pos` goes
  // from 1 to 2 and stays there.
  if (f.next.file_number != 0) ++f.pos;
}

}  // namespace zeb
