// --coverage FILE and --profile FILE of --batch and --run: the executions
// are counted from the start of the session, and the files are written when
// it ends, from the counts and the loaded program's symbols and line map.
#pragma once
#include "debugger/session_options.h"
#include "symbols/symbol_table.h"

// Starts counting when either file is asked for.
void begin_session_reports(const SessionOptions& options);
// Writes the files asked for; what could not be written is said on
// standard error (a coverage file needs a line map). Counting stops.
void finish_session_reports(const SessionOptions& options, const SymbolTable& symbols);
