// Fuzz target for korval's command line, end to end: each input becomes the
// keys a user types at the "command >" prompt (terminal bytes, escape
// sequences of the cursor and function keys, Ctrl keys, Backspace, Enter),
// and korval runs from start-up to Q in the headless console, inside a
// scratch directory of its own, so that loading, writing and deleting files
// only ever touch files made for the run.
//
// Input layout: byte 0 picks the start-up (switches, program file, RAM
// size), byte 1 one of the sessions below and byte 2 where in it the rest is
// typed. Of the rest, a byte below 80h is typed as it is, except for
// 'M'/'m' (a changed cycle limit could let a run go on for ever) and the
// path separators '/' and '\' (which could reach files outside the scratch
// directory); a byte of 80h and above types one of the tokens below: a key
// that needs an escape sequence, a command word, a number or a whole
// command.
//
// Every session starts with the cycle limit "M 200000". The watchdog ends a
// run of the simulated CPU that goes on for long (the limit edited away
// through the history, a trace through stop traps, which take no cycles, WAI
// waiting for an interrupt), as a user would with Ctrl+A. A run past its
// cycle limit, a run that does not end when asked to, and an input that
// takes longer than the timeout while the CPU does not run, are reported as
// hangs with their key script, and the input is written to hang-HASH (in
// the -artifact_prefix folder) for replay; crashes and sanitizer reports
// print the script too. The scratch directory is removed however the
// process ends.
//
// Environment:
//   KORVAL_FUZZ_TIMEOUT_MS   hang timeout per input (default 5000)
//   KORVAL_FUZZ_LONG_RUN_MS  how long the CPU may run before the watchdog
//                            ends the run (default 200)
//   KORVAL_FUZZ_REPLAY=file  runs once the exact key script in the file
//                            (what a report prints), shows the screen, exits
//   KORVAL_FUZZ_ARGS         with REPLAY: the arguments, blank-separated
//   KORVAL_FUZZ_VERBOSE      prints every script before it runs
//   KORVAL_FUZZ_END_KEY_WAITS  ends a run whose INKEY still waits when the
//                            keys are used up, instead of reporting a hang
#include <signal.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "debugger/korval_core.h"
#include "debugger/startup.h"
#include "harness_support.h"
#include "platform/headless.h"
#include "platform/system.h"

#if defined(__SANITIZE_ADDRESS__)
#define KORVAL_FUZZ_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(undefined_behavior_sanitizer)
#define KORVAL_FUZZ_SANITIZED 1
#endif
#endif
#ifdef KORVAL_FUZZ_SANITIZED
#include <sanitizer/common_interface_defs.h>
#endif

// Present when libFuzzer drives the target: it then saves failing inputs
// itself, through the death callback and its own SIGABRT handler.
extern "C" __attribute__((weak)) void __libfuzzer_is_present();

namespace fs = std::filesystem;

