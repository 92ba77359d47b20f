// F [start [end [values]]]: writes a pattern of up to 60 values again and
// again from the start address up to and including the end address.
#include <string>

#include "debugger/command.h"
#include "debugger/commands.h"
#include "debugger/korval_core.h"
#include "debugger/run_control.h"
#include "platform/clock.h"
#include "platform/system.h"
#include "platform/video.h"

namespace {

constexpr int MaxFillValues = 60;

struct FillPattern {
  uint8_t values[MaxFillValues];
  int count = 0;
};

enum class PatternResult { Ok, BadValue, TooLong };

bool add_value(FillPattern& p, uint8_t v) {
  if (p.count == MaxFillValues) return false;
  p.values[p.count++] = v;
  return true;
}

// The values of `text`: a quoted string gives each of its characters up to
// the same quote (or the end); any other run of word characters is a
// hexadecimal value whose low byte counts. Separators between values are
// skipped.
PatternResult read_pattern(const std::string& text, FillPattern& p) {
  size_t i = 0;
  for (;;) {
    while (i < text.size() && !is_word_char(text[i])) ++i;
    if (i == text.size()) return PatternResult::Ok;
    const char c = text[i];
    if (c == '\'' || c == '"') {
      for (++i; i < text.size() && text[i] != c; ++i)
        if (!add_value(p, static_cast<uint8_t>(text[i]))) return PatternResult::TooLong;
      if (i < text.size()) ++i;  // the closing quote
      continue;
    }
    const size_t start = i;
    while (i < text.size() && is_word_char(text[i])) ++i;
    uint16_t value = 0;
    if (parse_hex_argument(text.substr(start, i - start), value, MsgValue) < 0)
      return PatternResult::BadValue;
    if (!add_value(p, static_cast<uint8_t>(value))) return PatternResult::TooLong;
  }
}

// The ABORT key is looked for before every byte; the terminal is polled
// every 256 bytes, so that it comes in during a long fill.
bool fill_stopped(uint32_t at) {
  if ((at & 0xFF) == 0) plat::poll();
  return AbortFlag != 0 || plat::exit_requested();
}

}  // namespace

void fill_memory() {
  CommandLineFields& line = CommandLine;
  uint16_t start = 0, end = 0;
  // A cancelled prompt ends the command before anything is written.
  if (line.arg1.empty() && !prompt_argument("  start address: 0\b", line.arg1)) return;
  if (parse_hex_argument(line.arg1, start, MsgAddress) < 0) return;
  if (line.arg2.empty() && !prompt_argument("    end address: 0\b", line.arg2)) return;
  if (parse_hex_argument(line.arg2, end, MsgAddress) < 0) return;
  if (end < start) {
    plat::note_error();
    plat::print("  end address must be >= start address\n\r");
    return;
  }
  if (line.rest.empty() && !prompt_argument("  fill value(s): 0\b", line.rest)) return;

  FillPattern pattern;
  switch (read_pattern(line.rest, pattern)) {
    case PatternResult::Ok: break;
    case PatternResult::BadValue: return;
    case PatternResult::TooLong:
      plat::note_error();
      plat::print("  too many fill values (at most %d)\r\n", MaxFillValues);
      return;
  }
  if (pattern.count == 0) add_value(pattern, 0);

  // A counter wider than the address, so that a fill up to FFFF ends.
  int next = 0;
  for (uint32_t at = start; at <= end && !fill_stopped(at); ++at) {
    write_memory(static_cast<uint16_t>(at), pattern.values[next]);
    if (++next == pattern.count) next = 0;
  }
}
