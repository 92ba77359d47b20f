// A long paste through the headless console: every key arrives in one poll,
// and none may be lost, reordered or carried into another command.
#include <cstdio>
#include <string>

#include "debugger/korval_core.h"
#include "korval_run.h"
#include "platform/headless.h"
#include "platform/system.h"

namespace {

class Paste : public KorvalTest {
 protected:
  // korval with 4 KB of NOPs (01) loaded at 0, so that each T moves PC by
  // one; `paste` comes after the answer to " Offset: ", then `typed`.
  int run_with_nops(const std::string& paste, const std::string& typed = "") {
    write_file("nops.bin", std::string(4096, '\x01'));
    type("\r");
    plat::script_paste(paste);
    type(typed);
    return run({"nops.bin"});
  }
};

// Pairs of "R A nn" and "T" lines; every 50th pair also has a line longer than
// the editor takes, whose refused tail would change A if it reached the next
// command. PC counts the T lines that ran, A shows the last R line.
TEST_F(Paste, FiveThousandKeysAllRunInOrder) {
  std::string paste;
  int traces = 0;
  int pair = 0;
  for (; paste.size() < 5000; ++pair) {
    char line[16];
    std::snprintf(line, sizeof line, "R A %02X\r", pair % 251);
    paste += line;
    paste += "T\r";
    ++traces;
    if (pair % 50 == 49) {
      paste += "T 1" + std::string(26, ' ') + "R A EE\r";  // 35 characters
      ++traces;
    }
  }
  ASSERT_GE(paste.size(), 5000u);
  run_with_nops(paste);
  EXPECT_EQ(Machine.PC, traces);
  EXPECT_EQ(Machine.A, (pair - 1) % 251);
  EXPECT_EQ(rows_containing("Unknown command"), 0);
  EXPECT_EQ(rows_containing("Error"), 0);
}

// The refused tail of an over-long last line must not become the next
// command (here the one typed after the paste).
TEST_F(Paste, RefusedTailNeverReachesTheNextCommand) {
  run_with_nops("R A 12" + std::string(23, ' ') + "R A 34\r", "T\r");
  EXPECT_EQ(Machine.A, 0x12);
  EXPECT_EQ(Machine.PC, 1) << "the T typed after the paste ran as it was typed";
}

// Ctrl+C acts when it arrives, not when its turn in the queue would come:
// none of the commands pasted before it runs.
TEST_F(Paste, CtrlCInALongPasteActsAtOnce) {
  std::string paste;
  for (int i = 0; i < 700; ++i) paste += "R A 55\r";
  paste += "\x03";
  paste += "R A 66\r";
  EXPECT_EQ(run_with_nops(paste), 0);
  EXPECT_EQ(Machine.A, 0);
  EXPECT_TRUE(plat::exit_requested());
}

}  // namespace
