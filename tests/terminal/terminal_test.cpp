// The real korval binary on a real terminal: each test starts it in its own
// tmux server (80x25 unless said otherwise), types at it and reads the pane.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "terminal/command_output.h"

namespace {

std::string shell_quote(const std::string& s) {
  std::string q = "'";
  for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return q + "'";
}

class Terminal : public ::testing::Test {
 protected:
  void SetUp() override {
    static int counter = 0;
    socket_ = "korval-test-" + std::to_string(::getpid()) + "-" + std::to_string(++counter);
    char tmpl[] = "/tmp/korval-term-XXXXXX";
    ASSERT_NE(::mkdtemp(tmpl), nullptr);
    dir_ = tmpl;
  }
  void TearDown() override {
    run(tmux() + " kill-server 2>/dev/null");
    std::system(("rm -rf " + shell_quote(dir_)).c_str());
  }
  std::string tmux() const { return "tmux -L " + socket_ + " -f /dev/null"; }

  // Starts `shell_command` in a detached session; the pane stays after it
  // ends so that its last screen can be read.
  void start(const std::string& shell_command, int cols = 80, int rows = 25) {
    std::string cmd = tmux() + " new-session -d -x " + std::to_string(cols) + " -y " +
                      std::to_string(rows) + " -c " + shell_quote(dir_) + " " +
                      shell_quote("unset NO_COLOR; " + shell_command + "; echo EXIT=$?; sleep 30");
    // A tmux server that dies while starting ("server exited unexpectedly",
    // seen under a fully loaded machine) gets one more try.
    int status = std::system(cmd.c_str());
    if (status != 0) {
      run(tmux() + " kill-server 2>/dev/null");
      ::usleep(200000);
      status = std::system(cmd.c_str());
    }
    ASSERT_EQ(status, 0) << cmd;
  }
  void start_korval(const std::string& args = "") {
    start("printf 'shell screen before korval\\n'; " + shell_quote(KORVAL_BINARY) + " " + args);
  }
  std::string screen() const { return run(tmux() + " capture-pane -p 2>/dev/null"); }
  std::string pane_flag(const char* flag) const {
    std::string s = run(tmux() + " display-message -p '#{" + flag + "}' 2>/dev/null");
    while (!s.empty() && (s.back() == '\n' || s.back() == '\r')) s.pop_back();
    return s;
  }
  void keys(const std::string& args) const { run(tmux() + " send-keys " + args); }

  // Polls the pane until it shows `text` (at most `ms` milliseconds).
  bool wait_for(const std::string& text, int ms = 5000) const {
    auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (std::chrono::steady_clock::now() < end) {
      if (screen().find(text) != std::string::npos) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(30));
    }
    return false;
  }

  std::string socket_, dir_;
};

TEST_F(Terminal, StartUpScreenShowsOnTheAlternateScreen) {
  start_korval();
  ASSERT_TRUE(wait_for("command >")) << screen();
  std::string s = screen();
  EXPECT_NE(s.find("╔═"), std::string::npos) << s;
  EXPECT_NE(s.find("Top of RAM : $FFFF"), std::string::npos) << s;
  EXPECT_NE(s.find("? for help"), std::string::npos) << s;
  EXPECT_NE(s.find("PIA"), std::string::npos) << s;
  EXPECT_EQ(s.find("shell screen before korval"), std::string::npos) << "alternate screen";
  EXPECT_EQ(pane_flag("alternate_on"), "1");
  EXPECT_EQ(pane_flag("cursor_x"), "9") << "the cursor stands after the prompt";
  EXPECT_EQ(pane_flag("cursor_y"), "0");
}

TEST_F(Terminal, TypedCommandEchoesAndRuns) {
  start_korval();
  ASSERT_TRUE(wait_for("command >")) << screen();
  keys("X Y Left BSpace");  // Left must arrive as a cursor key for Y to stay
  ASSERT_TRUE(wait_for("command >Y")) << screen();
  keys("Enter");
  EXPECT_TRUE(wait_for("IY = 0000")) << screen();
  EXPECT_EQ(screen().find("Unknown command"), std::string::npos) << screen();
}

