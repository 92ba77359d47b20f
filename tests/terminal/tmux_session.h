// The fixture of the tests that run the real korval binary on a real
// terminal: each test gets its own tmux server and a scratch folder, starts
// a shell command in a detached 80x25 (or other) session, types at it with
// send-keys and reads the pane.
#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "terminal/command_output.h"

inline std::string shell_quote(const std::string& s) {
  std::string q = "'";
  for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return q + "'";
}

// The command-window part of a screen row: up to the register panel's
// frame (its first non-ASCII byte), trailing blanks removed.
inline std::string command_part(std::string row) {
  for (size_t i = 0; i < row.size(); ++i) {
    if (static_cast<unsigned char>(row[i]) >= 0x80) {
      row.resize(i);
      break;
    }
  }
  return row.substr(0, row.find_last_not_of(' ') + 1);
}

class TmuxSession : public ::testing::Test {
 protected:
  void SetUp() override {
    static int counter = 0;
    socket_ = "korval-test-" + std::to_string(::getpid()) + "-" + std::to_string(++counter);
    char tmpl[] = "/tmp/korval-term-XXXXXX";
    ASSERT_NE(::mkdtemp(tmpl), nullptr);
    dir_ = tmpl;
  }
  void TearDown() override {
    stop();
    std::system(("rm -rf " + shell_quote(dir_)).c_str());
  }
  std::string tmux() const { return "tmux -L " + socket_ + " -f /dev/null"; }

  // Starts `shell_command` in the scratch folder; the pane stays after it
  // ends (its status printed as EXIT=n) so that its last screen can be read.
  void start(const std::string& shell_command, int cols = 80, int rows = 25) {
    std::string cmd = tmux() + " new-session -d -x " + std::to_string(cols) + " -y " +
                      std::to_string(rows) + " -c " + shell_quote(dir_) + " " +
                      shell_quote("unset NO_COLOR; " + shell_command + "; echo EXIT=$?; sleep 30");
    // A tmux server that dies while starting ("server exited unexpectedly",
    // seen under a fully loaded machine) gets one more try.
    int status = std::system(cmd.c_str());
    if (status != 0) {
      stop();
      ::usleep(200000);
      status = std::system(cmd.c_str());
    }
    ASSERT_EQ(status, 0) << cmd;
  }
  // Ends the tmux server and what runs in it, so that start() can begin again.
  void stop() const { run(tmux() + " kill-server 2>/dev/null"); }
  std::string screen() const { return run(tmux() + " capture-pane -p 2>/dev/null"); }
  // The screen's rows, the top one first.
  std::vector<std::string> rows() const {
    std::vector<std::string> out;
    std::istringstream s(screen());
    for (std::string line; std::getline(s, line);) out.push_back(line);
    return out;
  }
  std::string pane_flag(const char* flag) const {
    std::string s = run(tmux() + " display-message -p '#{" + flag + "}' 2>/dev/null");
    while (!s.empty() && (s.back() == '\n' || s.back() == '\r')) s.pop_back();
    return s;
  }
  void keys(const std::string& args) const { run(tmux() + " send-keys " + args); }
  // Types `text` literally, then Enter.
  void type_line(const std::string& text) const {
    if (!text.empty()) run(tmux() + " send-keys -l " + shell_quote(text));
    run(tmux() + " send-keys Enter");
  }

  // Writes `bytes` to the file `name` in the scratch folder.
  void write_file(const std::string& name, const std::string& bytes) const {
    std::ofstream out(dir_ + "/" + name, std::ios::binary);
    out << bytes;
    ASSERT_TRUE(out.good()) << "cannot write " << name;
  }
  // The bytes of the file `name` in the scratch folder ("" when there is none).
  std::string read_file(const std::string& name) const {
    std::ifstream in(dir_ + "/" + name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }

  // Polls `done()` until it is true (at most `ms` milliseconds).
  template <class Done>
  static bool wait_until(Done done, int ms = 5000) {
    auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (std::chrono::steady_clock::now() < end) {
      if (done()) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(30));
    }
    return done();
  }
  // Polls the pane until it shows `text` (at most `ms` milliseconds).
  bool wait_for(const std::string& text, int ms = 5000) const {
    return wait_until([&] { return screen().find(text) != std::string::npos; }, ms);
  }

  std::string socket_, dir_;
};
