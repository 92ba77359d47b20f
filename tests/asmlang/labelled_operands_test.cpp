// The disassembler given a symbol table: addresses as LABEL or LABEL+n in
// extended, direct and branch operands, #LABEL for the 16-bit immediates of
// the address registers only when a label stands exactly there.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "asmlang/disassembler.h"
#include "debugger/korval_core.h"
#include "symbols/symbol_table.h"

namespace {

SymbolTable table() {
  SymbolTable t;
  t.symbols = {{"ZP", 0x0040, SymbolKind::Address},
               {"COUNT", 0x1234, SymbolKind::Constant},
               {"START", 0x1000, SymbolKind::Address},
               {"TABLE", 0x2000, SymbolKind::Address},
               {"A_VERY_LONG_NAME_OF_A_LABEL", 0x3000, SymbolKind::Address}};
  finish_symbol_table(t);
  return t;
}

TEST(LabelledOperands, AddressesAsLabels) {
  const SymbolTable t = table();
  struct Case {
    uint8_t variant;
    std::vector<uint8_t> bytes;  // at 1000
    const char* text;
  };
  const Case cases[] = {
      {Cpu6800, {0xB6, 0x20, 0x00}, "LDAA  TABLE         "},
      {Cpu6800, {0xB6, 0x20, 0x05}, "LDAA  TABLE+5       "},
      {Cpu6800, {0xB6, 0x80, 0x04}, "LDAA  $8004         "},  // far from every label
      {Cpu6800, {0x96, 0x42}, "LDAA  ZP+2          "},
      {Cpu6800, {0x96, 0x10}, "LDAA  $10           "},
      {Cpu6800, {0x20, 0xFE}, "BRA   START         "},
      {Cpu6800, {0x8D, 0x10}, "BSR   START+12      "},
      {Cpu6800,
       {0xBD, 0x30, 0x00},
       "JSR   $3000         "},  // the label would pass the widest text
      {Cpu6800, {0xCE, 0x20, 0x00}, "LDX   #TABLE        "},
      {Cpu6800, {0xCE, 0x20, 0x01}, "LDX   #$2001        "},  // immediates only exactly
      {Cpu6800, {0xCE, 0x12, 0x34}, "LDX   #$1234        "},  // a constant is no label
      {Cpu6800, {0x8E, 0x10, 0x00}, "LDS   #START        "},
      {Cpu6800, {0x8C, 0x20, 0x00}, "CPX   #TABLE        "},
      {Cpu6801, {0xCC, 0x20, 0x00}, "LDD   #TABLE        "},
      {Cpu6801, {0xC3, 0x20, 0x00}, "ADDD  #$2000        "},  // not an address register
      {Cpu68HC11, {0x18, 0xCE, 0x20, 0x00}, "LDY   #TABLE        "},
      {Cpu68HC11, {0x1A, 0x83, 0x10, 0x00}, "CPD   #START        "},
      {Cpu68HC11, {0x12, 0x40, 0x01, 0xFC}, "BRSET $40 $01 START "},
      {Cpu6800, {0xA6, 0x40}, "LDAA  $40,X         "},
  };
  for (const Case& c : cases) {
    const auto read = [&](uint16_t a) -> uint8_t {
      const size_t i = uint16_t(a - 0x1000);
      return i < c.bytes.size() ? c.bytes[i] : 0x01;
    };
    char text[InstructionTextMax + 1];
    EXPECT_EQ(format_instruction(c.variant, byte_reader(read), 0x1000, text, &t),
              int(c.bytes.size()))
        << c.text;
    EXPECT_EQ(std::string(text), c.text);
    // without a table the numbers as always
    format_instruction(c.variant, byte_reader(read), 0x1000, text);
    EXPECT_NE(std::string(text).find('$'), std::string::npos) << text;
  }
}

}  // namespace
