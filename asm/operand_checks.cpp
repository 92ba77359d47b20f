// Warnings for operands that assemble, but not to what they say: a value cut
// to fit its field, an operand left out, text the operand parsing did not
// read. The bytes stay what they always were; the warning names what was
// cut or ignored. The tests themselves are inline (zeb.h): they run on
// every operand.
#include <cinttypes>

#include "zeb.h"

namespace zeb {

void warn_truncated(Context& z, const char* at, int digits) {
  int64_t w = z.expression_wide;
  uint64_t magnitude = w < 0 ? uint64_t(-w) : uint64_t(w);
  unsigned cut = unsigned(uint64_t(w) & (digits == 2 ? 0xFFu : 0xFFFFu));
  report_warning_f(z, operand_column(z, at), "Value Truncated: %s$%" PRIX64 " to $%0*X",
                   w < 0 ? "-" : "", magnitude, digits, cut);
}

void warn_missing(Context& z, const char* at, const char* what) {
  if (what)
    report_warning_f(z, operand_column(z, at), "Missing operand: %s", what);
  else
    report_warning_at(z, operand_column(z, at), "Missing operand");
}

void warn_text_after(Context& z, const char* p) {
  const char* end = p;
  while (!ends_operand(*end)) ++end;
  report_warning_f(z, operand_column(z, p), "Text after the operand ignored: '%.*s'", int(end - p),
                   p);
}

}  // namespace zeb
