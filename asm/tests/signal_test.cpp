// zeb ended by a signal or stopped by the file-size limit: no temporary
// object is left behind, a signal still ends zeb as that signal, and a
// write past the limit is reported like a full disk.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "harness.h"

using namespace zebtest;

namespace {

// Starts the zeb program in `dir` on `name`, its error output going to
// err.txt, with the signals at their defaults (a test run started in the
// background would otherwise pass on an ignored SIGINT) and, when given, a
// file-size limit in bytes.
pid_t start_zeb(const TempDir& dir, const std::string& name, rlim_t file_size_limit = 0) {
  const std::string err = dir.file("err.txt");
  pid_t pid = fork();
  if (pid != 0) return pid;
  for (int sig : {SIGINT, SIGTERM, SIGHUP, SIGXFSZ}) signal(sig, SIG_DFL);
  if (file_size_limit != 0) {
    rlimit limit{file_size_limit, file_size_limit};
    if (setrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(120);
  }
  int null_fd = open("/dev/null", O_WRONLY);
  int err_fd = open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (null_fd < 0 || err_fd < 0 || chdir(dir.path.c_str()) != 0) _exit(121);
  dup2(null_fd, 1);
  dup2(err_fd, 2);
  execl(ZEB_BINARY, "zeb", name.c_str(), static_cast<char*>(nullptr));
  _exit(122);
}

std::vector<std::string> names_in(const std::string& dir) {
  std::vector<std::string> out;
  for (const auto& e : std::filesystem::directory_iterator(dir)) out.push_back(e.path().filename());
  std::sort(out.begin(), out.end());
  return out;
}

bool temporary_object_present(const std::string& dir) {
  for (const std::string& name : names_in(dir))
    if (name.rfind("big.m68.", 0) == 0) return true;
  return false;
}

// About two million lines that assemble without errors (the location
// counter goes back to 0 before it could wrap): a run of a second or more.
std::string long_source() {
  std::string text;
  for (int block = 0; block < 40; ++block) {
    text += " org 0\n";
    for (int i = 0; i < 50000; ++i) text += " nop\n";
  }
  return text;
}

}  // namespace

TEST(Signals, EndingSignalRemovesTheTemporaryObjectAndEndsZebBySignal) {
  const std::string source = long_source();
  for (int sig : {SIGINT, SIGTERM, SIGHUP}) {
    SCOPED_TRACE(strsignal(sig));
    TempDir dir;
    dir.write("big.asm", source);
    pid_t pid = start_zeb(dir, "big");
    ASSERT_GT(pid, 0);
    // the temporary object exists from the start of pass 1 on
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!temporary_object_present(dir.path) && std::chrono::steady_clock::now() < deadline)
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ASSERT_TRUE(temporary_object_present(dir.path));
    kill(pid, sig);
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFSIGNALED(status)) << "zeb ended before the signal came: " << status;
    EXPECT_EQ(WTERMSIG(status), sig);
    EXPECT_FALSE(temporary_object_present(dir.path));
    EXPECT_FALSE(file_exists(dir.file("big.m68")));
  }
}

TEST(Signals, FileSizeLimitIsReportedLikeAFullDisk) {
  // 200 blocks of 255 zero bytes: about 140 KB of S-records against a
  // limit of 16 KB.
  TempDir dir;
  std::string source;
  for (int i = 0; i < 200; ++i) source += " bsz 255\n";
  dir.write("big.asm", source);
  pid_t pid = start_zeb(dir, "big", 16384);
  ASSERT_GT(pid, 0);
  int status = 0;
  ASSERT_EQ(waitpid(pid, &status, 0), pid);
  ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
  EXPECT_EQ(WEXITSTATUS(status), 2);
  EXPECT_EQ(read_file(dir.file("err.txt")),
            "ZEB: can't write big.m68: File too large\n"
            "ZEB: can't write big.lst: File too large\n");
  EXPECT_EQ(names_in(dir.path), (std::vector<std::string>{"big.asm", "big.lst", "err.txt"}));
}
