// Loading the program's symbols and reading symbols in typed arguments.
#include "debugger/program_symbols.h"

#include "platform/files.h"
#include "platform/system.h"
#include "platform/video.h"
#include "symbols/elf_program.h"
#include "symbols/listing_symbols.h"
#include "symbols/symbol_file.h"

// Holds the loaded program's symbols in one global table and looks names up in it.
// load_symbols_beside empties the table, then tries a .SYM file and after it a .LST file; the
// first that parses goes through take_program_symbols, which shifts it, attaches source text and
// installs it. The argument and expression lookups read that same table, so names resolve only
// once a load has filled it.
SymbolTable ProgramSymbols;
std::string ProgramSymbolsOrigin;

void reset_program_symbols() {
  clear_symbol_table(ProgramSymbols);
  ProgramSymbolsOrigin.clear();
}

namespace {

void announce(const std::string& origin) {
  plat::print("Symbols: %u from %s\r\n", unsigned(symbol_count(ProgramSymbols)), origin.c_str());
}

// The program's name with another extension, found regardless of case.
std::string beside(const std::string& program, const char* extension) {
  const std::string ext = plat::path_extension(program);
  // Cuts the old extension by its length before adding the new one, so PROG.S19 becomes PROG.SYM;
  // a name without an extension just gains one.
  std::string name = program.substr(0, program.size() - ext.size()) + extension;
  return plat::find_file(name);
}

bool read_whole(const std::string& name, std::string& bytes) {
  return plat::read_file(name, bytes) == plat::ReadStatus::Read;
}

}  // namespace

void read_source_texts(SymbolTable& table, const std::string& origin) {
  const std::string folder = plat::path_directory(origin);
  for (uint16_t i = 0; i < table.files.size(); ++i) {
    const std::string& path = table.files[i].path;
    if (path.empty()) continue;
    std::string bytes;
    // Tried in order, and the first file that reads wins; a line map with paths from another
    // machine can still match by bare file name.
    const std::string tries[] = {path, plat::path_join(folder, path),
                                 plat::path_join(folder, plat::path_file_name(path))};
    for (const std::string& name : tries) {
      if (read_whole(name, bytes)) {
        set_source_text(table, i, bytes);
        break;
      }
    }
  }
}

void take_program_symbols(SymbolTable&& table, const std::string& name, uint16_t offset) {
  shift_symbol_table(table, offset);
  read_source_texts(table, name);
  // The table is moved in only after the shift and the source texts, and before announce, which
  // counts the symbols of the global table.
  ProgramSymbols = std::move(table);
  ProgramSymbolsOrigin = name;
  announce(name);
}

void load_symbols_beside(const std::string& program, uint16_t offset) {
  reset_program_symbols();
  std::string bytes;
  const std::string sym = beside(program, ".SYM");
  if (!sym.empty() && read_whole(sym, bytes)) {
    SymbolTable t;
    const SymbolFileResult r = read_symbol_file(bytes, t);
    if (r.status == SymbolFileStatus::Read) {
      take_program_symbols(std::move(t), sym, offset);
      return;
    }
    // A .SYM file that does not parse counts as an error, yet the .LST file still gets its turn.
    plat::note_error();
    plat::print("%s\r\n", symbol_file_error_text(r, sym).c_str());
  }
  const std::string lst = beside(program, ".LST");
  if (!lst.empty() && read_whole(lst, bytes)) {
    SymbolTable t;
    if (read_listing_symbols(bytes, t)) take_program_symbols(std::move(t), lst, offset);
  }
}

bool is_whole_hex(std::string_view word) {
  if (word.empty()) return false;
  for (char c : word)
    if (!((c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f'))) return false;
  return true;
}

namespace {

// NAME or .NAME: the symbol it names, or nullptr.
const ProgramSymbol* symbol_of(std::string_view name) {
  // A name such as ADD reads whole as hexadecimal and is refused here; .ADD gets past this test
  // because of its dot.
  if (name.empty() || is_whole_hex(name)) return nullptr;
  if (const ProgramSymbol* s = find_symbol(ProgramSymbols, name)) return s;
  if (name[0] == '.' && name.size() > 1) return find_symbol(ProgramSymbols, name.substr(1));
  return nullptr;
}

}  // namespace

bool names_symbol(std::string_view word) {
  return !ProgramSymbols.symbols.empty() &&
         symbol_of(word.substr(0, word.find_first_of("+-"))) != nullptr;
}

bool resolve_symbol_argument(std::string_view word, uint16_t& value) {
  if (ProgramSymbols.symbols.empty()) return false;
  const size_t sign = word.find_first_of("+-");
  const ProgramSymbol* s = symbol_of(word.substr(0, sign));
  if (!s) return false;
  uint16_t v = s->value;
  if (sign != std::string_view::npos) {
    const std::string_view offset = word.substr(sign + 1);
    if (!is_whole_hex(offset) || offset.size() > 4) return false;
    uint16_t n = 0;
    // Clearing bit 0x20 folds lower case to upper: for 1f, n goes from 1 to 0x1F.
    for (char c : offset) n = uint16_t(n << 4 | (c <= '9' ? c - '0' : (c & ~0x20) - 'A' + 10));
    // The cast keeps the result in 16 bits, so FFFF+2 gives 0001.
    v = uint16_t(word[sign] == '+' ? v + n : v - n);
  }
  value = v;
  return true;
}

// Without symbols there are no names: letters are read as before.
NameLookup program_names() {
  NameLookup names;
  if (ProgramSymbols.symbols.empty()) return names;
  // Captures nothing and searches the global table at each call, so it sees the symbols held at
  // that moment.
  names.find = [](const void*, std::string_view name, uint16_t& value) {
    const ProgramSymbol* s = find_symbol(ProgramSymbols, name);
    if (!s) return false;
    value = s->value;
    return true;
  };
  return names;
}
