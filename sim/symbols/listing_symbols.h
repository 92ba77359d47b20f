// The symbol list at the end of a zeb listing (NAME.LST): after a line
// "Symbols:", cells "NAME       HHHH" three to a line, parted by "  |  ".
// Names of EQU lines in the listing become constants, the others labels.
// A listing gives no line map.
#pragma once
#include <string_view>

#include "symbols/symbol_table.h"

// Reads the listing's symbol list into `table` (emptied first). Returns
// false, leaving the table as it was, when the listing holds no list.
bool read_listing_symbols(std::string_view bytes, SymbolTable& table);
