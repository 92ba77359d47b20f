// The instruction text and length on each CPU variant.
#include <set>
#include <string>
#include <vector>

#include "asmlang/disassembler.h"
#include "asmlang_support.h"
#include "cpu/opcode_grid.h"
#include "hex_set.h"

using namespace asmlang_test;

namespace {

const uint8_t Variants[3] = {Cpu6800, Cpu6801, Cpu68HC11};

struct FormatCase {
  uint16_t address;
  std::vector<uint8_t> bytes;
  // Text and length on the 6800, the 6801/6803 and the 68HC11; a null text
  // means "as on the CPU before".
  const char* text[3];
  int length[3];
};

const char* const Same = nullptr;

// clang-format off
const FormatCase Cases[] = {
    {0x1000, {0x86, 0x41}, {"LDAA  #$41  (= 'A' )", Same, Same}, {2, 2, 2}},
    {0x1000, {0x20, 0xFE}, {"BRA   $FE   (=$1000)", Same, Same}, {2, 2, 2}},
    {0x1000, {0xEE, 0x00}, {"LDX   X             ", Same, Same}, {2, 2, 2}},
    // The 68HC11's own opcodes and prefixes: single illegal bytes on the
    // other CPUs, decoded on the 68HC11.
    {0x1000, {0x18, 0x18}, {"Illegal instruction ", Same, Same}, {1, 1, 1}},
    {0x1000, {0x12, 0x10, 0x80, 0xFC}, {"Illegal instruction ", Same, "BRSET $10 $80 $FC   (=$1000)"}, {1, 1, 4}},
    {0x1000, {0x1A, 0x83, 0x12, 0x34}, {"Illegal instruction ", Same, "CPD   #$1234        "}, {1, 1, 4}},
    {0x1000, {0xCD, 0xA3, 0x05}, {"Illegal instruction ", Same, "CPD   $05,Y         "}, {1, 1, 3}},
    {0x1000, {0x8F}, {"Illegal instruction ", Same, "XGDX                "}, {1, 1, 1}},
    {0x1000, {0xCF}, {"Illegal instruction ", Same, "STOP                "}, {1, 1, 1}},
    {0x1000, {0x02}, {"Illegal instruction ", Same, "IDIV                "}, {1, 1, 1}},
    {0x1000, {0x03}, {"Illegal instruction ", Same, "FDIV                "}, {1, 1, 1}},
    {0x1000, {0x21, 0x05}, {"Illegal instruction ", "BRN                 ", Same}, {1, 2, 2}},
    {0x1000, {0x00}, {"Simulator STOP      ", Same, Same}, {1, 1, 1}},
    {0x1000, {0x41}, {"Simulator DISPLAY   ", Same, Same}, {1, 1, 1}},
    {0x1000, {0x51}, {"Simulator INKEY     ", Same, Same}, {1, 1, 1}},
    // Branch targets in 16-bit arithmetic, both ways round.
    {0xFFFE, {0x26, 0x10}, {"BNE   $10   (=$0010)", Same, Same}, {2, 2, 2}},
    {0x0002, {0x2F, 0xFA}, {"BLE   $FA   (=$FFFE)", Same, Same}, {2, 2, 2}},
    {0x1000, {0x8D, 0x02}, {"BSR   $02   (=$1004)", Same, Same}, {2, 2, 2}},
    {0x1000, {0x24, 0x00}, {"BCC   $00   (=$1002)", Same, Same}, {2, 2, 2}},
    // Immediate bytes: printable from 20 to 7E only.
    {0x1000, {0x86, 0x7F}, {"LDAA  #$7F          ", Same, Same}, {2, 2, 2}},
    {0x1000, {0xC6, 0x20}, {"LDAB  #$20  (= ' ' )", Same, Same}, {2, 2, 2}},
    {0x1000, {0x81, 0x7E}, {"CMPA  #$7E  (= '~' )", Same, Same}, {2, 2, 2}},
    {0x1000, {0x86, 0x1F}, {"LDAA  #$1F          ", Same, Same}, {2, 2, 2}},
    {0x1000, {0x86, 0xC1}, {"LDAA  #$C1          ", Same, Same}, {2, 2, 2}},
    {0x1000, {0xCE, 0x12, 0x34}, {"LDX   #$1234        ", Same, Same}, {3, 3, 3}},
    {0x1000, {0x8C, 0xAB, 0xCD}, {"CPX   #$ABCD        ", Same, Same}, {3, 3, 3}},
    {0x1000, {0x8E, 0x00, 0xFF}, {"LDS   #$00FF        ", Same, Same}, {3, 3, 3}},
    {0x1000, {0x83, 0x12, 0x34}, {"Illegal instruction ", "SUBD  #$1234        ", Same}, {1, 3, 3}},
    {0x1000, {0xCC, 0x00, 0x41}, {"Illegal instruction ", "LDD   #$0041        ", Same}, {1, 3, 3}},
    // Indexed, direct and extended operands.
    {0x1000, {0xA6, 0x10}, {"LDAA  $10,X         ", Same, Same}, {2, 2, 2}},
    {0x1000, {0x6E, 0x00}, {"JMP   X             ", Same, Same}, {2, 2, 2}},
    {0x1000, {0xED, 0x05}, {"Illegal instruction ", "STD   $05,X         ", Same}, {1, 2, 2}},
    {0x1000, {0x96, 0x80}, {"LDAA  $80           ", Same, Same}, {2, 2, 2}},
    {0x1000, {0x9D, 0x40}, {"Illegal instruction ", "JSR   $40           ", Same}, {1, 2, 2}},
    {0x1000, {0xB6, 0x12, 0x34}, {"LDAA  $1234         ", Same, Same}, {3, 3, 3}},
    {0x1000, {0x7D, 0x80, 0x04}, {"TST   $8004         ", Same, Same}, {3, 3, 3}},
    {0x1000, {0xFF, 0xFF, 0xF0}, {"STX   $FFF0         ", Same, Same}, {3, 3, 3}},
    {0x1000, {0xBD, 0xE0, 0x00}, {"JSR   $E000         ", Same, Same}, {3, 3, 3}},
    // Inherent instructions, with the 6801 additions.
    {0x1000, {0x3F}, {"SWI                 ", Same, Same}, {1, 1, 1}},
    {0x1000, {0x48}, {"ASLA                ", Same, Same}, {1, 1, 1}},
    {0x1000, {0x05}, {"Illegal instruction ", "ASLD                ", Same}, {1, 1, 1}},
    {0x1000, {0x3D}, {"Illegal instruction ", "MUL                 ", Same}, {1, 1, 1}},
    {0x1000, {0x38}, {"Illegal instruction ", "PULX                ", Same}, {1, 1, 1}},
    {0x1000, {0x3A}, {"Illegal instruction ", "ABX                 ", Same}, {1, 1, 1}},
    // The operand bytes of an instruction at FFFF come from 0000 and 0001.
    {0xFFFF, {0xB6}, {"LDAA  $1234         ", Same, Same}, {3, 3, 3}},
};
// clang-format on

TEST(FormatInstruction, ExamplesOnEveryVariant) {
  use_test_ram();
  poke(0x0000, {0x12, 0x34});
  for (const FormatCase& c : Cases) {
    uint16_t a = c.address;
    for (uint8_t b : c.bytes) TestRam[a++] = b;
    const char* text = nullptr;
    for (int v = 0; v < 3; ++v) {
      if (c.text[v]) text = c.text[v];
      CpuVariant = Variants[v];
      char out[InstructionTextMax + 1] = {};
      int length = format_cpu_instruction(c.address, out);
      EXPECT_EQ(std::string(out), text) << "variant " << int(CpuVariant) << " at " << std::hex
                                        << c.address << " opcode " << int(c.bytes[0]);
      EXPECT_EQ(length, c.length[v])
          << "variant " << int(CpuVariant) << " opcode " << std::hex << int(c.bytes[0]);
    }
  }
  CpuVariant = Cpu6800;
}

// The 68HC11 forms beyond page 1 (and the page-1 bit instructions), at 1000.
struct Hc11Case {
  std::vector<uint8_t> bytes;
  const char* text;
  int length;
};

// clang-format off
const Hc11Case Hc11Cases[] = {
    {{0x18, 0xCE, 0x12, 0x34}, "LDY   #$1234        ", 4},
    {{0x18, 0x8C, 0x00, 0x41}, "CPY   #$0041        ", 4},
    {{0x18, 0xA6, 0x05}, "LDAA  $05,Y         ", 3},
    {{0x18, 0xA6, 0x00}, "LDAA  Y             ", 3},
    {{0x18, 0x6E, 0x00}, "JMP   Y             ", 3},
    {{0x18, 0xAD, 0x80}, "JSR   $80,Y         ", 3},
    {{0x18, 0xDF, 0x40}, "STY   $40           ", 3},
    {{0x18, 0xFF, 0x12, 0x34}, "STY   $1234         ", 4},
    {{0x18, 0xEC, 0x02}, "LDD   $02,Y         ", 3},
    {{0x18, 0x8F}, "XGDY                ", 2},
    {{0x18, 0x3A}, "ABY                 ", 2},
    {{0x18, 0x08}, "INY                 ", 2},
    {{0x1A, 0x93, 0x40}, "CPD   $40           ", 3},
    {{0x1A, 0xB3, 0xC0, 0x00}, "CPD   $C000         ", 4},
    {{0x1A, 0xEE, 0x10}, "LDY   $10,X         ", 3},
    {{0x1A, 0xAC, 0x00}, "CPY   X             ", 3},
    {{0xCD, 0xEE, 0x00}, "LDX   Y             ", 3},
    {{0xCD, 0xEF, 0x7F}, "STX   $7F,Y         ", 3},
    {{0xCD, 0xAC, 0x01}, "CPX   $01,Y         ", 3},
    // Bit instructions: an index offset is always written out.
    {{0x14, 0x10, 0x01}, "BSET  $10 $01       ", 3},
    {{0x15, 0xFF, 0xFF}, "BCLR  $FF $FF       ", 3},
    {{0x1C, 0x00, 0x01}, "BSET  $00,X $01     ", 3},
    {{0x18, 0x1D, 0x04, 0x80}, "BCLR  $04,Y $80     ", 4},
    {{0x1F, 0x05, 0x02, 0x00}, "BRCLR $05,X $02 $00   (=$1004)", 4},
    {{0x18, 0x1E, 0x04, 0x80, 0xFB}, "BRSET $04,Y $80 $FB   (=$1000)", 5},
    {{0x18, 0x1F, 0x00, 0x01, 0x7F}, "BRCLR $00,Y $01 $7F   (=$1084)", 5},
    {{0x13, 0x10, 0x01, 0x80}, "BRCLR $10 $01 $80   (=$0F84)", 4},
    // A page that lacks the opcode leaves the prefix alone (the simulator's
    // traps are page-1 instructions).
    {{0x1A, 0x86, 0x01}, "Illegal instruction ", 1},
    {{0xCD, 0xCE, 0x01}, "Illegal instruction ", 1},
    {{0x18, 0x00}, "Illegal instruction ", 1},
    {{0x18, 0xCD, 0xEE}, "Illegal instruction ", 1},
};
// clang-format on

TEST(FormatInstruction, Hc11PagesAndBitInstructions) {
  use_test_ram();
  CpuVariant = Cpu68HC11;
  for (const Hc11Case& c : Hc11Cases) {
    uint16_t a = 0x1000;
    for (uint8_t b : c.bytes) TestRam[a++] = b;
    char out[InstructionTextMax + 1] = {};
    EXPECT_EQ(format_cpu_instruction(0x1000, out), c.length) << c.text;
    EXPECT_EQ(std::string(out), c.text);
  }
  CpuVariant = Cpu6800;
}

// Across every opcode (on the 68HC11 every prefix and second byte too) and
// odd operand bytes: at least 20 characters within the limit, and a length
// of 1 to 3 (to 5 on the 68HC11).
TEST(FormatInstruction, EveryOpcodeFitsTheText) {
  use_test_ram();
  for (uint8_t v : Variants) {
    CpuVariant = v;
    const int longest = v == Cpu68HC11 ? 5 : 3;
    for (int first : {-1, 0x18, 0x1A, 0xCD}) {
      for (int op = 0; op < 256; ++op) {
        for (uint8_t operand : {0x00, 0x20, 0x7F, 0x80, 0xFF}) {
          uint8_t o = static_cast<uint8_t>(op);
          if (first < 0)
            poke(0x4000, {o, operand, operand, operand, operand});
          else
            poke(0x4000, {static_cast<uint8_t>(first), o, operand, operand, operand});
          char out[64];
          std::memset(out, 'z', sizeof out);
          int length = format_cpu_instruction(0x4000, out);
          ASSERT_GE(std::strlen(out), 20u) << std::hex << first << " " << op;
          ASSERT_LE(std::strlen(out), size_t{InstructionTextMax}) << std::hex << first << " " << op;
          ASSERT_GE(length, 1);
          ASSERT_LE(length, longest);
        }
      }
    }
  }
  CpuVariant = Cpu6800;
}

// The illegal-opcode list of each CPU as the Motorola maps give it (the
// simulator's traps and, but for the 68HC11, its page prefixes included),
// against the one the database makes; then the opcodes that carry a name
// elsewhere in the family show as illegal on the CPU that lacks them.
TEST(FormatInstruction, IllegalOpcodeListsOfEachCpu) {
  // clang-format off
  const char* const lists[3] = {
      "00 02 03 04 05 12 13 14 15 18 1A 1C 1D 1E 1F 21 38 3A 3C 3D 41 42 45 4B 4E 51 52 55 5B 5E "
      "61 62 65 6B 71 72 75 7B 83 87 8F 93 9D A3 B3 C3 C7 CC CD CF D3 DC DD E3 EC ED F3 FC FD",
      "00 02 03 12 13 14 15 18 1A 1C 1D 1E 1F 41 42 45 4B 4E 51 52 55 5B 5E 61 62 65 6B 71 72 75 "
      "7B 87 8F C7 CD CF",
      "00 41 42 45 4B 4E 51 52 55 5B 5E 61 62 65 6B 71 72 75 7B 87 C7",
  };
  const char* const named_but_lacking[3] = {
      "02 03 04 05 21 38 3A 3C 3D 83 93 A3 B3 C3 D3 E3 F3 CC DC EC FC DD ED FD 9D", "02 03", ""};
  // clang-format on
  use_test_ram();
  for (int v = 0; v < 3; ++v) {
    std::set<int> listed;
    for (int op = 0; op < 256; ++op)
      if (is_illegal_opcode(Variants[v], static_cast<uint8_t>(op))) listed.insert(op);
    EXPECT_EQ(listed, hex_set(lists[v])) << "variant " << int(Variants[v]);
    for (int op : hex_set(named_but_lacking[v])) {
      poke(0x4000, {static_cast<uint8_t>(op), 0x10, 0x20});
      char out[InstructionTextMax + 1];
      EXPECT_EQ(format_instruction(Variants[v], cpu_bytes(), 0x4000, out), 1) << op;
      EXPECT_EQ(std::string(out), "Illegal instruction ") << op;
    }
  }
}

// The bytes come from the reader the caller gives, for the CPU it names.
TEST(FormatInstruction, BytesFromTheCallersReader) {
  const uint8_t code[5] = {0x18, 0x1E, 0x04, 0x80, 0xFC};
  const auto read = [&](uint16_t a) { return a >= 0x2000 && a < 0x2005 ? code[a - 0x2000] : 0; };
  char out[InstructionTextMax + 1];
  EXPECT_EQ(format_instruction(Cpu68HC11, byte_reader(read), 0x2000, out), 5);
  EXPECT_EQ(std::string(out), "BRSET $04,Y $80 $FC   (=$2001)");
  EXPECT_EQ(format_instruction(Cpu6800, byte_reader(read), 0x2000, out), 1);
  EXPECT_EQ(std::string(out), "Illegal instruction ");
  std::string columns;
  EXPECT_TRUE(instruction_byte_columns(Cpu68HC11, byte_reader(read), 0x2000, 5, columns));
  EXPECT_EQ(columns, "18 1E 04 80 FC ");
  EXPECT_FALSE(instruction_byte_columns(Cpu6801, byte_reader(read), 0x2000, 4, columns));
}

// The bytes are read as the CPU reads them: above the top of RAM they fold,
// and a PIA data register is read through the device.
unsigned PiaReads;
uint8_t counted_read(Core&, uint16_t) {
  ++PiaReads;
  return 0x42;
}

TEST(FormatInstruction, ReadsThroughReadMemory) {
  use_test_ram(0x7FFF);
  poke(0x1000, {0xB6, 0x12, 0x34});
  char out[InstructionTextMax + 1];
  EXPECT_EQ(format_cpu_instruction(0x9000, out), 3);
  EXPECT_EQ(std::string(out), "LDAA  $1234         ");

  use_test_ram();
  PiaReads = 0;
  MemoryDevice pia;
  pia.first = 0x8004;
  pia.count = 1;
  pia.read = counted_read;
  set_memory_device(1, &pia);
  poke(0x8003, {0x86, 0x00});
  EXPECT_EQ(format_cpu_instruction(0x8003, out), 2);
  EXPECT_EQ(std::string(out), "LDAA  #$42  (= 'B' )");
  EXPECT_EQ(PiaReads, 1u);
  set_memory_device(1, nullptr);
}

}  // namespace