namespace {

constexpr const char* CycleLimitLine = "M 200000\r";
constexpr uint32_t LongRunCycles = 2000000;
constexpr size_t MaxTypedBytes = 600;

// Keys, words and commands typed for the bytes 80h-FFh.
// clang-format off
const char* const Tokens[] = {
    // Editing and function keys, in the forms terminals send them.
    "\x1b[A", "\x1b[B", "\x1b[C", "\x1b[D", "\x1b[H", "\x1b[F", "\x1b[3~", "\x1b[2~",
    "\x1b[5~", "\x1b[6~", "\x1b[1~", "\x1b[4~", "\x1bOA", "\x1bOB", "\x1bOH", "\x1bOF",
    "\x1b\x62", "\x1bOP", "\x1bOQ", "\x1b[15~", "\x1b[17~", "\x1b[21~", "\x1b[23~",
    "\x1b[24~", "\x1b[1;5P", "\x1b[[A", "\x1b[11^", "\x1b[1;5A", "\x1b[?1;2c", "\x1b",
    "\x1b\x1b", "\x1b[", "\x1bO", "\x7f", "\x08", "\t", "\r\n", "\n",
    // Ctrl+A (ABORT), Ctrl+R (RESET), Ctrl+N (NMI), and characters beyond ASCII.
    "\x01", "\x12", "\x0e", "\xc3\xa9", "\xe2\x96\x91", "\xff", "\xc3", "\xe2\x82",
    // Command words.
    "G ", "T ", "TS ", "B ", "B C ", "R ", "RESET", "L ", "U ", "U PC", "W ", "D ", "DIR ",
    "DEL ", "HELP", "F ", "S ", "A ", "O ", "P ", "C", "E", "I", "Y", "H ", "Q",
    // Safe forms of the cycle-limit command.
    "ML\r", "M X\r", "M 12X\r",
    // Register names and numbers.
    "PC ", "SP ", "A ", "B ", "D ", "IX ", "IY ", "CCR ", "C ", "Z ", "X ", "S ", "CC ", "0", "1", "100", "1000", "FFFF", "10000",
    "FFF0", "8004", "4294967295", "4294967296", "99999999999", "12X", "-1", "$", ",", ",X",
    // File names (scratch files) and quoting.
    "'x.m68'", "\"X.M68\"", "X.M68", "X", "IMG.BIN", "OUT.BIN", "EMPTY.BIN", "SUB", "NOFILE", "'", "\"",
    "*.*", "..", "C:", "CON", "?", "AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA",
    // Whole commands.
    "G 100\r", "G 200\r", "G 200 204\r", "T 5\r", "TS 3\r", "B 1000 3\r", "B 104\r",
    "B C\r", "B\r", "R A 41\r", "R PC 300\r", "R CC FF\r", "R SP 8\r", "R X\r", "L X.M68\r",
    "L IMG.BIN 200\r", "W 0 FF\rOUT.BIN\r", "U 100 120\rN", "U 100 120\rYLIST.TXT\r", "RESET\r", "I\r", "Y\r",
    "DIR\r", "DEL OUT.BIN\r", "D 1000\r",
};
// clang-format on
constexpr size_t TokenCount = sizeof Tokens / sizeof Tokens[0];

// Realistic sessions the typed bytes are spliced into.
// clang-format off
const char* const Sessions[] = {
    "G 100\r",
    "T 5\r",
    "TS 3\r",
    "B 1000 3\rB\rG 0\r",
    "R A 41\r",
    "R\rPC\r100\rT\r\r",
    "L 'x.m68' 100\r",
    "L X.M68\rG 100\rabcq",
    "L X.M68\rU PC\rNU 100 130\rn",
    "W 0 FF\rOUT.BIN\rL OUT.BIN 1000\rU 1000 1010\r",
    "L X.M68\rB 109 2\rG 100\rxyq\r",
    "L X.M68\rR PC 200\rT 20\rG\r\x01",
    "L X.M68\rG 300\rTS 99\rI\r",
    "G 100\rT 2\r\x1b[A\x1b[A\x1b[B\r",
    "D 1000\r\r",
    "L X.M68\rB 200\rB 204 5\rB C 200\rB\rG 200\r",
    "G 1O0\x1b[D\x1b[D\x7f\x1b[H\x1b[3~G\r",
    "T 1\x1b",
    " G\rZ\r",
    "ML\rM X\r",
    "RESET\rR\rCC\r0\rR X 1234\rY\r",
    "L\r\r",
    "L NOFILE\rL IMG.BIN 200\rG 200\r",
    "HELP\r?",
    "AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA\r\x1b[A\r",
    "U 1 2\rNU\rYLIST.TXT\rU\rY\r",
    "U FFF0 FFFF\rN\rU FFFF\rN\rL IMG.BIN FFFE\rU FFFE FFFF\rN",
    "R PC 320\rG\rT 3\r",
    // Answers at the prompts: Backspace past the start, Esc, extended keys,
    // more than the 77 characters an answer may have, wrapping to a new row.
    ("R\rXX\x7f\x7f\x7f" "A\r4\x1b" "42\r"),
    "W 0 10\r\x1b[A'out'\x7f\x7f\x7f\x7f\x7f\x7fOUT.BIN\rL\rOUT.BIN\r",
    "L\rAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA\r",
    ("L\r" "AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA" "\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b"
     "\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\bX.M68\r"),
    // Every register and flag; more lines than the history keeps.
    "R D 1234\rR CCR 12\rR C 0\rR Z 1\rR X 0\rR S 1\rR IX FFFF\rR IY 1\rR SP 0\rR B FF\r",
    ("Y1\rY2\rY3\rY4\rY5\rY6\rY7\rY8\rY9\rY10\rY11\rY12\r\x1b[A\x1b[A\x1b[A\x1b[A\x1b[A\x1b[A\x1b[A"
     "\x1b[A\x1b[A\x1b[A\x1b[A\x1b[B\x1b[B\r\x1b[B\r"),
    "L EMPTY.BIN\rL SUB\rL 'EMPTY.BIN'\r",
    // RESET, NMI, ABORT and Ctrl-Break while programs run.
    "L X.M68\rG 200\r\x12G 200\r\x0eT 100\r\x01G 100\r\x01G 200\r\x03",
    "L X.M68\rG 100\r\x12\x0e\x01q",
};
// clang-format on
constexpr size_t SessionCount = sizeof Sessions / sizeof Sessions[0];

// Key scripts that once failed, typed exactly as they stand (no cycle-limit
// line is put in front) with the start-up of the given index, at the first
// input of every fuzzing run.
struct Regression {
  unsigned start_up;
  const char* keys;
};
// clang-format off
const Regression Regressions[] = {
    // INKEY waits for a key after the last key of the script.
    {0, "L X.M68\rG 104\r"},
};
// clang-format on

// Start-ups: the switches and program file, and what the " Offset: " prompt
// gets when a file is named.
struct StartUp {
  std::vector<const char*> args;
  const char* offset_answer;
};
// clang-format off
const StartUp StartUps[] = {
    {{}, ""},
    {{"/ISHC11"}, ""},
    {{"/IS01"}, ""},
    {{"/I-"}, ""},
    {{"x.m68"}, "100\r"},
    {{"/ish11", "nofile"}, ""},
    {{"/IS03", "/I+", "IMG.BIN"}, "\r"},
    {{"/ISHC11", "/I-", "X.M68"}, "0\r"},
};
// clang-format on
constexpr size_t StartUpCount = sizeof StartUps / sizeof StartUps[0];

// Programs for the sessions. None of their bytes is WAI (3E) or STOP (CF),
// so that no run waits for an interrupt, wherever it starts in them.
//   0100 LDX #0120; DISPLAY; INKEY; CMPA #'q'; BEQ 010E; INCB; BRA 0100
//   0120 "HI\r\n"
//   0200 INCA; NOP; BRA 0200 (runs until the cycle limit)
//   0300 BSR 0304; BRA 0300; 0304 PSHA; PULA; RTS
//   0310 SWI; 0320 LDAA #41; illegal 02; INY (68HC11) / illegal 18; STAA 10,X
struct Chunk {
  uint16_t address;
  std::vector<uint8_t> bytes;
};
// clang-format off
const Chunk Program[] = {
    {0x0100, {0xCE, 0x01, 0x20, 0x41, 0x51, 0x81, 0x71, 0x27, 0x05, 0x5C, 0x20, 0xF4}},
    {0x0120, {0x48, 0x49, 0x0D, 0x0A, 0x00}},
    {0x0200, {0x4C, 0x01, 0x20, 0xFC}},
    {0x0300, {0x8D, 0x02, 0x20, 0xFC, 0x36, 0x32, 0x39}},
    {0x0310, {0x3F}},
    {0x0320, {0x86, 0x41, 0x02, 0x18, 0x08, 0xA7, 0x10}},
};
// clang-format on
const uint8_t Image[] = {0x4C, 0x5C, 0x20, 0xFC, 0x41, 0x00};

std::string s_records() {
  std::string out = "S00600004844521B\r\n";
  char buf[128];
  for (const Chunk& c : Program) {
    unsigned sum =
        static_cast<unsigned>(c.bytes.size() + 3) + (c.address >> 8) + (c.address & 0xFF);
    std::snprintf(buf, sizeof buf, "S1%02X%04X", static_cast<unsigned>(c.bytes.size() + 3),
                  c.address);
    out += buf;
    for (uint8_t b : c.bytes) {
      std::snprintf(buf, sizeof buf, "%02X", b);
      out += buf;
      sum += b;
    }
    std::snprintf(buf, sizeof buf, "%02X\r\n", ~sum & 0xFF);
    out += buf;
  }
  return out + "S9030000FC\r\n";
}

fs::path WorkDir;
std::string ObjectFile;
unsigned TimeoutMs = 5000;
unsigned LongRunMs = 200;
bool Verbose = false;
bool EndKeyWaits = false;

// What the watchdog and the crash reports look at. The report text is made
// before each run, so that a signal handler only has to write it.
volatile sig_atomic_t Running = 0;
uint64_t RunStartMs = 0;
std::string Report;

uint64_t monotonic_ms() {
  timespec ts{};
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return static_cast<uint64_t>(ts.tv_sec) * 1000u + static_cast<uint64_t>(ts.tv_nsec) / 1000000u;
}

// The script as a C string literal, with octal escapes so that no escape
// runs into the next character.
std::string c_literal(std::string_view bytes) {
  std::string out = "\"";
  char buf[8];
  for (unsigned char c : bytes) {
    if (c == '\r') {
      out += "\\r";
    } else if (c == '"' || c == '\\') {
      out += '\\';
      out += static_cast<char>(c);
    } else if (c >= 0x20 && c < 0x7F) {
      out += static_cast<char>(c);
    } else {
      std::snprintf(buf, sizeof buf, "\\%03o", c);
      out += buf;
    }
  }
  return out + "\"";
}

void write_report(const char* what) {
  if (!Running) return;
  ssize_t ignored = write(2, what, std::strlen(what));
  ignored = write(2, Report.data(), Report.size());
  (void)ignored;
}

void on_death() { write_report("\n==== korval fuzz: failing input\n"); }

// Runs the watchdog ended, by kind (printed at exit).
unsigned long Runs = 0, LongRunsEnded = 0, WaitsEnded = 0;
unsigned WaitTicks = 0, BusyTicks = 0, PastLimitTicks = 0;
uint64_t ExitAskedMs = 0;  // when the watchdog asked the run to end
uint64_t LastCycles = 0;
uint16_t LastPc = 0, LastRecentPc = 0;

// From the timer's signal handler: the report once, the input written as
// libFuzzer writes a crash's, then the stack of the hang; the process ends
// with the status of a crash.
void report_hang(const char* what) {
  if (!fuzz_support::begin_hang_report()) return;
  write_report(what);
  Running = 0;
  fuzz_support::write_hang_input();
#ifdef KORVAL_FUZZ_SANITIZED
  __sanitizer_print_stack_trace();
#endif
  _exit(fuzz_support::HangExitStatus);
}

void end_run(unsigned long& counter) {
  if (ExitAskedMs != 0) return;
  ++counter;
  ExitAskedMs = monotonic_ms();
  WaitTicks = BusyTicks = PastLimitTicks = 0;
  plat::request_exit(0);
}

// Every 20 ms. A run of the simulated CPU that goes on for long is one the
// user would end with Ctrl+A (the limit edited away, a trace through stop
// traps, which take no cycles, WAI waiting for an interrupt): the watchdog
// ends it. A run past its cycle limit, or an input that takes longer than
// the timeout without the CPU running, is reported.
void on_timer(int) {
  if (!Running || !fuzz_support::in_input_thread()) return;
  if (ExitAskedMs != 0 && monotonic_ms() - ExitAskedMs > 3000)
    report_hang(
        "\n==== korval fuzz: hang (the run does not end when the program is asked to end)\n");
  const bool executing = Machine.CycleCount != LastCycles || Machine.PC != LastPc ||
                         Machine.RecentPc[1] != LastRecentPc;
  LastCycles = Machine.CycleCount;
  LastPc = Machine.PC;
  LastRecentPc = Machine.RecentPc[1];

  const bool past_limit = CycleLimit != 0 && Machine.CycleCount > CycleLimit + 100u;
  PastLimitTicks = executing && past_limit ? PastLimitTicks + 1 : 0;
  if (PastLimitTicks >= 3) report_hang("\n==== korval fuzz: the CPU runs past the cycle limit\n");

  const bool unbounded = CycleLimit == 0 || CycleLimit > LongRunCycles;
  if (unbounded && Machine.CycleCount > LongRunCycles) return end_run(LongRunsEnded);
  BusyTicks = executing ? BusyTicks + 1 : 0;
  if (BusyTicks * 20u > LongRunMs) return end_run(LongRunsEnded);

  // WAI and STOP wait for an interrupt; INKEY (when allowed) for a key.
  const uint8_t op = Machine.CurrentOpcode;
  const bool waiting = op == 0x3E || op == 0xCF || (EndKeyWaits && op == 0x51);
  WaitTicks = waiting && !executing ? WaitTicks + 1 : 0;
  if (WaitTicks >= 2) return end_run(WaitsEnded);

  if (monotonic_ms() - RunStartMs > TimeoutMs)
    report_hang("\n==== korval fuzz: hang (no end within the timeout)\n");
}

#ifndef KORVAL_FUZZ_SANITIZED
void on_crash(int sig) {
  on_death();
  signal(sig, SIG_DFL);
  raise(sig);
}
#endif

void write_file(const fs::path& path, const void* data, size_t size) {
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) std::abort();
  std::fwrite(data, 1, size, f);
  std::fclose(f);
}

