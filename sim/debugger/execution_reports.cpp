/*
 * Turns the counts per address into two texts, an lcov tracefile and a profile. coverage_tracefile
 * walks the line map, takes one count for each line's bytes and drops data lines that never ran.
 * profile_report sums the counts over label ranges, then ranks single addresses. Both only read
 * their arguments and index the count vectors by 16-bit address, so start_recording must have
 * sized those vectors first.
 */
#include "debugger/execution_reports.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <map>

namespace {

// zeb's operations that put data, not instructions, into the object.
constexpr const char* DataOperations[] = {"FCB", "FDB", "FCC", "BSZ", "ZMB", "FILL"};

// The operation field of a source line: after the label (a word in column
// 1) and the blanks.
std::string operation_of(const std::string& text) {
  // "LOOP  ldaa #1" skips LOOP and the blanks and gives "LDAA". On a line that starts with a blank
  // the first loop ends at once, so no label is needed.
  size_t i = 0;
  while (i < text.size() && text[i] != ' ' && text[i] != '\t') ++i;  // the label, if any
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  std::string op;
  for (; i < text.size() && text[i] != ' ' && text[i] != '\t'; ++i)
    op += static_cast<char>(std::toupper(static_cast<unsigned char>(text[i])));
  return op;
}

bool holds_code(const SymbolTable& table, const LineRecord& record) {
  const std::string* text = source_line(table, record.file, record.line);
  if (text == nullptr) return true;  // no text to tell: the line map's bytes count
  const std::string op = operation_of(*text);
  // The match is exact; lower-case source still matches because operation_of folds to upper case.
  return std::none_of(std::begin(DataOperations), std::end(DataOperations),
                      [&](const char* data) { return op == data; });
}

// The most instructions begun at one address of a line's bytes.
uint32_t line_count(const LineRecord& record, const ExecutionCounts& counts) {
  // An instruction is counted at its first address only, so the maximum finds it wherever it
  // begins in the line. A sum would count one pass through a line of several instructions more
  // than once. The cast wraps an address past FFFF to 0000.
  uint32_t most = 0;
  for (uint32_t i = 0; i < record.length; ++i)
    most = std::max(most, counts.count[static_cast<uint16_t>(record.address + i)]);
  return most;
}

// A whole of 0 gives 0.0% instead of a division by zero. 1 of 3 gives " 33.3%", padded to keep the
// columns aligned.
std::string share(uint64_t part, uint64_t whole) {
  char text[16];
  std::snprintf(text, sizeof text, "%5.1f%%",
                whole == 0 ? 0.0 : 100.0 * static_cast<double>(part) / static_cast<double>(whole));
  return text;
}

struct Range {
  std::string name;
  uint16_t first = 0, last = 0;
  uint64_t instructions = 0, cycles = 0;
};

// Each range ends just before the next start, so table.labels must be in ascending address order;
// of neighbours with the same address the first name wins. Labels at 0100 and 0200 give an unnamed
// 0000-00FF, then 0100-01FF and 0200-FFFF.
std::vector<Range> label_ranges(const SymbolTable& table, const ExecutionCounts& counts) {
  std::vector<Range> ranges;
  std::vector<std::pair<uint16_t, std::string>> starts;
  for (uint32_t index : table.labels) {
    const ProgramSymbol& s = table.symbols[index];
    if (starts.empty() || starts.back().first != s.value) starts.emplace_back(s.value, s.name);
  }
  if (starts.empty() || starts.front().first != 0) starts.insert(starts.begin(), {0, ""});
  for (size_t i = 0; i < starts.size(); ++i) {
    Range r;
    r.name = starts[i].second;
    r.first = starts[i].first;
    r.last = i + 1 < starts.size() ? static_cast<uint16_t>(starts[i + 1].first - 1) : 0xFFFF;
    // The counter is 32 bits wide because a 16-bit one would wrap after FFFF and never end the
    // last range.
    for (uint32_t a = r.first; a <= r.last; ++a) {
      r.instructions += counts.count[a];
      r.cycles += counts.cycles[a];
    }
    // The addresses below the first label count only when something ran there.
    if (!r.name.empty() || r.instructions != 0) ranges.push_back(r);
  }
  // Ranges with equal cycles stay in address order.
  std::stable_sort(ranges.begin(), ranges.end(),
                   [](const Range& a, const Range& b) { return a.cycles > b.cycles; });
  return ranges;
}

}  // namespace

