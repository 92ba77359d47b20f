// The symbol file zeb writes beside its object (NAME.SYM): a header line
// "ZEB-SYMBOLS 1", then FILE, SYM and LINE records, one a line.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "symbols/symbol_table.h"

enum class SymbolFileStatus : uint8_t {
  Read,
  NotSymbolFile,   // the first line is not the header
  UnknownVersion,  // a header of a version this reader does not know
  BadRecord,       // a FILE, SYM or LINE record that cannot be read
};

struct SymbolFileResult {
  SymbolFileStatus status = SymbolFileStatus::Read;
  uint32_t line = 0;  // the line of the bad record (1-based)
};

// Reads a symbol file's text into `table` (emptied first). Unknown record
// types are skipped. On any error the table is left as it was.
SymbolFileResult read_symbol_file(std::string_view bytes, SymbolTable& table);

// What went wrong, for the file `name` ("" for Read).
std::string symbol_file_error_text(const SymbolFileResult& result, const std::string& name);