// What the fixtures look like after a reset: a run that created, deleted or
// wrote a file has changed one of these.
std::string work_dir_stamp() {
  std::string stamp;
  for (const char* name : {".", "X.M68", "IMG.BIN", "EMPTY.BIN", "SUB", "SUB/Y.M68"}) {
    struct stat st {};
    if (stat((WorkDir / name).c_str(), &st) != 0) return "";
    stamp += std::to_string(st.st_ino) + ':' + std::to_string(st.st_size) + ':' +
             std::to_string(st.st_mtim.tv_sec) + '.' + std::to_string(st.st_mtim.tv_nsec) + ' ';
  }
  return stamp;
}
std::string CleanStamp;

// The scratch directory holds exactly the fixtures at the start of each run.
void reset_work_dir() {
  if (chdir(WorkDir.c_str()) != 0) std::abort();
  if (!CleanStamp.empty() && work_dir_stamp() == CleanStamp) return;
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(WorkDir, ec)) fs::remove_all(entry.path(), ec);
  write_file(WorkDir / "X.M68", ObjectFile.data(), ObjectFile.size());
  write_file(WorkDir / "IMG.BIN", Image, sizeof Image);
  write_file(WorkDir / "EMPTY.BIN", Image, 0);
  fs::create_directory(WorkDir / "SUB", ec);
  write_file(WorkDir / "SUB" / "Y.M68", ObjectFile.data(), ObjectFile.size());
  CleanStamp = work_dir_stamp();
}

