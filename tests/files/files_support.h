// Shared set-up for the file command tests: a fresh temporary directory as
// the working directory, a test RAM of chosen size, the headless screen, and
// readers for what the commands printed.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "debugger/command.h"
#include "debugger/korval_core.h"
#include "debugger/run_control.h"
#include "files/load_type.h"
#include "platform/headless.h"
#include "platform/video.h"
#include "scratch_dir.h"

namespace files_test {

inline uint8_t* const TestRam = SimMemory;
inline constexpr uint8_t Fill = 0xEE;  // what untouched memory holds

// Makes the test RAM the simulated memory: TopOfRam + 1 bytes, all Fill.
inline void use_test_ram(uint16_t top = 0xFFFF) {
  free_ram();
  TopOfRam = top;
  rebuild_page_flags();
  std::memset(TestRam, Fill, 0x10000);
}

using scratch::read_file;
using scratch::write_file;

// Screen rows with trailing blanks removed, trailing empty rows dropped.
inline std::vector<std::string> screen_lines() {
  std::vector<std::string> rows;
  for (int r = 1; r <= plat::ScreenRows; ++r) {
    std::string row = plat::row_text(r);
    row.erase(row.find_last_not_of(std::string(" \0", 2)) + 1);
    rows.push_back(row);
  }
  while (!rows.empty() && rows.back().empty()) rows.pop_back();
  return rows;
}

inline bool screen_contains(const std::string& text) {
  for (int r = 1; r <= plat::ScreenRows; ++r)
    if (plat::row_text(r).find(text) != std::string::npos) return true;
  return false;
}

// A fresh directory per test as the working directory; the screen cleared
// and the settings back to their start-up values.
class FilesTest : public scratch::ScratchDir {
 protected:
  void SetUp() override {
    ScratchDir::SetUp();
    plat::headless_reset();
    plat::video_reset();
    use_test_ram();
    reset_file_load_settings();
    CpuVariant = Cpu6800;
    AbortFlag = 0;
    CommandLine = CommandLineFields{};
  }
};

}  // namespace files_test
