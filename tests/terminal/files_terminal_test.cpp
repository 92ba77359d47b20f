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

#include "terminal/command_output.h"

namespace {

std::string shell_quoted(const std::string& s) {
  std::string q = "'";
  for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return q + "'";
}

class TerminalFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    socket_ = "korval-files-" + std::to_string(::getpid()) + "-" +
              ::testing::UnitTest::GetInstance()->current_test_info()->name();
    char tmpl[] = "/tmp/korval-term-files-XXXXXX";
    ASSERT_NE(::mkdtemp(tmpl), nullptr);
    dir_ = tmpl;
  }
  void TearDown() override {
    run(tmux() + " kill-server 2>/dev/null");
    std::system(("rm -rf " + shell_quoted(dir_)).c_str());
  }
  std::string tmux() const { return "tmux -L " + socket_ + " -f /dev/null"; }
  // korval in the test directory, with HOME there too.
  void start_korval(const std::string& args = "") {
    const std::string shell = "unset NO_COLOR; HOME=" + shell_quoted(dir_) + " " +
                              shell_quoted(KORVAL_BINARY) + " " + args + "; echo EXIT=$?; sleep 30";
    const std::string cmd =
        tmux() + " new-session -d -x 80 -y 25 -c " + shell_quoted(dir_) + " " + shell_quoted(shell);
    int status = std::system(cmd.c_str());
    if (status != 0) {  // a tmux server that died while starting gets one more try
      run(tmux() + " kill-server 2>/dev/null");
      ::usleep(200000);
      status = std::system(cmd.c_str());
    }
    ASSERT_EQ(status, 0) << cmd;
  }
  std::string screen() const { return run(tmux() + " capture-pane -p 2>/dev/null"); }
  std::string pane_flag(const char* flag) const {
    std::string s = run(tmux() + " display-message -p '#{" + flag + "}' 2>/dev/null");
    while (!s.empty() && (s.back() == '\n' || s.back() == '\r')) s.pop_back();
    return s;
  }
  // Types `text` literally, then Enter.
  void type_line(const std::string& text) const {
    if (!text.empty()) run(tmux() + " send-keys -l " + shell_quoted(text));
    run(tmux() + " send-keys Enter");
  }
  void keys(const std::string& args) const { run(tmux() + " send-keys " + args); }
  bool wait_for(const std::string& text, int ms = 5000) const {
    auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (std::chrono::steady_clock::now() < end) {
      if (screen().find(text) != std::string::npos) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(30));
    }
    return false;
  }
  void write(const std::string& name, const std::string& bytes) const {
    std::ofstream(dir_ + "/" + name, std::ios::binary) << bytes;
  }
  std::string read(const std::string& name) const {
    std::ifstream in(dir_ + "/" + name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }

  std::string socket_, dir_;
};

TEST_F(TerminalFiles, NamesAsTyped) {
  ASSERT_EQ(::mkdir((dir_ + "/sub").c_str(), 0700), 0);
  write("sub/my-prog.bin", "\x12\x34");
  write("My File.bin", "\x56");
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
  EXPECT_EQ(read("Out copy.bin"), "\x12\x34\x56");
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
  run(tmux() + " kill-server 2>/dev/null");
  start_korval("PIPE");
  ASSERT_TRUE(wait_for("Can't access PIPE", 2000)) << screen();
  EXPECT_EQ(screen().find("Offset"), std::string::npos) << screen();
  keys("C-c");
  ASSERT_TRUE(wait_for("EXIT=")) << screen();
  EXPECT_EQ(pane_flag("alternate_on"), "0");
}

}  // namespace
