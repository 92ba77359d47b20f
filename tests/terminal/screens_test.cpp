// The pop-up screens on the real binary in tmux: DIR lists a prepared
// folder, and the Parameters screen's I key changes the CPU the register
// panel names.
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>

#include "terminal/tmux_session.h"

namespace {

// Runs the real program in a tmux pane, sends it keys and searches the captured text for what the
// pop-ups show. Each test waits for the prompt or register panel before typing, and for the
// window's title before reading its contents. Closing with Escape must also bring back the screen
// beneath.
class Screens : public TmuxSession {
 protected:
  void start_korval() { start(shell_quote(KORVAL_BINARY)); }
};

TEST_F(Screens, DirListsAPreparedFolder) {
  ASSERT_EQ(std::system(("mkdir -p " + shell_quote(dir_ + "/Work/src")).c_str()), 0);
  // Ten characters and a newline make the 11 bytes expected in the listing. The temporary streams
  // close at the end of their statements, so both files are complete before korval starts.
  std::ofstream(dir_ + "/Work/demo.m68") << "S9030000FC\n";
  std::ofstream(dir_ + "/Work/notes.txt") << "hello";
  start_korval();
  ASSERT_TRUE(wait_for("command >")) << screen();
  // With -l tmux sends the text literally, so Enter needs a call of its own.
  keys("-l 'DIR Work'");
  keys("Enter");
  ASSERT_TRUE(wait_for("DIRECTORY of disk C:")) << screen();
  const std::string s = screen();
  EXPECT_NE(s.find(" demo    .m68 ....     11 bytes  ║"), std::string::npos) << s;
  EXPECT_NE(s.find("---> 1 file"), std::string::npos) << s;
  EXPECT_NE(s.find(" src      "), std::string::npos) << s;
  EXPECT_NE(s.find("---> 1 directory"), std::string::npos) << s;
  EXPECT_NE(s.find(" notes   .txt ....      5 bytes"), std::string::npos) << s;
  // The total covers notes.txt alone; demo.m68 is counted in its own group above.
  EXPECT_NE(s.find("---> 1 files occupying      5 bytes"), std::string::npos) << s;
  keys("Escape");
  // wait_for only waits for text to appear, so its disappearance is polled here, for up to 3
  // seconds.
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(3);
  while (screen().find("DIRECTORY") != std::string::npos && std::chrono::steady_clock::now() < end)
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
  EXPECT_EQ(screen().find("DIRECTORY"), std::string::npos) << screen();
  EXPECT_NE(screen().find("command >DIR Work "), std::string::npos) << screen();
}

TEST_F(Screens, ParametersScreenChangesTheCpuInTheRegisterPanel) {
  start_korval();
  ASSERT_TRUE(wait_for("CPU: 6800 ")) << screen();
  keys("P Enter");
  ASSERT_TRUE(wait_for("KORVAL Parameters")) << screen();
  EXPECT_TRUE(wait_for("(P)IA base address :   $8004        (PHYSICAL = $8004)")) << screen();
  keys("I");
  EXPECT_TRUE(wait_for("(I)nstruction Set: 6801/6803")) << screen();
  keys("Escape");
  EXPECT_TRUE(wait_for("CPU: 6801/6803")) << screen();
  EXPECT_EQ(screen().find("KORVAL Parameters"), std::string::npos) << screen();
}

}  // namespace
