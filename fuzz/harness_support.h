// What the fuzz targets that run korval share: a scratch directory that is
// removed however the process ends, a timer whose ticks reach only the
// thread that runs the inputs, and a hang that writes the input that caused
// it, as libFuzzer does for a crash, before the process ends.
#pragma once
#include <fcntl.h>
#include <signal.h>
#include <sys/syscall.h>
#include <time.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

namespace fuzz_support {

// The status a hang ends the process with: libFuzzer's for a crash, so that
// every way of running the target counts it as a failure.
inline constexpr int HangExitStatus = 77;

inline const uint8_t* CurrentData = nullptr;
inline size_t CurrentSize = 0;
inline pid_t InputThread = 0;
inline std::string ArtifactPrefix;
inline volatile sig_atomic_t Reporting = 0;

inline void write_text(const char* text) {
  size_t n = 0;
  while (text[n]) ++n;
  ssize_t ignored = write(2, text, n);
  (void)ignored;
}

// The -artifact_prefix= the fuzzer was started with ("" is the current
// directory), where the input of a hang is written.
inline std::string artifact_prefix() {
  std::ifstream in("/proc/self/cmdline", std::ios::binary);
  std::string all{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  const std::string flag = "-artifact_prefix=";
  for (size_t at = 0; at < all.size();) {
    size_t end = all.find('\0', at);
    if (end == std::string::npos) end = all.size();
    if (all.compare(at, flag.size(), flag) == 0)
      return all.substr(at + flag.size(), end - at - flag.size());
    at = end + 1;
  }
  return "";
}

// Once, in the thread that set up the target: the artifact prefix and the
// thread the timer is aimed at.
inline void set_up_hang_reports() {
  ArtifactPrefix = artifact_prefix();
  InputThread = static_cast<pid_t>(syscall(SYS_gettid));
}

inline void set_current_input(const uint8_t* data, size_t size) {
  CurrentData = data;
  CurrentSize = size;
}

// A signal sent to the whole process (libFuzzer's own SIGALRM) may reach
// another thread of the fuzzer; the hang checks run in this one only.
inline bool in_input_thread() { return static_cast<pid_t>(syscall(SYS_gettid)) == InputThread; }

// True once, for the first hang seen.
inline bool begin_hang_report() {
  if (!in_input_thread() || Reporting) return false;
  Reporting = 1;
  return true;
}

// From a signal handler: writes the current input to PREFIX hang-HASH with
// system calls only (the hang may have stopped the program inside malloc)
// and says where.
inline void write_hang_input() {
  uint64_t hash = 14695981039346656037ull;
  for (size_t i = 0; i < CurrentSize; ++i) hash = (hash ^ CurrentData[i]) * 1099511628211ull;
  char path[4200];
  size_t n = 0;
  for (char c : ArtifactPrefix)
    if (n < 4096) path[n++] = c;
  for (const char* p = "hang-"; *p; ++p) path[n++] = *p;
  for (int shift = 60; shift >= 0; shift -= 4) path[n++] = "0123456789abcdef"[(hash >> shift) & 15];
  path[n] = 0;
  int fd = open(path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd >= 0) {
    for (size_t done = 0; done < CurrentSize;) {
      ssize_t w = write(fd, CurrentData + done, CurrentSize - done);
      if (w <= 0) break;
      done += static_cast<size_t>(w);
    }
    close(fd);
    write_text("korval fuzz: the input of the hang is written to ");
    write_text(path);
    write_text("\n");
  } else {
    write_text("korval fuzz: the input of the hang could not be written\n");
  }
}

// A periodic SIGALRM, `handler`, aimed at the calling thread only.
inline void start_thread_timer(void (*handler)(int), long interval_ms) {
  struct sigaction sa {};
  sa.sa_handler = handler;
  sa.sa_flags = SA_RESTART;
  sigaction(SIGALRM, &sa, nullptr);
  sigevent ev{};
  ev.sigev_notify = SIGEV_THREAD_ID;
  ev.sigev_signo = SIGALRM;
  ev._sigev_un._tid = static_cast<pid_t>(syscall(SYS_gettid));
  timer_t timer{};
  if (timer_create(CLOCK_MONOTONIC, &ev, &timer) != 0) std::abort();
  const long ns = interval_ms % 1000 * 1000000L;
  itimerspec every{{interval_ms / 1000, ns}, {interval_ms / 1000, ns}};
  timer_settime(timer, 0, &every, nullptr);
}

// Where scratch directories go: TMPDIR, else /tmp.
inline std::string temp_dir() {
  const char* dir = std::getenv("TMPDIR");
  return dir && *dir ? dir : "/tmp";
}

// Removes `dir` however this process ends (a crash, a sanitizer report, a
// hang, SIGKILL): a shell of its own waits for the end of a pipe whose
// writing end only this process holds.
inline void remove_when_process_ends(const std::string& dir) {
  int fds[2];
  if (pipe2(fds, O_CLOEXEC) != 0) std::abort();
  const pid_t pid = fork();
  if (pid < 0) std::abort();
  if (pid == 0) {
    dup2(fds[0], 0);  // without close-on-exec
    setsid();         // Ctrl+C at the fuzzer's terminal leaves it running
    execl("/bin/sh", "sh", "-c", "cat >/dev/null; rm -rf -- \"$0\"", dir.c_str(),
          static_cast<char*>(nullptr));
    _exit(127);
  }
  close(fds[0]);
}

}  // namespace fuzz_support
