/*
 * Runs complete korval sessions for the tests, each test in a temporary directory of its own. Byte
 * chunks queued beforehand are written to an S-record file, and a load command for it is typed
 * ahead of the script. The chunks stay queued, so each later run in the same test loads them
 * again, in the order they were added.
 */
#include "session.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "debugger/startup.h"
#include "platform/headless.h"

namespace fs = std::filesystem;

void Session::SetUp() {
  old_dir_ = fs::current_path().string();
  // mkdtemp writes the final name into this array, so it can't be a string literal.
  char templ[] = "/tmp/korval_exec_XXXXXX";
  ASSERT_NE(mkdtemp(templ), nullptr);
  dir_ = templ;
  fs::current_path(dir_);
}

void Session::TearDown() {
  // Leaves the directory before deleting it.
  fs::current_path(old_dir_);
  fs::remove_all(dir_);
}

void Session::program(uint16_t address, std::vector<uint8_t> bytes) {
  chunks_.push_back(Chunk{address, std::move(bytes)});
}

// S1 records of up to 16 bytes and an S9 end record.
static void write_s_records(uint16_t address, const std::vector<uint8_t>& bytes, std::FILE* f) {
  for (size_t at = 0; at < bytes.size(); at += 16) {
    const size_t n = std::min<size_t>(16, bytes.size() - at);
    const unsigned a = static_cast<uint16_t>(address + at);
    // The count covers two address bytes, the data and the checksum. For 12 34 at FFFE the sum is
    // 05+FF+FE+12+34 = 248, and the complement of its low byte is B7.
    unsigned sum = static_cast<unsigned>(n + 3) + (a >> 8) + (a & 0xFF);
    std::fprintf(f, "S1%02X%04X", static_cast<unsigned>(n + 3), a);
    for (size_t i = 0; i < n; ++i) {
      std::fprintf(f, "%02X", bytes[at + i]);
      sum += bytes[at + i];
    }
    std::fprintf(f, "%02X\n", ~sum & 0xFF);
  }
}

void Session::run(const std::string& script, const std::vector<std::string>& switches) {
  std::string typed;
  if (!chunks_.empty()) {
    std::FILE* f = std::fopen("P.M68", "w");
    ASSERT_NE(f, nullptr);
    for (const Chunk& c : chunks_) write_s_records(c.address, c.bytes, f);
    std::fprintf(f, "S9030000FC\n");
    std::fclose(f);
    typed = "L P.M68\r";
  }
  typed += script;
  plat::headless_reset();
  // A NUL in the script is a pause long enough for a timer tick.
  for (size_t at = 0;;) {
    const size_t nul = typed.find('\0', at);
    plat::script_bytes(typed.substr(at, nul == std::string::npos ? std::string::npos : nul - at));
    if (nul == std::string::npos) break;
    plat::script_pause(100);
    at = nul + 1;
  }
  std::vector<const char*> argv{"korval"};
  for (const std::string& s : switches) argv.push_back(s.c_str());
  korval_main(static_cast<int>(argv.size()), argv.data());
  // Keys left unread mean the session ended before the script did.
  EXPECT_TRUE(plat::script_exhausted());
}

std::string Session::rows(int from, int to, int cols) {
  std::string out;
  for (int r = from; r <= to; ++r) {
    std::string line = plat::row_text(r).substr(0, static_cast<size_t>(cols));
    // On a blank row the search gives npos, and adding 1 wraps to 0, so the row becomes empty.
    line.erase(line.find_last_not_of(' ') + 1);
    if (r != from) out += '\n';
    out += line;
  }
  return out;
}

// Rows count from 1, which leaves 0 to mean not found.
int Session::find_row(const std::string& text) {
  for (int r = 1; r <= 25; ++r)
    if (plat::row_text(r).find(text) != std::string::npos) return r;
  return 0;
}
