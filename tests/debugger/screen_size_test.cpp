// The screen at the terminal's size: 80x24 takes a row from the output
// window, a larger screen gives rows to the command and output windows and
// columns to the output window; a new size lays the screen out again from
// the text the windows keep; the output window scrolls back over its last
// lines; --log keeps the windows' text in a file.
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "debugger/commands.h"
#include "debugger/screen.h"
#include "korval_run.h"
#include "platform/headless.h"
#include "platform/video.h"

namespace {

class ScreenSize : public KorvalTest {};

std::string file_text(const std::string& name) {
  std::ifstream in(name, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// A binary image "P.BIN", loaded at 0100: LDX #$0110 / DISPLAY / 00 stop,
// and `text` at 0110.
void write_display_program(const std::string& text) {
  std::string bytes("\xCE\x01\x10\x41\x00", 5);
  bytes.resize(0x10, '\0');
  bytes += text;
  bytes += '\0';
  std::FILE* f = std::fopen("P.BIN", "wb");
  ASSERT_NE(f, nullptr);
  std::fwrite(bytes.data(), 1, bytes.size(), f);
  std::fclose(f);
}

std::string numbered_lines(int count) {
  std::string text;
  char line[32];
  for (int n = 1; n <= count; ++n) {
    std::snprintf(line, sizeof line, "line %04d\r\n", n);
    text += line;
  }
  return text;
}

// The number of "line NNNN" on a snapshot's row, or -1.
int line_number(size_t snapshot, int row) {
  const std::string text = plat::snapshot_text(snapshot, 1, row, 9, row);
  int n = -1;
  return std::sscanf(text.c_str(), "line %d", &n) == 1 ? n : -1;
}

// The fixed screen, the command window and the output window with an
// observer open, at each size; the parts that keep their shape read as at
// 80x25, moved down by the rows the command window gained.
TEST_F(ScreenSize, LayoutAtEachSize) {
  type("D 0\rO 100\r");
  run();
  const std::string top = rows(1, 8), band = rows(9, 14);
  struct Case {
    int cols, rows, command_rows, shift;
  };
  for (const Case c : {Case{80, 24, 8, 0}, Case{120, 40, 13, 5}, Case{200, 80, 26, 18}}) {
    SCOPED_TRACE(std::to_string(c.cols) + "x" + std::to_string(c.rows));
    fresh();
    plat::set_screen_size(c.cols, c.rows);
    type("D 0\rO 100\r");
    run();
    EXPECT_EQ(rows(1, 8), top);
    EXPECT_EQ(rows(9 + c.shift, 14 + c.shift), band);
    int left, wtop, right, bottom;
    region_window(RegionCommand, left, wtop, right, bottom);
    EXPECT_EQ(bottom, c.command_rows);
    region_window(RegionOutput, left, wtop, right, bottom);
    EXPECT_EQ(wtop, 15 + c.shift);
    EXPECT_EQ(right, c.cols);
    EXPECT_EQ(bottom, c.rows - 4) << "above the observer window";
    EXPECT_EQ(text_at(1, 16 + c.shift, 10), "0000  00 0");
    EXPECT_EQ(plat::char_at(1, c.rows - 3), 0xC9) << "the observer frame's corner";
    EXPECT_EQ(plat::char_at(c.cols, c.rows), 0xBC);
    EXPECT_EQ(text_at(3, c.rows - 2, 10), "0100: 00 0");
  }
}

// One DISPLAY line of 150 characters wraps at column 80 on the PC's screen
// and fits a 160-column output window.
TEST_F(ScreenSize, ExtraColumnsGoToTheOutputText) {
  write_display_program(std::string(150, 'x') + "|end\r\n");
  plat::set_screen_size(160, 25);
  type("L P.BIN 100\rG 100\r");
  run();
  EXPECT_EQ(text_at(1, 15, 154), std::string(150, 'x') + "|end");
}

// A new size at the prompt and during a run: the command window's lines and
// the output window's lines come back at the new places, and typing goes on
// where the cursor was.
TEST_F(ScreenSize, NewSizeKeepsTheWindowsText) {
  write_display_program(numbered_lines(30));
  type("L P.BIN 100\rY\rG 100\rY");
  plat::script_resize(120, 40);
  type("\r");
  run();
  EXPECT_EQ(plat::screen_cols(), 120);
  EXPECT_EQ(rows_containing("command >Y"), 2);
  EXPECT_EQ(rows_containing("command >G 100"), 1);
  // The output window (rows 20-40) shows the later lines of the text and
  // the after-instruction display under them.
  EXPECT_EQ(text_at(1, 20, 9), "line 0016") << rows(15, 40);
  EXPECT_EQ(text_at(1, 34, 9), "line 0030");
  EXPECT_EQ(text_at(1, 36, 14), " Address: 0104");
  const std::string command = rows(1, 13, 53);
  const std::string end = "command >Y\n   IY = 0000\n\ncommand >";
  EXPECT_EQ(command.substr(command.size() - end.size()), end) << command;

  fresh();
  write_display_program(numbered_lines(30));
  plat::set_screen_size(120, 40);
  type("L P.BIN 100\rG 100\r");
  plat::script_resize(80, 24);
  type("Y\r");
  run();
  EXPECT_EQ(plat::screen_rows(), 24);
  EXPECT_EQ(text_at(1, 15, 9), "line 0027") << rows(15, 24);
  EXPECT_EQ(text_at(1, 20, 14), " Address: 0104");
  EXPECT_EQ(rows_containing("command >G 100"), 1);
  EXPECT_EQ(rows_containing("IY = 0000"), 1);
}

// U without a range lists what the output window holds under its first
// row (10 lines, 6 with an observer open, the last row kept for the
// cursor): at 80x24 a line less, so the first line is not scrolled away.
TEST_F(ScreenSize, UnassembleKeepsToTheOutputWindow) {
  struct Case {
    int rows, observers, lines;
  };
  for (const Case& c :
       {Case{25, 0, 10}, Case{24, 0, 9}, Case{25, 1, 6}, Case{24, 1, 5}, Case{40, 0, 10}}) {
    SCOPED_TRACE(testing::Message() << "80x" << c.rows << ", observers " << c.observers);
    fresh();
    plat::set_screen_size(80, c.rows);
    type(std::string(c.observers > 0 ? "O 0\r" : "") + "U 100\rN");
    run();
    EXPECT_EQ(UnassembleAddress, 0x100 + c.lines);  // memory holds one-byte 00s
    EXPECT_EQ(rows_containing("0100  00       Simulator STOP"), 1);
  }
}

// A new size while the calculator is open waits until it closes (the pop-up
// stays as it is meanwhile); then the observer window moves to the foot of
// the new screen.
TEST_F(ScreenSize, NewSizeWaitsForAPopupAndMovesTheObservers) {
  type("O 100\rC\r1+1\r");
  plat::script_snapshot();
  plat::script_resize(120, 40);
  plat::script_snapshot();
  type("\rY\r");
  run();
  ASSERT_EQ(plat::snapshot_count(), 2u);
  EXPECT_EQ(plat::snapshot_text(1, 1, 1, 80, 25), plat::snapshot_text(0, 1, 1, 80, 25));
  EXPECT_EQ(plat::snapshot_text(1, 14, 5, 25, 5), " Calculator ");
  EXPECT_EQ(plat::screen_cols(), 120);
  EXPECT_EQ(plat::char_at(1, 37), 0xC9);
  EXPECT_EQ(plat::char_at(120, 40), 0xBC);
  EXPECT_EQ(text_at(3, 37, 17), " Observer : 0100 ");
  EXPECT_EQ(text_at(3, 38, 10), "0100: 00 0");
  EXPECT_EQ(rows_containing("command >C"), 1);
  EXPECT_EQ(rows_containing("IY = 0000"), 1);
}

// A new size while a long text prints: the text goes on in the new window.
TEST_F(ScreenSize, NewSizeDuringARun) {
  write_display_program(numbered_lines(2000));
  type("L P.BIN 100\rG 100\r");
  plat::script_resize(120, 40);
  run();
  EXPECT_EQ(plat::screen_rows(), 40);
  EXPECT_EQ(text_at(1, 34, 9), "line 2000") << rows(20, 40);
  EXPECT_EQ(text_at(1, 36, 14), " Address: 0104");
  EXPECT_EQ(text_at(6, 19, 10), "? for help");
}

// Shift+PgUp and Shift+PgDn move the output window a window's height back
// and forth over its last lines (at least 1,000 of them), the wheel three
// lines; any other key shows the window's own lines again.
TEST_F(ScreenSize, ScrollbackOverTheLastLines) {
  write_display_program(numbered_lines(3000));
  type("L P.BIN 100\rG 100\r\x1b[D");  // Left: taken at the prompt, after the run
  plat::script_snapshot();             // 0: the window's own lines
  type("\x1b[5;2~");
  plat::script_snapshot();  // 1: a page back
  for (int i = 0; i < 300; ++i) type("\x1b[5;2~");
  plat::script_snapshot();  // 2: as far back as it goes
  type("\x1b[6;2~");
  plat::script_snapshot();  // 3: a page forward
  type("\x1b[<64;10;20M");
  plat::script_snapshot();  // 4: the wheel, three lines back
  type("\x1b[<65;10;20M\x1b[<65;10;20M");
  plat::script_snapshot();  // 5: six lines forward
  type("Y\r");
  run();
  ASSERT_EQ(plat::snapshot_count(), 6u);
  const int bottom_first = line_number(0, 15);
  ASSERT_GT(bottom_first, 0) << plat::snapshot_text(0, 1, 15, 80, 25);
  EXPECT_EQ(line_number(1, 25), bottom_first - 1);
  EXPECT_EQ(line_number(1, 15), bottom_first - 11);
  const int oldest = line_number(2, 15);
  ASSERT_GT(oldest, 0);
  EXPECT_LE(oldest, 3000 - 1000) << "at least 1,000 lines are kept";
  EXPECT_EQ(line_number(2, 25), oldest + 10);
  EXPECT_EQ(line_number(3, 15), oldest + 11);
  EXPECT_EQ(line_number(4, 15), oldest + 8);
  EXPECT_EQ(line_number(5, 15), oldest + 14);
  EXPECT_EQ(text_at(1, 15, 9), plat::snapshot_text(0, 1, 15, 9, 15)) << "back at the bottom";
  EXPECT_EQ(rows_containing("IY = 0000"), 1) << "the key that ended the scrollback acted";
}

// --log FILE appends the lines of the command and output windows, as UTF-8
// without the blanks at their ends.
TEST_F(ScreenSize, LogKeepsTheWindowsText) {
  write_display_program("from the program \xDB   \r\n");
  type("L P.BIN 100\rG 100\rD 0 10\r");
  EXPECT_EQ(run({"--log", "s.log"}), 0);
  fresh();
  type("Y\r");
  run({"--log=s.log"});
  const std::string log = file_text("s.log");
  for (const char* line :
       {"command >L P.BIN 100\n", "command >G 100\n", "from the program \u2588\n",
        " Address: 0104  Instruction: 00", "command >D 0 10\n",
        "0000  00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00   ................\n",
        "command >Y\n", "   IY = 0000\n"})
    EXPECT_NE(log.find(line), std::string::npos) << line << "\n" << log;
  EXPECT_LT(log.find("command >D 0 10"), log.find("0000  00")) << "in the order written";
}

}  // namespace
