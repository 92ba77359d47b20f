// Starting the real korval binary: a program named without its extension
// is found as L finds it, and a mistyped switch is an error before the
// terminal is touched.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "terminal/tmux_session.h"

namespace {

class TerminalStartup : public TmuxSession {};

TEST_F(TerminalStartup, ProgramNameWithoutItsExtension) {
  // The demo program as zeb writes it: LDS #$01FF at 0100.
  std::ofstream(dir_ + "/demo.m68") << "S10601008E01FF6A\r\nS9030000FC\r\n";
  start(shell_quote(KORVAL_BINARY) + " demo");
  ASSERT_TRUE(wait_for(" Offset:")) << screen();
  type_line("");
  ASSERT_TRUE(wait_for("Loading: demo.M68 (S) with offset 0000")) << screen();
  type_line("D 100");
  ASSERT_TRUE(wait_for("0100  8E 01 FF")) << screen();
  EXPECT_EQ(screen().find("Can't access"), std::string::npos) << screen();
}

TEST_F(TerminalStartup, UnknownSwitchIsAnErrorWithStatus2) {
  std::ofstream(dir_ + "/prog.m68") << "S9030000FC\r\n";
  start("printf 'shell screen before korval\\n'; " + shell_quote(KORVAL_BINARY) +
        " /ISHC1 prog.m68");
  ASSERT_TRUE(wait_for("EXIT=")) << screen();
  const std::string s = screen();
  EXPECT_NE(s.find("Unknown switch /ISHC1\nTry 'korval --help' for more information.\nEXIT=2"),
            std::string::npos)
      << s;
  EXPECT_NE(s.find("shell screen before korval"), std::string::npos) << "no alternate screen\n"
                                                                     << s;
  EXPECT_EQ(pane_flag("alternate_on"), "0");
}

// Without a terminal the same, on standard error; a switch in any case and
// an absolute path are no unknown switches.
TEST(NoTerminalStartup, UnknownSwitchOnStandardError) {
  char tmpl[] = "/tmp/korval-switch-XXXXXX";
  ASSERT_NE(::mkdtemp(tmpl), nullptr);
  const std::string dir = tmpl;
  const struct {
    const char* args;
    const char* err;
    int status;
  } cases[] = {
      {"/ISHC1 prog", "Unknown switch /ISHC1\nTry 'korval --help' for more information.\n", 2},
      {"prog /x", "Unknown switch /x\nTry 'korval --help' for more information.\n", 2},
      // Known switches and a path: korval would start, but standard input is
      // no terminal.
      {"/ishc11 /I- /tmp/no-such-dir/prog.m68",
       "korval: standard input and output must be a terminal\n", 2},
      {"--log /no-such-log prog", "korval: standard input and output must be a terminal\n", 2},
  };
  for (const auto& c : cases) {
    const std::string cmd = std::string(KORVAL_BINARY) + " " + c.args + " </dev/null 2>" + dir +
                            "/err; echo \"status $?\"";
    EXPECT_EQ(run(cmd), "status " + std::to_string(c.status) + "\n") << c.args;
    EXPECT_EQ(run("cat " + dir + "/err"), c.err) << c.args;
  }
  std::system(("rm -rf " + dir).c_str());
}

// --help points to the manual page, where commands and exit statuses stand.
TEST(NoTerminalStartup, HelpNamesTheManualPage) {
  const std::string out = run(std::string(KORVAL_BINARY) + " --help </dev/null 2>/dev/null");
  EXPECT_NE(out.find("manual\npage korval(1) (man korval)"), std::string::npos) << out;
}

}  // namespace
