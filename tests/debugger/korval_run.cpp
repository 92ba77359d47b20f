/*
 * Runs korval inside the test process, on a headless platform and in a temporary working directory
 * made for each test. Keys are queued first, run() then consumes them, and the screen helpers read
 * what is left afterwards. Calling fresh() between cases resets the platform and environment but
 * keeps the directory and its files.
 */
#include "korval_run.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "debugger/startup.h"
#include "platform/headless.h"
#include "platform/video.h"

void KorvalTest::fresh() {
  unsetenv("KORVAL_FREE_MEMORY");
  unsetenv("NO_COLOR");
  plat::headless_reset();
}

void KorvalTest::SetUp() {
  fresh();
  char buf[4096];
  old_dir_ = getcwd(buf, sizeof buf) ? buf : ".";
  char templ[] = "/tmp/korval_debugger_XXXXXX";
  dir_ = mkdtemp(templ);
  ASSERT_EQ(chdir(dir_.c_str()), 0);
}

void KorvalTest::TearDown() {
  // Leave the scratch directory before deleting it, so that the process is not left in a removed
  // folder.
  if (chdir(old_dir_.c_str()) != 0) std::perror("chdir");
  std::filesystem::remove_all(dir_);
  unsetenv("KORVAL_FREE_MEMORY");
  unsetenv("NO_COLOR");
}

int KorvalTest::run(const std::vector<std::string>& args) {
  std::vector<const char*> argv{"korval"};
  for (const std::string& a : args) argv.push_back(a.c_str());
  return korval_main(static_cast<int>(argv.size()), argv.data());
}

void KorvalTest::type(const std::string& bytes) { plat::script_bytes(bytes); }

void KorvalTest::key(uint8_t scan) { plat::script_key(plat::KeyEvent{0, scan, false}); }

void KorvalTest::write_file(const std::string& name, const std::string& text) {
  std::FILE* f = std::fopen(name.c_str(), "wb");
  ASSERT_NE(f, nullptr);
  std::fwrite(text.data(), 1, text.size(), f);
  std::fclose(f);
}

std::string KorvalTest::rows(int from, int to, int cols) {
  std::string out;
  for (int r = from; r <= to; ++r) {
    std::string line = plat::row_text(r).substr(0, static_cast<size_t>(cols));
    for (char& c : line)
      if (c == 0) c = ' ';  // never-written cells
    // On a blank row the search gives npos, and adding 1 wraps to 0, so the whole line is erased.
    line.erase(line.find_last_not_of(' ') + 1);
    if (r != from) out += '\n';
    out += line;
  }
  out.erase(out.find_last_not_of('\n') + 1);
  return out;
}

std::string KorvalTest::text_at(int col, int row, int len) {
  // Columns count from 1: column 57 is offset 56.
  return plat::row_text(row).substr(static_cast<size_t>(col - 1), static_cast<size_t>(len));
}

int KorvalTest::rows_containing(const std::string& text) {
  int n = 0;
  for (int r = 1; r <= plat::ScreenRows; ++r)
    if (plat::row_text(r).find(text) != std::string::npos) ++n;
  return n;
}
