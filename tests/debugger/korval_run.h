// Starting korval in the headless console for the debugger's tests: a fresh
// platform, a scratch directory, the environment variables cleared, and
// helpers to queue keys and read the screen.
#pragma once
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/keyboard.h"

class KorvalTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  // A fresh platform (screen, keys, clock) and environment, for the next case
  // of a table within one test.
  static void fresh();

  // Runs korval with the arguments after the program name until the queued
  // keys are used up; returns its exit status.
  int run(const std::vector<std::string>& args = {});

  static void type(const std::string& bytes);  // terminal bytes ("\r" is Enter)
  static void key(uint8_t scan);               // an extended key by scan code
  static void write_file(const std::string& name, const std::string& text);

  // Screen text of rows `from`-`to` cut to `cols` columns, trailing blanks
  // removed, rows joined by '\n', blank rows at the end dropped.
  static std::string rows(int from, int to, int cols = 80);
  static std::string command_window() { return rows(1, 8, 53); }
  // The text of `len` cells from (col, row).
  static std::string text_at(int col, int row, int len);
  // How many screen rows contain `text`.
  static int rows_containing(const std::string& text);

 private:
  std::string dir_;
  std::string old_dir_;
};
