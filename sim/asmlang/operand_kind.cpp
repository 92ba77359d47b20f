#include "asmlang/operand_kind.h"

#include "asmlang/mnemonic_map.h"

namespace {

// The rules by the opcode's bits, for an opcode that has a mnemonic. The
// tests run in this order; the first that matches decides.
OpcodeClass classify_by_bits(uint8_t op) {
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

// 68HC11 opcodes that the bit rules would misread. The same opcodes mean the
// same shape on every page (18 1C is BSET indexed by Y, 18 8F is XGDY).
struct KindException {
  uint8_t opcode;
  OpcodeClass cls;
};
// clang-format off
constexpr KindException Hc11Exceptions[] = {
    {0x12, {OperandKind::BitBranch, 3}}, {0x13, {OperandKind::BitBranch, 3}},
    {0x14, {OperandKind::BitMask, 2}},   {0x15, {OperandKind::BitMask, 2}},
    {0x1C, {OperandKind::BitMask, 2}},   {0x1D, {OperandKind::BitMask, 2}},
    {0x1E, {OperandKind::BitBranch, 3}}, {0x1F, {OperandKind::BitBranch, 3}},
    {0x8F, {OperandKind::Inherent, 0}},  {0xCF, {OperandKind::Inherent, 0}},
};
// clang-format on

}  // namespace

OpcodeClass classify_opcode(uint8_t op) {
  if (!has_mnemonic(op)) return {OperandKind::Trap, 0};
  return classify_by_bits(op);
}

OpcodeClass classify_hc11_opcode(uint8_t op) {
  for (const KindException& e : Hc11Exceptions)
    if (e.opcode == op) return e.cls;
  return classify_by_bits(op);
}
