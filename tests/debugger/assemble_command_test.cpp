// The A command at korval's prompt: the address prompt, the lines typed at
// each "  XXXX: " prompt, the messages, the end at an empty line, and the
// assembly position kept between commands.
#include <string>

#include "debugger/commands.h"
#include "debugger/korval_core.h"
#include "korval_run.h"
#include "platform/headless.h"
#include "platform/video.h"

class AssembleCommand : public KorvalTest {
 protected:
  static bool screen_has(const std::string& text) { return rows_containing(text) > 0; }
};

TEST_F(AssembleCommand, LinesGoIntoMemoryUntilAnEmptyLine) {
  type(
      "A 1000\r"
      "LDAA #$41\r"
      "LDA #1\r"
      "BRA $1000\r"
      "\r");
  run();
  EXPECT_EQ(read_memory(0x1000), 0x86);
  EXPECT_EQ(read_memory(0x1001), 0x41);
  EXPECT_EQ(read_memory(0x1002), 0x20);  // the refused line stored nothing
  EXPECT_EQ(read_memory(0x1003), 0xFC);  // back to 1000 from 1004
  EXPECT_EQ(AssembleAddress, 0x1004);
  EXPECT_TRUE(screen_has("  1000: LDAA #$41"));
  EXPECT_TRUE(screen_has("  1002: LDA #1"));
  EXPECT_TRUE(screen_has(" Invalid mnemonic."));
  EXPECT_TRUE(screen_has("  1002: BRA $1000"));
  EXPECT_TRUE(screen_has("  1004:"));
  EXPECT_TRUE(screen_has("command >"));
}

TEST_F(AssembleCommand, AddressPromptAndThePositionKept) {
  // The second A answers the address prompt with Enter: it goes on where
  // the first one stopped.
  type(
      "A 2000\r"
      "NOP\r"
      "\r"
      "A\r"
      "\r"
      "INX\r"
      "\r");
  run();
  EXPECT_TRUE(screen_has("  address:"));
  EXPECT_EQ(read_memory(0x2000), 0x01);
  EXPECT_EQ(read_memory(0x2001), 0x08);
  EXPECT_EQ(AssembleAddress, 0x2002);

  fresh();
  type("A ZZ\r");
  run();
  EXPECT_TRUE(screen_has("  Error in address. "));
  EXPECT_FALSE(screen_has("  0000:"));
}

TEST_F(AssembleCommand, PastFFFFTheAddressWrapsToZero) {
  type(
      "A FFFF\r"
      "LDAA #1\r"
      "NOP\r"
      "\r");
  run();
  EXPECT_EQ(read_memory(0xFFFF), 0x86);
  EXPECT_EQ(read_memory(0x0000), 0x01);
  EXPECT_TRUE(screen_has("  0001: NOP"));
  EXPECT_EQ(read_memory(0x0001), 0x01);
  EXPECT_EQ(AssembleAddress, 0x0002);
}

// A typed line takes 29 characters: a 30th is refused by the line input.
// With the 30th "1" the target would be 1001 (offset FC), without it 1000.
TEST_F(AssembleCommand, LinesOfTwentyNineCharactersOnThe68HC11) {
  type(
      "A 1000\r"
      "BRSET  $10,Y  $01  $1000+00001\r"
      "\r");
  run({"/ISHC11"});
  EXPECT_EQ(read_memory(0x1000), 0x18);
  EXPECT_EQ(read_memory(0x1001), 0x1E);
  EXPECT_EQ(read_memory(0x1004), 0xFB);
  EXPECT_EQ(AssembleAddress, 0x1005);

  // On the 6800 the same instruction is refused, with the CPU's name.
  fresh();
  type(
      "A 1000\r"
      "BSET $10 $01\r"
      "\r");
  run();
  EXPECT_TRUE(screen_has("Not a valid 6800 instruction."));
  EXPECT_EQ(AssembleAddress, 0x1000);
}