bool has_line_map(const SymbolTable& table) { return !table.lines.empty(); }

std::string coverage_tracefile(const SymbolTable& table, const ExecutionCounts& counts) {
  // file -> line -> count (a line with bytes in several places: the most)
  std::map<uint16_t, std::map<uint32_t, uint32_t>> lines;
  for (const LineRecord& record : table.lines) {
    if (record.file >= table.files.size()) continue;
    const uint32_t count = line_count(record, counts);
    // Data that ran is code too (the trap opcodes are written with FCB).
    if (count == 0 && !holds_code(table, record)) continue;
    // A new entry starts at 0, so a code line that never ran is still listed, with count 0, and
    // adds to LF but not to LH.
    uint32_t& n = lines[record.file][record.line];
    n = std::max(n, count);
  }
  std::string out = "TN:\n";
  for (const auto& [file, file_lines] : lines) {
    out += "SF:" + table.files[file].path + "\n";
    size_t hit = 0;
    for (const auto& [line, n] : file_lines) {
      out += "DA:" + std::to_string(line) + "," + std::to_string(n) + "\n";
      if (n != 0) ++hit;
    }
    out += "LF:" + std::to_string(file_lines.size()) + "\n";
    out += "LH:" + std::to_string(hit) + "\n";
    out += "end_of_record\n";
  }
  return out;
}

std::string profile_report(const SymbolTable& table, const ExecutionCounts& counts) {
  char row[256];
  std::string out;
  std::snprintf(row, sizeof row, "korval profile: %llu instructions, %llu cycles\n\n",
                static_cast<unsigned long long>(counts.instructions),
                static_cast<unsigned long long>(counts.total_cycles));
  out += row;
  out += "      cycles   share  instructions  range\n";
  for (const Range& r : label_ranges(table, counts)) {
    std::snprintf(row, sizeof row, "%12llu  %s  %12llu  %-16s %04X-%04X\n",
                  static_cast<unsigned long long>(r.cycles),
                  share(r.cycles, counts.total_cycles).c_str(),
                  static_cast<unsigned long long>(r.instructions),
                  r.name.empty() ? "(no label)" : r.name.c_str(), r.first, r.last);
    out += row;
  }

  std::vector<uint16_t> hot;
  for (uint32_t a = 0; a < 0x10000; ++a)
    if (counts.count[a] != 0) hot.push_back(static_cast<uint16_t>(a));
  // Addresses with equal cycles stay in ascending order, which also settles which of them make the
  // cut to 20.
  std::stable_sort(hot.begin(), hot.end(),
                   [&](uint16_t a, uint16_t b) { return counts.cycles[a] > counts.cycles[b]; });
  if (hot.size() > 20) hot.resize(20);
  out += "\nThe hottest addresses:\n";
  out += "address  label                   cycles   share  instructions  source line\n";
  for (uint16_t a : hot) {
    std::string source;
    if (const LineRecord* line = line_for(table, a);
        line != nullptr && line->file < table.files.size()) {
      source = table.files[line->file].path + ":" + std::to_string(line->line);
      if (const std::string* text = source_line(table, line->file, line->line)) {
        std::string t = *text;
        // For an all-blank text find_last_not_of gives npos, and npos + 1 is 0, so the whole
        // string is erased.
        t.erase(t.find_last_not_of(' ') + 1);
        source += "  " + t;
      }
    }
    std::snprintf(row, sizeof row, "%04X     %-20s %9llu  %s  %12u  ", a,
                  label_text(table, a).c_str(), static_cast<unsigned long long>(counts.cycles[a]),
                  share(counts.cycles[a], counts.total_cycles).c_str(), counts.count[a]);
    // The source is appended outside row, so a long path or line is not cut to the buffer's size.
    out += row + source;
    out.erase(out.find_last_not_of(' ') + 1);
    out += "\n";
  }
  return out;
}
