// The real korval binary in tmux on the demo program zeb assembled with its
// symbol file: labels in U, a breakpoint set by name with the source line in
// its report, N and TR.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "terminal/tmux_session.h"

namespace {

class TerminalSymbols : public TmuxSession {};

TEST_F(TerminalSymbols, DemoWithItsSymbolFile) {
  const std::string copy = "cp " +
                           shell_quote(std::string(KORVAL_SOURCE_DIR) + "/examples/demo.asm") +
                           " " + shell_quote(dir_ + "/demo.asm");
  ASSERT_EQ(std::system(copy.c_str()), 0);
  ASSERT_EQ(std::system(("cd " + shell_quote(dir_) + " && " + shell_quote(ZEB_BINARY) +
                         " -s demo >/dev/null")
                            .c_str()),
            0);
  start(shell_quote(KORVAL_BINARY) + " demo.m68");
  ASSERT_TRUE(wait_for("Offset:")) << screen();
  keys("Enter");
  ASSERT_TRUE(wait_for("Symbols: 11 from demo.sym")) << screen();

  type_line("U START");
  ASSERT_TRUE(wait_for("Output to a file?")) << screen();
  keys("N");
  ASSERT_TRUE(wait_for("0103  CE 01 28 LDX   #HELLO")) << screen();
  EXPECT_NE(screen().find("\nSTART:"), std::string::npos) << screen();
  EXPECT_NE(screen().find("0109  8D 10    BSR   SHOWB"), std::string::npos) << screen();

  type_line("B LOOP");
  type_line("G START");
  ASSERT_TRUE(wait_for("BREAK POINT")) << screen();
  ASSERT_TRUE(wait_for("@ 0109  LOOP")) << screen();
  EXPECT_TRUE(wait_for("demo.asm:22  LOOP    bsr     SHOWB")) << screen();

  // the instruction at the breakpoint ran: PC is in SHOWB
  type_line("N");
  ASSERT_TRUE(wait_for(" Address: 011B  Instruction: 37       PSHB                  SHOWB"))
      << screen();
  type_line("TR");
  ASSERT_TRUE(wait_for(" Address: 0127  Instruction: 39       RTS                   SHOWB+C"))
      << screen();
  EXPECT_TRUE(wait_for("PC: 010B")) << screen();
  type_line("Q");
  ASSERT_TRUE(wait_for("EXIT=0")) << screen();
}

}  // namespace
