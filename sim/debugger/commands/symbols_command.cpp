// V [prefix]: lists the symbols held (those whose names begin with the
// prefix), sorted by value, three to a row, a window at a time; V C clears
// them; V L file [offset] loads a symbol file alone (zeb's NAME.SYM, a zeb
// listing, or the symbols of an ELF executable).
#include <cstdio>
#include <string>

#include "debugger/command.h"
#include "debugger/commands.h"
#include "debugger/commands/file_read_report.h"
#include "debugger/program_symbols.h"
#include "debugger/run_control.h"
#include "debugger/screen.h"
#include "platform/backend.h"
#include "platform/files.h"
#include "platform/system.h"
#include "platform/video.h"
#include "symbols/elf_program.h"
#include "symbols/listing_symbols.h"
#include "symbols/symbol_file.h"

namespace {

constexpr int PerRow = 3;
constexpr int NameColumns = 20;  // a cell: "HHHH", a blank, the kind mark, the name

bool begins_with(const std::string& name, const std::string& prefix) {
  if (prefix.size() > name.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i) {
    char c = name[i];
    if (c >= 'a' && c <= 'z') c = char(c - 32);
    if (c != prefix[i]) return false;
  }
  return true;
}

// One cell: the value, "=" for a constant, the name (a longer one cut, its
// last column a ">").
void print_cell(const ProgramSymbol& s) {
  std::string name = s.name;
  if (name.size() > size_t(NameColumns)) name = name.substr(0, NameColumns - 1) + ">";
  plat::print("%04X %c%-*s", s.value, s.kind == SymbolKind::Constant ? '=' : ' ', NameColumns,
              name.c_str());
}

// After a full window: waits for a key; Esc, Q or ABORT stop the listing.
bool more_wanted() {
  plat::put_string("  **** press ENTER for more ****");
  const int key = read_key();
  plat::put_char('\r');
  plat::clear_to_eol();
  return !(key == 27 || key == 'q' || key == 'Q' || AbortFlag || plat::exit_requested());
}

void list_symbols(const std::string& prefix) {
  select_region(RegionOutput);
  plat::put_string("\r\n");
  if (ProgramSymbols.symbols.empty()) {
    plat::put_string("  No symbols loaded.\r\n");
    select_region(RegionCommand);
    return;
  }
  const int rows_per_window = (OpenObserverCount > 0 ? 7 : 11) - 2;
  int in_row = 0, rows = 0, shown = 0;
  for (const ProgramSymbol& s : ProgramSymbols.symbols) {
    if (!begins_with(s.name, prefix)) continue;
    print_cell(s);
    ++shown;
    if (++in_row < PerRow) continue;
    in_row = 0;
    plat::put_string("\r\n");
    // A script has nobody to read the window: the list goes on whole
    // instead of taking the script's next line as the key for more.
    if (++rows == rows_per_window && plat::live_keyboard()) {
      rows = 0;
      if (!more_wanted()) break;
    }
  }
  if (in_row) plat::put_string("\r\n");
  if (shown == 0) plat::print("  No symbol begins with %s.\r\n", prefix.c_str());
  select_region(RegionCommand);
}

// V L: the file as typed after the L.
void load_symbol_file_alone() {
  size_t pos = 1;
  const std::string& typed = TypedCommandLine;
  while (pos < typed.size() && !is_word_char(typed[pos])) ++pos;
  split_file_name_command(pos + 1);
  if (CommandLine.arg1.empty() && !prompt_file_name("  filename: ", CommandLine.arg1)) return;
  uint16_t offset = 0;
  if (parse_hex_argument(CommandLine.arg2, offset, MsgOffset) < 0) return;
  const std::string& name = CommandLine.arg1;
  if (name.empty()) {
    plat::note_error();
    plat::put_string("No file loaded\r\n");
    return;
  }
  std::string bytes;
  if (!file_was_read(plat::read_file(name, bytes), name, name)) return;
  SymbolTable t;
  if (is_elf_file(bytes)) {
    ElfProgram program;
    if (!elf_was_read(bytes, name, program)) return;
    t = std::move(program.symbols);
  } else if (bytes.compare(0, 11, "ZEB-SYMBOLS") == 0) {
    const SymbolFileResult r = read_symbol_file(bytes, t);
    if (r.status != SymbolFileStatus::Read) {
      plat::note_error();
      plat::print("%s\r\n", symbol_file_error_text(r, name).c_str());
      return;
    }
  } else if (!read_listing_symbols(bytes, t)) {
    plat::note_error();
    plat::print("%s holds no symbols\r\n", name.c_str());
    return;
  }
  take_program_symbols(std::move(t), name, offset);
}

}  // namespace

void symbols_command() {
  if (CommandLine.arg1 == "C") {
    reset_program_symbols();
    plat::put_string("  Symbols cleared.\r\n");
  } else if (CommandLine.arg1 == "L") {
    load_symbol_file_alone();
  } else {
    list_symbols(CommandLine.arg1);
  }
}
