// A korval session on a program zeb assembled: the test's sources are
// written into a scratch folder, zeb assembles them (with its symbol file
// when asked), korval starts on the object through the headless console
// and the script's commands run; the test reads the screen.
#pragma once
#include <string>
#include <vector>

#include "scratch_dir.h"

namespace symtest {

// A program with labels, EQUs (one of them named like a hexadecimal
// number), a subroutine nest in a USE file and a data table.
extern const char* const MainSource;
extern const char* const UseSource;

class ZebSession : public scratch::ScratchDir {
 protected:
  // Writes prog.asm and io.asm and assembles prog (with -s when `symbols`).
  void assemble(bool symbols = true);
  // Starts korval on `program` (Enter at the offset prompt) and types the
  // script; with `snapshot` the screen is kept once every key of the script
  // is taken (plat::screen_snapshots()).
  void run(const std::string& script, const std::string& program = "prog.m68",
           const std::vector<std::string>& switches = {"/I-"}, bool snapshot = false);
  // Screen rows from..to, each cut to `cols` columns without trailing
  // blanks, joined with '\n'.
  static std::string rows(int from, int to, int cols = 80);
  static std::string command_window() { return rows(1, 8, 53); }
  static std::string output_window() { return rows(15, 25); }
  static std::string screen() { return rows(1, 25); }
  void TearDown() override;
};

}  // namespace symtest
