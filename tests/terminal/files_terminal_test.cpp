// The file commands of the real korval binary in tmux: names typed as on
// Linux, and a FIFO that is refused at once instead of blocking, after
// which korval still answers and Ctrl+C ends it cleanly.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>

#include "terminal/tmux_session.h"

namespace {

class TerminalFiles : public TmuxSession {
 protected:
  // korval in the test directory, with HOME there too.
  void start_korval(const std::string& args = "") {
    start("HOME=" + shell_quote(dir_) + " " + shell_quote(KORVAL_BINARY) + " " + args);
  }
};

TEST_F(TerminalFiles, NamesAsTyped) {
  ASSERT_EQ(::mkdir((dir_ + "/sub").c_str(), 0700), 0);
  write_file("sub/my-prog.bin", "\x12\x34");
  write_file("My File.bin", "\x56");
  start_korval();
  ASSERT_TRUE(wait_for("command >")) << screen();
  type_line("L sub/my-prog.bin 100");
  ASSERT_TRUE(wait_for("Loading: sub/my-prog.bin (B) at offset 0100")) << screen();
  type_line("L 'My File.bin' 102");
  ASSERT_TRUE(wait_for("Loading: My File.bin (B) at offset 0102")) << screen();
  type_line("W 100 102");
  ASSERT_TRUE(wait_for("filename:")) << screen();
  type_line("~/Out copy.bin");
  ASSERT_TRUE(wait_for("Witing from 0100 to 0102 to ~/Out copy.bin")) << screen();
  type_line("Q");
  ASSERT_TRUE(wait_for("EXIT=0")) << screen();
  EXPECT_EQ(read_file("Out copy.bin"), "\x12\x34\x56");
}

TEST_F(TerminalFiles, FifoIsRefusedAtOnceAndCtrlCStillEndsKorval) {
  ASSERT_EQ(::mkfifo((dir_ + "/PIPE").c_str(), 0600), 0);
  start_korval();
  ASSERT_TRUE(wait_for("command >")) << screen();
  type_line("L PIPE");
  ASSERT_TRUE(wait_for("Can't open PIPE", 2000)) << screen();
  type_line("W 0 1");
  ASSERT_TRUE(wait_for("filename:")) << screen();
  type_line("PIPE");
  ASSERT_TRUE(wait_for("Can't create PIPE", 2000)) << screen();
  type_line("U 0 1");
  ASSERT_TRUE(wait_for("Output to a file?")) << screen();
  keys("Y");
  ASSERT_TRUE(wait_for("File:")) << screen();
  type_line("PIPE");
  ASSERT_TRUE(wait_for("Can't open that file.", 2000)) << screen();
  type_line("Y");  // korval still answers
  ASSERT_TRUE(wait_for("IY = 0000")) << screen();
  keys("C-c");
  ASSERT_TRUE(wait_for("EXIT=")) << screen();
  EXPECT_EQ(pane_flag("alternate_on"), "0");

  // Named on the command line: not loaded, no offset asked for.
  stop();
  start_korval("PIPE");
  ASSERT_TRUE(wait_for("Can't access PIPE", 2000)) << screen();
  EXPECT_EQ(screen().find("Offset"), std::string::npos) << screen();
  keys("C-c");
  ASSERT_TRUE(wait_for("EXIT=")) << screen();
  EXPECT_EQ(pane_flag("alternate_on"), "0");
}

}  // namespace
