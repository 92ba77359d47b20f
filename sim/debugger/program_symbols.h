// The symbols of the loaded program: found beside the program file when it
// is loaded (NAME.SYM, else the symbol list of NAME.LST), taken from an ELF
// executable, or loaded alone with V L; and the symbols in typed arguments.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "expression/expression.h"
#include "symbols/symbol_table.h"

extern SymbolTable ProgramSymbols;
// Where they came from ("" when there are none).
extern std::string ProgramSymbolsOrigin;

// Start-up: no symbols.
void reset_program_symbols();

// After `program` was loaded at `offset`: the symbols beside it replace the
// ones held (none found: none held). Prints "Symbols: n from NAME".
void load_symbols_beside(const std::string& program, uint16_t offset);
// Takes an ELF program's symbols and line map (`name` the ELF file).
void take_program_symbols(SymbolTable&& table, const std::string& name, uint16_t offset);
// Reads the source files a line map names, so the source lines can be
// shown: each path as named, else in the folder of the symbol file `origin`,
// else its file name alone in that folder. A file not found has no text.
void read_source_texts(SymbolTable& table, const std::string& origin);

// A typed word that names a symbol: NAME, NAME+hex or NAME-hex, where NAME
// is a symbol (case ignored) and does not read whole as a hexadecimal
// number; ".NAME" names the symbol NAME also when NAME is a number.
bool resolve_symbol_argument(std::string_view word, uint16_t& value);
// The part before a + or - names a symbol (the splitting keeps the offset
// with it).
bool names_symbol(std::string_view word);
// The word reads whole as a hexadecimal number.
bool is_whole_hex(std::string_view word);

// The loaded program's symbols for expressions (the calculator, the line
// assembler): names matched regardless of case; none while no symbols are
// loaded.
NameLookup program_names();
