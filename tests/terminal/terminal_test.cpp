// The real korval binary on a real terminal: each test starts it in its own
// tmux server (80x25 unless said otherwise), types at it and reads the pane.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "terminal/tmux_session.h"

namespace {

class Terminal : public TmuxSession {
 protected:
  void start_korval(const std::string& args = "") {
    start("printf 'shell screen before korval\\n'; " + shell_quote(KORVAL_BINARY) + " " + args);
  }
  // Polls until the file exists (at most `ms` milliseconds).
  static bool wait_for_file(const std::string& path, int ms = 5000) {
    return wait_until([&] { return ::access(path.c_str(), F_OK) == 0; }, ms);
  }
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
  std::istringstream rows(screen);
  for (std::string row; std::getline(rows, row);) count += command_part(row) == text;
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
  // A lone Esc (no sequence follows) gives up the line, which is not run;
  // the next line is typed on the same row.
  keys("M");
  ASSERT_TRUE(wait_for("command >M ")) << screen();
  keys("Escape");
  wait_until([&] { return rows_reading(screen(), "command >M") == 0; });
  EXPECT_EQ(rows_reading(screen(), "command >"), 1) << screen();
  keys("Y Enter");
  wait_until([&] { return rows_reading(screen(), "command >Y") > 0; });
  EXPECT_EQ(rows_reading(screen(), "command >Y"), 1) << screen();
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
  for (const char* colour : {"[30m", "[31m", "[32m", "[33m", "[34m", "[35m", "[36m", "[37m", "[92m",
                             "[93m", "[95m", "[40m", "[47m"}) {
    EXPECT_EQ(s.find(colour), std::string::npos) << colour;
  }
  EXPECT_NE(s.find("\x1b[7mCPU: 6800"), std::string::npos) << "black on grey is inverse";
  EXPECT_NE(s.find("\x1b[1m"), std::string::npos) << "bright text is bold";
}

// Made larger at the prompt, the screen is laid out again: 30 rows give the
// command window one more row, so the title box stands a row lower.
TEST_F(Terminal, ResizedBiggerLaysTheScreenOutAgain) {
  start_korval();
  ASSERT_TRUE(wait_for("command >")) << screen();
  run(tmux() + " resize-window -x 100 -y 30");
  keys("Y Enter");
  ASSERT_TRUE(wait_for("IY = 0000")) << screen();
  std::string s = screen();
  EXPECT_EQ(s.rfind("command >Y", 0), 0u) << s;
  size_t row = 0;
  for (size_t at = 0; at < s.find("? for help"); at = s.find('\n', at) + 1) ++row;
  EXPECT_EQ(row, 15u) << s;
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

// Without the hooks, Ctrl+A from the terminal still ends a WAI that waits
// for an interrupt nothing can raise; korval goes on at the prompt.
TEST_F(Terminal, WithoutHooksCtrlAEndsAWaitForAnInterrupt) {
  start_korval("/I-");
  ASSERT_TRUE(wait_for("command >")) << screen();
  type_line("F 100 100 3E");
  type_line("G 100");
  ASSERT_TRUE(wait_for("Waiting for interrupt")) << screen();
  keys("C-a");
  EXPECT_TRUE(wait_for("Address: 0100  Instruction: 3E")) << screen();
  type_line("Y");
  EXPECT_TRUE(wait_for("IY = 0000")) << screen();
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

// A paste of over 5,000 keys into the real terminal: every line runs, in
// order, and the tail of an over-long line is dropped with its line. Memory
// holds NOPs, so PC counts the T lines that ran and A shows the last R line.
TEST_F(Terminal, LongPasteLosesNoKey) {
  std::string nops(4096, '\x01');
  std::FILE* f = std::fopen((dir_ + "/nops.bin").c_str(), "wb");
  ASSERT_NE(f, nullptr);
  std::fwrite(nops.data(), 1, nops.size(), f);
  std::fclose(f);
  std::string paste;
  int traces = 0, pair = 0;
  for (; paste.size() < 5000; ++pair) {
    char line[16];
    std::snprintf(line, sizeof line, "R A %02X\rT\r", pair % 251);
    paste += line;
    ++traces;
    if (pair % 50 == 49) {
      paste += "T 1" + std::string(26, ' ') + "R A EE\r";
      ++traces;
    }
  }
  paste += "Y\r";
  f = std::fopen((dir_ + "/paste.txt").c_str(), "wb");
  ASSERT_NE(f, nullptr);
  std::fwrite(paste.data(), 1, paste.size(), f);
  std::fclose(f);

  start_korval("nops.bin");
  ASSERT_TRUE(wait_for(" Offset:")) << screen();
  keys("Enter");
  ASSERT_TRUE(wait_for("command >")) << screen();
  run(tmux() + " load-buffer " + shell_quote(dir_ + "/paste.txt") + " && " + tmux() +
      " paste-buffer -d");
  ASSERT_TRUE(wait_for("IY = 0000", 20000)) << screen();
  char expect[64];
  std::snprintf(expect, sizeof expect, "PC:  %04X", traces);
  EXPECT_NE(screen().find(expect), std::string::npos) << expect << "\n" << screen();
  std::snprintf(expect, sizeof expect, "ACCA: %02X", (pair - 1) % 251);
  EXPECT_NE(screen().find(expect), std::string::npos) << expect << "\n" << screen();
  EXPECT_EQ(screen().find("Unknown command"), std::string::npos) << screen();
}

// korval /path/to/Prog.m68: a name beginning with '/' that is no switch is
// the program file, and its case is kept.
TEST_F(Terminal, AbsolutePathOnTheCommandLineLoads) {
  ASSERT_EQ(::mkdir((dir_ + "/Sub").c_str(), 0755), 0);
  std::FILE* f = std::fopen((dir_ + "/Sub/Prog.m68").c_str(), "wb");
  ASSERT_NE(f, nullptr);
  std::fputs("S1051000865A0A\r\nS9030000FC\r\n", f);  // LDAA #$5A at 1000
  std::fclose(f);
  start_korval(shell_quote(dir_ + "/Sub/Prog.m68") + " /is01");
  ASSERT_TRUE(wait_for(" Offset:")) << screen();
  keys("Enter");
  ASSERT_TRUE(wait_for("command >")) << screen();
  std::string s = screen();
  EXPECT_NE(s.find("Loading: " + dir_.substr(0, 40)), std::string::npos) << s;
  EXPECT_NE(s.find("CPU: 6801/6803"), std::string::npos) << s;
  keys("'R PC 1000' Enter T Enter");
  EXPECT_TRUE(wait_for("ACCA: 5A")) << screen();
}

// The pid of the program the pane's shell runs.
std::string korval_pid(const std::string& tmux) {
  std::string pid = run("pgrep -n -P $(" + tmux + " display-message -p '#{pane_pid}')");
  while (!pid.empty() && pid.back() == '\n') pid.pop_back();
  return pid;
}

std::string file_text(const std::string& path) { return run("cat " + path + " 2>/dev/null"); }

// Every signal whose default action ends a process: korval gives the
// terminal back (the settings stty shows, the normal screen, the cursor) and
// ends by that signal, so the shell sees 128 + n.
TEST_F(Terminal, SignalsRestoreTheTerminal) {
  struct Case {
    const char* name;
    int number;
  };
  // clang-format off
  const Case cases[] = {
      {"HUP", SIGHUP},      {"INT", SIGINT},     {"QUIT", SIGQUIT},   {"ILL", SIGILL},
      {"TRAP", SIGTRAP},    {"ABRT", SIGABRT},   {"BUS", SIGBUS},     {"FPE", SIGFPE},
      {"USR1", SIGUSR1},    {"SEGV", SIGSEGV},   {"USR2", SIGUSR2},   {"PIPE", SIGPIPE},
      {"ALRM", SIGALRM},    {"TERM", SIGTERM},   {"STKFLT", SIGSTKFLT}, {"XCPU", SIGXCPU},
      {"VTALRM", SIGVTALRM}, {"PROF", SIGPROF},  {"IO", SIGIO},       {"PWR", SIGPWR},
      {"SYS", SIGSYS},      {"RTMIN", SIGRTMIN}, {"RTMIN+5", SIGRTMIN + 5}, {"RTMAX", SIGRTMAX},
  };
  // clang-format on
  for (const auto& c : cases) {
    stop();
    start("ulimit -c 0; stty -a >before; printf 'shell screen before korval\\n'; " +
          shell_quote(KORVAL_BINARY) + "; echo STATUS=$?; stty -a >a.tmp && mv a.tmp after");
    ASSERT_TRUE(wait_for("command >")) << c.name << "\n" << screen();
    const std::string pid = korval_pid(tmux());
    ASSERT_FALSE(pid.empty()) << c.name;
    run("kill -" + std::to_string(c.number) + " " + pid);
    ASSERT_TRUE(wait_for("STATUS=")) << c.name << "\n" << screen();
    std::string s = screen();
    EXPECT_NE(s.find("STATUS=" + std::to_string(128 + c.number)), std::string::npos)
        << c.name << "\n"
        << s;
    EXPECT_NE(s.find("shell screen before korval"), std::string::npos) << c.name << "\n" << s;
    EXPECT_EQ(pane_flag("alternate_on"), "0") << c.name;
    EXPECT_EQ(pane_flag("cursor_flag"), "1") << c.name;
    ASSERT_TRUE(wait_for_file(dir_ + "/after")) << c.name;
    const std::string before = file_text(dir_ + "/before");
    EXPECT_NE(before.find("icanon"), std::string::npos) << c.name << before;
    EXPECT_EQ(file_text(dir_ + "/after"), before) << c.name;
  }
}

// A signal ignored by the parent (nohup, trap '') stays ignored.
TEST_F(Terminal, SignalIgnoredByTheParentStaysIgnored) {
  start("trap '' USR1 HUP; " + shell_quote(KORVAL_BINARY));
  ASSERT_TRUE(wait_for("command >")) << screen();
  const std::string pid = korval_pid(tmux());
  ASSERT_FALSE(pid.empty());
  run("kill -USR1 " + pid + "; kill -HUP " + pid);
  keys("Y Enter");
  ASSERT_TRUE(wait_for("IY = 0000")) << screen();
  EXPECT_EQ(pane_flag("alternate_on"), "1");
  // With SIGHUP ignored, a terminal that goes away still ends korval: it
  // must not poll a hung-up terminal for ever.
  stop();
  bool ended = false;
  for (int i = 0; i < 100 && !ended; ++i) {
    ended = run("kill -0 " + pid + " 2>/dev/null && echo alive").empty();
    if (!ended) std::this_thread::sleep_for(std::chrono::milliseconds(30));
  }
  EXPECT_TRUE(ended) << "korval " << pid << " still runs after its terminal hung up";
  if (!ended) run("kill -9 " + pid);
}

// SIGXFSZ is ignored: a write past the file-size limit fails, W says so, and
// korval goes on.
TEST_F(Terminal, WritePastTheFileSizeLimitIsReported) {
  start("ulimit -f 1; " + shell_quote(KORVAL_BINARY));
  ASSERT_TRUE(wait_for("command >")) << screen();
  keys("'W 0 FFFF' Enter");
  ASSERT_TRUE(wait_for("filename:")) << screen();
  keys("big.bin Enter");
  ASSERT_TRUE(wait_for("  Error writing ")) << screen();
  keys("Y Enter");
  EXPECT_TRUE(wait_for("IY = 0000")) << screen();
  EXPECT_EQ(pane_flag("alternate_on"), "1");
}

// The stop signals give the terminal back while korval is stopped and take
// it over again when the shell continues it.
TEST_F(Terminal, StopSignalsRestoreAndTakeTheTerminalBack) {
  for (const char* sig : {"TSTP", "TTIN", "TTOU"}) {
    stop();
    start("set -m; stty -a >before; printf 'shell screen before korval\\n'; " +
          shell_quote(KORVAL_BINARY) +
          "; echo STOPPED=$?; stty -a >s.tmp && mv s.tmp stopped;"
          " while [ ! -e go ]; do sleep 0.05; done; "
          "fg >/dev/null; echo STATUS=$?; stty -a >a.tmp && mv a.tmp after");
    ASSERT_TRUE(wait_for("command >")) << sig << "\n" << screen();
    const std::string pid = korval_pid(tmux());
    ASSERT_FALSE(pid.empty()) << sig;
    run("kill -" + std::string(sig) + " " + pid);
    ASSERT_TRUE(wait_for("STOPPED=")) << sig << "\n" << screen();
    EXPECT_NE(screen().find("shell screen before korval"), std::string::npos) << sig << "\n"
                                                                              << screen();
    EXPECT_EQ(pane_flag("alternate_on"), "0") << sig;
    EXPECT_EQ(pane_flag("cursor_flag"), "1") << sig;
    ASSERT_TRUE(wait_for_file(dir_ + "/stopped")) << sig;
    const std::string before = file_text(dir_ + "/before");
    EXPECT_NE(before.find("icanon"), std::string::npos) << sig << before;
    EXPECT_EQ(file_text(dir_ + "/stopped"), before) << sig;

    run("touch " + dir_ + "/go");
    ASSERT_TRUE(wait_for("? for help")) << sig << "\n" << screen();  // drawn again in full
    EXPECT_EQ(pane_flag("alternate_on"), "1") << sig;
    keys("Y Enter");
    ASSERT_TRUE(wait_for("IY = 0000")) << sig << "\n" << screen();
    keys("Q Enter");
    ASSERT_TRUE(wait_for("STATUS=0")) << sig << "\n" << screen();
    ASSERT_TRUE(wait_for_file(dir_ + "/after")) << sig;
    EXPECT_EQ(file_text(dir_ + "/after"), before) << sig;
    run("rm -f " + dir_ + "/go " + dir_ + "/after");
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
  for (const auto& [cols, rows] : {std::pair{60, 20}, std::pair{80, 23}, std::pair{79, 24}}) {
    const std::string size = std::to_string(cols) + "x" + std::to_string(rows);
    SCOPED_TRACE(size);
    start(shell_quote(KORVAL_BINARY), cols, rows);
    ASSERT_TRUE(wait_for("EXIT=")) << screen();
    std::string s = screen();
    EXPECT_NE(s.find("EXIT=3"), std::string::npos) << s;
    EXPECT_NE(s.find("the terminal is " + size + "; korval needs at least 80x24"),
              std::string::npos)
        << s;
    EXPECT_EQ(pane_flag("alternate_on"), "0");
    stop();
  }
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

// Help from the line editor, with the help file found beside the program
// (korval runs in an empty folder): the index, a topic, and ESC back to the
// screen as it was, the typed line untouched.
TEST_F(Terminal, HelpFromTheLineEditorAndBack) {
  start_korval();
  ASSERT_TRUE(wait_for("command >")) << screen();
  keys("G Space 1");
  ASSERT_TRUE(wait_for("command >G 1")) << screen();
  ASSERT_TRUE(wait_for("\u2192")) << "the first tick has drawn the port arrow: " << screen();
  const std::string before = screen();
  keys("?");
  ASSERT_TRUE(wait_for("KORVAL Help")) << screen();
  EXPECT_TRUE(wait_for("KORVAL  HELP  INDEX")) << screen();
  EXPECT_NE(screen().find("PgUp,PgDn, ESC = exit, ENTER = Help Index"), std::string::npos)
      << screen();
  keys("t");
  ASSERT_TRUE(wait_for("T [count]")) << screen();
  EXPECT_EQ(screen().find("KORVAL  HELP  INDEX"), std::string::npos) << screen();
  keys("Escape");
  wait_until([&] { return screen() == before; });
  EXPECT_EQ(screen(), before);
}

// The calculator: an expression gives its three answer lines; an empty line
// closes it and the command loop goes on.
TEST_F(Terminal, CalculatorAnswersAndCloses) {
  start_korval();
  ASSERT_TRUE(wait_for("command >")) << screen();
  keys("C Enter");
  ASSERT_TRUE(wait_for(" Calculator ")) << screen();
  ASSERT_TRUE(wait_for("Enter expression:")) << screen();
  keys("'2*3+4*5' Enter");
  ASSERT_TRUE(wait_for("ANS:                26 (dec)")) << screen();
  EXPECT_NE(screen().find("ANS:             $001A (hex)"), std::string::npos) << screen();
  EXPECT_NE(screen().find("ANS: %0000000000011010 (bin)"), std::string::npos) << screen();
  keys("Enter");
  wait_until([&] { return screen().find(" Calculator ") == std::string::npos; });
  EXPECT_EQ(screen().find("ANS:"), std::string::npos) << screen();
  keys("Y Enter");
  EXPECT_TRUE(wait_for("IY = 0000")) << screen();
}

// --help and --version answer on standard output with or without a
// terminal; an unknown --word is a usage error. None of them needs a terminal.
TEST(NoTerminal, HelpVersionAndUnknownOptions) {
  struct Case {
    const char* args;
    const char* out_part;  // part of standard output
    const char* err;       // standard error, whole
    int status;
  };
  // clang-format off
  const Case cases[] = {
      {"--help", "Usage: korval [switches] [--log FILE] [program-file]", "", 0},
      {"/IS01 --help prog.m68", "/ISHC11       simulate the 68HC11", "", 0},
      {"--version", "korval " KORVAL_VERSION "\n", "", 0},
      {"--bogus", "",
       "korval: unknown option '--bogus'\nTry 'korval --help' for more information.\n", 2},
      {"--version --bogus", "korval ", "", 0},
      {"--log", "",
       "korval: --log needs a file name\nTry 'korval --help' for more information.\n", 2},
      {"--log s.log --help", "Usage: korval", "", 0},
  };
  // clang-format on
  char tmpl[] = "/tmp/korval-usage-XXXXXX";
  ASSERT_NE(::mkdtemp(tmpl), nullptr);
  const std::string err_file = std::string(tmpl) + "/err";
  for (const auto& c : cases) {
    const std::string cmd = std::string(KORVAL_BINARY) + " " + c.args + " </dev/null 2>" +
                            err_file + "; echo \"status $?\"";
    const std::string out = run(cmd);
    const std::string status = "status " + std::to_string(c.status) + "\n";
    ASSERT_GE(out.size(), status.size()) << c.args;
    EXPECT_EQ(out.substr(out.size() - status.size()), status) << c.args << "\n" << out;
    if (*c.out_part) {
      EXPECT_NE(out.find(c.out_part), std::string::npos) << c.args << "\n" << out;
    } else {
      EXPECT_EQ(out, status) << c.args;
    }
    EXPECT_EQ(file_text(err_file), c.err) << c.args;
    EXPECT_EQ(out.find("\x1b"), std::string::npos) << c.args;
  }
  run("rm -rf " + std::string(tmpl));
}

TEST_F(Terminal, HelpOnATerminalPrintsAndLeavesTheScreenAlone) {
  // Tall enough for the whole usage text and the line before it.
  start("printf 'shell screen before korval\\n'; " + shell_quote(KORVAL_BINARY) + " --help", 80,
        60);
  ASSERT_TRUE(wait_for("EXIT=")) << screen();
  std::string s = screen();
  EXPECT_NE(s.find("EXIT=0"), std::string::npos) << s;
  EXPECT_NE(s.find("--version     print the version and exit"), std::string::npos) << s;
  EXPECT_NE(s.find("shell screen before korval"), std::string::npos) << s;
  EXPECT_EQ(pane_flag("alternate_on"), "0");
}

TEST(NoTerminal, PipesGiveStatus2AndNothingOnStdout) {
  std::string out = run(std::string(KORVAL_BINARY) + " </dev/null 2>/dev/null; echo \"status $?\"");
  EXPECT_EQ(out, "status 2\n");
}

}  // namespace

namespace {

std::vector<std::string> pane_rows(const std::string& screen) {
  std::vector<std::string> out;
  size_t at = 0;
  while (at <= screen.size()) {
    size_t end = screen.find('\n', at);
    if (end == std::string::npos) end = screen.size();
    out.push_back(screen.substr(at, end - at));
    at = end + 1;
  }
  return out;
}

// The first two bytes an observer line shows ("12 34"), from "1000: " on.
std::string observed_bytes(const std::string& screen) {
  size_t at = screen.find("1000: ");
  return at == std::string::npos ? std::string() : screen.substr(at + 6, 5);
}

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
                 .c_str(),
             f);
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
    for (size_t nl; (nl = text.find('\n', at)) != std::string::npos; at = nl + 1)
      out.push_back(text.substr(at, nl - at));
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
  ASSERT_TRUE(wait_for("korval needs at least 80x24 (now 70x20)", 3000)) << screen();
  run(tmux() + " resize-window -x 80 -y 25");
  ASSERT_TRUE(wait_for("command >E", 3000)) << screen();
  EXPECT_TRUE(wait_for("data lines")) << screen();
  EXPECT_EQ(screen().find("korval needs"), std::string::npos) << screen();
}

}  // namespace

// An observer on 1000 while 0100 INX / STX 1000 / BRA 0100 runs under G:
// the line changes from frame to frame, and after ABORT it shows what D
// reads there; the output window ends at row 21 above the observer window.
TEST_F(Terminal, ObserverFollowsARunningProgram) {
  std::FILE* f = std::fopen((dir_ + "/count.m68").c_str(), "w");
  ASSERT_NE(f, nullptr);
  std::fputs("S109010008FF100020FAC4\nS9030000FC\n", f);
  std::fclose(f);
  start_korval("count.m68");
  ASSERT_TRUE(wait_for("Offset:")) << screen();
  keys("Enter");
  ASSERT_TRUE(wait_for("command >")) << screen();
  keys("-l 'O 1000'");
  keys("Enter");
  ASSERT_TRUE(wait_for("Observer : 1000")) << screen();
  keys("-l 'G 100'");
  keys("Enter");
  ASSERT_TRUE(wait_for("PC:  010")) << screen();
  std::this_thread::sleep_for(std::chrono::milliseconds(150));
  const std::string first = observed_bytes(screen());
  // A later frame shows other bytes (polled: on a loaded machine korval may
  // not get the processor for a while).
  std::string second = first;
  for (int i = 0; i < 100 && second == first; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    second = observed_bytes(screen());
  }
  EXPECT_EQ(first.size(), 5u) << screen();
  EXPECT_NE(first, second) << "the line stood still while the program ran";

  keys("C-a");
  ASSERT_TRUE(wait_for("Address: 010")) << screen();
  const std::string at_stop = observed_bytes(screen());
  keys("-l 'D 1000 1001'");
  keys("Enter");
  ASSERT_TRUE(wait_for("\n1000  ")) << screen();
  const std::string s = screen();
  const size_t d = s.find("\n1000  ");
  ASSERT_NE(d, std::string::npos);
  EXPECT_EQ(s.substr(d + 7, 5), at_stop) << s;

  const std::vector<std::string> rows = pane_rows(s);
  ASSERT_GE(rows.size(), 25u) << s;
  EXPECT_EQ(rows[21].rfind("\xE2\x95\x94\xE2\x95\x90 Observer : 1000 ", 0), 0u) << s;  // row 22: ╔═
  EXPECT_EQ(rows[22].find("1000: " + at_stop), 2u + 2u)
      << s;  // row 23 after "║ " (3 bytes + blank)
  // D's line and the stop's display are in rows 15-21.
  int d_row = 0;
  for (int r = 0; r < 25; ++r)
    if (rows[r].rfind("1000  ", 0) == 0) d_row = r + 1;
  EXPECT_GE(d_row, 15) << s;
  EXPECT_LE(d_row, 21) << s;
  EXPECT_EQ(rows[24].rfind("\xE2\x95\x9A", 0), 0u) << s;  // row 25: the frame's foot
}