// Number of screen rows whose command-window part (columns 1-53) reads `text`.
int rows_reading(const std::string& screen, const std::string& text) {
  int count = 0;
  size_t start = 0;
  while (start < screen.size()) {
    size_t end = screen.find('\n', start);
    if (end == std::string::npos) end = screen.size();
    std::string row = screen.substr(start, end - start);
    for (size_t i = 0; i < row.size(); ++i) {
      if (static_cast<unsigned char>(row[i]) >= 0x80) {  // the register panel's frame
        row.resize(i);
        break;
      }
    }
    row = row.substr(0, row.find_last_not_of(' ') + 1);
    if (row == text) ++count;
    start = end + 1;
  }
  return count;
}

TEST_F(Terminal, CursorKeysAndLoneEscReachTheEditor) {
  start_korval();
  ASSERT_TRUE(wait_for("command >")) << screen();
  keys("1 Home Y End Z Enter");  // Home and End as the terminal sends them
  ASSERT_TRUE(wait_for("IY = 0000")) << screen();
  EXPECT_EQ(rows_reading(screen(), "command >Y1Z"), 1) << screen();
  keys("Y Z Z Left DC Enter");
  ASSERT_TRUE(wait_for("command >YZ ")) << screen();
  EXPECT_EQ(rows_reading(screen(), "command >YZ"), 1) << screen();
  keys("2 M-b Y Enter");  // Alt+B (Esc b) is Home, not Esc followed by b
  ASSERT_TRUE(wait_for("command >Y2 ")) << screen();
  EXPECT_EQ(rows_reading(screen(), "command >Y2"), 1) << screen();
  // A lone Esc (no sequence follows) blanks the field; the line still runs.
  keys("M");  // M clears the cycle count: no output
  ASSERT_TRUE(wait_for("command >M ")) << screen();
  keys("Escape");
  auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (rows_reading(screen(), "command >") < 2 && std::chrono::steady_clock::now() < end) {
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
  }
  EXPECT_EQ(rows_reading(screen(), "command >"), 2) << screen();
  EXPECT_EQ(rows_reading(screen(), "command >M"), 0) << screen();
}

TEST_F(Terminal, ColoursReachTheTerminal) {
  start_korval();
  ASSERT_TRUE(wait_for("command >")) << screen();
  std::string s = run(tmux() + " capture-pane -p -e");
  EXPECT_NE(s.find("\x1b[93m\x1b[40mcommand >"), std::string::npos) << "yellow prompt";
  EXPECT_NE(s.find("\x1b[92m"), std::string::npos) << "light green title";
  EXPECT_NE(s.find("\x1b[35m"), std::string::npos) << "magenta frames";
}

TEST_F(Terminal, NoColorDrawsAsAMonochromeAdapter) {
  start("NO_COLOR=1 " + shell_quote(KORVAL_BINARY));
  ASSERT_TRUE(wait_for("command >")) << screen();
  std::string s = run(tmux() + " capture-pane -p -e");
  for (const char* colour : {"[30m", "[31m", "[32m", "[33m", "[34m", "[35m", "[36m", "[37m",
                             "[92m", "[93m", "[95m", "[40m", "[47m"}) {
    EXPECT_EQ(s.find(colour), std::string::npos) << colour;
  }
  EXPECT_NE(s.find("\x1b[7mCPU: 6800"), std::string::npos) << "black on grey is inverse";
  EXPECT_NE(s.find("\x1b[1m"), std::string::npos) << "bright text is bold";
}

TEST_F(Terminal, ResizedBiggerDrawsAtTheTopLeft) {
  start_korval();
  ASSERT_TRUE(wait_for("command >")) << screen();
  run(tmux() + " resize-window -x 100 -y 30");
  keys("Y Enter");
  ASSERT_TRUE(wait_for("IY = 0000")) << screen();
  std::string s = screen();
  EXPECT_EQ(s.rfind("command >Y", 0), 0u) << s;
  EXPECT_NE(s.find("? for help"), std::string::npos) << s;
}

