// Fuzz target for korval's expression evaluator. An input whose first byte
// is even is read as the choices of a generator of well-formed expressions
// (operands, operators, nested parentheses, blanks where they are allowed);
// otherwise each further byte becomes a piece of expression text (a digit, a
// number form, an operator, a parenthesis, a quote, a blank, a stray
// character, a terminator), so that most inputs are near-expressions rather
// than noise. Besides the sanitizers watching the working storage, every
// result is checked: the result is 1 or -1, reading never stops past the
// text, and the text up to the terminator is compared with a reference
// evaluator written the other way round (a recursive descent over nine
// left-associative priority levels, in place of the operator stacks): where
// one accepts the whole text, so must the other, with the same value.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "expression/expression.h"

namespace {

// clang-format off
const char* const Pieces[] = {
    "0", "1", "2", "7", "9", "10", "255", "65535", "65536", "99999", "$", "$F", "$1a", "$FFFF",
    "$10000", "%", "%1", "%10", "%1111111111111111", "'", "\"", "'A", "\"z\"", "'''", "*", "/",
    "+", "-", "&", "^", "|", "<", ">", "(", ")", "((", "))", " ", "\t", "  ", ",", ",X", "X",
    "a", "\n", "/0", "<16", ">15", "\x7f", "\xff",
};
// clang-format on
constexpr std::size_t PieceCount = sizeof Pieces / sizeof Pieces[0];

const char* const Operands[] = {"0",     "1",    "2",     "3",     "7",     "16",
                                "255",   "1000", "65535", "99999", "$8000", "$FF",
                                "$1234", "%101", "'A",    "\"z\"", "'''",   "' '"};
constexpr std::size_t OperandCount = sizeof Operands / sizeof Operands[0];

// Well-formed expressions from the input's bytes (1, the shortest choice,
// once they run out).
struct Generator {
  const uint8_t* data;
  std::size_t size;
  std::size_t at = 1;
  uint8_t next() { return at < size ? data[at++] : 1; }
  std::string blank() { return next() % 4 == 0 ? " " : ""; }
  std::string term(int depth) {
    if (depth < 6 && next() % 3 == 0) return "(" + expression(depth + 1) + blank() + ")";
    return Operands[next() % OperandCount];
  }
  std::string expression(int depth) {
    std::string e = term(depth);
    for (int n = 0; n < 8 && next() % 2 == 0; ++n) {
      e += blank();
      e += "*/+-&^|<>"[next() % 9];
      e += blank();
      e += term(depth);
    }
    return e;
  }
};

bool is_operator(char c) { return std::string_view("*/+-&^|<>").find(c) != std::string_view::npos; }

// The reference: the text as a grammar, evaluated while it is parsed.
struct Reference {
  std::string_view text;
  std::size_t p = 0;
  bool ok = true;

  char at() const { return p < text.size() ? text[p] : '\0'; }
  void blanks() {
    while (at() == ' ' || at() == '\t') ++p;
  }
  static int digit(char c, int base) {
    int d = 99;
    if (c >= '0' && c <= '9') d = c - '0';
    if (c >= 'A' && c <= 'F') d = c - 'A' + 10;
    if (c >= 'a' && c <= 'f') d = c - 'a' + 10;
    return d < base ? d : -1;
  }
  uint16_t number(int base) {
    uint32_t v = 0;
    bool stuck = false;
    if (digit(at(), base) < 0) ok = false;
    for (int d; (d = digit(at(), base)) >= 0; ++p) {
      const uint32_t next = (v * base + d) & 0xFFFF;
      stuck = stuck || next < v;
      v = stuck ? 0xFFFF : next;
    }
    return static_cast<uint16_t>(v);
  }
  uint16_t primary() {
    const char c = at();
    if (c == '(') {
      ++p;
      const uint16_t v = level(9);
      blanks();
      if (at() != ')') ok = false;
      ++p;
      return v;
    }
    if (c == '\'' || c == '"') {
      const char ch = p + 1 < text.size() ? text[p + 1] : '\0';
      if (ch < 32 || ch > 126) ok = false;
      p += 2;
      if (at() == c) ++p;
      return static_cast<uint8_t>(ch);
    }
    if (c == '$') return ++p, number(16);
    if (c == '%') return ++p, number(2);
    return number(10);
  }
  static uint16_t apply(char op, uint32_t l, uint32_t r) {
    const uint32_t count = r & 0xFF;
    switch (op) {
      case '*': return static_cast<uint16_t>(l * r);
      case '/': return r ? static_cast<uint16_t>(l / r) : 0xFFFF;
      case '+': return static_cast<uint16_t>(l + r);
      case '-': return static_cast<uint16_t>(l - r);
      case '&': return static_cast<uint16_t>(l & r);
      case '^': return static_cast<uint16_t>(l ^ r);
      case '|': return static_cast<uint16_t>(l | r);
      case '<': return count >= 16 ? 0 : static_cast<uint16_t>(l << count);
      default: return count >= 16 ? 0 : static_cast<uint16_t>(l >> count);
    }
  }
  // Level k holds the k-th operator of "*/+-&^|<>"; level 0 the operands.
  uint16_t level(int k) {
    if (k == 0) return primary();
    const char op = "*/+-&^|<>"[k - 1];
    uint16_t v = level(k - 1);
    for (;;) {
      if (!ok) return 0;
      blanks();
      if (at() != op) return v;
      ++p;
      blanks();
      v = apply(op, v, level(k - 1));
    }
  }
  // True when the whole text is one expression; its value in `value`.
  bool whole(uint16_t& value) {
    blanks();
    value = level(9);
    blanks();
    return ok && p == text.size();
  }
};

void fail(const std::string& text, const char* what) {
  std::fprintf(stderr, "expression fuzz: %s for \"", what);
  for (unsigned char c : text) std::fprintf(stderr, c >= 32 && c < 127 ? "%c" : "\\x%02x", c);
  std::fprintf(stderr, "\"\n");
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  std::string text;
  if (size > 0 && data[0] % 2 == 0) {
    text = Generator{data, size}.expression(0);
  } else {
    for (std::size_t i = 1; i < size && text.size() < 400; ++i)
      text += data[i] == 0 ? std::string(1, '\0') : std::string(Pieces[data[i] % PieceCount]);
  }
  std::size_t pos = 0;
  uint16_t value = 0;
  const int r = evaluate_expression(text, pos, value);
  if (r != 1 && r != -1) fail(text, "result neither 1 nor -1");
  if (pos > text.size()) fail(text, "position past the text");

  // The text up to its terminator, for the reference; far enough below the
  // limits of the working storage that the evaluator must not refuse it.
  const std::string read = text.substr(0, text.find_first_of(std::string_view("\n\0", 2)));
  int opens = 0, operators = 0;
  for (char c : read) {
    opens += c == '(';
    operators += is_operator(c);
  }
  if (opens > 30 || operators > 30) return 0;
  uint16_t expected = 0;
  const bool valid = Reference{read}.whole(expected);
  const bool read_to_end = r == 1 && pos == read.size();
  const std::size_t last = read.find_last_not_of(" \t");
  const bool ends_in_operator = last != std::string::npos && is_operator(read[last]);
  if (valid && !read_to_end) fail(text, "a whole expression not read to its end");
  if (valid && value != expected) fail(text, "a value other than the reference's");
  if (read_to_end && !ends_in_operator && !valid) fail(text, "a value the reference refuses");
  return 0;
}
