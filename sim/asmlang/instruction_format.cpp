// format_instruction builds the instruction text (20 characters or more)
// from the instruction database; instruction_byte_columns the bytes shown
// beside it.
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <string>

#include "asmlang/disassembler.h"
#include "cpu/opcode_grid.h"

namespace {

// Every text is padded to 20 characters; the 68HC11 bit instructions run
// longer (up to 30).
constexpr int TextWidth = InstructionTextWidth;

// The text of an opcode that is no instruction here: the simulator's own on
// page 1, "Illegal instruction" for everything else.
const char* no_instruction_text(Mn name, uint8_t page) {
  if (page == 1) {
    switch (name) {
      case Mn::SSTOP: return "Simulator STOP";
      case Mn::DISP: return "Simulator DISPLAY";
      case Mn::INKEY: return "Simulator INKEY";
      default: break;
    }
  }
  return "Illegal instruction";
}

// The bytes of one instruction from its first byte on, each read once, in
// order, and only when the text needs it.
class InstructionBytes {
 public:
  InstructionBytes(ByteReader read, uint16_t address) : read_(read), address_(address) {}
  uint8_t operator[](int i) {
    while (count_ <= i) {
      bytes_[count_] = read_(static_cast<uint16_t>(address_ + count_));
      ++count_;
    }
    return bytes_[i];
  }

 private:
  ByteReader read_;
  uint16_t address_;
  uint8_t bytes_[5] = {};
  int count_ = 0;
};

void append(char* out, size_t size, const char* fmt, ...) __attribute__((format(printf, 3, 4)));
void append(char* out, size_t size, const char* fmt, ...) {
  size_t used = std::strlen(out);
  va_list ap;
  va_start(ap, fmt);
  std::vsnprintf(out + used, size - used, fmt, ap);
  va_end(ap);
}

char index_register(Mode m) { return address_mode(m) == Mode::IndexedY ? 'Y' : 'X'; }

// The immediate 16-bit operands that are addresses often enough to be shown
// as a label when one stands exactly there.
bool loads_an_address(Mn name) {
  switch (name) {
    case Mn::LDX:
    case Mn::LDY:
    case Mn::LDS:
    case Mn::LDD:
    case Mn::CPX:
    case Mn::CPY:
    case Mn::CPD: return true;
    default: return false;
  }
}

// The label text of an address (LABEL or LABEL+n), or "" without one.
std::string label_of(const SymbolTable* symbols, uint16_t address) {
  return symbols ? label_text(*symbols, address) : std::string();
}

// The operand text of an instruction whose operand bytes begin at byte `k`;
// with `symbols`, addresses as labels where there are labels for them.
void operand_text(uint16_t address, const Instruction& in, int k, InstructionBytes& bytes,
                  const SymbolTable* symbols, char* out, size_t size) {
  out[0] = '\0';
  const auto target = [&](uint8_t offset) {
    return static_cast<uint16_t>(address + in.length + static_cast<int8_t>(offset));
  };
  const auto word = [&](int at) { return static_cast<uint16_t>(bytes[at] << 8 | bytes[at + 1]); };
  std::string label;
  switch (in.mode) {
    case Mode::Immediate16:
      if (symbols && loads_an_address(in.name)) {
        const ProgramSymbol* s = label_at(*symbols, word(k));
        if (s) label = s->name;
      }
      if (!label.empty())
        append(out, size, " #%s", label.c_str());
      else
        append(out, size, " #$%02X%02X", bytes[k], bytes[k + 1]);
      break;
    case Mode::Immediate8: {
      uint8_t b = bytes[k];
      if (b >= 0x20 && b <= 0x7E)
        append(out, size, " #$%02X  (= '%c' )", b, b);
      else
        append(out, size, " #$%02X", b);
      break;
    }
    case Mode::Relative:
      if (in.name == Mn::BRN) break;
      label = label_of(symbols, target(bytes[k]));
      if (!label.empty())
        append(out, size, " %s", label.c_str());
      else
        append(out, size, " $%02X   (=$%04X)", bytes[k], target(bytes[k]));
      break;
    case Mode::IndexedX:
    case Mode::IndexedY:
      if (bytes[k] == 0)
        append(out, size, " %c", index_register(in.mode));
      else
        append(out, size, " $%02X,%c", bytes[k], index_register(in.mode));
      break;
    case Mode::Direct:
      label = label_of(symbols, bytes[k]);
      if (!label.empty())
        append(out, size, " %s", label.c_str());
      else
        append(out, size, " $%02X", bytes[k]);
      break;
    case Mode::Extended:
      label = label_of(symbols, word(k));
      if (!label.empty())
        append(out, size, " %s", label.c_str());
      else
        append(out, size, " $%02X%02X", bytes[k], bytes[k + 1]);
      break;
    case Mode::BitDirect:
    case Mode::BitBranchDirect: append(out, size, " $%02X $%02X", bytes[k], bytes[k + 1]); break;
    case Mode::BitIndexedX:
    case Mode::BitIndexedY:
    case Mode::BitBranchIndexedX:
    case Mode::BitBranchIndexedY:
      // The offset is always written out ("$00,X"): a lone X cannot be
      // followed by the mask when the line is typed back.
      append(out, size, " $%02X,%c $%02X", bytes[k], index_register(in.mode), bytes[k + 1]);
      break;
    default: break;
  }
  if (in.mode == Mode::BitBranchDirect || in.mode == Mode::BitBranchIndexedX ||
      in.mode == Mode::BitBranchIndexedY) {
    // The offset counts from the end of the whole instruction.
    uint8_t b = bytes[k + 2];
    label = label_of(symbols, target(b));
    if (!label.empty())
      append(out, size, " %s", label.c_str());
    else
      append(out, size, " $%02X   (=$%04X)", b, target(b));
  }
}

void set_text(char* text, const char* s) {
  std::snprintf(text, InstructionTextMax + 1, "%-*s", TextWidth, s);
}

}  // namespace