TEST_F(Terminal, CtrlAStopsARunningProgramWithTheBanner) {
  std::FILE* f = std::fopen((dir_ + "/loop.m68").c_str(), "w");
  ASSERT_NE(f, nullptr);
  std::fputs("S105010020FEDB\nS9030000FC\n", f);  // 0100: BRA 0100
  std::fclose(f);
  start_korval("loop.m68");
  ASSERT_TRUE(wait_for("Offset:")) << screen();
  keys("Enter");
  ASSERT_TRUE(wait_for("command >")) << screen();
  keys("'G 100' Enter");
  ASSERT_TRUE(wait_for("PC:  0100")) << screen();
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  EXPECT_EQ(screen().find("Instruction:"), std::string::npos) << "still running: " << screen();
  keys("C-a");
  EXPECT_TRUE(wait_for("*** ABORT ***", 2000)) << screen();
  EXPECT_TRUE(wait_for("Address: 0100  Instruction: 20 FE")) << screen();
  EXPECT_EQ(screen().find("*** ABORT ***"), std::string::npos) << "the banner is gone";
}

TEST_F(Terminal, QuitGivesTheShellItsScreenBack) {
  start_korval();
  ASSERT_TRUE(wait_for("command >")) << screen();
  keys("Q Enter");
  ASSERT_TRUE(wait_for("EXIT=0")) << screen();
  std::string s = screen();
  EXPECT_NE(s.find("shell screen before korval"), std::string::npos) << s;
  EXPECT_EQ(s.find("command >"), std::string::npos) << s;
  EXPECT_EQ(pane_flag("alternate_on"), "0");
  EXPECT_EQ(pane_flag("cursor_flag"), "1") << "the cursor is visible again";
  // The terminal is back in its normal mode: the shell echoes what is typed.
  keys("-l 'echoed'");
  EXPECT_TRUE(wait_for("echoed")) << screen();
}

TEST_F(Terminal, CtrlCEndsTheProgramAndRestoresTheTerminal) {
  start_korval();
  ASSERT_TRUE(wait_for("command >")) << screen();
  keys("C-c");
  ASSERT_TRUE(wait_for("EXIT=")) << screen();
  EXPECT_NE(screen().find("shell screen before korval"), std::string::npos) << screen();
  EXPECT_EQ(pane_flag("alternate_on"), "0");
}

TEST_F(Terminal, SignalsRestoreTheTerminal) {
  struct Case {
    const char* signal;
    const char* status;
  };
  const Case cases[] = {{"TERM", "EXIT=143"}, {"HUP", "EXIT=129"}, {"SEGV", "EXIT=139"}};
  for (const auto& c : cases) {
    run(tmux() + " kill-server 2>/dev/null");
    start_korval();
    ASSERT_TRUE(wait_for("command >")) << c.signal << "\n" << screen();
    std::string pid = run("pgrep -n -P $(" + tmux() + " display-message -p '#{pane_pid}')");
    while (!pid.empty() && pid.back() == '\n') pid.pop_back();
    ASSERT_FALSE(pid.empty()) << c.signal;
    run("kill -" + std::string(c.signal) + " " + pid);
    ASSERT_TRUE(wait_for("EXIT=")) << c.signal << "\n" << screen();
    std::string s = screen();
    EXPECT_NE(s.find(c.status), std::string::npos) << c.signal << "\n" << s;
    EXPECT_NE(s.find("shell screen before korval"), std::string::npos) << c.signal << "\n" << s;
    EXPECT_EQ(pane_flag("alternate_on"), "0") << c.signal;
    EXPECT_EQ(pane_flag("cursor_flag"), "1") << c.signal;
  }
}

TEST_F(Terminal, StopGivesTheTerminalBackToAJobControlShell) {
  // With job control the shell gets the terminal back when korval stops.
  start("set -m; printf 'shell screen before korval\\n'; " + shell_quote(KORVAL_BINARY));
  ASSERT_TRUE(wait_for("command >")) << screen();
  std::string pid = run("pgrep -n -P $(" + tmux() + " display-message -p '#{pane_pid}')");
  while (!pid.empty() && pid.back() == '\n') pid.pop_back();
  ASSERT_FALSE(pid.empty());
  run("kill -TSTP " + pid);
  ASSERT_TRUE(wait_for("EXIT=148")) << screen();  // the shell saw it stop
  EXPECT_NE(screen().find("shell screen before korval"), std::string::npos) << screen();
  EXPECT_EQ(pane_flag("alternate_on"), "0");
  EXPECT_EQ(pane_flag("cursor_flag"), "1");
}

