// Conditional assembly: IFEQ, IFNE, IFLT, IFLE, IFGT and IFGE compare an
// expression known in pass 1 with 0; IFDEF and IFNDEF ask whether a symbol
// was defined above; ELSE turns to the other branch and ENDC (or ENDIF)
// closes the IF. Each open IF is a frame of a stack, and the text is skipped
// while the innermost frame does not take its branch. An IF closes in the
// text that opened it: the same file and the same expansion.
#include "zeb.h"

namespace zeb {

namespace {

// Whether each comparing IF holds for a value below, equal to or above 0.
struct Comparison {
  bool below, zero, above;
};
// clang-format off
constexpr Comparison Comparisons[] = {
    /* IFEQ */ {false, true, false},
    /* IFNE */ {true, false, true},
    /* IFLT */ {true, false, false},
    /* IFLE */ {true, true, false},
    /* IFGT */ {false, false, true},
    /* IFGE */ {false, true, true},
};
// clang-format on

void update_skipping(Conditionals& c) {
  c.skipping = c.depth > 0 && c.stack[c.depth - 1].state != IfState::Taking;
}

// The condition of an IF line being assembled; false after an error.
bool condition(Context& z, int code) {
  Line& line = z.line;
  line.LineAddress = z.LocationCounter;
  line.OperandCursor = line.operand;
  const char* p = line.operand;
  if (code == DirIfdef || code == DirIfndef) {
    if (!starts_symbol(*p)) {
      report_error(z, msg::SymbolNameExpected);
      return false;
    }
    size_t n = 0;
    while (in_symbol(p[n])) ++n;
    return symbol_defined_before(z, p, n) == (code == DirIfdef);
  }
  if (!*p || is_blank(*p)) {
    report_error(z, msg::ConditionMissing);
    return false;
  }
  // pass 1 must know the value: both passes then take the same branch
  z.unknown_name = nullptr;
  int v = int16_t(parse_expression(z));
  if (z.unknown_name) {
    report_error_f(z, operand_column(z, z.unknown_name), "%s: %.*s", msg::ConditionUnknown,
                   int(z.unknown_length), z.unknown_name);
    z.unknown_name = nullptr;
    return false;
  }
  const Comparison& c = Comparisons[code - DirIfeq];
  return v < 0 ? c.below : v == 0 ? c.zero : c.above;
}

}  // namespace

void do_conditional(Context& z, int code, bool active) {
  Conditionals& c = z.cond;
  TextPlace here = current_place(z);
  if (code <= DirIfndef) {
    if (c.depth == ConditionalDepthMax) {
      report_error(z, msg::IfTooDeep);
      return;
    }
    IfState state = IfState::Dead;
    if (active) state = condition(z, code) ? IfState::Taking : IfState::Waiting;
    c.stack[c.depth++] = {here, state, false, mnemonic_column(z)};
    update_skipping(c);
    return;
  }
  Conditional* top = c.depth ? &c.stack[c.depth - 1] : nullptr;
  if (!top || !same_text(top->place, here)) {
    report_error_at(z, mnemonic_column(z),
                    code == DirElse ? msg::ElseWithoutIf : msg::EndcWithoutIf);
    return;
  }
  if (code == DirEndc) {
    --c.depth;
  } else if (top->else_seen) {
    report_error_at(z, mnemonic_column(z), msg::SecondElse);
  } else {
    top->else_seen = true;
    if (top->state == IfState::Taking)
      top->state = IfState::Done;
    else if (top->state == IfState::Waiting)
      top->state = IfState::Taking;
  }
  update_skipping(c);
}

void close_conditionals(Context& z, const TextPlace& place, bool quietly) {
  Conditionals& c = z.cond;
  while (c.depth > 0 && same_text(c.stack[c.depth - 1].place, place)) {
    if (!quietly)
      report_error_at_place(z, c.stack[c.depth - 1].place, c.stack[c.depth - 1].column,
                            msg::IfWithoutEndc);
    --c.depth;
  }
  update_skipping(c);
}

void reset_conditionals(Context& z) {
  z.cond.depth = 0;
  z.cond.skipping = false;
}

}  // namespace zeb
