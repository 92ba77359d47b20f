// assemble_line: the checks and encodings of one typed line, the simulator's
// three trap pseudo-instructions, and the test against the opcodes that the
// CPU lacks. What an instruction is and how each of its forms is encoded
// comes from the instruction database: the 68HC11's pages hold every form
// of the three CPUs, and the first byte built is then tested against the
// CPU's own map.
#include "asmlang/line_assembler.h"

#include "cpu/opcode_grid.h"

namespace {

using OpForm = OperandForm;
using Msg = LineAsmMessage;

// One form of an instruction: its prefix (0 = none) and opcode.
struct Encoding {
  bool present = false;
  uint8_t prefix = 0;
  uint8_t opcode = 0;
};
constexpr int ModeCount = static_cast<int>(Mode::BitBranchIndexedY) + 1;

// Every form of an instruction, by mode.
struct Forms {
  Encoding by_mode[ModeCount];
  const Encoding& operator[](Mode m) const { return by_mode[static_cast<int>(m)]; }
  bool has(Mode m) const { return (*this)[m].present; }
};

Forms forms_of(Mn name, uint8_t variant) {
  Forms f;
  const int last_page = variant == Cpu68HC11 ? 4 : 1;
  for (uint8_t page = 1; page <= last_page; ++page)
    for (int op = 0; op < 256; ++op) {
      Instruction in = instruction_at(variant, page, static_cast<uint8_t>(op));
      if (in.name == name)
        f.by_mode[static_cast<int>(in.mode)] = {true, prefix_byte(page), static_cast<uint8_t>(op)};
    }
  return f;
}

// How the operand of an instruction is written, from the forms it has.
enum class Kind { Inherent, Branch, BitMask, BitBranch, General };
Kind kind_of(const Forms& f) {
  if (f.has(Mode::Inherent)) return Kind::Inherent;
  if (f.has(Mode::Relative)) return Kind::Branch;
  if (f.has(Mode::BitDirect)) return Kind::BitMask;
  if (f.has(Mode::BitBranchDirect)) return Kind::BitBranch;
  return Kind::General;
}

// The instruction being built: at most 5 bytes (BRSET indexed by Y), and
// DISP's trap byte after an LDX.
struct Bytes {
  uint8_t b[6] = {};
  int n = 0;
  void add(uint8_t v) {
    if (n < 6) b[n++] = v;
  }
  void add_word(uint16_t v) {
    add(static_cast<uint8_t>(v >> 8));
    add(static_cast<uint8_t>(v));
  }
  void add_opcode(const Encoding& e) {
    if (e.prefix != 0) add(e.prefix);
    add(e.opcode);
  }
};

// Used on values that parse_operand has held to 255 (offsets, direct addresses, masks, short
// immediates), so no set bits are lost.
uint8_t low(uint16_t v) { return static_cast<uint8_t>(v); }

// A branch offset from `from` (the address after the instruction) to
// `target`, as a signed 16-bit difference; false when it does not fit a byte.
bool branch_offset(uint16_t target, uint16_t from, uint8_t& offset) {
  // The subtraction wraps at 16 bits, so a branch may cross the end of memory: from FFFE to 0005
  // is +7. A two-byte branch at 1000 to itself counts from 1002 and gives -2, stored as FE.
  int16_t diff = static_cast<int16_t>(static_cast<uint16_t>(target - from));
  if (diff < -128 || diff > 127) return false;
  offset = static_cast<uint8_t>(diff);
  return true;
}

// The mode of the database that an operand form selects.
Mode mode_of(OpForm form) {
  switch (form) {
    case OpForm::IndexedX: return Mode::IndexedX;
    case OpForm::IndexedY: return Mode::IndexedY;
    case OpForm::Immediate8: return Mode::Immediate8;
    case OpForm::Immediate16: return Mode::Immediate16;
    case OpForm::Direct: return Mode::Direct;
    case OpForm::Extended: return Mode::Extended;
    case OpForm::Mask: return Mode::BitDirect;
    case OpForm::XMask: return Mode::BitIndexedX;
    case OpForm::YMask: return Mode::BitIndexedY;
    case OpForm::MaskBranch: return Mode::BitBranchDirect;
    case OpForm::XMaskBranch: return Mode::BitBranchIndexedX;
    case OpForm::YMaskBranch: return Mode::BitBranchIndexedY;
    default: return Mode::None;
  }
}

// Immediate, direct, extended or indexed: the opcode of the form and the
// operand after it.
Msg build_general(Mn name, const Forms& all, uint8_t variant, Operand op, Bytes& out) {
  // The 8-bit immediate instructions refuse a 16-bit value; the others take
  // any immediate value as 16 bits.
  if (all.has(Mode::Immediate8) && op.form == OpForm::Immediate16) return Msg::OperandTooLarge;
  if (all.has(Mode::Immediate16) && op.form == OpForm::Immediate8) op.form = OpForm::Immediate16;
  // An instruction without a direct form on this CPU (the read-modify-write
  // instructions and JMP everywhere, JSR on the 6800) takes a direct
  // address as an extended one.
  if (op.form == OpForm::Direct && !forms_of(name, variant).has(Mode::Direct))
    op.form = OpForm::Extended;
  const Mode mode = mode_of(op.form);
  const Encoding& e = all[mode];
  if (!e.present) return Msg::MnemonicTableError;
  out.add_opcode(e);
  if (operand_bytes(mode) == 2)
    out.add_word(op.value[0]);
  else
    out.add(low(op.value[0]));
  return Msg::None;
}

bool is_bit_form(OpForm f, int values) {
  switch (f) {
    case OpForm::Mask:
    case OpForm::XMask:
    case OpForm::YMask: return values == 2;
    case OpForm::MaskBranch:
    case OpForm::XMaskBranch:
    case OpForm::YMaskBranch: return values == 3;
    default: return false;
  }
}

// BSET, BCLR, BRSET, BRCLR: [18] opcode address/offset mask [offset].
Msg build_bit(Kind kind, const Forms& all, const Operand& op, uint16_t address, Bytes& out) {
  const int values = operand_value_count(op.form);
  const int wanted = kind == Kind::BitMask ? 2 : 3;
  if (values < wanted) return Msg::TooFewOperands;
  if (values > wanted || !is_bit_form(op.form, values)) return Msg::TooManyOperands;
  const Encoding& e = all[mode_of(op.form)];
  if (!e.present) return Msg::MnemonicTableError;
  out.add_opcode(e);
  out.add(low(op.value[0]));
  out.add(low(op.value[1]));
  if (kind == Kind::BitBranch) {
    uint8_t offset = 0;
    if (!branch_offset(op.value[2], static_cast<uint16_t>(address + out.n + 1), offset))
      return Msg::BranchOutOfRange;
    out.add(offset);
  }
  return Msg::None;
}

// The checks that hold for every kind, then the encoding of the kind.
Msg build_instruction(Mn name, const Operand& op, uint16_t address, uint8_t variant, Bytes& out,
                      LineAsmResult& result) {
  const Forms all = forms_of(name, Cpu68HC11);
  const Kind kind = kind_of(all);
  const int values = operand_value_count(op.form);
  const bool bits = kind == Kind::BitMask || kind == Kind::BitBranch;
  if (kind != Kind::Inherent && op.form == OpForm::None) return Msg::OperandMissing;
  if (!bits && values >= 2) return Msg::TooManyOperands;
  if (kind == Kind::General && is_immediate(mode_of(op.form)) && !all.has(Mode::Immediate8) &&
      !all.has(Mode::Immediate16))
    return Msg::ImmediateIllegal;

  switch (kind) {
    case Kind::Inherent:
      if (op.form != OpForm::None) result.add(Msg::SuperfluousOperand);
      out.add_opcode(all[Mode::Inherent]);
      return Msg::None;
    case Kind::Branch: {
      if (op.form != OpForm::Direct && op.form != OpForm::Extended)
        return Msg::IncorrectOperandType;
      uint8_t offset = 0;
      if (!branch_offset(op.value[0], static_cast<uint16_t>(address + 2), offset))
        return Msg::BranchOutOfRange;
      out.add_opcode(all[Mode::Relative]);
      out.add(offset);
      return Msg::None;
    }
    case Kind::BitMask:
    case Kind::BitBranch: return build_bit(kind, all, op, address, out);
    case Kind::General: return build_general(name, all, variant, op, out);
  }
  return Msg::MnemonicTableError;
}

// The byte of one of the simulator's trap instructions, the same on every
// CPU (SSTOP and INKEY stand alone; DISP may take an LDX operand).
uint8_t trap_byte(Mn name) { return forms_of(name, Cpu6800)[Mode::Inherent].opcode; }

}  // namespace

