#include "asmlang/operand_kind.h"

#include "asmlang/mnemonic_map.h"

// The tests run in this order; the first that matches decides.
OpcodeClass classify_opcode(uint8_t op) {
  if (!has_mnemonic(op)) return {OperandKind::Trap, 0};
  if ((op >= 0x20 && op <= 0x2F) || op == 0x8D) return {OperandKind::Relative, 1};
  if (op < 0x60) return {OperandKind::Inherent, 0};
  if ((op & 0x30) == 0x20) return {OperandKind::Indexed, 1};
  if ((op & 0xB0) == 0x80) {
    int low = op & 0x0F;
    bool word = low == 0x3 || low == 0xC || low == 0xE;
    return {OperandKind::Immediate, word ? 2 : 1};
  }
  // Direct when bit 5 is clear (9x, Dx), extended when set (7x, Bx, Fx).
  return {OperandKind::Memory, (op & 0x20) ? 2 : 1};
}
