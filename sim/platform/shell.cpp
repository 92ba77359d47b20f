// Running the user's command interpreter with the terminal given back.
#include <errno.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>

#include "platform/headless.h"
#include "platform/internal.h"
#include "platform/system.h"

namespace plat {

namespace {
unsigned ShellRuns = 0;
}

unsigned headless_shell_runs() { return ShellRuns; }

namespace detail {
void reset_shell() { ShellRuns = 0; }
}  // namespace detail

bool run_shell(const char* message) {
  if (headless()) {  // tests: no interpreter is started, the call is counted
    ++ShellRuns;
    return true;
  }
  const char* shell = get_env("COMSPEC");
  if (shell == nullptr || *shell == '\0') shell = get_env("SHELL");
  if (shell == nullptr || *shell == '\0') shell = "/bin/sh";

  detail::terminal_suspend();
  if (message != nullptr) detail::terminal_write(message, std::strlen(message));

  struct sigaction ignore {}, old_int {}, old_quit {};
  ignore.sa_handler = SIG_IGN;
  sigemptyset(&ignore.sa_mask);
  sigaction(SIGINT, &ignore, &old_int);
  sigaction(SIGQUIT, &ignore, &old_quit);

  pid_t pid = fork();
  if (pid == 0) {
    // SIGXFSZ too: korval ignores it, and an ignored signal stays ignored
    // across exec.
    for (int sig : {SIGINT, SIGQUIT, SIGTERM, SIGHUP, SIGWINCH, SIGCONT, SIGTSTP, SIGXFSZ})
      signal(sig, SIG_DFL);
    execl(shell, shell, static_cast<char*>(nullptr));
    _exit(127);
  }
  if (pid > 0) {
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
  }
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
  detail::terminal_resume();
  return pid > 0;
}

bool run_shell() { return run_shell(nullptr); }

}  // namespace plat