TEST_F(Terminal, StopThatCannotHappenLeavesKorvalWorking) {
  // Without job control the kernel drops the stop: korval must take the
  // terminal back at once and go on.
  start_korval();
  ASSERT_TRUE(wait_for("command >")) << screen();
  std::string pid = run("pgrep -n -P $(" + tmux() + " display-message -p '#{pane_pid}')");
  while (!pid.empty() && pid.back() == '\n') pid.pop_back();
  ASSERT_FALSE(pid.empty());
  run("kill -TSTP " + pid);
  keys("Y Enter");
  ASSERT_TRUE(wait_for("IY = 0000")) << screen();
  EXPECT_EQ(pane_flag("alternate_on"), "1");
  EXPECT_NE(screen().find("? for help"), std::string::npos) << "drawn again in full";
  EXPECT_EQ(screen().find("shell screen before korval"), std::string::npos);
}

TEST_F(Terminal, TooSmallTerminalGivesStatus3) {
  start(shell_quote(KORVAL_BINARY), 60, 20);
  ASSERT_TRUE(wait_for("EXIT=")) << screen();
  std::string s = screen();
  EXPECT_NE(s.find("EXIT=3"), std::string::npos) << s;
  EXPECT_NE(s.find("the terminal is 60x20; korval needs at least 80x25"), std::string::npos) << s;
  EXPECT_EQ(pane_flag("alternate_on"), "0");
}

// The message shown on the alternate screen would vanish with it; it is
// repeated on the normal screen.
TEST_F(Terminal, TooLittleMemoryEndsWithStatus1AndItsMessage) {
  start("KORVAL_FREE_MEMORY=10158 " + shell_quote(KORVAL_BINARY));
  ASSERT_TRUE(wait_for("EXIT=")) << screen();
  std::string s = screen();
  EXPECT_NE(s.find("EXIT=1"), std::string::npos) << s;
  EXPECT_NE(s.find("korval: Not enough memory for simulator RAM"), std::string::npos) << s;
  EXPECT_EQ(pane_flag("alternate_on"), "0");
}

TEST_F(Terminal, InputNotATerminalGivesStatus2) {
  start(shell_quote(KORVAL_BINARY) + " </dev/null");
  ASSERT_TRUE(wait_for("EXIT=")) << screen();
  std::string s = screen();
  EXPECT_NE(s.find("EXIT=2"), std::string::npos) << s;
  EXPECT_NE(s.find("korval: standard input and output must be a terminal"), std::string::npos) << s;
  EXPECT_EQ(s.find("\x1b"), std::string::npos);
  EXPECT_EQ(pane_flag("alternate_on"), "0");
}

// A 1000 on the 68HC11, a few lines, the empty line that ends the A mode,
// then U 1000 lists what was assembled.
TEST_F(Terminal, AssembleThenUnassemble) {
  start_korval("/ISHC11");
  ASSERT_TRUE(wait_for("command >")) << screen();
  keys("-l 'A 1000'");
  keys("Enter");
  ASSERT_TRUE(wait_for("  1000: ")) << screen();
  const char* lines[] = {"LDY #$1234", "BSET 4,Y $80", "LDA #1", "BRA $1000"};
  const char* prompts[] = {"  1004: ", "  1008: ", "  1008: ", "  100A: "};
  for (int i = 0; i < 4; ++i) {
    keys("-l " + shell_quote(lines[i]));
    keys("Enter");
    ASSERT_TRUE(wait_for(prompts[i])) << lines[i] << "\n" << screen();
  }
  EXPECT_NE(screen().find(" Invalid mnemonic."), std::string::npos) << screen();
  keys("Enter");  // the keys that follow wait in the queue
  keys("-l 'U 1000'");
  keys("Enter");
  ASSERT_TRUE(wait_for("Output to a file? (Y/N): ")) << screen();
  keys("N");
  ASSERT_TRUE(wait_for("100A  00")) << screen();
  std::string s = screen();
  EXPECT_NE(s.find("1000  18 CE 12 34    LDY   #$1234"), std::string::npos) << s;
  EXPECT_NE(s.find("1004  18 1C 04 80    BSET  $04,Y $80"), std::string::npos) << s;
  EXPECT_NE(s.find("1008  20 F6          BRA   $F6   (=$1000)"), std::string::npos) << s;
}

