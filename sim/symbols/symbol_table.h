// A program's symbols and line map: the names of its addresses and
// constants, the source files it was built from, which bytes each source
// line produced, and (when the files could be read) the text of those lines.
//
// The table is plain data filled by the readers of this folder (the symbol
// file zeb writes, the symbol list of a zeb listing, an ELF executable) and
// read through the functions below; nothing here reads files or the
// simulated memory, so any module can be handed a table as an argument.
//
// Lookups:
//   find_symbol     a name, regardless of case
//   label_at        the address label that stands exactly at an address
//   label_for       LABEL or LABEL+n for an address (nearest label below)
//   line_for        the line record whose bytes cover an address
//   source_line     the text of line n of a source file, when it was read
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

enum class SymbolKind : uint8_t {
  Address,   // a label of code or data (or of reserved space)
  Constant,  // a value set by EQU or SET, or an absolute ELF symbol
};

struct ProgramSymbol {
  std::string name;  // as the file spells it; matched regardless of case
  uint16_t value = 0;
  SymbolKind kind = SymbolKind::Address;
};

// One source line's bytes: `length` bytes from `address` (wrapping past FFFF)
// came from line `line` (1-based) of files[file] (0-based).
struct LineRecord {
  uint16_t address = 0;
  uint16_t length = 0;
  uint16_t file = 0;
  uint32_t line = 0;
};

struct SourceFile {
  std::string path;                // as the symbol file names it
  bool text_read = false;          // set_source_text was given its bytes
  std::vector<std::string> lines;  // its lines, without line ends
};

struct SymbolTable {
  // Sorted by value, then by name (the order V lists them in).
  std::vector<ProgramSymbol> symbols;
  std::vector<SourceFile> files;
  // Sorted by address (stable: of two records at one address the later one
  // of the file is found).
  std::vector<LineRecord> lines;
  // Indexes into `symbols`: by upper-cased name, and the address labels by
  // value. Built by finish_symbol_table.
  std::vector<uint32_t> by_name;
  std::vector<uint32_t> labels;
};

// Empties the table.
void clear_symbol_table(SymbolTable& table);
// Sorts what a reader added and builds the indexes; every reader calls it
// when it is done, and so must any code that fills a table by hand.
void finish_symbol_table(SymbolTable& table);

// The symbol of that name (case ignored), or nullptr. Of two symbols whose
// names differ only in case, the first in value order is found.
const ProgramSymbol* find_symbol(const SymbolTable& table, std::string_view name);

// The address label standing exactly at `address` (the first by name when
// several do), or nullptr. Constants are never labels.
const ProgramSymbol* label_at(const SymbolTable& table, uint16_t address);

// An address as a label: the nearest address label at or below it and the
// distance from it. A label is used when the distance is 0, at most
// MaxLabelOffset, or when the address lies in the bytes of a line record (so
// TABLE+2A0 inside a long table of the program is shown, but a device
// register far above the program is not named after its last label).
inline constexpr uint16_t MaxLabelOffset = 0xFF;
struct LabelRef {
  const ProgramSymbol* symbol = nullptr;  // nullptr: no label for the address
  uint16_t offset = 0;
};
LabelRef label_for(const SymbolTable& table, uint16_t address);
// "LABEL" or "LABEL+n" (n in upper-case hexadecimal, no leading zeros), or
// "" when label_for finds none.
std::string label_text(const SymbolTable& table, uint16_t address);

// The line record covering `address`, or nullptr.
const LineRecord* line_for(const SymbolTable& table, uint16_t address);
// The text of a line of a source file (1-based), or nullptr when the file
// has not been read or is shorter.
const std::string* source_line(const SymbolTable& table, uint16_t file, uint32_t line);

// Gives a source file its text: the bytes are split into lines at LF, CR LF
// or a lone CR (as zeb reads sources), tabs become blanks to the next
// multiple of 8, and a Ctrl-Z ends the text.
void set_source_text(SymbolTable& table, uint16_t file, std::string_view bytes);

// Moves what belongs to the loaded bytes by a load offset (modulo 10000h):
// the address labels and the line records; constants stay.
void shift_symbol_table(SymbolTable& table, uint16_t offset);

// The number of symbols of every kind.
inline size_t symbol_count(const SymbolTable& table) { return table.symbols.size(); }
