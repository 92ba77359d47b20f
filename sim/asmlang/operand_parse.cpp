// parse_operand: the operand text of a typed line into its form and values.
// Values are expressions as the calculator reads them; blanks (spaces or
// tabs) separate them, and a "," must follow the first value directly.
#include <cctype>

#include "asmlang/line_assembler.h"
#include "expression/expression.h"

namespace {

using Form = OperandForm;
using Fail = OperandFailure;

struct Reader {
  std::string_view text;
  NameLookup names;
  size_t pos = 0;
  bool at_end() const { return pos >= text.size(); }
  char peek() const { return at_end() ? '\0' : text[pos]; }
  void skip_blanks() {
    while (!at_end() && is_blank(text[pos])) ++pos;
  }
  // Only blanks up to the end.
  bool only_blanks_left() {
    skip_blanks();
    return at_end();
  }
  bool value(uint16_t& v) { return evaluate_expression(text, pos, v, names) == 1; }
};

// The unsigned cast is needed because toupper is undefined for negative character values.
char index_letter(char c) { return static_cast<char>(std::toupper(static_cast<unsigned char>(c))); }

}  // namespace

OperandFailure parse_operand(std::string_view text, Operand& operand, NameLookup names) {
  operand = Operand{};
  Reader r{text, names};
  r.skip_blanks();
  if (r.at_end()) return Fail::None;

  // A register letter alone: indexed with offset 0. With names, a name that
  // begins with X or Y is a value.
  const char next = r.pos + 1 < text.size() ? text[r.pos + 1] : '\0';
  const bool alone = next == '\0' || is_blank(next);
  if (char c = index_letter(r.peek()); (c == 'X' || c == 'Y') && (alone || !names.find)) {
    ++r.pos;
    if (!r.only_blanks_left()) return Fail::Syntax;
    operand.form = c == 'X' ? Form::IndexedX : Form::IndexedY;
    return Fail::None;
  }

  uint16_t* e = operand.value;
  if (r.peek() == '#') {
    ++r.pos;
    if (!r.value(e[0])) return Fail::Expression;
    if (!r.only_blanks_left()) return Fail::Syntax;
    operand.form = e[0] < 256 ? Form::Immediate8 : Form::Immediate16;
    return Fail::None;
  }

  if (!r.value(e[0])) return Fail::Expression;
  Form index = Form::None;
  if (r.peek() == ',') {
    ++r.pos;
    char c = index_letter(r.peek());
    if (c != 'X' && c != 'Y') return Fail::Syntax;
    ++r.pos;
    index = c == 'X' ? Form::IndexedX : Form::IndexedY;
    if (e[0] > 255) return Fail::TooLarge;
  }
  const Form single = index != Form::None ? index : (e[0] < 256 ? Form::Direct : Form::Extended);
  if (r.at_end()) {
    operand.form = single;
    return Fail::None;
  }
  if (!is_blank(r.peek())) return Fail::Syntax;
  if (r.only_blanks_left()) {
    operand.form = single;
    return Fail::None;
  }

  if (!r.value(e[1])) return Fail::Expression;
  if (e[1] > 255 || (index == Form::None && e[0] > 255)) return Fail::TooLarge;
  const bool x = index == Form::IndexedX, y = index == Form::IndexedY;
  if (!r.at_end() && !is_blank(r.peek())) return Fail::Syntax;
  if (r.only_blanks_left()) {
    operand.form = x ? Form::XMask : y ? Form::YMask : Form::Mask;
    return Fail::None;
  }

  if (!r.value(e[2])) return Fail::Expression;
  if (!r.only_blanks_left()) return Fail::Syntax;
  operand.form = x ? Form::XMaskBranch : y ? Form::YMaskBranch : Form::MaskBranch;
  return Fail::None;
}
