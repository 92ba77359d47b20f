// The expression evaluator: a scan that pushes operands and operators on two
// small stacks, counting the pending operators of each open parenthesis
// level, and a reduction that applies a group's operators one priority level
// at a time, left to right within a level.
#include "expression/expression.h"

namespace {

constexpr int StackDepth = 40;  // operands, operators
constexpr int LevelCount = 40;  // nesting levels 0-39

// Priority order, highest first: the reduction walks this string.
constexpr char Operators[] = "*/+-&^|<>";

// Working storage of the one evaluation that runs at a time.
uint16_t OperandStack[StackDepth];
char OperatorStack[StackDepth];
int PendingCount[LevelCount];
int OperandTop = 0;
int OperatorTop = 0;

bool is_operator(char c) {
  for (const char* o = Operators; *o; ++o)
    if (*o == c) return true;
  return false;
}

char char_at(std::string_view text, std::size_t pos) {
  return pos < text.size() ? text[pos] : '\0';
}

bool is_end(char c) { return c == '\0' || c == '\n'; }

void skip_blanks(std::string_view text, std::size_t& pos) {
  while (is_blank(char_at(text, pos))) ++pos;
}

int digit_value(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return 99;
}

// Reads the digits of one number in `base` (at least one is there). A digit
// that would carry the value past $FFFF makes it $FFFF for the rest of the
// number: 65536 and $10000 give $FFFF, while 99999 wraps to 34463 because no
// single step of it goes below the value before.
uint16_t read_number(std::string_view text, std::size_t& pos, int base) {
  uint16_t value = 0;
  bool stuck = false;
  for (int d; (d = digit_value(char_at(text, pos))) < base; ++pos) {
    const uint16_t next = static_cast<uint16_t>(value * base + d);
    if (stuck || next < value) {
      stuck = true;
      value = 0xFFFF;
    } else {
      value = next;
    }
  }
  return value;
}

bool name_start(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' || c == '.';
}
bool name_char(char c) { return name_start(c) || (c >= '0' && c <= '9'); }

// 1 with the operand read, 0 when no operand stands at `pos`, -1 for a name
// that `names` does not know.
int read_operand(std::string_view text, std::size_t& pos, uint16_t& value, NameLookup names) {
  const char c = char_at(text, pos);
  if (names.find && name_start(c)) {
    std::size_t end = pos;
    while (name_char(char_at(text, end))) ++end;
    if (!names.find(names.context, text.substr(pos, end - pos), value)) return -1;
    pos = end;
    return 1;
  }
  if (c == '\'' || c == '"') {
    const char ch = char_at(text, pos + 1);
    if (ch < 32 || ch > 126) return 0;
    value = static_cast<uint8_t>(ch);
    pos += 2;
    if (char_at(text, pos) == c) ++pos;
    return 1;
  }
  if (c == '$' || c == '%') {
    const int base = c == '$' ? 16 : 2;
    if (digit_value(char_at(text, pos + 1)) >= base) return 0;
    ++pos;
    value = read_number(text, pos, base);
    return 1;
  }
  if (c >= '0' && c <= '9') {
    value = read_number(text, pos, 10);
    return 1;
  }
  return 0;
}

uint16_t apply(char op, uint16_t l, uint16_t r) {
  const uint32_t left = l, right = r;
  switch (op) {
    case '*': return static_cast<uint16_t>(left * right);
    case '/': return right == 0 ? 0xFFFF : static_cast<uint16_t>(left / right);
    case '+': return static_cast<uint16_t>(left + right);
    case '-': return static_cast<uint16_t>(left - right);
    case '&': return static_cast<uint16_t>(left & right);
    case '^': return static_cast<uint16_t>(left ^ right);
    case '|': return static_cast<uint16_t>(left | right);
    case '<': return (right & 0xFF) >= 16 ? 0 : static_cast<uint16_t>(left << (right & 0xFF));
    default: return (right & 0xFF) >= 16 ? 0 : static_cast<uint16_t>(left >> (right & 0xFF));
  }
}

// Applies the last `count` pending operators (one group) to their operands,
// leaving the group's result in place of its first operand. Operator j
// stands between operands j and j + 1.
void reduce(int count) {
  const int first = OperatorTop - count;
  for (const char* op = Operators; *op; ++op) {
    int j = first;
    while (j < OperatorTop) {
      if (OperatorStack[j] != *op) {
        ++j;
        continue;
      }
      OperandStack[j] = apply(*op, OperandStack[j], OperandStack[j + 1]);
      for (int k = j; k + 1 < OperatorTop; ++k) OperatorStack[k] = OperatorStack[k + 1];
      for (int k = j + 1; k + 1 < OperandTop; ++k) OperandStack[k] = OperandStack[k + 1];
      --OperatorTop;
      --OperandTop;
    }
  }
}

int fail(std::size_t& pos, std::size_t at) {
  pos = at;
  return -1;
}

}  // namespace

bool is_blank(char c) { return c == ' ' || c == '\t'; }

int evaluate_expression(std::string_view text, std::size_t& pos, uint16_t& value,
                        NameLookup names) {
  for (int& n : PendingCount) n = 0;
  OperandTop = OperatorTop = 0;
  int level = 0;
  bool operand_read = false;
  std::size_t p = pos;
  std::size_t end_mark = p;
  skip_blanks(text, p);

  for (;;) {
    // Operand place: any opening parentheses, then an operand.
    while (char_at(text, p) == '(') {
      if (level + 1 >= LevelCount) return fail(pos, p);
      ++level;
      ++p;
    }
    uint16_t operand = 0;
    if (OperandTop == StackDepth) return fail(pos, p);
    const int read = read_operand(text, p, operand, names);
    if (read < 0) return fail(pos, p);
    if (read == 0) {
      // After an operator at the outermost level the expression ends there,
      // the missing operand counting as 0.
      if (!operand_read || level != 0) return fail(pos, p);
      OperandStack[OperandTop++] = 0;
      reduce(OperatorTop);
      value = OperandStack[0];
      pos = end_mark;
      return 1;
    }
    OperandStack[OperandTop++] = operand;
    operand_read = true;

    // After an operand: closing parentheses, then an operator or the end.
    for (;;) {
      if (char_at(text, p) == ')') {
        if (level == 0) return fail(pos, p);
        reduce(PendingCount[level]);
        PendingCount[level] = 0;
        ++p;
        --level;
      }
      end_mark = p;
      skip_blanks(text, p);
      const char c = char_at(text, p);
      if (c == ')') continue;
      if (is_operator(c)) {
        if (OperatorTop == StackDepth) return fail(pos, p);
        ++PendingCount[level];
        OperatorStack[OperatorTop++] = c;
        ++p;
        end_mark = p;
        skip_blanks(text, p);
        break;
      }
      if (level != 0) return fail(pos, p);
      reduce(OperatorTop);
      value = OperandStack[0];
      pos = is_end(c) ? p : end_mark;
      return 1;
    }
  }
}