int format_instruction(uint8_t variant, ByteReader read, uint16_t address, char* text,
                       const SymbolTable* symbols) {
  InstructionBytes bytes(read, address);
  bytes[2];
  // A 68HC11 prefix opens its page; on the other CPUs every byte is page 1.
  const uint8_t page = prefix_page(variant, bytes[0]);
  const int at = page == 1 ? 0 : 1;
  const Instruction in = instruction_at(variant, page, bytes[at]);
  char built[InstructionTextMax + 1];
  int length = 1;
  if (!in.defined() || is_trap(in.name)) {
    set_text(built, no_instruction_text(in.name, page));
  } else {
    // With labels the text may grow past the widest; it then keeps the
    // numbers.
    char operand[64];
    operand_text(address, in, at + 1, bytes, symbols, operand, sizeof operand);
    char line[96];
    int n = std::snprintf(line, sizeof line, "%-5s%s", mnemonic_text(in.name).data(), operand);
    if (symbols && n > InstructionTextMax) {
      operand_text(address, in, at + 1, bytes, nullptr, operand, sizeof operand);
      std::snprintf(line, sizeof line, "%-5s%s", mnemonic_text(in.name).data(), operand);
    }
    set_text(built, line);
    length = in.length;
  }
  if (text) std::memcpy(text, built, std::strlen(built) + 1);
  return length;
}

bool instruction_byte_columns(uint8_t variant, ByteReader read, uint16_t address, int length,
                              std::string& columns) {
  const int count = variant == Cpu68HC11 ? 5 : 3;
  if (length > count || length < 1) return false;
  columns.clear();
  for (int i = 0; i < length; ++i) {
    char byte[4];
    std::snprintf(byte, sizeof byte, "%02X ", read(static_cast<uint16_t>(address + i)));
    columns += byte;
  }
  columns.append(static_cast<size_t>(3 * (count - length)), ' ');
  return true;
}
