// format_instruction builds the instruction text (20 characters or more);
// instruction_byte_columns the bytes shown beside it.
#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "asmlang/disassembler.h"
#include "asmlang/hc11_pages.h"
#include "asmlang/mnemonic_map.h"
#include "asmlang/operand_kind.h"
#include "cpu/machine.h"
#include "cpu/memory.h"

namespace {

// Every text is padded to 20 characters; the 68HC11 bit instructions run
// longer (up to 30).
constexpr int TextWidth = InstructionTextWidth;

const char* trap_text(uint8_t opcode) {
  switch (opcode) {
    case 0x00: return "Simulator STOP";
    case 0x41: return "Simulator DISPLAY";
    case 0x51: return "Simulator INKEY";
    default: return "Illegal instruction";
  }
}

// The bytes of one instruction from its first byte on, each read through
// read_memory once, in order, and only when the text needs it (a PIA data
// register read changes the device).
class InstructionBytes {
 public:
  explicit InstructionBytes(uint16_t address) : address_(address) {}
  uint8_t operator[](int i) {
    while (count_ <= i) {
      bytes_[count_] = read_memory(static_cast<uint16_t>(address_ + count_));
      ++count_;
    }
    return bytes_[i];
  }

 private:
  uint16_t address_;
  uint8_t bytes_[5] = {};
  int count_ = 0;
};

// The decoded shape of an instruction: its opcode (after any prefix), where
// its operand bytes start, and the index register of its indexed forms.
struct Decoded {
  uint8_t opcode;
  OpcodeClass cls;
  int operand_at;
  char index;
  int length() const { return operand_at + cls.operand_bytes; }
};

void append(char* out, size_t size, const char* fmt, ...) __attribute__((format(printf, 3, 4)));
void append(char* out, size_t size, const char* fmt, ...) {
  size_t used = std::strlen(out);
  va_list ap;
  va_start(ap, fmt);
  std::vsnprintf(out + used, size - used, fmt, ap);
  va_end(ap);
}

void operand_text(uint16_t address, const Decoded& d, InstructionBytes& bytes, char* out,
                  size_t size) {
  out[0] = '\0';
  const int k = d.operand_at;
  switch (d.cls.kind) {
    case OperandKind::Immediate:
      if (d.cls.operand_bytes == 2) {
        append(out, size, " #$%02X%02X", bytes[k], bytes[k + 1]);
      } else {
        uint8_t b = bytes[k];
        if (b >= 0x20 && b <= 0x7E)
          append(out, size, " #$%02X  (= '%c' )", b, b);
        else
          append(out, size, " #$%02X", b);
      }
      break;
    case OperandKind::Relative:
      if (d.opcode != 0x21) {
        uint8_t b = bytes[k];
        uint16_t target = static_cast<uint16_t>(address + d.length() + static_cast<int8_t>(b));
        append(out, size, " $%02X   (=$%04X)", b, target);
      }
      break;
    case OperandKind::Indexed:
      if (bytes[k] == 0)
        append(out, size, " %c", d.index);
      else
        append(out, size, " $%02X,%c", bytes[k], d.index);
      break;
    case OperandKind::Memory:
      if (d.cls.operand_bytes == 2)
        append(out, size, " $%02X%02X", bytes[k], bytes[k + 1]);
      else
        append(out, size, " $%02X", bytes[k]);
      break;
    case OperandKind::BitMask:
    case OperandKind::BitBranch: {
      // The offset is always written out ("$00,X"): a lone X cannot be
      // followed by the mask when the line is typed back.
      if (bit_operand_indexed(d.opcode))
        append(out, size, " $%02X,%c $%02X", bytes[k], d.index, bytes[k + 1]);
      else
        append(out, size, " $%02X $%02X", bytes[k], bytes[k + 1]);
      if (d.cls.kind == OperandKind::BitBranch) {
        // The offset counts from the end of the whole instruction.
        uint8_t b = bytes[k + 2];
        uint16_t target = static_cast<uint16_t>(address + d.length() + static_cast<int8_t>(b));
        append(out, size, " $%02X   (=$%04X)", b, target);
      }
      break;
    }
    case OperandKind::Inherent:
    case OperandKind::Trap: break;
  }
}

void set_text(char* text, const char* s) {
  std::snprintf(text, InstructionTextMax + 1, "%-*s", TextWidth, s);
}

// 6800 and 6801/6803: one opcode byte, MnemonicMap. The 68HC11: a prefix byte
// opens its page; a page without the following opcode leaves the prefix as
// an illegal instruction of its own. Returns false for an instruction shown
// as a trap or illegal (its text already set, length 1).
bool decode(InstructionBytes& bytes, Decoded& d, const char*& name, char* built) {
  uint8_t b0 = bytes[0];
  if (CpuVariant != Cpu68HC11) {
    d = {b0, classify_opcode(b0), 1, 'X'};
    name = MnemonicMap[b0];
  } else {
    int page = prefix_page(b0);
    int at = page == 1 ? 0 : 1;
    uint8_t op = bytes[at];
    name = hc11_mnemonic(page, op);
    if (name[0] == '\0') {
      set_text(built, page == 1 ? trap_text(b0) : "Illegal instruction");
      return false;
    }
    d = {op, classify_hc11_opcode(op), at + 1, page_index_register(page)};
  }
  if (d.cls.kind == OperandKind::Trap) {
    set_text(built, trap_text(b0));
    return false;
  }
  if (is_illegal_opcode(b0)) {
    set_text(built, "Illegal instruction ");
    return false;
  }
  return true;
}

}  // namespace

int format_instruction(uint16_t address, char* text) {
  InstructionBytes bytes(address);
  // The first three bytes are always read, as the CPU's fetch would.
  bytes[2];
  Decoded d{};
  const char* name = "";
  char built[InstructionTextMax + 1];
  int length = 1;
  if (decode(bytes, d, name, built)) {
    char operand[InstructionTextMax - 4];
    operand_text(address, d, bytes, operand, sizeof operand);
    char line[InstructionTextMax + 1];
    std::snprintf(line, sizeof line, "%-5s%s", name, operand);
    set_text(built, line);
    length = d.length();
  }
  if (text) std::memcpy(text, built, std::strlen(built) + 1);
  return length;
}

bool instruction_byte_columns(uint16_t address, int length, std::string& columns) {
  const int count = CpuVariant == Cpu68HC11 ? 5 : 3;
  if (length > count || length < 1) return false;
  columns.clear();
  for (int i = 0; i < length; ++i) {
    char byte[4];
    std::snprintf(byte, sizeof byte, "%02X ", read_memory(static_cast<uint16_t>(address + i)));
    columns += byte;
  }
  columns.append(static_cast<size_t>(3 * (count - length)), ' ');
  return true;
}