TEST(NoTerminal, PipesGiveStatus2AndNothingOnStdout) {
  std::string out = run(std::string(KORVAL_BINARY) + " </dev/null 2>/dev/null; echo \"status $?\"");
  EXPECT_EQ(out, "status 2\n");
}

}  // namespace

namespace {

// One S1 record of `bytes` at `address`, with its checksum.
std::string s1_record(uint16_t address, std::initializer_list<uint8_t> bytes) {
  char buf[16];
  unsigned sum = static_cast<unsigned>(bytes.size() + 3) + (address >> 8) + (address & 0xFF);
  std::snprintf(buf, sizeof buf, "S1%02X%04X", static_cast<unsigned>(bytes.size() + 3), address);
  std::string line = buf;
  for (uint8_t b : bytes) {
    std::snprintf(buf, sizeof buf, "%02X", b);
    line += buf;
    sum += b;
  }
  std::snprintf(buf, sizeof buf, "%02X\n", ~sum & 0xFF);
  return line + buf;
}

}  // namespace

// A program that waits for port A's bit 7 to read 0 (two F1 presses from
// released), then sets CRA for a rising CA1 edge with its interrupt: F9
// raises the IRQ, whose routine stores 42 at 0000, which the main loop
// keeps loading into B; Ctrl+A ends the run.
TEST_F(Terminal, PiaProgramDrivenByFunctionKeys) {
  std::FILE* f = std::fopen((dir_ + "/pia.m68").c_str(), "w");
  ASSERT_NE(f, nullptr);
  std::fputs(s1_record(0x100, {0x86, 0x04, 0xB7, 0x80, 0x05,   // LDAA #04 / STAA 8005
                               0xB6, 0x80, 0x04, 0x2B, 0xFB,   // 0105 LDAA 8004 / BMI 0105
                               0x86, 0x07, 0xB7, 0x80, 0x05,   // LDAA #07 / STAA 8005
                               0x0E, 0xD6, 0x00, 0x20, 0xFC})  // CLI / 0110 LDAB 00 / BRA 0110
                 .c_str(), f);
  // 0300 LDAA 8004 / LDAB #42 / STAB 00 / RTI
  std::fputs(s1_record(0x300, {0xB6, 0x80, 0x04, 0xC6, 0x42, 0xD7, 0x00, 0x3B}).c_str(), f);
  std::fputs(s1_record(0xFFF8, {0x03, 0x00}).c_str(), f);
  std::fputs("S9030000FC\n", f);
  std::fclose(f);
  start_korval("pia.m68");
  ASSERT_TRUE(wait_for("Offset:")) << screen();
  keys("Enter");
  ASSERT_TRUE(wait_for("command >")) << screen();
  keys("'G 100' Enter");
  ASSERT_TRUE(wait_for("PC:  0105")) << screen();
  keys("F1");
  std::this_thread::sleep_for(std::chrono::milliseconds(150));
  EXPECT_TRUE(wait_for("PC:  0105")) << "one press leaves bit 7 at 1: " << screen();
  keys("F1");
  ASSERT_TRUE(wait_for("PC:  011")) << screen();
  EXPECT_EQ(screen().find("ACCB: 42"), std::string::npos) << screen();
  keys("F9");
  std::this_thread::sleep_for(std::chrono::milliseconds(150));
  keys("C-a");
  EXPECT_TRUE(wait_for("*** ABORT ***", 2000)) << screen();
  EXPECT_TRUE(wait_for("ACCB: 42")) << screen();
  const std::string s = screen();
  // Port A's row of the panel: the arrow, the bit-7 switch off, the other
  // seven released, the C1 switch on.
  const size_t pia = s.find("PIA\xE2\x94\x82");
  ASSERT_NE(pia, std::string::npos);
  const std::string row10 = s.substr(pia, s.find('\n', pia) - pia);
  std::string shade;
  for (int i = 0; i < 7; ++i) shade += "\xE2\x96\x91";
  EXPECT_NE(row10.find("\xE2\x86\x92  " + shade + "   \xE2\x96\x88"), std::string::npos) << row10;
}

