// Instruction encoding: the addressing mode of the operand, the page prefixes
// of each class, the direct-or-extended choice, relative branch offsets, the
// bit instructions, and the cycles each form adds to the table's count.
#include "zeb.h"

namespace zeb {

namespace {

struct ClassPrefixes {
  uint8_t cls;
  uint8_t plain;      // immediate, direct and extended
  uint8_t indexed_x;
  uint8_t indexed_y;
  bool immediate16;   // an immediate operand is a 16-bit value
  bool no_immediate;  // an immediate operand is refused
  uint8_t y_cycles;   // cycles added by the indexed-Y form
};

// STY ,Y takes 6 cycles on the 68HC11 like LDY ,Y: class 23 adds 2 as 22 does.
constexpr ClassPrefixes GeneralClasses[] = {
    {1, 0x00, 0x00, 0x18, false, false, 3},  {6, 0x00, 0x00, 0x18, false, true, 3},
    {16, 0x00, 0x00, 0x18, true, false, 3},  {19, 0x1A, 0x1A, 0xCD, true, false, 2},
    {20, 0x00, 0x00, 0xCD, true, false, 3},  {21, 0x00, 0x00, 0xCD, false, true, 3},
    {22, 0x18, 0x1A, 0x18, true, false, 2},  {23, 0x18, 0x1A, 0x18, false, true, 2},
};

const ClassPrefixes* general_class(uint8_t cls) {
  for (const ClassPrefixes& c : GeneralClasses)
    if (c.cls == cls) return &c;
  return nullptr;
}

void step() {
  if (*Z.OperandCursor) ++Z.OperandCursor;
}

void skip_blanks() {
  while (is_blank(*Z.OperandCursor)) ++Z.OperandCursor;
}

AddressingMode recognise_mode() {
  AddressingMode mode = Plain;
  for (const char* p = Z.OperandCursor; *p && !is_blank(*p) && *p != '\n'; ++p) {
    if (*p == ',') {
      mode = (p[1] == 'y' || p[1] == 'Y') ? IndexedY : IndexedX;
      break;
    }
  }
  if (*Z.OperandCursor == '#') mode = Immediate;
  return mode;
}

bool above_byte(uint16_t v) { return v > 0xFF; }  // negative or above 255

int16_t branch_offset(uint16_t target, uint16_t from) { return int16_t(uint16_t(target - from)); }

void encode_indexed(uint16_t opcode) {
  emit_byte(opcode);
  uint16_t e = parse_expression();
  if (*Z.OperandCursor == ',') {
    ++Z.OperandCursor;
  } else {
    step();
    report_error(msg::Syntax);
  }
  char r = *Z.OperandCursor;
  step();
  if (r != 'x' && r != 'X' && r != 'y' && r != 'Y') report_warning(msg::IndexedAssumed);
  if (above_byte(e)) report_warning(msg::ValueTruncatedIndexed);
  emit_byte(e & 0xFF);
}

void encode_general(uint16_t base, AddressingMode mode, const ClassPrefixes& c) {
  switch (mode) {
    case Immediate:
    case Immediate16: {
      step();  // the '#'
      if (c.plain) emit_byte(c.plain);
      emit_byte(base);
      uint16_t e = parse_expression();
      if (mode == Immediate16) emit_word(e);
      else emit_byte(e & 0xFF);
      break;
    }
    case IndexedX:
      Z.line_cycles += 2;
      if (c.indexed_x) emit_byte(c.indexed_x);
      encode_indexed(base + 0x20);
      break;
    case IndexedY:
      Z.line_cycles += c.y_cycles;
      if (c.indexed_y) emit_byte(c.indexed_y);
      encode_indexed(base + 0x20);
      break;
    case Plain: {
      uint16_t e = parse_expression();
      if (c.plain) emit_byte(c.plain);
      if (Z.ForceExtended || (!Z.ForceDirect && above_byte(e))) {
        emit_byte(base + 0x30);
        emit_word(e);
        Z.line_cycles += 2;
      } else {
        emit_byte(base + 0x10);
        emit_byte(e & 0xFF);
        Z.line_cycles += 1;
      }
      break;
    }
  }
}

void encode_memory_only(uint16_t base, AddressingMode mode) {
  if (mode == IndexedY) {
    Z.line_cycles += 1;
    emit_byte(0x18);
    mode = IndexedX;
  }
  if (mode == IndexedX) {
    encode_indexed(base);
    return;
  }
  uint16_t e = parse_expression();  // always extended; a '#' is read as part of the address
  emit_byte(base + 0x10);
  emit_word(e);
}

void encode_branch(uint16_t opcode) {
  uint16_t e = parse_expression();
  int16_t offset = branch_offset(e, uint16_t(Z.LocationCounter + 2));
  emit_byte(opcode);
  if (Z.Pass == 2 && (offset < -128 || offset > 127)) {
    report_error(msg::BranchOutOfRange);
    emit_byte(0xFE);
  } else {
    emit_byte(uint16_t(offset) & 0xFF);
  }
}

// BSET/BCLR addr mask and BRSET/BRCLR addr mask target; the operands are
// separated by blanks.
void encode_bit_op(const Mnemonic& m, AddressingMode mode) {
  bool indexed = mode == IndexedX || mode == IndexedY;
  uint16_t opcode = indexed ? m.opcode : uint16_t(m.opcode - (m.cls == 18 ? 8 : 12));
  if (mode == IndexedY) {
    Z.line_cycles += 2;
    emit_byte(0x18);
  } else if (mode == IndexedX) {
    Z.line_cycles += 1;
  }
  emit_byte(opcode);
  emit_byte(parse_expression() & 0xFF);
  if (indexed) {
    step();  // the ',' and the register letter, whatever they are
    step();
  }
  skip_blanks();
  emit_byte(parse_expression() & 0xFF);
  if (m.cls == 18) return;
  skip_blanks();
  uint16_t target = parse_expression();
  uint16_t end = uint16_t(Z.LocationCounter + 1);
  int16_t offset = branch_offset(target, end);
  if (Z.Pass == 2 && (offset < -128 || offset > 127)) {
    report_error(msg::BranchOutOfRange);
    offset = branch_offset(Z.LineAddress, end);
  }
  emit_byte(uint16_t(offset) & 0xFF);
}

}  // namespace

void encode_instruction(const Mnemonic& m) {
  AddressingMode mode = recognise_mode();
  switch (m.cls) {
    case 0:
      emit_byte(m.opcode);
      return;
    case 13:
      emit_byte(0x18);
      emit_byte(m.opcode);
      return;
    case 15:
      encode_memory_only(m.opcode, mode);
      return;
    case 3:
      encode_branch(m.opcode);
      return;
    case 17:
    case 18:
      encode_bit_op(m, mode);
      return;
    default:
      break;
  }
  const ClassPrefixes* c = general_class(m.cls);
  if (!c) fatal_error(msg::MnemonicTableError);
  if (mode == Immediate) {
    if (c->no_immediate) {
      report_error(msg::ImmediateIllegal);
      return;
    }
    if (c->immediate16) mode = Immediate16;
  }
  encode_general(m.opcode, mode, *c);
}

}  // namespace zeb
