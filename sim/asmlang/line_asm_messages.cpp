/*
 * Turns a message code into its text by using the code's number as an index into a fixed array.
 * The last text is a format that takes the CPU's name; the others are returned as they stand.
 */
#include "asmlang/line_asm_messages.h"

#include <cstdio>

namespace {

// In the order of LineAsmMessage; the texts are shown as they stand.
// clang-format off
const char* const Texts[] = {
    "",
    "\n  Invalid input (all mnemonics > 2 letters).\r",
    "\n  Invalid input (all mnemonics < 5 letters).\r",
    "\n  Illegal character entered.\r",
    "\n Error in operand syntax.\r",
    "\n Error in expression syntax.\r",
    "\n Operand value too large.\r",
    "\n Too many operands\r",
    "\n  Suplerfuous operand ignored.\r",
    "\n Invalid mnemonic.\r",
    "\n Operand missing\r",
    "\n Too many operands.\r",
    "\n Immediate Addressing Illegal\r",
    "\n Incorrect operand type.\r",
    "\n Branch out of range.\r",
    "\n Operand too large.\r",
    "\n Too few operands.\r",
    "\n Error in Mnemonic table\r",
    "\nNot a valid %s instruction.\r",
};
// clang-format on
static_assert(sizeof Texts / sizeof Texts[0] ==
              static_cast<size_t>(LineAsmMessage::NotValidInstruction) + 1);

}  // namespace

std::string line_asm_message_text(LineAsmMessage message, const char* cpu_name) {
  const char* text = Texts[static_cast<size_t>(message)];
  if (message != LineAsmMessage::NotValidInstruction) return text;
  char buf[64];
  // The fixed part takes 27 characters, so a name of up to 36 fits beside the closing null. With a
  // longer one snprintf cuts the end, and the carriage return is the first to go.
  std::snprintf(buf, sizeof buf, text, cpu_name);
  return buf;
}
