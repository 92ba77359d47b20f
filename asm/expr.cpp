// Operand expressions: terms joined by operators of equal precedence, applied
// left to right, in 16-bit two's-complement arithmetic. No blanks inside.
#include "zeb.h"

namespace zeb {

static bool is_operator(char c) {
  return c == '+' || c == '-' || c == '*' || c == '/' || c == '&' || c == '%' || c == '|' ||
         c == '^';
}

static bool starts_symbol(char c) { return is_letter(c) || c == '_' || c == '.'; }
static bool in_symbol(char c) { return starts_symbol(c) || is_digit(c) || c == '$'; }

static int hex_digit(char c) {
  if (is_digit(c)) return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

static uint16_t symbol_term(Context& z) {
  const char*& c = z.line.OperandCursor;
  const char* name = c;
  size_t n = 0;
  while (in_symbol(*c) && n < size_t(LineRoom)) ++c, ++n;
  uint16_t v = 0;
  if (Symbol* s = lookup_symbol(z, name, n)) {
    v = s->value;
  } else if (z.Pass == 1) {
    // Not defined yet: pass 1 sizes this line for a 16-bit value, and the
    // recorded line makes pass 2 choose the same size.
    record_forward_ref(z);
    if (!z.ForceDirect) z.ForceExtended = true;
    z.term_unknown = true;
  }
  if (z.Pass == 2) match_forward_ref(z);
  return v;
}

static uint16_t term(Context& z) {
  const char*& c = z.line.OperandCursor;
  bool negate = false;
  if (*c == '-') {
    negate = true;
    ++c;
  }
  while (*c == '#') ++c;
  uint16_t v = 0;
  if (*c == '%') {
    ++c;
    while (*c == '0' || *c == '1') v = uint16_t(v * 2 + (*c++ - '0'));
  } else if (*c == '@') {
    ++c;
    while (*c >= '0' && *c <= '7') v = uint16_t(v * 8 + (*c++ - '0'));
  } else if (*c == '$') {
    ++c;
    for (int d; (d = hex_digit(*c)) >= 0; ++c) v = uint16_t(v * 16 + d);
  } else if (is_digit(*c)) {
    while (is_digit(*c)) v = uint16_t(v * 10 + (*c++ - '0'));
  } else if (*c == '*') {
    ++c;
    v = z.line.LineAddress;
  } else if (*c == '\'') {
    ++c;
    if (*c) v = uint16_t(int16_t(static_cast<signed char>(*c++)));
  } else if (starts_symbol(*c)) {
    v = symbol_term(z);
  }
  return negate ? uint16_t(-v) : v;
}

static uint16_t combine(Context& z, uint16_t a, const char* op_at, uint16_t b, bool divisor_known) {
  char op = *op_at;
  int sa = int16_t(a), sb = int16_t(b);
  switch (op) {
    case '+': return uint16_t(a + b);
    case '-': return uint16_t(a - b);
    case '*': return uint16_t(unsigned(a) * unsigned(b));
    case '&': return a & b;
    case '|': return a | b;
    case '^': return a ^ b;
    default: break;
  }
  if (sb == 0) {
    // a divisor still unknown in pass 1 is checked again in pass 2
    if (divisor_known) report_error_at(z, operand_column(z, op_at), msg::DivisionByZero);
    return 0;
  }
  // C division truncates toward zero and gives the remainder the sign of the
  // left operand; -32768 / -1 is 32768, cut to 16 bits.
  return uint16_t(op == '/' ? sa / sb : sa % sb);
}

uint16_t parse_expression(Context& z) {
  const char*& c = z.line.OperandCursor;
  z.ForceDirect = false;
  z.ForceExtended = false;
  if (*c == '<') {
    z.ForceDirect = true;
    ++c;
  } else if (*c == '>') {
    z.ForceExtended = true;
    ++c;
  }
  uint16_t value = term(z);
  while (is_operator(*c)) {
    const char* op_at = c++;
    z.term_unknown = false;
    uint16_t t = term(z);
    value = combine(z, value, op_at, t, !z.term_unknown);
  }
  return value;
}

}  // namespace zeb