void set_up() {
  if (const char* t = std::getenv("KORVAL_FUZZ_TIMEOUT_MS"))
    TimeoutMs = static_cast<unsigned>(std::atol(t));
  if (const char* t = std::getenv("KORVAL_FUZZ_LONG_RUN_MS"))
    LongRunMs = static_cast<unsigned>(std::atol(t));
  Verbose = std::getenv("KORVAL_FUZZ_VERBOSE") != nullptr;
  EndKeyWaits = std::getenv("KORVAL_FUZZ_END_KEY_WAITS") != nullptr;
  ObjectFile = s_records();
  std::string templ = fuzz_support::temp_dir() + "/korval_fuzz_cmd_XXXXXX";
  if (!mkdtemp(templ.data())) std::abort();
  WorkDir = templ;
  std::atexit([] {
    std::fprintf(stderr, "korval fuzz: %lu runs, %lu long runs and %lu waits ended\n", Runs,
                 LongRunsEnded, WaitsEnded);
    if (chdir("/") != 0) return;
    std::error_code ec;
    fs::remove_all(WorkDir, ec);
  });
  unsetenv("NO_COLOR");
  unsetenv("COMSPEC");

#ifdef KORVAL_FUZZ_SANITIZED
  if (!&__libfuzzer_is_present) __sanitizer_set_death_callback(on_death);
#else
  for (int sig : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT}) signal(sig, on_crash);
