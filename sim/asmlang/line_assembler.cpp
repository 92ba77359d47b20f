// assemble_line: the checks and encodings of one typed line, the simulator's
// three trap pseudo-instructions, and the test against the opcodes that the
// current CPU lacks. Nothing is stored until every check has passed.
#include "asmlang/line_assembler.h"

#include "asmlang/disassembler.h"
#include "asmlang/line_asm_table.h"
#include "cpu/machine.h"
#include "cpu/memory.h"

namespace {

using Form = OperandForm;
using Msg = LineAsmMessage;

// The instruction being built: at most 5 bytes (BRSET indexed by Y).
struct Bytes {
  uint8_t b[5] = {};
  int n = 0;
  void add(uint8_t v) {
    // A byte beyond the fifth is dropped without a sign, so a longer encoding needs a larger array
    // and a new limit here.
    if (n < 5) b[n++] = v;
  }
  void add_word(uint16_t v) {
    // High byte first, the order in which the 68xx processors read a word.
    add(static_cast<uint8_t>(v >> 8));
    add(static_cast<uint8_t>(v));
  }
  void add_prefix(uint8_t p) {
    if (p != 0) add(p);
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

// Gives the trap byte of a pseudo-instruction that takes no operand. DISP is handled in
// assemble_line because it may have one.
bool is_trap_pseudo(const std::string& name, uint8_t& opcode) {
  if (name == "INKEY")
    opcode = 0x51;
  else if (name == "SSTOP")
    opcode = 0x00;
  else
    return false;
  return true;
}

// The general rule: the form picks the column (immediate, direct, indexed,
// extended) and its prefix.
void build_general(uint8_t opcode, const GeneralPrefixes& p, Form form, uint16_t e1, Bytes& out) {
  // For LDAA, base 86, the value 5 gives 86 05 as an immediate, 96 05 direct and A6 05 indexed by
  // X; the address 1234 gives B6 12 34. The indexed forms by X and Y share an opcode and differ in
  // the prefix alone.
  switch (form) {
    case Form::IndexedX:
      out.add_prefix(p.p2);
      out.add(opcode + 0x20);
      out.add(low(e1));
      break;
    case Form::IndexedY:
      out.add_prefix(p.p3);
      out.add(opcode + 0x20);
      out.add(low(e1));
      break;
    case Form::Direct:
      out.add_prefix(p.p1);
      out.add(opcode + 0x10);
      out.add(low(e1));
      break;
    case Form::Extended:
      out.add_prefix(p.p1);
      out.add(opcode + 0x30);
      out.add_word(e1);
      break;
    case Form::Immediate8:
      out.add_prefix(p.p1);
      out.add(opcode);
      out.add(low(e1));
      break;
    case Form::Immediate16:
      out.add_prefix(p.p1);
      out.add(opcode);
      out.add_word(e1);
      break;
    default: break;  // the checks before have refused every other form
  }
}

bool is_bit_form(Form f, int values) {
  switch (f) {
    case Form::Mask:
    case Form::XMask:
    case Form::YMask: return values == 2;
    case Form::MaskBranch:
    case Form::XMaskBranch:
    case Form::YMaskBranch: return values == 3;
    default: return false;
  }
}

// BSET, BCLR, BRSET, BRCLR: [18] opcode address/offset mask [offset].
Msg build_bit(const LineAsmEntry& e, const Operand& op, uint16_t address, Bytes& out) {
  const int values = operand_value_count(op.form);
  const int wanted = e.type == AsmBitMask ? 2 : 3;
  // The count is judged before the shape, so a single value of any kind, an immediate included, is
  // reported as too few operands.
  if (values < wanted) return Msg::TooFewOperands;
  if (values > wanted || !is_bit_form(op.form, values)) return Msg::TooManyOperands;
  const bool y = op.form == Form::YMask || op.form == Form::YMaskBranch;
  const bool indexed = y || op.form == Form::XMask || op.form == Form::XMaskBranch;
  if (y) out.add(0x18);
  // The direct forms sit 8 (BSET, BCLR) or 12 (BRSET, BRCLR) below the
  // indexed ones: 14, 15, 12, 13.
  const uint8_t direct_step = e.type == AsmBitMask ? 8 : 12;
  out.add(indexed ? e.opcode : static_cast<uint8_t>(e.opcode - direct_step));
  out.add(low(op.value[0]));
  out.add(low(op.value[1]));
  if (e.type == AsmBitBranch) {
    uint8_t offset = 0;
    // out.n counts the bytes so far and the 1 stands for the offset byte still to come, so the sum
    // is the address of the next instruction. At 0100 the direct form counts from 0104, the form
    // indexed by Y, with its prefix, from 0105.
    if (!branch_offset(op.value[2], static_cast<uint16_t>(address + out.n + 1), offset))
      return Msg::BranchOutOfRange;
    out.add(offset);
  }
  return Msg::None;
}

// The checks that hold for every type, then the encoding of the type.
Msg build_instruction(const LineAsmEntry& e, Operand op, uint16_t address, Bytes& out,
                      LineAsmResult& result) {
  const int values = operand_value_count(op.form);
  const bool immediate = op.form == Form::Immediate8 || op.form == Form::Immediate16;
  // From here on, the types that need an operand can rely on having at least one value.
  if (e.type != AsmInherent && e.type != AsmInherentY && op.form == Form::None)
    return Msg::OperandMissing;
  // Keeps the mask forms away from build_general, which has no case for them; build_bit does its
  // own counting.
  if (e.type != AsmBitBranch && e.type != AsmBitMask && values >= 2) return Msg::TooManyOperands;
  if ((e.type == AsmGeneralStore || e.type == AsmMemory || e.type == AsmXStore ||
       e.type == AsmYStore) &&
      immediate)
    return Msg::ImmediateIllegal;

  GeneralPrefixes prefixes{};
  switch (e.type) {
    case AsmInherent:
    case AsmInherentY:
      // A notice, not a refusal: the instruction is still built. If the CPU then lacks it, the
      // result carries both messages.
      if (op.form != Form::None) result.add(Msg::SuperfluousOperand);
      if (e.type == AsmInherentY) out.add(0x18);
      out.add(e.opcode);
      return Msg::None;
    case AsmBranch: {
      // Direct and extended both mean a plain address here; the parser tells them apart by size,
      // which does not matter to a branch.
      if (op.form != Form::Direct && op.form != Form::Extended) return Msg::IncorrectOperandType;
      uint8_t offset = 0;
      if (!branch_offset(op.value[0], static_cast<uint16_t>(address + 2), offset))
        return Msg::BranchOutOfRange;
      out.add(e.opcode);
      out.add(offset);
      return Msg::None;
    }
    case AsmGeneralStore:
    case AsmGeneral16:
    case AsmGeneral8:
      // The 6800 has no direct JSR: the extended form stands in.
      if (e.type == AsmGeneralStore && CpuVariant == Cpu6800 && e.opcode == 0x8D &&
          op.form == Form::Direct)
        op.form = Form::Extended;
      // The parser sizes an immediate by its value, but a 16-bit register needs two bytes: LDD
      // with immediate 5 must become CC 00 05, not CC 05.
      if (e.type != AsmGeneral8 && op.form == Form::Immediate8) op.form = Form::Immediate16;
      if (e.type == AsmGeneral8 && op.form == Form::Immediate16) return Msg::OperandTooLarge;
      // The result can be ignored because each type that gets here has a row in GeneralTypes.
      general_prefixes(e.type, prefixes);
      build_general(e.opcode, prefixes, op.form, op.value[0], out);
      return Msg::None;
    case AsmCompareD:
    case AsmXRegister:
    case AsmXStore:
    case AsmYRegister:
    case AsmYStore:
      // Widens a small immediate as above; for the two store types immediates have already been
      // refused.
      if (op.form == Form::Immediate8) op.form = Form::Immediate16;
      general_prefixes(e.type, prefixes);
      build_general(e.opcode, prefixes, op.form, op.value[0], out);
      return Msg::None;
    case AsmMemory:
      // The Y form is the X form behind an 18 prefix: CLR 5,Y becomes 18 6F 05.
      if (op.form == Form::IndexedY) {
        out.add(0x18);
        op.form = Form::IndexedX;
      }
      if (op.form == Form::IndexedX) {
        out.add(e.opcode);
        out.add(low(op.value[0]));
      } else {  // direct or extended: always the extended form
        // These instructions have no direct column, so a small address is written as a full word:
        // CLR with address 20 becomes 7F 00 20.
        out.add(static_cast<uint8_t>(e.opcode + 0x10));
        out.add_word(op.value[0]);
      }
      return Msg::None;
    case AsmBitBranch:
    case AsmBitMask: return build_bit(e, op, address, out);
    // No type now in the table gets here; a row with a type number that has no case would.
    default: return Msg::MnemonicTableError;
  }
}

void store(const Bytes& bytes, uint16_t address) {
  // The cast makes an instruction that starts near FFFF continue at 0000.
  for (int i = 0; i < bytes.n; ++i) write_memory(static_cast<uint16_t>(address + i), bytes.b[i]);
}

}  // namespace

int operand_value_count(OperandForm form) {
  switch (form) {
    case Form::None: return 0;
    case Form::Mask:
    case Form::XMask:
    case Form::YMask: return 2;
    case Form::MaskBranch:
    case Form::XMaskBranch:
    case Form::YMaskBranch: return 3;
    // The indexed, immediate, direct and extended forms. A new form with more values needs its own
    // case, or the operand count checks will take it for one value.
    default: return 1;
  }
}

// Splits the line, parses the operand, looks up the mnemonic, builds the bytes in a buffer and
// stores them last. The operand is parsed before the lookup, so a line with a bad operand and an
// unknown mnemonic reports the operand.
LineAsmResult assemble_line(std::string_view text, uint16_t address) {
  LineAsmResult result;
  SplitLine line;
  if (Msg m = split_input(text, line); m != Msg::None) {
    result.add(m);
    return result;
  }
  Operand op;
  switch (parse_operand(line.operand, op)) {
    case OperandFailure::None: break;
    case OperandFailure::Syntax: result.add(Msg::OperandSyntax); return result;
    case OperandFailure::Expression: result.add(Msg::ExpressionSyntax); return result;
    case OperandFailure::TooLarge: result.add(Msg::OperandValueTooLarge); return result;
  }

  const LineAsmEntry* entry = find_line_asm_entry(line.mnemonic);
  bool display = false;
  if (!entry) {
    uint8_t trap = 0;
    if (line.mnemonic == "DISP") {
      if (op.form == Form::None) {
        // Without an operand the trap byte stands alone, and no LDX is put before it.
        write_memory(address, 0x41);
        result.stored = 1;
        return result;
      }
      if (operand_value_count(op.form) >= 2) {
        result.add(Msg::DispTooManyOperands);
        return result;
      }
      // LDX with the same operand, then the display trap.
      entry = find_line_asm_entry("LDX");
      display = true;
    } else if (is_trap_pseudo(line.mnemonic, trap)) {
      if (op.form != Form::None) result.add(Msg::SuperfluousOperand);
      write_memory(address, trap);
      result.stored = 1;
      return result;
    } else {
      result.add(Msg::InvalidMnemonic);
      return result;
    }
  }

  Bytes bytes;
  if (Msg m = build_instruction(*entry, op, address, bytes, result); m != Msg::None) {
    result.add(m);
    return result;
  }
  // Tests the first byte, which for a prefixed instruction is the prefix and not the opcode behind
  // it.
  if (is_illegal_opcode(bytes.b[0])) {
    result.add(Msg::NotValidInstruction);
    return result;
  }
  // The trap follows the load in memory, so X is loaded when it is reached. DISP with immediate 5
  // stores CE 00 05 41, and all four bytes count as stored.
  if (display) bytes.add(0x41);
  store(bytes, address);
  result.stored = bytes.n;
  return result;
}
