// The U command: the listing position, fixed counts and ranges, the file
// question, appending to a file, and the argument errors.
#include <filesystem>
#include <fstream>
#include <string>

#include "asmlang/disassembler.h"
#include "asmlang_support.h"
#include "debugger/command.h"
#include "debugger/commands.h"
#include "debugger/commands/listing_output.h"
#include "debugger/run_control.h"
#include "debugger/screen.h"
#include "scratch_dir.h"

using namespace asmlang_test;

namespace {

using scratch::read_file;

int rows_containing(const std::string& text) {
  int n = 0;
  for (int r = 1; r <= plat::ScreenRows; ++r)
    if (plat::row_text(r).find(text) != std::string::npos) ++n;
  return n;
}

bool on_screen(const std::string& text) { return rows_containing(text) > 0; }

class Unassemble : public scratch::ScratchDir {
 protected:
  void SetUp() override {
    ScratchDir::SetUp();
    plat::headless_reset();
    plat::video_reset();
    reset_regions();
    use_test_ram();
    reset_unassembler();
    CpuVariant = Cpu6800;
    AbortFlag = 0;
    OpenObserverCount = 0;
  }
  void TearDown() override {
    OpenObserverCount = 0;
    ScratchDir::TearDown();
  }

  // Runs U with the arguments and the keys typed after it.
  void u(const std::string& a1, const std::string& a2, const std::string& keys) {
    plat::headless_reset();  // also drops keys a failed command left unread
    plat::video_reset();
    reset_regions();
    OpenObserverCount = observers_;
    select_region(RegionCommand);
    CommandLine = CommandLineFields{};
    CommandLine.letter = 'U';
    CommandLine.arg1 = a1;
    CommandLine.arg2 = a2;
    plat::script_bytes(keys);
    unassemble_command();
  }
  int observers_ = 0;
};

TEST_F(Unassemble, TenLinesThenContinues) {
  poke(0x1000, {0x86, 0x41, 0xCE, 0x12, 0x34});  // LDAA #, LDX #, then NOPs
  u("1000", "", "N");
  EXPECT_TRUE(on_screen("Output to a file? (Y/N): N"));
  EXPECT_TRUE(on_screen("1000  86 41    LDAA  #$41  (= 'A' )"));
  EXPECT_TRUE(on_screen("1002  CE 12 34 LDX   #$1234"));
  EXPECT_TRUE(on_screen("1005  01       NOP"));
  EXPECT_TRUE(on_screen("100C  01       NOP"));
  EXPECT_FALSE(on_screen("100D  "));
  EXPECT_EQ(UnassembleAddress, 0x100D);

  u("", "", "n");
  EXPECT_TRUE(on_screen("100D  01       NOP"));
  EXPECT_TRUE(on_screen("1016  01       NOP"));
  EXPECT_FALSE(on_screen("1017  "));
  EXPECT_EQ(UnassembleAddress, 0x1017);
}

TEST_F(Unassemble, SixLinesWithAnObserverOpen) {
  observers_ = 1;
  u("2000", "", "N");
  EXPECT_TRUE(on_screen("2005  01"));
  EXPECT_FALSE(on_screen("2006  "));
  EXPECT_EQ(UnassembleAddress, 0x2006);
}

TEST_F(Unassemble, StartsAtThePc) {
  Machine.PC = 0x0ABC;
  u("PC", "", "N");
  EXPECT_TRUE(on_screen("0ABC  01"));
  EXPECT_EQ(UnassembleAddress, 0x0AC6);
}

TEST_F(Unassemble, Ranges) {
  poke(0x3000, {0x86, 0x41, 0x01, 0xB6, 0x00, 0x00});
  u("3000", "3003", "N");
  EXPECT_TRUE(on_screen("3000  86 41"));
  EXPECT_TRUE(on_screen("3003  B6 00 00 LDAA  $0000"));
  EXPECT_FALSE(on_screen("3006  "));
  EXPECT_EQ(UnassembleAddress, 0x3006);

  // End below start: the question still comes, nothing is listed.
  u("3000", "2FFF", "N");
  EXPECT_TRUE(on_screen("Output to a file? (Y/N): N"));
  EXPECT_FALSE(on_screen("3000  "));
  EXPECT_EQ(UnassembleAddress, 0x3000);
}

TEST_F(Unassemble, RangeEndsWhenTheListingPassesFFFF) {
  u("FFFC", "FFFF", "N");
  EXPECT_TRUE(on_screen("FFFF  01"));
  EXPECT_FALSE(on_screen("0000  "));
  EXPECT_EQ(UnassembleAddress, 0x0000);

  // The last instruction runs past FFFF: one line, then the end.
  poke(0xFFFE, {0xB6, 0x01});
  u("FFFE", "FFFF", "N");
  EXPECT_EQ(rows_containing("FFFE  B6 01 01 LDAA  $0101"), 1);
  EXPECT_FALSE(on_screen("0001  "));
  EXPECT_EQ(UnassembleAddress, 0x0001);
}

TEST_F(Unassemble, ArgumentErrors) {
  UnassembleAddress = 0x1234;
  for (const char* bad_end : {"", "X"}) {
    u(bad_end[0] ? "2000" : "X", bad_end, "N");
    EXPECT_TRUE(on_screen("  Command syntax error."));
    EXPECT_FALSE(on_screen("Output to a file?"));
    EXPECT_EQ(UnassembleAddress, 0x1234);
  }
}

TEST_F(Unassemble, OnlyYOrNAnswers) {
  u("1000", "1000", "q\r7y\r");  // y, then an empty file name
  EXPECT_TRUE(on_screen("Output to a file? (Y/N): Y"));
  EXPECT_TRUE(on_screen("1000  01       NOP"));
}

TEST_F(Unassemble, ListingAppendedToAFileTwice) {
  std::ofstream("LIST.TXT") << "old\n";
  poke(0x1000, {0x86, 0x41, 0x01, 0x01});
  const std::string listing =
      "1000  86 41    LDAA  #$41  (= 'A' )\n"
      "1002  01       NOP                 \n"
      "1003  01       NOP                 \n"
      "\n";
  u("1000", "1003",
    "Y"
    "LIST.TXT\r");
  EXPECT_FALSE(on_screen("1000  86"));
  u("1000", "1003",
    "y"
    "list.txt\r");
  EXPECT_EQ(read_file("LIST.TXT"), "old\n" + listing + listing);
  EXPECT_FALSE(ListingToFile);

  // Afterwards instruction lines go to the screen again.
  plat::video_reset();
  char text[InstructionTextMax + 1];
  int length = format_cpu_instruction(0x1000, text);
  print_instruction_line(0x1000, length, text);
  EXPECT_EQ(plat::row_text(1).substr(0, 9), "86 41    ");
}

TEST_F(Unassemble, FileThatCannotBeOpened) {
  u("1000", "1001", "YNODIR/LIST.TXT\r");
  EXPECT_TRUE(on_screen("Can't open that file."));
  EXPECT_TRUE(on_screen("1001  01       NOP"));
  EXPECT_FALSE(std::filesystem::exists("NODIR"));
}

TEST_F(Unassemble, AbortEndsTheListing) {
  AbortFlag = 1;
  u("1000", "", "N");
  EXPECT_FALSE(on_screen("1000  "));
}

// ABORT pressed while the listing runs: the line being listed is finished,
// and the flag stops the listing before the next one. The PIA read that
// the disassembler makes at 8004 stands in for the key.
uint8_t abort_on_read(Core&, uint16_t) {
  AbortFlag = 1;
  return 0x01;
}

TEST_F(Unassemble, AbortDuringTheListing) {
  MemoryDevice pia;
  pia.first = 0x8004;
  pia.count = 1;
  pia.read = abort_on_read;
  set_memory_device(1, &pia);
  u("8000", "", "N");
  EXPECT_TRUE(on_screen("8002  01       NOP"));  // reads 8002-8004
  EXPECT_FALSE(on_screen("8003  "));
  EXPECT_EQ(UnassembleAddress, 0x8003);
  set_memory_device(1, nullptr);
}

}  // namespace