#endif
  fuzz_support::set_up_hang_reports();
  fuzz_support::remove_when_process_ends(WorkDir);
  fuzz_support::start_thread_timer(on_timer, 20);
}

// Runs korval once with the arguments and the typed keys, then Enter, Q,
// Enter (queued apart, so that an unfinished escape sequence cannot swallow
// them).
void run_korval(const std::vector<const char*>& args, const char* free_memory,
                const std::string& typed) {
  reset_work_dir();
  if (free_memory)
    setenv("KORVAL_FREE_MEMORY", free_memory, 1);
  else
    unsetenv("KORVAL_FREE_MEMORY");

  Report = "args:";
  for (const char* a : args) Report += std::string(" ") + a;
  Report += std::string("\nKORVAL_FREE_MEMORY: ") + (free_memory ? free_memory : "(unset)");
  Report += "\nkeys: " + c_literal(typed) + " then \"\\rQ\\r\"\n";
  if (Verbose) std::fwrite(Report.data(), 1, Report.size(), stderr);

  plat::headless_reset();
  plat::script_bytes(typed);
  plat::script_bytes("\rQ\r");
  std::vector<const char*> argv{"korval"};
  argv.insert(argv.end(), args.begin(), args.end());
  ++Runs;
  WaitTicks = BusyTicks = PastLimitTicks = 0;
  ExitAskedMs = 0;
  LastCycles = Machine.CycleCount;
  LastPc = Machine.PC;
  LastRecentPc = Machine.RecentPc[1];
  RunStartMs = monotonic_ms();
  Running = 1;
  korval_main(static_cast<int>(argv.size()), argv.data());
  Running = 0;
  if (chdir(WorkDir.c_str()) != 0) std::abort();
}

