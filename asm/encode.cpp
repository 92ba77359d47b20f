// Instruction encoding: the addressing mode of the operand, the page prefixes
// of each class, the direct-or-extended choice, relative branch offsets, the
// bit instructions, and the cycles each form adds to the table's count.
#include <array>

#include "zeb.h"

namespace zeb {

namespace {

// Turns one instruction and its operand text into object bytes. The operand is first scanned for
// its addressing mode without moving the cursor; the instruction class then selects an encoder,
// and the general classes also take their prefixes and limits from a table row. The encoders share
// the operand cursor, which parse_expression and the small helpers advance, and the location
// counter, which moves as bytes are emitted. An instruction must come out the same length in both
// passes, so range errors still emit their byte.
enum AddressingMode { Plain, Immediate, Immediate16, IndexedX, IndexedY };

// One row per general class. A prefix of 0 means that no prefix byte is emitted.
struct ClassPrefixes {
  InstructionClass cls;
  uint8_t plain;  // immediate, direct and extended
  uint8_t indexed_x;
  uint8_t indexed_y;
  bool immediate16;   // an immediate operand is a 16-bit value
  bool no_immediate;  // an immediate operand is refused
  uint8_t y_cycles;   // cycles added by the indexed-Y form
};

// STY ,Y takes 6 cycles on the 68HC11 like LDY ,Y: StoreY adds 2 as LoadY does.
using enum InstructionClass;
// clang-format off
constexpr ClassPrefixes GeneralClasses[] = {
    {General8, 0x00, 0x00, 0x18, false, false, 3},
    {GeneralStore, 0x00, 0x00, 0x18, false, true, 3},
    {General16, 0x00, 0x00, 0x18, true, false, 3},
    {CompareD, 0x1A, 0x1A, 0xCD, true, false, 2},
    {LoadX, 0x00, 0x00, 0xCD, true, false, 3},
    {StoreX, 0x00, 0x00, 0xCD, false, true, 3},
    {LoadY, 0x18, 0x1A, 0x18, true, false, 2},
    {StoreY, 0x18, 0x1A, 0x18, false, true, 2},
};
// clang-format on

const ClassPrefixes* general_class(InstructionClass cls) {
  for (const ClassPrefixes& c : GeneralClasses)
    if (c.cls == cls) return &c;
  return nullptr;
}

// Stays on the terminating NUL, so a truncated operand cannot carry the cursor past the end of the
// line.
void step(Context& z) {
  if (*z.line.OperandCursor) ++z.line.OperandCursor;
}

void skip_blanks(Context& z) {
  while (is_blank(*z.line.OperandCursor)) ++z.line.OperandCursor;
}

// The characters the mode scan stops at: 1 the comma of an indexed operand,
// 2 the end of the operand (blank, tab, newline, the NUL after the field).
constexpr auto ModeStop = [] {
  std::array<uint8_t, 256> t{};
  t[uint8_t(',')] = 1;
  t[0] = t[uint8_t(' ')] = t[uint8_t('\t')] = t[uint8_t('\n')] = 2;
  return t;
}();

AddressingMode recognise_mode(const Context& z) {
  const char* p = z.line.OperandCursor;
  if (*p == '#') return Immediate;
  while (!ModeStop[static_cast<unsigned char>(*p)]) ++p;
  if (*p != ',') return Plain;
  return (p[1] == 'y' || p[1] == 'Y') ? IndexedY : IndexedX;
}

bool above_byte(uint16_t v) { return v > 0xFF; }  // negative or above 255

// The subtraction wraps at 16 bits, so a branch from $FFF0 to $0010 gives +32.
int16_t branch_offset(uint16_t target, uint16_t from) { return int16_t(uint16_t(target - from)); }

// The page prefix (0: none) and the opcode, kept for the CPU check and the
// cycle column.
void emit_opcode(Context& z, uint8_t prefix, uint16_t opcode) {
  if (prefix) emit_byte(z, prefix);
  emit_byte(z, opcode);
  z.line.has_opcode = true;
  z.line.prefix = prefix;
  z.line.opcode = uint8_t(opcode);
}

void encode_indexed(Context& z, uint8_t prefix, uint16_t opcode) {
  emit_opcode(z, prefix, opcode);
  const char* offset_at = z.line.OperandCursor;
  uint16_t e = parse_expression(z);
  if (*z.line.OperandCursor == ',') {
    ++z.line.OperandCursor;
  } else {
    step(z);
    report_error(z, msg::Syntax);
  }
  const char* register_at = z.line.OperandCursor;
  char r = *register_at;
  // a blank after the comma ends the operand: what follows is comment
  if (!is_blank(r)) step(z);
  if (r != 'x' && r != 'X' && r != 'y' && r != 'Y')
    report_warning_at(z, operand_column(z, register_at), msg::IndexedAssumed);
  if (above_byte(e))
    report_warning_at(z, operand_column(z, offset_at), msg::ValueTruncatedIndexed);
  else
    check_byte(z, offset_at);
  emit_byte(z, e & 0xFF);
}

void encode_general(Context& z, uint16_t base, AddressingMode mode, const ClassPrefixes& c) {
  switch (mode) {
    case Immediate:
    case Immediate16: {
      step(z);  // the '#'
      emit_opcode(z, c.plain, base);
      const char* at = z.line.OperandCursor;
      uint16_t e = parse_expression(z);
      check_present(z, at);
      if (mode == Immediate16) {
        check_word(z, at);
        emit_word(z, e);
      } else {
        check_byte(z, at);
        emit_byte(z, e & 0xFF);
      }
      break;
    }
    case IndexedX:
      z.out.line_cycles += 2;
      encode_indexed(z, c.indexed_x, base + 0x20);
      break;
    case IndexedY:
      z.out.line_cycles += c.y_cycles;
      encode_indexed(z, c.indexed_y, base + 0x20);
      break;
    case Plain: {
      const char* at = z.line.OperandCursor;
      uint16_t e = parse_expression(z);
      if (check_present(z, at)) check_word(z, at);
      // a CPU without the direct form (JSR on the 6800) takes the extended one
      bool direct_missing = z.cpu != Cpu::Default && !z.ForceDirect &&
                            !cpu_cycles(z.cpu, c.plain, uint8_t(base + 0x10));
      if (z.ForceExtended || (!z.ForceDirect && above_byte(e)) || direct_missing) {
        emit_opcode(z, c.plain, base + 0x30);
        emit_word(z, e);
        z.out.line_cycles += 2;
      } else {
        emit_opcode(z, c.plain, base + 0x10);
        emit_byte(z, e & 0xFF);
        z.out.line_cycles += 1;
      }
      break;
    }
  }
}

void encode_memory_only(Context& z, uint16_t base, AddressingMode mode) {
  if (mode == IndexedY) {
    z.out.line_cycles += 1;
    encode_indexed(z, 0x18, base);
    return;
  }
  if (mode == IndexedX) {
    encode_indexed(z, 0, base);
    return;
  }
  const char* at = z.line.OperandCursor;
  uint16_t e = parse_expression(z);  // always extended; a '#' is read as part of the address
  if (check_present(z, at)) check_word(z, at);
  emit_opcode(z, 0, base + 0x10);
  emit_word(z, e);
}

void encode_branch(Context& z, uint16_t opcode) {
  const char* target_at = z.line.OperandCursor;
  uint16_t e = parse_expression(z);
  if (check_present(z, target_at)) check_word(z, target_at);
  int16_t offset = branch_offset(e, uint16_t(z.LocationCounter + 2));
  emit_opcode(z, 0, opcode);
  if (z.Pass == 2 && (offset < -128 || offset > 127)) {
    report_error_at(z, operand_column(z, target_at), msg::BranchOutOfRange);
    emit_byte(z, 0xFE);
  } else {
    emit_byte(z, uint16_t(offset) & 0xFF);
  }
}

// BSET/BCLR addr mask and BRSET/BRCLR addr mask target; the operands are
// separated by blanks.
void encode_bit_op(Context& z, const Mnemonic& m, AddressingMode mode) {
  bool indexed = mode == IndexedX || mode == IndexedY;
  uint16_t opcode = indexed ? m.opcode : uint16_t(m.opcode - (m.cls == BitSetClear ? 8 : 12));
  if (mode == IndexedY)
    z.out.line_cycles += 2;
  else if (mode == IndexedX)
    z.out.line_cycles += 1;
  emit_opcode(z, mode == IndexedY ? 0x18 : 0, opcode);
  const char* at = z.line.OperandCursor;
  emit_byte(z, parse_expression(z) & 0xFF);
  // with the address missing the rest is too: it is reported once; an
  // indexed form may leave its offset out (",x" is "0,x")
  bool present = indexed || check_present(z, at, "address");
  if (present) check_byte(z, at);
  if (indexed) {
    // the ',' and the register letter, whatever they are
    const char* comma = z.line.OperandCursor;
    char r = comma[0] ? comma[1] : 0;
    step(z);
    step(z);
    if (r != 'x' && r != 'X' && r != 'y' && r != 'Y') {
      const char* end = comma;
      while (*end && !is_blank(*end)) ++end;
      report_warning_f(z, operand_column(z, comma), "%s: '%.*s' is not ,X or ,Y",
                       msg::IndexedAssumed, int(end - comma), comma);
    }
  }
  skip_blanks(z);
  at = z.line.OperandCursor;
  emit_byte(z, parse_expression(z) & 0xFF);
  present = present && check_present(z, at, "mask");
  if (present) check_byte(z, at);
  if (m.cls == BitSetClear) return;
  skip_blanks(z);
  const char* target_at = z.line.OperandCursor;
  uint16_t target = parse_expression(z);
  if (present && check_present(z, target_at, "target")) check_word(z, target_at);
  uint16_t end = uint16_t(z.LocationCounter + 1);
  int16_t offset = branch_offset(target, end);
  if (z.Pass == 2 && (offset < -128 || offset > 127)) {
    report_error_at(z, operand_column(z, target_at), msg::BranchOutOfRange);
    offset = branch_offset(z.line.LineAddress, end);
  }
  emit_byte(z, uint16_t(offset) & 0xFF);
}

}  // namespace

void encode_instruction(Context& z, const Mnemonic& m) {
  AddressingMode mode = recognise_mode(z);
  switch (m.cls) {
    case Inherent: emit_opcode(z, 0, m.opcode); return;
    case InherentPage18: emit_opcode(z, 0x18, m.opcode); return;
    case MemoryOnly:
      encode_memory_only(z, m.opcode, mode);
      check_operand_end(z);
      return;
    case Branch:
      encode_branch(z, m.opcode);
      check_operand_end(z);
      return;
    case BitBranch:
    case BitSetClear:
      encode_bit_op(z, m, mode);
      check_operand_end(z);
      return;
    default: break;
  }
  const ClassPrefixes* c = general_class(m.cls);
  if (!c) {
    fatal_error(z, msg::MnemonicTableError);
    return;
  }
  if (mode == Immediate) {
    if (c->no_immediate) {
      report_error_at(z, operand_column(z, z.line.operand), msg::ImmediateIllegal);
      return;
    }
    if (c->immediate16) mode = Immediate16;
  }
  encode_general(z, m.opcode, mode, *c);
  check_operand_end(z);
}

}  // namespace zeb
