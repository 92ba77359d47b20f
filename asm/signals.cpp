// What a signal that ends zeb leaves behind. SIGINT, SIGTERM and SIGHUP
// remove the temporary files being written (each would otherwise stay under
// a name of its own), then end zeb by the same signal, so that the caller
// sees the usual status. SIGXFSZ is ignored: a write past the file-size
// limit then fails and is reported like a full disk.
#include <signal.h>
#include <unistd.h>

#include "zeb.h"

namespace zeb {

namespace {

// The object and the symbol file; a slot holds nullptr when free.
const char* volatile RemovedOnSignal[4] = {};

void on_signal(int sig) {
  for (const char* volatile& slot : RemovedOnSignal)
    if (const char* path = slot) unlink(path);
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

void remove_on_signal(const char* path) {
  for (const char* volatile& slot : RemovedOnSignal)
    if (slot == nullptr || slot == path) {
      slot = path;
      return;
    }
}

void forget_on_signal(const char* path) {
  for (const char* volatile& slot : RemovedOnSignal)
    if (slot == path) slot = nullptr;
}

}  // namespace zeb
