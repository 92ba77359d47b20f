// Running the user's command interpreter with the terminal given back.
#include <errno.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>

#include "platform/backend.h"
#include "platform/internal.h"
#include "platform/system.h"

namespace plat {

namespace {
const char* LastShell = "";
int StartError = 0;

// The interpreter the user wants: COMSPEC, else SHELL, else /bin/sh.
const char* choose_shell() {
  const char* shell = get_env("COMSPEC");
  if (shell == nullptr || *shell == '\0') shell = get_env("SHELL");
  if (shell == nullptr || *shell == '\0') shell = "/bin/sh";
  return shell;
}
}  // namespace

const char* shell_program() { return LastShell; }
int shell_start_error() { return StartError; }

bool run_shell(const char* message) { return console_backend().run_shell(message); }
bool run_shell() { return run_shell(nullptr); }

namespace detail {

void reset_shell() {
  LastShell = "";
  StartError = 0;
}

bool refuse_shell(int error) {
  LastShell = choose_shell();
  StartError = error;
  return false;
}

bool terminal_run_shell(const char* message) {
  const char* shell = choose_shell();
  LastShell = shell;
  StartError = 0;

  terminal_suspend();
  if (message != nullptr) terminal_write(message, std::strlen(message));

  struct sigaction ignore {
  }, old_int{}, old_quit{};
  ignore.sa_handler = SIG_IGN;
  sigemptyset(&ignore.sa_mask);
  sigaction(SIGINT, &ignore, &old_int);
  sigaction(SIGQUIT, &ignore, &old_quit);

  // The child reports a failed exec through a pipe that a successful exec
  // closes, so a missing interpreter is told from one that ran and failed.
  int report[2] = {-1, -1};
  if (pipe2(report, O_CLOEXEC) != 0) report[0] = report[1] = -1;
  pid_t pid = fork();
  if (pid == 0) {
    // SIGXFSZ too: korval ignores it, and an ignored signal stays ignored
    // across exec.
    for (int sig : {SIGINT, SIGQUIT, SIGTERM, SIGHUP, SIGWINCH, SIGCONT, SIGTSTP, SIGXFSZ})
      signal(sig, SIG_DFL);
    execl(shell, shell, static_cast<char*>(nullptr));
    int err = errno;
    if (report[1] >= 0) (void)!::write(report[1], &err, sizeof err);
    _exit(127);
  }
  if (pid < 0) StartError = errno;
  if (report[1] >= 0) close(report[1]);
  if (pid > 0) {
    int err = 0;
    ssize_t got;
    while ((got = ::read(report[0], &err, sizeof err)) < 0 && errno == EINTR) {
    }
    if (got == static_cast<ssize_t>(sizeof err)) StartError = err != 0 ? err : ENOEXEC;
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
  }
  if (report[0] >= 0) close(report[0]);
  sigaction(SIGINT, &old_int, nullptr);
  sigaction(SIGQUIT, &old_quit, nullptr);
  // A job-control shell that did not hand the terminal back would leave us
  // in the background: take the terminal's foreground back first.
  if (isatty(STDIN_FILENO) && tcgetpgrp(STDIN_FILENO) != getpgrp()) {
    struct sigaction old_ttou {};
    sigaction(SIGTTOU, &ignore, &old_ttou);
    tcsetpgrp(STDIN_FILENO, getpgrp());
    sigaction(SIGTTOU, &old_ttou, nullptr);
  }
  terminal_resume();
  return StartError == 0;
}

}  // namespace detail

}  // namespace plat
