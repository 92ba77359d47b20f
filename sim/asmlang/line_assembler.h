// The line assembler: one typed line (a mnemonic and its operand) into the
// bytes of one instruction, by the instruction database. Operands are
// numbers and expressions as the calculator evaluates them; there are no
// labels.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include "expression/expression.h"

#include "asmlang/line_asm_messages.h"

// split_input: the mnemonic (letters, in upper case) and the operand text
// after it. A refused line gives its message; None on success.
struct SplitLine {
  std::string mnemonic;
  std::string operand;
};
LineAsmMessage split_input(std::string_view text, SplitLine& line);

// The operand's shape, with up to three values E1, E2, E3.
enum class OperandForm : uint8_t {
  None,
  IndexedX,     // X, or E1,X
  IndexedY,     // Y, or E1,Y
  Immediate8,   // #E1, E1 below 256
  Immediate16,  // #E1, E1 of 256 or more
  Direct,       // E1 below 256
  Extended,     // E1 of 256 or more
  Mask,         // E1 E2
  MaskBranch,   // E1 E2 E3
  XMask,        // E1,X E2
  YMask,        // E1,Y E2
  XMaskBranch,  // E1,X E2 E3
  YMaskBranch,  // E1,Y E2 E3
};
struct Operand {
  OperandForm form = OperandForm::None;
  uint16_t value[3] = {0, 0, 0};
};
// How many values a form carries (None: 0; the indexed forms: 1).
int operand_value_count(OperandForm form);

enum class OperandFailure : uint8_t { None, Syntax, Expression, TooLarge };
// parse_operand: the operand text of split_input into its form and values.
// With `names`, values may name symbols (a register letter alone stays the
// register).
OperandFailure parse_operand(std::string_view text, Operand& operand, NameLookup names = {});

// What assemble_line built: the bytes of the instruction (none when the line
// was refused) and the messages to show, in order (a line that was built can
// still carry one, for an operand that was ignored).
struct LineAsmResult {
  uint8_t bytes[6] = {};
  int length = 0;
  LineAsmMessage messages[2] = {LineAsmMessage::None, LineAsmMessage::None};
  int message_count = 0;
  void add(LineAsmMessage m) {
    if (message_count < 2) messages[message_count++] = m;
  }
};
// Assembles `text` at `address` for the CPU `variant` (the address places
// branch targets). The caller stores the bytes from `address` on. With
// `names` the operands' expressions may use symbols.
LineAsmResult assemble_line(std::string_view text, uint16_t address, uint8_t variant,
                            NameLookup names = {});
