// The headless console runs the whole program: keys from the script, screen
// memory read back, and a second run in the same process starts afresh.
#include <gtest/gtest.h>

#include <string>

#include "debugger/startup.h"
#include "platform/headless.h"
#include "platform/system.h"

namespace {

std::string command_window_row(int row) {
  std::string s = plat::region_text(1, row, 53, row);
  return s.substr(0, s.find_last_not_of(' ') + 1);
}

TEST(HeadlessConsole, RunsKorvalFromAScriptAgainAndAgain) {
  for (int round = 0; round < 2; ++round) {
    plat::headless_reset();
    plat::script_bytes("Y\r");
    const char* argv[] = {"korval"};
    EXPECT_EQ(korval_main(1, argv), 0) << round;
    EXPECT_TRUE(plat::script_exhausted()) << round;
    EXPECT_EQ(command_window_row(1), "command >Y") << round;
    EXPECT_EQ(command_window_row(2), "   IY = 0000") << round;
    EXPECT_EQ(command_window_row(4), "command >") << round;
    EXPECT_EQ(plat::char_at(1, 9), 0xC9) << "the fixed screen is drawn";
  }
}

TEST(HeadlessConsole, CtrlCIsCtrlBreak) {
  plat::headless_reset();
  plat::script_bytes(
      "\x03"
      "Y\r");
  const char* argv[] = {"korval"};
  EXPECT_EQ(korval_main(1, argv), 0);
  EXPECT_FALSE(plat::script_exhausted()) << "the program ended before the script did";
  EXPECT_EQ(plat::region_text(1, 2, 12, 2).find("IY"), std::string::npos);
}

}  // namespace
