// Sessions without a terminal, for the tests of --batch and --run: the same
// commands in the full screen (the headless console, its windows' rows
// recorded as they are ended) and through --batch in the same process, and
// the real korval program started with its options.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

class StreamSession : public ::testing::Test {
 public:
  static std::vector<std::string> lines(const std::string& text);
  // Code page 437 text (screen cells) as UTF-8, as a transcript shows it.
  static std::string utf8(const std::string& cp437);

 protected:
  void SetUp() override;
  void TearDown() override;

  static void write_file(const std::string& name, const std::string& bytes);
  static std::string read_file(const std::string& name);
  static void write_bytes(const std::string& name, const std::vector<uint8_t>& bytes);

  struct Result {
    int status = 0;
    std::string out;  // standard output (the transcript)
    std::string err;  // standard error (korval program only)
  };
  // korval --batch in this process: `script` is the script file's text;
  // `args` the switches, the program file and the options after --batch.
  static Result batch(const std::string& script, const std::vector<std::string>& args = {});
  // The same session in the full screen: `keys` typed at the headless
  // console; returns the rows of the windows in the order the cursor left
  // them (the transcript a screen would have).
  static std::vector<std::string> screen_rows(const std::string& keys,
                                              const std::vector<std::string>& args = {});
  // The korval program with `args` (shell words), standard input from the
  // file `stdin_file` ("" for /dev/null).
  static Result korval(const std::string& args, const std::string& stdin_file = "");

 private:
  std::string dir_;
  std::string old_dir_;
};
