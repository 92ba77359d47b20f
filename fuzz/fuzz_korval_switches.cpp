// Fuzz target for korval's program arguments: each input is split at its
// zero bytes and blanks into up to eight arguments (switches, program file
// names in any case, empty and over-long ones), the last of two or more
// pieces being the answer to the " Offset: " prompt of the start-up load.
// A byte of 80h or above stands for one of the words below. korval then
// starts in the headless console inside a scratch directory that holds a
// small object file, a binary image and a directory, traces a few
// instructions and quits.
//
// A piece that does not begin with '/' loses its path separators, so that
// a file name can only name something inside the scratch directory (a
// device such as /dev/zero would never end its load).
//
// The script ends with Ctrl+A, so that a run the trace starts in a wait
// (a WAI or STOP the offset answer filled in, typed at the prompt when no
// file is loaded) ends as a user would end it, with the hooks on or off.
// A run still going after the timeout is a hang: its input is written to
// hang-HASH (in the -artifact_prefix folder). The scratch directory is
// removed however the process ends.
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "debugger/startup.h"
#include "harness_support.h"
#include "platform/headless.h"

namespace fs = std::filesystem;

namespace {

constexpr size_t MaxArgs = 8;
constexpr unsigned TimeoutSeconds = 10;

// LDAA #41; INCB; BRA back to the LDAA, at 0100.
const char ObjectFile[] = "S108010086415C20FBB8\r\nS9030000FC\r\n";
const uint8_t Image[] = {0x86, 0x41, 0x5C, 0x20, 0xFB};

// clang-format off
const char* const Words[] = {
    "/I-", "/I+", "/IS00", "/IS01", "/IS03", "/ISHC11", "/ish11", "/is", "/", "", "prog.m68",
    "PROG", "PROG.M68", "Prog.M68", "prog.bin", "Sub", "nofile", ".", "..", "100", "FFFF",
    "AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA",
};
// clang-format on
constexpr size_t WordCount = sizeof Words / sizeof Words[0];

fs::path WorkDir;
std::string Report;
volatile sig_atomic_t Running = 0;
std::chrono::steady_clock::time_point Deadline;

// Every 100 ms, in the thread that runs the inputs.
void on_tick(int) {
  if (!Running || std::chrono::steady_clock::now() < Deadline) return;
  if (!fuzz_support::begin_hang_report()) return;
  fuzz_support::write_text("\n==== korval switches fuzz: hang (no end within the timeout)\n");
  ssize_t ignored = write(2, Report.data(), Report.size());
  (void)ignored;
  fuzz_support::write_hang_input();
  _exit(fuzz_support::HangExitStatus);
}

void write_file(const fs::path& path, const void* data, size_t size) {
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) std::abort();
  std::fwrite(data, 1, size, f);
  std::fclose(f);
}

void set_up() {
  std::string templ = fuzz_support::temp_dir() + "/korval_fuzz_switches_XXXXXX";
  if (!mkdtemp(templ.data())) std::abort();
  WorkDir = templ;
  if (chdir(WorkDir.c_str()) != 0) std::abort();
  write_file(WorkDir / "PROG.M68", ObjectFile, sizeof ObjectFile - 1);
  write_file(WorkDir / "prog.bin", Image, sizeof Image);
  std::error_code ec;
  fs::create_directory(WorkDir / "Sub", ec);
  std::atexit([] {
    if (chdir("/") != 0) return;
    std::error_code ec2;
    fs::remove_all(WorkDir, ec2);
  });
  unsetenv("KORVAL_FREE_MEMORY");
  fuzz_support::set_up_hang_reports();
  fuzz_support::remove_when_process_ends(WorkDir);
  fuzz_support::start_thread_timer(on_tick, 100);
}

// The offset answer keeps only what an offset may hold, and 12 characters:
// with no file to load it is typed at the command prompt instead, where it
// must not start a run that only Ctrl+A would end.
std::string offset_only(const std::string& piece) {
  std::string out;
  for (char c : piece)
    if (out.size() < 12 && c != 0 && std::strchr("0123456789ABCDEFabcdef $-.", c)) out += c;
  return out;
}

// A piece for a file name keeps no path separator.
std::string file_name_only(const std::string& piece) {
  std::string out;
  for (char c : piece)
    if (c != '/' && c != '\\') out += c;
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz_support::set_current_input(data, size);
  static bool ready = (set_up(), true);
  (void)ready;
  if (chdir(WorkDir.c_str()) != 0) std::abort();

  std::vector<std::string> pieces(1);
  for (size_t i = 0; i < size; ++i) {
    if ((data[i] == 0 || data[i] == ' ') && pieces.size() <= MaxArgs)
      pieces.emplace_back();
    else if (data[i] >= 0x80)
      pieces.back() += Words[(data[i] - 0x80) % WordCount];
    else
      pieces.back() += static_cast<char>(data[i]);
  }
  std::string offset;
  if (pieces.size() > 1) {
    offset = pieces.back();
    pieces.pop_back();
  }
  const std::string offset_answer = offset_only(offset);
  for (std::string& p : pieces)
    if (p.empty() || p[0] != '/') p = file_name_only(p);

  std::vector<const char*> argv{"korval"};
  for (const std::string& p : pieces) argv.push_back(p.c_str());

  Report = "args:";
  for (const std::string& p : pieces) Report += " [" + p + "]";
  Report += "\noffset answer: [" + offset_answer + "]\n";

  plat::headless_reset();
  plat::script_bytes(offset_answer);
  plat::script_bytes("\rT 3\r\x01Q\r");
  Deadline = std::chrono::steady_clock::now() + std::chrono::seconds(TimeoutSeconds);
  Running = 1;
  korval_main(static_cast<int>(argv.size()), argv.data());
  Running = 0;
  return 0;
}
