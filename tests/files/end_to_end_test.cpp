// L, W and U typed at korval's prompt, and the program file named on its
// command line, through the headless console. The scripts end without Q so
// that the screen is left as the commands drew it.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "debugger/commands.h"
#include "debugger/korval_core.h"
#include "debugger/startup.h"
#include "files_support.h"

using namespace files_test;

namespace {

const std::string Prog = "S1130000101112131415161718191A1B1C1D1E1F74\r\nS9030000FC\r\n";
const std::string Bytes16 = "\x10\x11\x12\x13\x14\x15\x16\x17\x18\x19\x1A\x1B\x1C\x1D\x1E\x1F";

class EndToEnd : public FilesTest {
 protected:
  void TearDown() override {
    if (HasFailure())
      for (int r = 1; r <= plat::ScreenRows; ++r) std::printf("|%s|\n", plat::row_text(r).c_str());
    FilesTest::TearDown();
  }
  int korval(std::vector<const char*> args, const std::string& keys) {
    plat::headless_reset();
    plat::script_bytes(keys);
    args.insert(args.begin(), "korval");
    args.insert(args.begin() + 1, "/I-");
    return korval_main(static_cast<int>(args.size()), args.data());
  }
};

TEST_F(EndToEnd, ProgramFileOnTheCommandLine) {
  write_file("PROG.M68", Prog);
  korval({"prog.m68"}, "1000\r");
  EXPECT_TRUE(screen_contains(" Offset: 1000"));
  EXPECT_TRUE(screen_contains("Loading: prog.m68 (S) with offset 1000"));
  EXPECT_EQ(peek_memory(0x1000), 0x10);
  EXPECT_EQ(peek_memory(0x100F), 0x1F);

  // An empty answer is offset 0; a bare name is tried with ".M68" as L
  // tries it.
  korval({"PROG.M68"}, "\r");
  EXPECT_EQ(peek_memory(0x0000), 0x10);
  korval({"PROG"}, "100\r");
  EXPECT_TRUE(screen_contains("Loading: PROG.M68 (S) with offset 0100"));
  EXPECT_EQ(peek_memory(0x0100), 0x10);
  korval({"PROG.BIN"}, "");
  EXPECT_TRUE(screen_contains("Can't access PROG.BIN"));
  EXPECT_FALSE(screen_contains("Offset"));
}

TEST_F(EndToEnd, LoadCommand) {
  write_file("PROG.M68", Prog);
  // Each start is back at AUTOMATIC, whatever the setting was before.
  FileLoadType = LoadBinary;
  korval({},
         "L PROG 2000\r"
         "L\rprog\r");
  EXPECT_TRUE(screen_contains("Loading: PROG.M68 (S) with offset 2000"));
  EXPECT_TRUE(screen_contains("  filename: prog"));
  // The answer is the name as typed; prog.M68 finds PROG.M68.
  EXPECT_TRUE(screen_contains("Loading: prog.M68 (S) with offset 0000"));
  EXPECT_EQ(peek_memory(0x2000), 0x10);
  EXPECT_EQ(peek_memory(0x0000), 0x10);

  korval({},
         "L NONE\r"
         "L PROG $X\r");
  EXPECT_TRUE(screen_contains("Can't open NONE"));
  EXPECT_TRUE(screen_contains("  Invalid in offset value."));
}

TEST_F(EndToEnd, BinaryLoadStopsAtTheTopOfASmallRam) {
  setenv("KORVAL_FREE_MEMORY", "40879", 1);  // 32 KB of simulated RAM
  std::string image;
  for (int i = 1; i <= 32; ++i) image += static_cast<char>(i);
  write_file("IMAGE.BIN", image);
  korval({}, "L IMAGE.BIN 7FF0\r");
  unsetenv("KORVAL_FREE_MEMORY");
  ASSERT_EQ(TopOfRam, 0x7FFF);
  EXPECT_TRUE(screen_contains("Loading: IMAGE.BIN (B) at offset 7FF0"));
  EXPECT_EQ(peek_memory(0x7FFF), 16);
  EXPECT_EQ(peek_memory(0x0000), 0);
}

TEST_F(EndToEnd, WriteCommand) {
  write_file("PROG.M68", Prog);
  // Empty answers to both address prompts: the byte at 0000 alone.
  korval({"PROG.M68"}, "\rW\r\r\rONE.BIN\r");
  EXPECT_TRUE(screen_contains("  start address:"));
  EXPECT_TRUE(screen_contains("  end   address:"));
  EXPECT_TRUE(screen_contains("  Witing from 0000 to 0000 to ONE.BIN"));
  EXPECT_EQ(read_file("ONE.BIN"), "\x10");

  korval({"PROG.M68"},
         "\rW 0 FFFF\rALL.BIN\r"
         "W 10 5\rNONE.BIN\r");
  std::string all = read_file("ALL.BIN");
  ASSERT_EQ(all.size(), 65536u);
  for (uint32_t a = 0; a < 0x10000; ++a) {
    if (a >= PiaPhysicalBase && a < PiaPhysicalBase + 4u) continue;  // device reads
    ASSERT_EQ(static_cast<uint8_t>(all[a]), peek_memory(static_cast<uint16_t>(a))) << a;
  }
  EXPECT_EQ(all.substr(0, 16), Bytes16);
  EXPECT_TRUE(screen_contains("  Witing from 0010 to 0005 to NONE.BIN"));
  EXPECT_TRUE(std::filesystem::exists("NONE.BIN"));
  EXPECT_EQ(read_file("NONE.BIN"), "");
}

TEST_F(EndToEnd, UnassembleCommand) {
  const std::string prog = "S106100086410121\r\nS9030000FC\r\n";  // LDAA #$41, NOP at 1000
  write_file("PROG.M68", prog);
  korval({"PROG.M68"}, "\rU 1000\rN");
  EXPECT_TRUE(screen_contains("1000  86 41    LDAA  #$41  (= 'A' )"));
  EXPECT_TRUE(screen_contains("1002  01       NOP"));
  EXPECT_TRUE(screen_contains("100A  00       Simulator STOP"));  // the tenth line
  EXPECT_FALSE(screen_contains("100B  "));

  korval({"PROG.M68"},
         "\rR PC 1000\r"
         "U PC 1002\rYLIST.TXT\r"
         "T\r");
  EXPECT_EQ(read_file("LIST.TXT"),
            "1000  86 41    LDAA  #$41  (= 'A' )\n"
            "1002  01       NOP                 \n"
            "\n");
  // The trace display after the listing is on the screen, not in the file.
  EXPECT_TRUE(screen_contains("Address: 1000  Instruction: 86 41    LDAA  #$41  (= 'A' )"));

  // A new start lists from 0000 again.
  korval({}, "U\rN");
  EXPECT_TRUE(screen_contains("0000  "));
  EXPECT_EQ(UnassembleAddress, 0x000A);
}

}  // namespace