// E hands the terminal to $SHELL (a script that exits at once) and puts the
// screen back exactly; a shell that cannot start is reported.
TEST_F(Terminal, ShellCommandRestoresTheScreen) {
  std::FILE* f = std::fopen((dir_ + "/sh.sh").c_str(), "w");
  ASSERT_NE(f, nullptr);
  std::fputs("#!/bin/sh\necho in-the-shell\nsleep 0.3\nexit 0\n", f);
  std::fclose(f);
  ::chmod((dir_ + "/sh.sh").c_str(), 0755);
  start("env -u COMSPEC SHELL=" + shell_quote(dir_ + "/sh.sh") + " " + shell_quote(KORVAL_BINARY));
  ASSERT_TRUE(wait_for("command >")) << screen();
  keys("E");
  ASSERT_TRUE(wait_for("command >E")) << screen();
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  const std::string before = run(tmux() + " capture-pane -e -p");
  keys("Enter");
  ASSERT_TRUE(wait_for("Type EXIT to return to the simulator when finished.")) << screen();
  EXPECT_NE(screen().find("in-the-shell"), std::string::npos);
  EXPECT_EQ(pane_flag("alternate_on"), "0");
  ASSERT_TRUE(wait_for("command >E", 3000)) << screen();
  std::this_thread::sleep_for(std::chrono::milliseconds(150));
  const std::string after = run(tmux() + " capture-pane -e -p");
  EXPECT_EQ(pane_flag("alternate_on"), "1");
  // Line for line the same, but for the new prompt under "command >E".
  auto lines = [](const std::string& text) {
    std::vector<std::string> out;
    size_t at = 0;
    for (size_t nl; (nl = text.find('\n', at)) != std::string::npos; at = nl + 1) out.push_back(text.substr(at, nl - at));
    return out;
  };
  const std::vector<std::string> a = lines(before), b = lines(after);
  ASSERT_EQ(a.size(), b.size());
  int differing = 0;
  for (size_t i = 0; i < a.size(); ++i)
    if (a[i] != b[i]) {
      ++differing;
      EXPECT_NE(b[i].find("command >"), std::string::npos) << i << ": " << b[i];
    }
  EXPECT_EQ(differing, 1);
}

TEST_F(Terminal, ShellThatCannotStartIsReported) {
  start("env -u COMSPEC SHELL=/nonexistent/sh " + shell_quote(KORVAL_BINARY));
  ASSERT_TRUE(wait_for("command >")) << screen();
  keys("E Enter");
  EXPECT_TRUE(wait_for("Can't start /nonexistent/sh: No such file")) << screen();
  keys("'R A 12' Enter");
  EXPECT_TRUE(wait_for("command >R A 12")) << screen();
}

// A terminal made smaller while the shell ran: korval says what it needs and
// waits, then draws its screen again once the terminal is large enough.
TEST_F(Terminal, ShellThatShrankTheTerminalWaitsForRoom) {
  std::FILE* f = std::fopen((dir_ + "/sh.sh").c_str(), "w");
  ASSERT_NE(f, nullptr);
  std::fputs("#!/bin/sh\necho in-the-shell\nsleep 0.5\nexit 0\n", f);
  std::fclose(f);
  ::chmod((dir_ + "/sh.sh").c_str(), 0755);
  start("env -u COMSPEC SHELL=" + shell_quote(dir_ + "/sh.sh") + " " + shell_quote(KORVAL_BINARY));
  ASSERT_TRUE(wait_for("command >")) << screen();
  keys("E Enter");
  ASSERT_TRUE(wait_for("in-the-shell")) << screen();
  run(tmux() + " resize-window -x 70 -y 20");
  ASSERT_TRUE(wait_for("korval needs at least 80x25 (now 70x20)", 3000)) << screen();
  run(tmux() + " resize-window -x 80 -y 25");
  ASSERT_TRUE(wait_for("command >E", 3000)) << screen();
  EXPECT_TRUE(wait_for("data lines")) << screen();
  EXPECT_EQ(screen().find("korval needs"), std::string::npos) << screen();
}
