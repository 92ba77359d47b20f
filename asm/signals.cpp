// What a signal that ends zeb leaves behind. SIGINT, SIGTERM and SIGHUP
// remove the temporary object (the one file that would otherwise stay under
// a name of its own), then end zeb by the same signal, so that the caller
// sees the usual status. SIGXFSZ is ignored: a write past the file-size
// limit then fails and is reported like a full disk.
#include <signal.h>
#include <unistd.h>

#include "zeb.h"

namespace zeb {

namespace {

const char* volatile RemovedOnSignal = nullptr;

void on_signal(int sig) {
  if (const char* path = RemovedOnSignal) unlink(path);
  signal(sig, SIG_DFL);
  raise(sig);  // delivered as the handler returns
}

}  // namespace

void install_signal_cleanup() {
  for (int sig : {SIGINT, SIGTERM, SIGHUP}) {
    struct sigaction old {};
    // a signal ignored when zeb started (nohup) stays ignored
    if (sigaction(sig, nullptr, &old) == 0 && old.sa_handler == SIG_IGN) continue;
    struct sigaction sa {};
    sa.sa_handler = on_signal;
    sigemptyset(&sa.sa_mask);
    for (int other : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&sa.sa_mask, other);
    sigaction(sig, &sa, nullptr);
  }
  signal(SIGXFSZ, SIG_IGN);
}

void remove_on_signal(const char* path) { RemovedOnSignal = path; }

}  // namespace zeb
