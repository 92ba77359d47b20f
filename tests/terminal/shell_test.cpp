// The shell: the terminal goes back to the user's shell and its screen, and
// comes back to the program afterwards. The program side is a disabled test
// of this same binary, started inside tmux by the enabled one.
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <thread>

#include "terminal/command_output.h"

#include "platform/keyboard.h"
#include "platform/system.h"
#include "platform/terminal.h"
#include "platform/video.h"

namespace {

// Runs on the real terminal: draws, waits for a key, runs the shell, draws
// again, waits for a key.
TEST(ShellHelper, DISABLED_Run) {
  ASSERT_EQ(plat::terminal_start(), 0);
  plat::video_reset();
  plat::VideoBase = 0x8000;
  plat::set_text_attr(0x0E);
  plat::put_string("helper screen");
  plat::get_key();
  bool ran = plat::run_shell("Type EXIT to return to the simulator when finished.\n\n");
  plat::put_string(ran ? " after shell" : " no shell");
  plat::get_key();
  plat::terminal_stop();
}

class Shell : public ::testing::Test {
 protected:
  void SetUp() override { socket_ = "korval-shell-" + std::to_string(::getpid()); }
  void TearDown() override { run(tmux() + " kill-server 2>/dev/null"); }
  std::string tmux() const { return "tmux -L " + socket_ + " -f /dev/null"; }
  std::string screen() const { return run(tmux() + " capture-pane -p"); }
  std::string flag(const char* name) const {
    std::string s = run(tmux() + " display-message -p '#{" + name + "}'");
    return s.substr(0, s.find('\n'));
  }
  bool wait_for(const std::string& text) const {
    auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (std::chrono::steady_clock::now() < end) {
      if (screen().find(text) != std::string::npos) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(30));
    }
    return false;
  }
  std::string socket_;
};

TEST_F(Shell, ShellGetsTheNormalTerminalAndGivesItBack) {
  char self[4096] = {};
  ASSERT_GT(::readlink("/proc/self/exe", self, sizeof self - 1), 0);
  std::string command = "env -u COMSPEC -u NO_COLOR SHELL=/bin/sh PS1='$ ' " + std::string(self) +
                        " --gtest_also_run_disabled_tests --gtest_filter=ShellHelper.DISABLED_Run"
                        "; echo EXIT=$?; sleep 30";
  std::string quoted = "'";
  for (char c : command) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  quoted += "'";
  ASSERT_EQ(std::system((tmux() + " new-session -d -x 80 -y 25 " + quoted).c_str()), 0);
  ASSERT_TRUE(wait_for("helper screen")) << screen();
  EXPECT_EQ(flag("alternate_on"), "1");
  run(tmux() + " send-keys s");
  ASSERT_TRUE(wait_for("Type EXIT to return to the simulator when finished.")) << screen();
  EXPECT_EQ(flag("alternate_on"), "0");
  // The shell has a normal terminal: echo, line editing, Ctrl+C for itself.
  run(tmux() + " send-keys -l 'echo in-shell-$((40+2))'");
  run(tmux() + " send-keys Enter");
  ASSERT_TRUE(wait_for("in-shell-42\n")) << screen();
  // korval ignores SIGXFSZ; the shell must get it back with its default
  // action (a write past the limit ends the writer: 128 + 25).
  run(tmux() +
      " send-keys -l '(ulimit -f 1; head -c 100000 /dev/zero >/tmp/korval-xfsz-$$;"
      " echo xfsz-$?; rm -f /tmp/korval-xfsz-$$)'");
  run(tmux() + " send-keys Enter");
  ASSERT_TRUE(wait_for("xfsz-153\n")) << screen();
  run(tmux() + " send-keys C-c");
  run(tmux() + " send-keys -l exit");
  run(tmux() + " send-keys Enter");
  ASSERT_TRUE(wait_for("helper screen after shell")) << screen();
  EXPECT_EQ(flag("alternate_on"), "1");
  EXPECT_EQ(screen().find("in-shell-42"), std::string::npos)
      << "the program's screen is drawn again";
  run(tmux() + " send-keys x");
  ASSERT_TRUE(wait_for("EXIT=0")) << screen();
}

}  // namespace