// KORVAL_FUZZ_REPLAY: the file holds the keys exactly as a report prints
// them (before the closing "\rQ\r").
void replay(const char* path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    std::fprintf(stderr, "cannot read %s\n", path);
    std::exit(2);
  }
  std::string typed{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  std::vector<std::string> words;
  if (const char* a = std::getenv("KORVAL_FUZZ_ARGS")) {
    std::string s = a;
    size_t at = 0;
    while (at < s.size()) {
      size_t end = s.find(' ', at);
      if (end == std::string::npos) end = s.size();
      if (end > at) words.push_back(s.substr(at, end - at));
      at = end + 1;
    }
  }
  std::vector<const char*> args;
  for (const std::string& w : words) args.push_back(w.c_str());
  const char* mem = std::getenv("KORVAL_FREE_MEMORY");
  const std::string mem_copy = mem ? mem : "";
  Verbose = true;
  run_korval(args, mem ? mem_copy.c_str() : nullptr, typed);
  for (int row = 1; row <= 25; ++row) {
    std::string text = plat::row_text(row);
    for (char& c : text)
      if (c == 0) c = ' ';
    std::fprintf(stderr, "|%s|\n", text.c_str());
  }
  std::fprintf(stderr, "replay ended normally\n");
  std::exit(0);
}

// The keys typed for the bytes after the three header bytes.
std::string typed_keys(const uint8_t* data, size_t size) {
  std::string out;
  for (size_t i = 0; i < size && out.size() < MaxTypedBytes; ++i) {
    const uint8_t b = data[i];
    if (b >= 0x80) {
      out += Tokens[(b - 0x80) % TokenCount];
    } else if (b != 'M' && b != 'm' && b != '/' && b != '\\') {
      out += static_cast<char>(b);
    }
  }
  return out;
}

}  // namespace

// The failed scripts and every session as it stands.
void run_fixed_scripts() {
  for (const Regression& r : Regressions) run_korval(StartUps[r.start_up].args, nullptr, r.keys);
  for (const char* session : Sessions)
    run_korval(StartUps[0].args, nullptr, std::string(CycleLimitLine) + session);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz_support::set_current_input(data, size);
  static bool ready = (set_up(), true);
  (void)ready;
  if (const char* path = std::getenv("KORVAL_FUZZ_REPLAY")) replay(path);
  static bool fixed_done = (run_fixed_scripts(), true);
  (void)fixed_done;

  const uint8_t h0 = size > 0 ? data[0] : 0;
  const uint8_t h1 = size > 1 ? data[1] : 0;
  const uint8_t h2 = size > 2 ? data[2] : 0;
  const StartUp& start = StartUps[h0 % StartUpCount];
  // Some inputs run with less memory: a small RAM (TopOfRam 53FF), the
  // smallest one (07FF), so that addresses fold, or too little to start.
  const char* const FreeMemory[] = {nullptr, nullptr, nullptr, nullptr,
                                    nullptr, "30000", "10159", "10158"};
  const char* free_memory = FreeMemory[(h0 / StartUpCount) % 8];

  const std::string session = Sessions[h1 % SessionCount];
  const size_t at = static_cast<size_t>(h2) * (session.size() + 1) / 256;
  const std::string keys = size > 3 ? typed_keys(data + 3, size - 3) : std::string();

  std::string typed = start.offset_answer;
  typed += CycleLimitLine;
  typed += session.substr(0, at);
  typed += keys;
  typed += session.substr(at);
  run_korval(start.args, free_memory, typed);
  return 0;
}
