// The reports made from the execution counts at the end of a session: an
// lcov tracefile of the source lines that hold code, and a profile of the
// label ranges and the hottest addresses.
#pragma once
#include <string>

#include "debugger/execution_counts.h"
#include "symbols/symbol_table.h"

// True when the table has a line map (the coverage needs one).
bool has_line_map(const SymbolTable& table);

// The lcov tracefile: for each source file of the line map (SF: its path as
// the map gives it), DA:line,count for every line that holds code (the most
// instructions begun at one of its addresses), then LF, LH and
// end_of_record. A line holds code unless its source text shows one of
// zeb's data operations (FCB, FDB, FCC, BSZ, ZMB, FILL) and none of its
// bytes ran (the simulator's trap opcodes are written with FCB).
std::string coverage_tracefile(const SymbolTable& table, const ExecutionCounts& counts);

// The profile: the totals; each label range (from an address label to the
// next) with its instructions, cycles and share of all cycles, sorted by
// cycles; then the 20 addresses that took the most cycles, with their
// labels and source lines.
std::string profile_report(const SymbolTable& table, const ExecutionCounts& counts);
