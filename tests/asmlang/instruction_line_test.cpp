// print_instruction_line: byte columns per variant, the inverse-video text,
// and the guard against lengths that do not fit.
#include <string>

#include "asmlang/disassembler.h"
#include "asmlang_support.h"
#include "debugger/commands.h"

using namespace asmlang_test;

namespace {

class InstructionLine : public ::testing::Test {
 protected:
  void SetUp() override {
    plat::headless_reset();
    plat::video_reset();
    use_test_ram();
    CpuVariant = Cpu6800;
  }
  void TearDown() override { CpuVariant = Cpu6800; }

  std::string line(uint16_t address) {
    plat::video_reset();
    char text[InstructionTextMax + 1];
    int length = format_cpu_instruction(address, text);
    print_instruction_line(address, length, text);
    std::string row = plat::row_text(1);
    return row.erase(row.find_last_not_of(std::string(" \0", 2)) + 1);
  }
};

TEST_F(InstructionLine, ByteColumnsAndText) {
  poke(0x1000, {0x86, 0x41});
  poke(0x1010, {0xB6, 0x12, 0x34});
  EXPECT_EQ(line(0x1000), "86 41    LDAA  #$41  (= 'A' )");
  EXPECT_EQ(line(0x1010), "B6 12 34 LDAA  $1234");
  // The text sits in black on light grey, then the attribute is back to
  // light grey on black and the cursor on the next row.
  line(0x1000);
  EXPECT_EQ(plat::attr_at(10, 1), 0x70);
  EXPECT_EQ(plat::attr_at(29, 1), 0x70);
  EXPECT_EQ(plat::text_attr(), 0x07);
  EXPECT_EQ(plat::where_x(), 1);
  EXPECT_EQ(plat::where_y(), 2);

  CpuVariant = Cpu68HC11;
  EXPECT_EQ(line(0x1000), "86 41          LDAA  #$41  (= 'A' )");
  EXPECT_EQ(line(0x1010), "B6 12 34       LDAA  $1234");
}

TEST_F(InstructionLine, LengthGuard) {
  poke(0x1000, {0x86, 0x41, 0x01, 0x01, 0x01, 0x01});
  char text[InstructionTextMax + 1];
  format_cpu_instruction(0x1000, text);
  const std::string guard = "  Internal Error - \"bytes_used\".";
  for (int length : {0, 4, -1}) {
    plat::video_reset();
    print_instruction_line(0x1000, length, text);
    EXPECT_EQ(plat::row_text(1).substr(0, guard.size()), guard) << length;
  }
  CpuVariant = Cpu68HC11;
  for (int length : {4, 5}) {
    plat::video_reset();
    print_instruction_line(0x1000, length, text);
    EXPECT_EQ(
        plat::row_text(1).substr(0, 15),
        std::string("86 41 01 01 01 ").substr(0, 3 * length) + std::string(15 - 3 * length, ' '));
  }
  plat::video_reset();
  print_instruction_line(0x1000, 6, text);
  EXPECT_EQ(plat::row_text(1).substr(0, guard.size()), guard);
}

}  // namespace