int operand_value_count(OperandForm form) {
  switch (form) {
    case OpForm::None: return 0;
    case OpForm::Mask:
    case OpForm::XMask:
    case OpForm::YMask: return 2;
    case OpForm::MaskBranch:
    case OpForm::XMaskBranch:
    case OpForm::YMaskBranch: return 3;
    default: return 1;
  }
}

LineAsmResult assemble_line(std::string_view text, uint16_t address, uint8_t variant,
                            NameLookup names) {
  LineAsmResult result;
  SplitLine line;
  if (Msg m = split_input(text, line); m != Msg::None) {
    result.add(m);
    return result;
  }
  Operand op;
  switch (parse_operand(line.operand, op, names)) {
    case OperandFailure::None: break;
    case OperandFailure::Syntax: result.add(Msg::OperandSyntax); return result;
    case OperandFailure::Expression: result.add(Msg::ExpressionSyntax); return result;
    case OperandFailure::TooLarge: result.add(Msg::OperandValueTooLarge); return result;
  }

  Mn name = find_mnemonic(line.mnemonic);
  bool display = false;
  if (name == Mn::Illegal) {
    result.add(Msg::InvalidMnemonic);
    return result;
  }
  if (is_trap(name)) {
    if (name == Mn::DISP && op.form != OpForm::None) {
      if (operand_value_count(op.form) >= 2) {
        result.add(Msg::DispTooManyOperands);
        return result;
      }
      // LDX with the same operand, then the display trap.
      name = Mn::LDX;
      display = true;
    } else {
      if (op.form != OpForm::None && name != Mn::DISP) result.add(Msg::SuperfluousOperand);
      result.bytes[0] = trap_byte(name);
      result.length = 1;
      return result;
    }
  }

  Bytes bytes;
  if (Msg m = build_instruction(name, op, address, variant, bytes, result); m != Msg::None) {
    result.add(m);
    return result;
  }
  if (is_illegal_opcode(variant, bytes.b[0])) {
    result.add(Msg::NotValidInstruction);
    return result;
  }
  if (display) bytes.add(trap_byte(Mn::DISP));
  for (int i = 0; i < bytes.n; ++i) result.bytes[i] = bytes.b[i];
  result.length = bytes.n;
  return result;
}
