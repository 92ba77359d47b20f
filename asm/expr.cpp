// Operand expressions: terms joined by operators of equal precedence, applied
// left to right, in 16-bit two's-complement arithmetic. No blanks inside.
#include <algorithm>

#include "zeb.h"

namespace zeb {

static bool is_operator(char c) {
  return c == '+' || c == '-' || c == '*' || c == '/' || c == '&' || c == '%' || c == '|' ||
         c == '^';
}

// A term's value in the 16 bits the bytes are made of, and the same value
// taken exactly (kept within +-2^40), by which a field that cannot hold it
// is told from one that can.
struct Term {
  uint16_t v;
  int64_t wide;
};

constexpr int64_t WideLimit = int64_t(1) << 40;

static int64_t clamp(int64_t w) {
  return w > WideLimit ? WideLimit : w < -WideLimit ? -WideLimit : w;
}

// The exact product, kept within the same bounds (two values of 2^40 would
// not multiply within 64 bits).
static int64_t wide_product(int64_t a, int64_t b) {
  int64_t r;
  if (__builtin_mul_overflow(a, b, &r)) return (a < 0) != (b < 0) ? -WideLimit : WideLimit;
  return clamp(r);
}

static Term symbol_term(Context& z) {
  const char*& c = z.line.OperandCursor;
  const char* name = c;
  size_t n = 0;
  while (in_symbol(*c) && n < size_t(LineRoom)) ++c, ++n;
  Term t{0, 0};
  if (Symbol* s = lookup_symbol(z, name, n)) {
    t = {s->value, s->wide};
  } else if (z.Pass == 1) {
    // Not defined yet: pass 1 sizes this line for a 16-bit value, and the
    // recorded line makes pass 2 choose the same size.
    record_forward_ref(z);
    if (!z.ForceDirect) z.ForceExtended = true;
    z.term_unknown = true;
    if (!z.unknown_name) {
      z.unknown_name = name;
      z.unknown_length = n;
    }
  }
  if (z.Pass == 2) match_forward_ref(z);
  return t;
}

// The digits of a number of `base` (2, 8, 10 or 16), as many as there are.
// Up to 12 digits the exact value fits 48 bits and its low 16 bits are the
// 16-bit value; a longer number is read again digit by digit.
template <int Base>
[[gnu::always_inline]] inline Term number(const char*& c) {
  const char* start = c;
  uint64_t w = 0;
  for (int d; (d = Base == 10 ? (is_digit(*c) ? *c - '0' : -1) : hex_digit(*c)) >= 0 && d < Base;
       ++c)
    w = w * Base + unsigned(d);
  if (c - start <= 12) return {uint16_t(w), int64_t(std::min<uint64_t>(w, WideLimit))};
  uint16_t v = 0;
  int64_t wide = 0;
  for (const char* p = start; p < c; ++p) {
    int d = hex_digit(*p);
    v = uint16_t(v * Base + d);
    wide = clamp(wide * Base + d);
  }
  return {v, wide};
}

[[gnu::always_inline]] inline Term term(Context& z) {
  const char*& c = z.line.OperandCursor;
  bool negate = false;
  if (*c == '-') {
    negate = true;
    ++c;
  }
  while (*c == '#') ++c;
  Term t{0, 0};
  if (*c == '%') {
    t = number<2>(++c);
  } else if (*c == '@') {
    t = number<8>(++c);
  } else if (*c == '$') {
    t = number<16>(++c);
  } else if (is_digit(*c)) {
    t = number<10>(c);
  } else if (*c == '*') {
    ++c;
    t = {z.line.LineAddress, z.line.LineAddress};
  } else if (*c == '\'') {
    ++c;
    if (*c) {
      int code = static_cast<signed char>(*c++);
      t = {uint16_t(int16_t(code)), code};
    }
  } else if (starts_symbol(*c)) {
    t = symbol_term(z);
  }
  return negate ? Term{uint16_t(-t.v), -t.wide} : t;
}

static Term combine(Context& z, Term a, const char* op_at, Term b, bool divisor_known) {
  char op = *op_at;
  int sa = int16_t(a.v), sb = int16_t(b.v);
  switch (op) {
    case '+': return {uint16_t(a.v + b.v), clamp(a.wide + b.wide)};
    case '-': return {uint16_t(a.v - b.v), clamp(a.wide - b.wide)};
    case '*': return {uint16_t(unsigned(a.v) * unsigned(b.v)), wide_product(a.wide, b.wide)};
    case '&': return {uint16_t(a.v & b.v), a.wide & b.wide};
    case '|': return {uint16_t(a.v | b.v), a.wide | b.wide};
    case '^': return {uint16_t(a.v ^ b.v), a.wide ^ b.wide};
    default: break;
  }
  if (sb == 0) {
    // a divisor still unknown in pass 1 is checked again in pass 2
    if (divisor_known) report_error_at(z, operand_column(z, op_at), msg::DivisionByZero);
    return {0, 0};
  }
  // C division truncates toward zero and gives the remainder the sign of the
  // left operand; -32768 / -1 is 32768, cut to 16 bits. Both operands are
  // taken as signed 16-bit values, so the exact result is this one too.
  int r = op == '/' ? sa / sb : sa % sb;
  return {uint16_t(r), r};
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
  Term value = term(z);
  while (is_operator(*c)) {
    const char* op_at = c++;
    z.term_unknown = false;
    Term t = term(z);
    if (c == op_at + 1)
      report_warning_f(z, operand_column(z, op_at), "Missing operand after '%c'", *op_at);
    value = combine(z, value, op_at, t, !z.term_unknown);
  }
  z.expression_wide = value.wide;
  return value.v;
}

}  // namespace zeb
