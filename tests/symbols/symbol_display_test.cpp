// Labels and source lines where korval shows addresses: U, the
// after-instruction display, the break report, I and the breakpoint list;
// and none of it wider than its window.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "debugger/korval_core.h"
#include "platform/headless.h"
#include "zeb_session.h"

namespace {

using symtest::ZebSession;

// Runs korval with scripted keys on programs zeb assembled and compares the text left in its
// windows. Most tests assemble the session's program, run a script and look for exact lines, with
// labels and source lines in their places. Every script sets its own PC and breakpoints again
// before it uses them. The last test builds a source with overlong names and comment, and checks
// the window edges before the exact cut texts.
class SymbolDisplay : public ZebSession {};

bool has(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

TEST_F(SymbolDisplay, ULabelLinesCountInTheWindow) {
  assemble();
  run("U START\rN");
  // The screenful is ten lines with the two label lines counted in, so only eight instructions
  // fit.
  const std::string listing =
      "START:\n"
      "0200  8E 01 FF LDS   #$01FF\n"
      "0203  C6 02    LDAB  #$02\n"
      "LOOP:\n"
      "0205  8D 14    BSR   SHOWB\n"
      "0207  BD 02 1E JSR   OUTER\n"
      "020A  5A       DECB\n"
      "020B  26 F8    BNE   LOOP\n"
      "020D  CE 02 26 LDX   #TABLE\n"
      "0210  A6 00    LDAA  X\n";
  EXPECT_TRUE(has(output_window(), listing)) << output_window();
  // a label with no room left for its instruction waits for the next U
  run("U 210\rN");
  EXPECT_TRUE(has(output_window(),
                  "\n021A  00       Simulator STOP\nSHOWB:\n021B  37       PSHB\n"
                  "021C  33       PULB\n021D  39       RTS\n"))
      << output_window();
  EXPECT_FALSE(has(output_window(), "OUTER:")) << output_window();
  // The first N ends the listing at its pause; the U without an address then goes on at 021E,
  // where the label held back before must come first.
  run("U 210\rNU\rN");
  const std::string next = "\nOUTER:\n021E  8D 02    BSR   INNER\n";
  EXPECT_EQ(output_window().substr(0, next.size()), next);
  // Y with a file name writes the listing to that file. The end address OUTER is included, with
  // the whole two-byte instruction that starts there.
  run("U SHOWB OUTER\rYlist.txt\r");
  EXPECT_EQ(scratch::read_file("list.txt"),
            "SHOWB:\n"
            "021B  37       PSHB                \n"
            "021C  33       PULB                \n"
            "021D  39       RTS                 \n"
            "OUTER:\n"
            "021E  8D 02    BSR   INNER         \n"
            "\n");
}

TEST_F(SymbolDisplay, TraceShowsTheLabelAndTheSourceLine) {
  assemble();
  run("R PC START\rT\r");
  EXPECT_TRUE(has(output_window(),
                  " Address: 0200  Instruction: 8E 01 FF LDS   #$01FF          START\n"
                  " prog.asm:5  START   lds     #$01FF\n"
                  "PC: 0203"))
      << output_window();
  run("R PC LOOP\rT\r");
  EXPECT_TRUE(has(output_window(),
                  " Address: 0205  Instruction: 8D 14    BSR   SHOWB           LOOP\n"
                  " prog.asm:7  LOOP    bsr     SHOWB\n"))
      << output_window();
  // LABEL+n inside the USE file's code
  run("R PC SHOWB+1\rTS\r");
  EXPECT_TRUE(has(output_window(),
                  " Address: 021C  Instruction: 33       PULB                  SHOWB+1\n"
                  " io.asm:3          pulb\n"))
      << output_window();
  // without a line map (the listing's symbols) only the label
  std::filesystem::remove("prog.sym");
  // The symbols now come from the listing, which has no line records, so the register line must
  // follow the label directly. PC 021B is the BSR's target: 0207 + 14 hex.
  run("R PC LOOP\rT\r");
  EXPECT_TRUE(has(output_window(), "BSR   SHOWB           LOOP\nPC: 021B")) << output_window();
}

TEST_F(SymbolDisplay, BreakReportsIAndTheBreakpointList) {
  assemble();
  // The count of 1 lets LOOP go by once, which is reported as pass 1, and the run goes on to
  // INNER, which has no count and stops it.
  run("B INNER\rB LOOP 1\rG START\r");
  EXPECT_TRUE(has(command_window(),
                  " \xAF\xAF BREAK POINT \xAE\xAE  @ 0205, pass 1  LOOP\n"
                  " \xAF\xAF BREAK POINT \xAE\xAE  @ 0222  INNER\n"
                  "  io.asm:8  INNER   inca\n"))
      << command_window();
  // the stop's after-instruction display
  EXPECT_TRUE(
      has(output_window(), " Address: 0222  Instruction: 4C       INCA                  INNER\n"));
  // For LOOP the first column is the count still left, down from 1 to 0, and the second the passes
  // made, now 1. INNER made no pass: its first hit was the stop. The rows keep the order in which
  // the breakpoints were set, not that of the addresses.
  run("B INNER\rB LOOP 1\rG START\rB\rI\r");
  EXPECT_TRUE(has(command_window(),
                  "    0222     \xB3     0      \xB3      0  INNER\n"
                  "    0205     \xB3     0      \xB3      1  LOOP\n"))
      << command_window();
  EXPECT_TRUE(has(command_window(),
                  " Previous instructions:\n"
                  "021E 8D 02    BSR   INNER           OUTER\n"
                  "0222 4C       INCA                  INNER\n"))
      << command_window();
}

// Long labels, a long source line and the widest byte columns (68HC11):
// each text is cut at its window's edge and nothing wraps onto the next row.
TEST_F(SymbolDisplay, NothingWiderThanItsWindow) {
  // Ninety characters after the instruction make the source line longer than a whole screen row.
  std::string comment(90, 'x');
  scratch::write_file("wide.asm",
                      "        org     $1000\n"
                      "VeryLongLabel15 ldy #$1234     " +
                          comment +
                          "\n"
                          "AnotherLabel_15 bra VeryLongLabel15\n");
  ASSERT_TRUE(scratch::run_tool(std::string(ZEB_BINARY) + " -s wide"));
  // LDY exists on the 68HC11 and takes four bytes here with its prefix 18, which puts the next
  // label at 1004.
  const std::vector<std::string> switches = {"/I-", "/ISHC11"};
  const char* const scripts[] = {
      "B AnotherLabel_15\rG VeryLongLabel15\r",
      "B VeryLongLabel15\rB AnotherLabel_15\rB\r",
      "G VeryLongLabel15 1004\rI\r",
      "R PC VeryLongLabel15\rT\r",
  };
  for (const char* script : scripts) {
    run(script, "wide.m68", switches);
    // Index 52 is the last column before the frame at 53. A text that was not cut would fill it,
    // or run over the frame or onto the next row.
    for (int row = 1; row <= 8; ++row)
      EXPECT_EQ(plat::row_text(row)[52], ' ') << script << " command window row " << row;
    for (int row = 15; row <= 25; ++row)
      EXPECT_EQ(plat::row_text(row)[79], ' ') << script << " output window row " << row;
    // the frame beside the command window is whole
    for (int row = 2; row <= 8; ++row) EXPECT_EQ(uint8_t(plat::row_text(row)[53]), 0xBA) << script;
  }
  run(scripts[0], "wide.m68", switches);
  EXPECT_TRUE(has(command_window(),
                  " \xAF\xAF BREAK POINT \xAE\xAE  @ 1004  AnotherLabel_15\n"
                  "  wide.asm:3  AnotherLabel_15 bra VeryLongLabel15\n"))
      << command_window();
  run(scripts[1], "wide.m68", switches);
  EXPECT_TRUE(has(command_window(), "    1004     \xB3     0      \xB3      0  AnotherLabel_15\n"))
      << command_window();
  // The label gets what is left of the 52 columns: the bytes, the mnemonic and the operand with
  // their gaps take 43, so nine characters of it remain.
  run(scripts[2], "wide.m68", switches);
  EXPECT_TRUE(has(command_window(), "1004 20 FA          BRA   VeryLongLabel15  AnotherLa\n"))
      << command_window();
  // Both lines end after 79 columns. The label loses its last two characters, and the source line
  // is cut within its row of x's.
  run(scripts[3], "wide.m68", switches);
  EXPECT_TRUE(
      has(output_window(),
          " Address: 1000  Instruction: 18 CE 12 34    LDY   #$1234          VeryLongLabel\n"
          " wide.asm:2  VeryLongLabel15 ldy #$1234     xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx\n"));
}

}  // namespace
