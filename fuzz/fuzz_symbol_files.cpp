// Fuzz target for the symbol readers: each input is read as a zeb symbol
// file, as a listing's symbol list and as an ELF file, also spliced into a
// valid symbol file and after the ELF magic, and every lookup is run on
// what was read.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "symbols/elf_program.h"
#include "symbols/listing_symbols.h"
#include "symbols/symbol_file.h"
#include "symbols/symbol_table.h"

namespace {

const std::string Base =
    "ZEB-SYMBOLS 1\n"
    "FILE 1 prog.asm\n"
    "SYM START 0100 A\n"
    "SYM COUNT 000A E\n"
    "LINE 0100 3 1 12\n";

// Every lookup on every 97th address and the names of the table.
void look_up(const SymbolTable& t) {
  for (uint32_t a = 0; a < 0x10000; a += 97) {
    (void)label_text(t, uint16_t(a));
    if (const LineRecord* r = line_for(t, uint16_t(a))) {
      if (r->file >= t.files.size()) std::abort();
      (void)source_line(t, r->file, r->line);
    }
  }
  for (const ProgramSymbol& s : t.symbols)
    if (!find_symbol(t, s.name)) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string input(reinterpret_cast<const char*>(data), size);
  for (const std::string& text :
       {input, Base + input, Base.substr(0, input.size() % Base.size()) + input}) {
    SymbolTable t;
    if (read_symbol_file(text, t).status == SymbolFileStatus::Read) {
      for (uint16_t i = 0; i < t.files.size(); ++i) set_source_text(t, i, input);
      look_up(t);
    }
    if (read_listing_symbols("Symbols:\n" + text, t)) look_up(t);
    ElfProgram p;
    if (read_elf_program("\x7F"
                         "ELF" +
                             text,
                         p)
            .status == ElfStatus::Read)
      look_up(p.symbols);
  }
  return 0;
}
