// format_instruction builds the fixed 20-character instruction text;
// instruction_byte_columns the bytes shown beside it.
#include <cstdio>
#include <cstring>

#include "asmlang/disassembler.h"
#include "asmlang/mnemonic_map.h"
#include "asmlang/operand_kind.h"
#include "cpu/machine.h"
#include "cpu/memory.h"

namespace {

constexpr int TextWidth = InstructionTextWidth;

const char* trap_text(uint8_t opcode) {
  switch (opcode) {
    case 0x00: return "Simulator STOP";
    case 0x41: return "Simulator DISPLAY";
    case 0x51: return "Simulator INKEY";
    default: return "Illegal instruction";
  }
}

void operand_text(uint16_t address, uint8_t b0, uint8_t b1, uint8_t b2, OpcodeClass cls, char* out,
                  size_t size) {
  out[0] = '\0';
  uint16_t word = static_cast<uint16_t>(b1 << 8 | b2);
  switch (cls.kind) {
    case OperandKind::Immediate:
      if (cls.operand_bytes == 2)
        std::snprintf(out, size, " #$%04X", word);
      else if (b1 >= 0x20 && b1 <= 0x7E)
        std::snprintf(out, size, " #$%02X  (= '%c' )", b1, b1);
      else
        std::snprintf(out, size, " #$%02X", b1);
      break;
    case OperandKind::Relative:
      if (b0 != 0x21) {
        uint16_t target = static_cast<uint16_t>(address + 2 + static_cast<int8_t>(b1));
        std::snprintf(out, size, " $%02X   (=$%04X)", b1, target);
      }
      break;
    case OperandKind::Indexed:
      if (b1 == 0)
        std::snprintf(out, size, " X");
      else
        std::snprintf(out, size, " $%02X,X", b1);
      break;
    case OperandKind::Memory:
      if (cls.operand_bytes == 2)
        std::snprintf(out, size, " $%04X", word);
      else
        std::snprintf(out, size, " $%02X", b1);
      break;
    case OperandKind::Inherent:
    case OperandKind::Trap:
      break;
  }
}

void set_text(char* text, const char* s) {
  std::snprintf(text, TextWidth + 1, "%-20.20s", s);
}

}  // namespace

int format_instruction(uint16_t address, char* text) {
  uint8_t b0 = read_memory(address);
  uint8_t b1 = read_memory(static_cast<uint16_t>(address + 1));
  uint8_t b2 = read_memory(static_cast<uint16_t>(address + 2));
  OpcodeClass cls = classify_opcode(b0);
  char built[TextWidth + 1];
  int length = 1;
  if (cls.kind == OperandKind::Trap) {
    set_text(built, trap_text(b0));
  } else if (is_illegal_opcode(b0)) {
    set_text(built, "Illegal instruction ");
  } else {
    char operand[24];
    operand_text(address, b0, b1, b2, cls, operand, sizeof operand);
    char line[32];
    std::snprintf(line, sizeof line, "%-5s%s", MnemonicMap[b0], operand);
    set_text(built, line);
    length = 1 + cls.operand_bytes;
  }
  if (text) std::memcpy(text, built, sizeof built);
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
