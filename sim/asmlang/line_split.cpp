// split_input: the mnemonic and the operand text of a typed line.
#include <cctype>
#include <cstring>

#include "asmlang/line_assembler.h"
#include "expression/expression.h"

namespace {

constexpr size_t FieldMax = 39;

bool letter(char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; }

// What an operand may hold besides letters, digits and blanks: the
// expression operators and parentheses, number and character prefixes, the
// index comma and the immediate sign.
bool operand_character(char c) {
  if (letter(c) || std::isdigit(static_cast<unsigned char>(c)) || is_blank(c)) return true;
  return c != '\0' && std::strchr("+-*/$#%,'\"&|^()<>", c) != nullptr;
}

}  // namespace

LineAsmMessage split_input(std::string_view text, SplitLine& line) {
  line = SplitLine{};
  size_t i = 0;
  while (i < text.size() && is_blank(text[i])) ++i;
  while (i < text.size() && letter(text[i]) && line.mnemonic.size() < FieldMax)
    line.mnemonic += static_cast<char>(std::toupper(static_cast<unsigned char>(text[i++])));
  while (i < text.size() && is_blank(text[i])) ++i;
  while (i < text.size() && operand_character(text[i]) && line.operand.size() < FieldMax)
    line.operand += text[i++];
  if (line.mnemonic.size() < 2) return LineAsmMessage::MnemonicTooShort;
  if (line.mnemonic.size() > 5) return LineAsmMessage::MnemonicTooLong;
  if (i < text.size()) return LineAsmMessage::IllegalCharacter;
  return LineAsmMessage::None;
}
