// A korval session through the headless console: the test puts a program
// into an S-record file in a fresh directory, korval loads it with L, the
// script's commands run, and the test reads the screen, Machine and memory.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

class Session : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Bytes to load at `address` (several chunks may be given).
  void program(uint16_t address, std::vector<uint8_t> bytes);
  // Starts korval with the switches, loads the program (if any) and types
  // `script`; returns when the script is used up. Tick (a NUL) in the
  // script waits long enough for a timer tick to come.
  void run(const std::string& script, const std::vector<std::string>& switches = {});

  // Screen rows from..to (1-based), each cut to `cols` columns with trailing
  // blanks removed, joined with '\n'.
  static inline const std::string Tick{'\0'};
  static std::string rows(int from, int to, int cols = 80);
  static std::string command_window() { return rows(1, 8, 53); }
  static std::string output_window() { return rows(15, 25); }
  // The row of the screen that holds `text`, or 0.
  static int find_row(const std::string& text);

 private:
  struct Chunk {
    uint16_t address;
    std::vector<uint8_t> bytes;
  };
  std::vector<Chunk> chunks_;
  std::string dir_;
  std::string old_dir_;
};
