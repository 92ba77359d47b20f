// korval's expression evaluator: text in, a 16-bit value or a syntax error
// out. Used by the calculator (C) and the line assembler's operand fields.
//
// Operands: decimal digits, $hex, %binary, and 'c / "c (optionally closed by
// the same quote) for a character code, and names when the caller knows
// some (below). Nine binary operators, each on a priority level of its own,
// highest first: * / + - & ^ | < >. So 8-2+1 is 5 (the + first) and 8/4*2 is
// 1. No unary operators. Every value and every operation wraps modulo 65536.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string_view>

bool is_blank(char c);  // a space or a tab

// Evaluates the expression that starts at `pos` in `text`. The text ends at
// a NUL, a line feed or the end of the view.
//
// Returns 1 with `value` set when a value was produced. `pos` is then:
// - at the terminator when the expression ran to the end (trailing blanks
//   passed over);
// - just after the last operand or ")" (before any blanks) when the
//   expression stopped at some other character (a comma, a letter, a second
//   number after blanks): the caller decides whether that is acceptable;
// - just after the last operator when an operator has no operand after it
//   at the outermost level: the missing operand counts as 0 (5+ is 5, 5* is 0).
//
// Returns -1 for a syntax error and leaves `value` alone; `pos` is then where
// reading stopped (the calculator puts its caret there). Errors: no operand
// at the start, right after "(" (blanks are not allowed there) or after an
// operator inside parentheses; a ")" with none open; the end or a stray
// character while a "(" is open; more than 40 operands or operators, or
// parentheses nested more than 39 deep.
//
// Division by zero gives $FFFF, the value a number too large for 16 bits
// also gives; it never traps. (Values are unsigned, so there is no
// most-negative-by-minus-one case either.)
//
// With `names`, an operand may also be a name (a letter, "_" or "." first,
// then letters, digits, "_" and "."): its value is what `names` gives for
// it; a name it does not know is a syntax error at the name.
struct NameLookup {
  bool (*find)(const void* context, std::string_view name, uint16_t& value) = nullptr;
  const void* context = nullptr;
};
int evaluate_expression(std::string_view text, std::size_t& pos, uint16_t& value,
                        NameLookup names = {});
