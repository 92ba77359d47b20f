// The command table as the user meets it: Q, Y, the forms of M, unknown
// letters, letters whose commands come later, and the register panel redraw
// after every command.
#include "debugger/commands.h"
#include "debugger/command.h"
#include "debugger/korval_core.h"
#include "debugger/screen.h"
#include "korval_run.h"
#include "platform/clock.h"
#include "platform/headless.h"
#include "platform/keyboard.h"
#include "platform/video.h"

class Commands : public KorvalTest {};

TEST_F(Commands, CycleLimitForms) {
  // A refused value leaves the earlier limit standing, as the rows that expect 5 after an error
  // show. M alone does not touch the limit either.
  const struct {
    const char* script;
    uint32_t limit;
    const char* shown;  // text the command window must hold, or ""
    // clang-format off
  } cases[] = {
      {"M 100000\r", 100000, ""},
      {"M 12X\r", 12, ""},
      {"M 5\rM X\r", 5, "  Error in value."},
      {"M 4294967295\rML\r", 4294967295u, "Machine Cylce limit = 4294967295 (dec.)"},
      {"M 5\rM 4294967296\rML\r", 5, "  Error in value.\ncommand >ML\nMachine Cylce limit = 5 (dec.)"},
      {"ML\r", 0, "Machine Cylce limit = 0 (dec.)"},
      {"M 5\rM\r", 5, ""},
  };
  // clang-format on
  for (const auto& c : cases) {
    // Needed for each row: the ML row expects 0 although the row before it leaves the limit at 5.
    fresh();
    type(c.script);
    run();
    EXPECT_EQ(CycleLimit, c.limit) << c.script;
    if (*c.shown) {
      EXPECT_NE(command_window().find(c.shown), std::string::npos) << c.script;
    }
  }
}

TEST_F(Commands, MAloneClearsTheCycleCountAndThePanelShowsIt) {
  run();
  plat::headless_reset();  // the script's end asked korval to end; start afresh
  Machine.CycleCount = 1234;
  draw_register_panel();
  EXPECT_EQ(text_at(57, 8, 10), "      1234");
  // dispatch_command() takes no argument and works on the line split just before, so the order
  // matters. Nothing here redraws the panel afterwards; the 0 shown must come from the dispatch
  // itself.
  split_command("M");
  dispatch_command();
  EXPECT_EQ(Machine.CycleCount, 0u);
  EXPECT_EQ(text_at(57, 8, 10), "         0");
}

TEST_F(Commands, YLineAndBlankLineFollowedByPrompt) {
  type("R IY 12AB\rY\r");
  run();
  EXPECT_EQ(command_window(), "command >R IY 12AB\ncommand >Y\n   IY = 12AB\n\ncommand >");
}

TEST_F(Commands, UnknownLetters) {
  for (const char* line : {" X\r", "X\r", "Z 1\r", "1\r", "$\r"}) {
    fresh();
    type(line);
    run();
    // Row 1 holds the echoed line, so the answer starts on row 2. Column 53 is the window's last;
    // the register frame begins at 54.
    EXPECT_EQ(rows(2, 4, 53), "Unknown command.\n\ncommand >") << line;
  }
}

TEST_F(Commands, LaterCommandsDoNothingYet) {
  for (const char* line : {"E\r", "H\r"}) {
    fresh();
    type(line);
    run();
    // Unlike an unknown letter, these give no message, only the next prompt.
    EXPECT_EQ(rows(2, 8, 53), "command >") << line;
  }
}

TEST_F(Commands, EmptyLineFirstDoesNothingThenRepeats) {
  type("\r");
  run();
  EXPECT_EQ(command_window(), "command >\ncommand >");
  fresh();
  // The second Enter repeats the letter without its argument. It runs as a plain M, which keeps
  // the limit at 9 and leaves arg1 empty.
  type("M 9\r\r");
  run();
  EXPECT_EQ(CycleLimit, 9u);
  EXPECT_EQ(CommandLine.letter, 'M');
  EXPECT_EQ(CommandLine.arg1, "");
}

TEST_F(Commands, RegisterNameCheckedBeforeTheValueIsAsked) {
  // QQ is refused at once, so the script needs no answer for a value.
  type("R\rQQ\r");
  run();
  EXPECT_NE(command_window().find("  register/flag: QQ"), std::string::npos);
  EXPECT_NE(command_window().find("  Unknown register name - QQ."), std::string::npos);
  EXPECT_EQ(command_window().find("new value"), std::string::npos);
  fresh();
  type("R A\r41\r");
  run();
  EXPECT_NE(command_window().find("  new value: 41"), std::string::npos);
  EXPECT_EQ(Machine.A, 0x41);
  EXPECT_EQ(text_at(63, 3, 2), "41") << "the panel is redrawn after the command";
}

TEST_F(Commands, QuitClearsTheScreenAndEnds) {
  // The line after Q must stay unread; that is how the test sees that the loop ended there and not
  // at the script's end.
  type("Q\rC 1\r");
  EXPECT_EQ(run(), 0);
  EXPECT_EQ(CommandLine.letter, 'Q');
  EXPECT_FALSE(plat::script_exhausted()) << "the loop ended at Q";
  for (int row = 1; row <= 25; ++row) EXPECT_EQ(rows(row, row), "") << row;
  EXPECT_EQ(plat::keyboard_hook(), nullptr);
  EXPECT_EQ(plat::timer_hook(), nullptr);
  int col = 0, row = 0;
  plat::cursor_absolute(col, row);
  EXPECT_EQ(col, 1);
  EXPECT_EQ(row, 1);
}

TEST_F(Commands, CtrlBreakRunsTheExitHandler) {
  type("H 1\r\x03");
  EXPECT_EQ(run(), 0);
  EXPECT_EQ(rows(1, 25), "");
  EXPECT_EQ(plat::keyboard_hook(), nullptr);
}

TEST_F(Commands, CtrlBreakAtAPromptEndsAtOnce) {
  type("L\r\x03");
  EXPECT_EQ(run(), 0);
  // The panel is normally redrawn after a command, so an empty screen shows that the break did not
  // return to that path.
  EXPECT_EQ(rows(1, 25), "") << "nothing is drawn after the exit handler";
}

TEST_F(Commands, CommandWindowScrollsWithinItsRows) {
  // Each H takes one row. Twelve of them and the last prompt make 13 lines for 8 rows, so five
  // scroll off: H 5 is on row 1, H 11 on row 7 and the prompt on row 8.
  for (int i = 0; i < 12; ++i) type("H " + std::to_string(i) + "\r");
  run();
  EXPECT_EQ(rows(7, 8, 53), "command >H 11\ncommand >");
  EXPECT_EQ(rows(1, 1, 53), "command >H 5");
  // These two cells lie just outside the window, one column to its right and one row below, where
  // a scroll of too large an area would show.
  EXPECT_EQ(plat::char_at(54, 1), 0xC9) << "the register frame stays";
  EXPECT_EQ(plat::char_at(1, 9), 0xC9) << "the title box stays";
}
