// The README's quick start, run word for word: its shell lines are taken
// from the README and run in a scratch copy of the tree (the build's zeb
// and korval where the README has them), the commands it names are typed
// in the order it names them, and each thing it says the screen shows must
// be there.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "terminal/tmux_session.h"

namespace {

std::string readme_quick_start() {
  std::ifstream in(std::string(KORVAL_SOURCE_DIR) + "/README.md", std::ios::binary);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const size_t start = text.find("\n## Quick start\n");
  if (start == std::string::npos) return "";
  return text.substr(start, text.find("\n## ", start + 1) - start);
}

// The indented lines of the section, their comments dropped.
std::vector<std::string> shell_lines(const std::string& section) {
  std::vector<std::string> out;
  std::istringstream in(section);
  for (std::string line; std::getline(in, line);) {
    if (line.rfind("    ", 0) != 0) continue;
    line = line.substr(4, line.find('#') - 4);
    line.erase(line.find_last_not_of(' ') + 1);
    out.push_back(line);
  }
  return out;
}

class QuickStart : public TmuxSession {
 protected:
  // How many rows of the output window (rows 15-25) read exactly `text`.
  int output_rows_reading(const std::string& text) const {
    const std::vector<std::string> r = rows();
    int count = 0;
    for (size_t row = 14; row < r.size(); ++row) {
      std::string line = r[row];
      line.erase(line.find_last_not_of(' ') + 1);
      count += line == text;
    }
    return count;
  }
};

TEST_F(QuickStart, RunsAsTheReadmeSays) {
  const std::string section = readme_quick_start();
  ASSERT_FALSE(section.empty()) << "no quick start in the README";

  // What the test types and looks for is what the README names, in its order.
  // clang-format off
  const std::vector<std::string> named = {
      "\"Symbols: 11 from examples/demo.sym\"", "`command >`", "`U START`",
      "\"Output to a file?\n(Y/N)\"", "`START:`", "`LOOP:`", "`LDX #HELLO`", "`BSR SHOWB`", "`B LOOP`",
      "`BSR`", "`G START`", "\"Hello from the 6800\"", "\"»» BREAK POINT ««  @ 0109  LOOP\"",
      "\"demo.asm:22  LOOP    bsr     SHOWB\"", "\"PC: 011B\"", "`R B 2`", "\"B: (■) 02\"", "`T`",
      "`PSHB`", "`TR`", "`RTS`", "\"PC: 010B\"", "`N 3`", "`DECB`", "`BNE`", "`BSR SHOWB`", "`B C`", "`G`",
      "\"Press a key:\"", "\"You pressed\"", "`Q`",
  };
  // clang-format on
  size_t at = 0;
  for (const std::string& n : named) {
    const size_t found = section.find(n, at);
    ASSERT_NE(found, std::string::npos) << n << " is not (or not in this order) in\n" << section;
    at = found + n.size();
  }

  // The tree as the README expects it: the programs where the build puts
  // them, the example source.
  for (const char* d :
       {"/build", "/build/release", "/build/release/asm", "/build/release/sim", "/examples"})
    ASSERT_EQ(::mkdir((dir_ + d).c_str(), 0755), 0) << d;
  ASSERT_EQ(::symlink(ZEB_BINARY, (dir_ + "/build/release/asm/zeb").c_str()), 0);
  ASSERT_EQ(::symlink(KORVAL_BINARY, (dir_ + "/build/release/sim/korval").c_str()), 0);
  {
    std::ifstream src(std::string(KORVAL_SOURCE_DIR) + "/examples/demo.asm", std::ios::binary);
    std::ofstream(dir_ + "/examples/demo.asm", std::ios::binary) << src.rdbuf();
  }

  const std::vector<std::string> shell = shell_lines(section);
  ASSERT_EQ(shell.size(), 2u) << section;
  ASSERT_EQ(std::system(("cd " + shell_quote(dir_) + " && " + shell[0] + " >/dev/null").c_str()), 0)
      << shell[0];
  EXPECT_EQ(::access((dir_ + "/examples/demo.m68").c_str(), F_OK), 0) << "writes examples/demo.m68";
  EXPECT_EQ(::access((dir_ + "/examples/demo.lst").c_str(), F_OK), 0) << "and demo.lst";
  EXPECT_EQ(::access((dir_ + "/examples/demo.sym").c_str(), F_OK), 0) << "and demo.sym";

  start(shell[1]);
  ASSERT_TRUE(wait_for(" Offset:")) << screen();
  type_line("");  // answer " Offset: " with Enter
  ASSERT_TRUE(wait_for("command >")) << screen();
  EXPECT_NE(screen().find("Symbols: 11 from examples/demo.sym"), std::string::npos) << screen();

  type_line("U START");
  ASSERT_TRUE(wait_for("Output to a file? (Y/N)")) << screen();
  keys("N");
  ASSERT_TRUE(wait_for("0109  8D 10    BSR   SHOWB")) << "the program is listed\n" << screen();
  EXPECT_NE(screen().find("\nSTART:"), std::string::npos) << screen();
  EXPECT_NE(screen().find("\nLOOP:"), std::string::npos) << screen();
  EXPECT_NE(screen().find("LDX   #HELLO"), std::string::npos) << screen();

  type_line("B LOOP");
  type_line("G START");
  ASSERT_TRUE(wait_for("»» BREAK POINT ««  @ 0109  LOOP")) << screen();
  ASSERT_TRUE(wait_for("demo.asm:22  LOOP    bsr     SHOWB")) << screen();
  ASSERT_TRUE(wait_for("Address: 0109  Instruction: 8D 10    BSR")) << screen();
  EXPECT_EQ(output_rows_reading("Hello from the 6800"), 1) << screen();
  EXPECT_NE(screen().find("PC: 011B"), std::string::npos) << screen();

  type_line("R B 2");
  ASSERT_TRUE(wait_for("B: (■) 02")) << screen();

  type_line("T");
  ASSERT_TRUE(wait_for("Address: 011B  Instruction: 37       PSHB")) << screen();
  EXPECT_NE(screen().find("ACCB: 02"), std::string::npos) << screen();

  type_line("TR");
  ASSERT_TRUE(wait_for("Address: 0127  Instruction: 39       RTS")) << screen();
  ASSERT_TRUE(wait_for("PC: 010B")) << screen();
  EXPECT_EQ(output_rows_reading("2"), 1) << "the subroutine printed the count\n" << screen();
  // DECB, BNE, then the BSR at the breakpoint as one step: its report, the
  // count printed, and PC after the call
  type_line("N 3");
  ASSERT_TRUE(wait_for("Address: 0109  Instruction: 8D 10    BSR   SHOWB")) << screen();
  ASSERT_TRUE(wait_for("PC: 010B")) << screen();
  EXPECT_EQ(output_rows_reading("1"), 1) << screen();

  type_line("B C");
  type_line("G");
  ASSERT_TRUE(wait_for("Press a key:")) << screen();
  // Counted 2 and 1 (above) instead of 5 down to 1.
  for (const char* digit : {"3", "4", "5"}) EXPECT_EQ(output_rows_reading(digit), 0) << screen();
  keys("x");
  ASSERT_TRUE(wait_for("Press a key: You pressed x")) << screen();

  type_line("Q");
  ASSERT_TRUE(wait_for("EXIT=0")) << screen();
}

}  // namespace
