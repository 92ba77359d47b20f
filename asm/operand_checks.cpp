// Warnings for operands that assemble, but not to what they say: a value cut
// to fit its field, an operand left out, text the operand parsing did not
// read. The bytes stay what they always were; the warning names what was
// cut or ignored.
#include <cinttypes>
#include <cstring>

#include "zeb.h"

namespace zeb {

bool fits_byte(int64_t wide) { return wide >= -128 && wide <= 255; }
bool fits_word(int64_t wide) { return wide >= -32768 && wide <= 65535; }

static void warn_truncated(Context& z, const char* at, int digits) {
  int64_t w = z.expression_wide;
  uint64_t magnitude = w < 0 ? uint64_t(-w) : uint64_t(w);
  unsigned cut = unsigned(uint64_t(w) & (digits == 2 ? 0xFFu : 0xFFFFu));
  report_warning_f(z, operand_column(z, at), "Value Truncated: %s$%" PRIX64 " to $%0*X",
                   w < 0 ? "-" : "", magnitude, digits, cut);
}

void check_byte(Context& z, const char* at) {
  if (!z.ForceDirect && !fits_byte(z.expression_wide)) warn_truncated(z, at, 2);
}

void check_word(Context& z, const char* at) {
  if (!fits_word(z.expression_wide)) warn_truncated(z, at, 4);
}

static bool ends_operand(char c) { return c == 0 || c == '\n' || is_blank(c); }

// An empty expression followed by text is reported by check_operand_end,
// which names that text.
bool check_present(Context& z, const char* at, const char* what) {
  if (!z.expression_empty) return true;
  if (!ends_operand(*z.line.OperandCursor)) return false;
  if (what)
    report_warning_f(z, operand_column(z, at), "Missing operand: %s", what);
  else
    report_warning_at(z, operand_column(z, at), "Missing operand");
  return false;
}

// A line that drew an error already is broken anyway: its leftovers are
// not reported again.
void check_operand_end_at(Context& z, const char* p) {
  if (ends_operand(*p) || z.ErrorCount != z.line.errors_before) return;
  const char* end = p;
  while (!ends_operand(*end)) ++end;
  report_warning_f(z, operand_column(z, p), "Text after the operand ignored: '%.*s'", int(end - p),
                   p);
}

void check_operand_end(Context& z) { check_operand_end_at(z, z.line.OperandCursor); }

}  // namespace zeb
