// The real terminal: raw mode, the alternate screen, input bytes, drawing,
// and putting everything back on every way out (normal exit, signals).
#include "platform/terminal.h"

#include <errno.h>
#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/backend.h"
#include "platform/clock.h"
#include "platform/internal.h"
#include "platform/keyboard.h"
#include "platform/renderer.h"
#include "platform/session_log.h"
#include "platform/system.h"
#include "platform/video.h"

namespace plat {

namespace {
void use_terminal_console();
}

namespace {

constexpr uint64_t EscTimeoutUs = 50000;
constexpr uint64_t FrameUs = 33000;  // at most about 30 frames a second

// Taking over: alternate screen, no autowrap (the last column must not
// scroll), cursor hidden until the first frame places it, mouse buttons
// reported in the SGR form (for the wheel).
constexpr char EnterSequence[] = "\x1b[?1049h\x1b[?7l\x1b[?25l\x1b[?1000h\x1b[?1006h\x1b[0m\x1b[2J";
constexpr char LeaveSequence[] = "\x1b[?1006l\x1b[?1000l\x1b[0m\x1b[?7h\x1b[?25h\x1b[?1049l";

termios Saved{};
termios Raw{};
volatile sig_atomic_t Active = 0;
volatile sig_atomic_t Resized = 0;
volatile sig_atomic_t Continued = 0;
bool AtExitRegistered = false;

KeyDecoder Decoder;
uint64_t LastByteUs = 0;
uint64_t LastFrameUs = 0;
bool FrameDrawn = false;

void write_all(const char* data, size_t len) {
  while (len > 0) {
    ssize_t n = ::write(STDOUT_FILENO, data, len);
    if (n < 0) {
      if (errno == EINTR || errno == EAGAIN) continue;
      return;
    }
    data += n;
    len -= static_cast<size_t>(n);
  }
}

// Every signal whose default action ends the process gives the terminal
// back first and then ends it by that same signal's default action, so the
// parent sees the usual status (128 + n, a core dump where it is due).
void on_ending_signal(int sig) {
  terminal_stop();
  signal(sig, SIG_DFL);
  sigset_t unblock;
  sigemptyset(&unblock);
  sigaddset(&unblock, sig);
  sigprocmask(SIG_UNBLOCK, &unblock, nullptr);
  raise(sig);
  _exit(128 + sig);  // not reached: the default action has ended the process
}

// Stopped from outside (SIGTSTP, or reading or writing the terminal from
// the background): give the terminal back, stop, and on continuing take it
// over again. In an orphaned process group the kernel drops the stop, and
// the program simply goes on.
void on_stop(int sig) {
  int saved_errno = errno;
  if (Active) {
    write_all(LeaveSequence, sizeof LeaveSequence - 1);
    tcsetattr(STDIN_FILENO, TCSADRAIN, &Saved);
  }
  struct sigaction dfl {
  }, mine{};
  dfl.sa_handler = SIG_DFL;
  sigemptyset(&dfl.sa_mask);
  sigaction(sig, &dfl, &mine);
  sigset_t unblock, old;
  sigemptyset(&unblock);
  sigaddset(&unblock, sig);
  sigprocmask(SIG_UNBLOCK, &unblock, &old);
  raise(sig);  // stops here until SIGCONT
  sigprocmask(SIG_SETMASK, &old, nullptr);
  sigaction(sig, &mine, nullptr);
  if (Active) {
    tcsetattr(STDIN_FILENO, TCSADRAIN, &Raw);
    Continued = 1;  // the screen is taken over and drawn again at the next poll
  }
  errno = saved_errno;
}

void on_resize(int) { Resized = 1; }
void on_continue(int) { Continued = 1; }

void set_handler(int sig, void (*handler)(int), int flags) {
  struct sigaction sa {};
  sa.sa_handler = handler;
  sigemptyset(&sa.sa_mask);
  sa.sa_flags = flags;
  sigaction(sig, &sa, nullptr);
}

// The signals whose default action ends the process (SIGKILL and SIGSTOP
// cannot be caught; the real-time signals are added at run time).
// clang-format off
constexpr int EndingSignals[] = {
    SIGHUP,  SIGINT,  SIGQUIT, SIGILL,  SIGTRAP,   SIGABRT, SIGBUS, SIGFPE,  SIGUSR1,
    SIGSEGV, SIGUSR2, SIGPIPE, SIGALRM, SIGTERM,   SIGXCPU, SIGVTALRM, SIGPROF, SIGIO,
    SIGSYS,
#ifdef SIGSTKFLT
    SIGSTKFLT,
#endif
#ifdef SIGPWR
    SIGPWR,
#endif
};
// clang-format on

// A signal the parent set to be ignored (nohup, a background job) stays
// ignored. Other signals wait while the terminal is being given back.
void catch_ending_signal(int sig) {
  struct sigaction sa {};
  if (sigaction(sig, nullptr, &sa) == 0 && sa.sa_handler == SIG_IGN) return;
  sa = {};
  sa.sa_handler = on_ending_signal;
  sigfillset(&sa.sa_mask);
  sigaction(sig, &sa, nullptr);
}

void install_signal_handlers() {
  for (int sig : EndingSignals) catch_ending_signal(sig);
  for (int sig = SIGRTMIN; sig <= SIGRTMAX; ++sig) catch_ending_signal(sig);
  // A write past the file-size limit then fails with EFBIG, and the command
  // that wrote reports it, instead of the process ending.
  set_handler(SIGXFSZ, SIG_IGN, 0);
  set_handler(SIGWINCH, on_resize, SA_RESTART);
  set_handler(SIGCONT, on_continue, SA_RESTART);
  for (int sig : {SIGTSTP, SIGTTIN, SIGTTOU}) set_handler(sig, on_stop, SA_RESTART);
}

bool query_size(int& cols, int& rows) {
  winsize ws{};
  if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &ws) != 0 || ws.ws_col == 0 || ws.ws_row == 0) return false;
  cols = ws.ws_col;
  rows = ws.ws_row;
  return true;
}

// The terminal's size to the renderer; a size that gives another screen
// goes to the resize handler.
void update_size() {
  int cols = ScreenCols, rows = ScreenRows;
  if (!query_size(cols, rows)) return;
  render::set_terminal_size(cols, rows);
  const int screen_c = cols < ScreenCols ? ScreenCols : cols > MaxCols ? MaxCols : cols;
  const int screen_r = rows < MinRows ? MinRows : rows > MaxRows ? MaxRows : rows;
  if (screen_c != screen_cols() || screen_r != screen_rows()) detail::terminal_resized(cols, rows);
}

void enter_screen() {
  tcsetattr(STDIN_FILENO, TCSADRAIN, &Raw);
  write_all(EnterSequence, sizeof EnterSequence - 1);
  update_size();
  render::invalidate();
}

void handle_signals_seen() {
  if (Continued) {  // back from a stop: the shell may have changed the terminal
    Continued = 0;
    enter_screen();
  }
  if (Resized) {
    Resized = 0;
    update_size();
    render::invalidate();
  }
}

}  // namespace

int terminal_start() {
  if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) {
    std::fprintf(stderr, "korval: standard input and output must be a terminal\n");
    return 2;
  }
  int cols = ScreenCols, rows = ScreenRows;
  if (query_size(cols, rows) && (cols < ScreenCols || rows < MinRows)) {
    std::fprintf(stderr, "korval: the terminal is %dx%d; korval needs at least %dx%d\n", cols, rows,
                 ScreenCols, MinRows);
    return 3;
  }
  set_screen_size(cols, rows);
  if (tcgetattr(STDIN_FILENO, &Saved) != 0) {
    std::fprintf(stderr, "korval: standard input and output must be a terminal\n");
    return 2;
  }
  Raw = Saved;
  Raw.c_iflag &=
      ~static_cast<tcflag_t>(BRKINT | ICRNL | INLCR | IGNCR | INPCK | ISTRIP | IXON | IXOFF);
  Raw.c_oflag &= ~static_cast<tcflag_t>(OPOST);
  Raw.c_cflag |= CS8;
  Raw.c_lflag &= ~static_cast<tcflag_t>(ECHO | ICANON | IEXTEN | ISIG);
  Raw.c_cc[VMIN] = 0;  // reads return at once with what is there
  Raw.c_cc[VTIME] = 0;
  install_signal_handlers();
  if (!AtExitRegistered) {
    std::atexit(terminal_stop);
    AtExitRegistered = true;
  }
  Decoder = KeyDecoder();
  FrameDrawn = false;
  use_terminal_console();
  Active = 1;
  enter_screen();
  return 0;
}

namespace {
const char* ExitNote = nullptr;
}

void set_exit_note(const char* text) { ExitNote = text; }

void terminal_stop() {
  if (!Active) return;
  Active = 0;
  write_all(LeaveSequence, sizeof LeaveSequence - 1);
  tcsetattr(STDIN_FILENO, TCSADRAIN, &Saved);
  flush_session_log();
  if (ExitNote) {
    const char* note = ExitNote;
    ExitNote = nullptr;
    (void)!write(STDERR_FILENO, "korval: ", 8);
    (void)!write(STDERR_FILENO, note, std::strlen(note));
    (void)!write(STDERR_FILENO, "\n", 1);
  }
}

bool terminal_active() { return Active != 0; }

namespace detail {

void terminal_suspend() {
  if (!Active) return;
  write_all(LeaveSequence, sizeof LeaveSequence - 1);
  tcsetattr(STDIN_FILENO, TCSADRAIN, &Saved);
}

// Back from the shell in a terminal that was made too small meanwhile: the
// screen cannot be drawn, so a note asks for a larger one and korval waits
// (Ctrl+C still ends it). Keys typed meanwhile are dropped.
// A read that gave nothing: with VMIN 0 that is also what an empty queue
// gives, so the line is gone only when poll says it hung up (or the read
// failed with EIO, as a read of a terminal without its controlling side
// does).
bool terminal_gone(ssize_t n) {
  if (n < 0) return errno == EIO;
  pollfd pfd{STDIN_FILENO, POLLIN, 0};
  return ::poll(&pfd, 1, 0) > 0 && (pfd.revents & (POLLHUP | POLLERR | POLLNVAL)) != 0;
}

// The terminal is gone: end as if asked to, with status 1.
void terminal_hung_up() {
  if (!exit_requested()) request_exit(1);
}

void wait_for_room() {
  int cols = 0, rows = 0;
  bool noted = false;
  while (query_size(cols, rows) && (cols < ScreenCols || rows < MinRows)) {
    if (!noted || Resized) {
      Resized = 0;
      char note[96];
      const int n =
          std::snprintf(note, sizeof note, "\x1b[H\x1b[2Jkorval needs at least %dx%d (now %dx%d)",
                        ScreenCols, MinRows, cols, rows);
      if (n > 0) write_all(note, static_cast<size_t>(n));
      noted = true;
    }
    pollfd pfd{STDIN_FILENO, POLLIN, 0};
    ::poll(&pfd, 1, 100);
    char buf[64];
    ssize_t got = ::read(STDIN_FILENO, buf, sizeof buf);
    if (got <= 0 && terminal_gone(got)) {
      terminal_hung_up();
      return;
    }
    if (got > 0 && std::memchr(buf, 0x03, static_cast<size_t>(got)) != nullptr) {
      deliver_key(KeyEvent{0x03, 0x2E, true});  // Ctrl-Break
      if (!exit_requested()) request_exit(0);
      return;
    }
  }
}

void terminal_resume() {
  if (!Active) return;
  enter_screen();
  wait_for_room();
  update_size();
  render::invalidate();
  Decoder.reset();
}

void terminal_write(const char* text, size_t len) { write_all(text, len); }

void terminal_read_input() {
  if (!Active) return;
  handle_signals_seen();
  char buf[256];
  bool got = false;
  for (;;) {
    ssize_t n = ::read(STDIN_FILENO, buf, sizeof buf);
    if (n <= 0) {
      // The terminal hung up (a SIGHUP that was ignored, or none came):
      // nobody can answer any more, so korval ends instead of polling a
      // dead terminal for ever.
      if (terminal_gone(n)) terminal_hung_up();
      break;
    }
    got = true;
    Decoder.feed(std::string_view(buf, static_cast<size_t>(n)));
  }
  uint64_t now = clock_us();
  if (got) {
    LastByteUs = now;
  } else if (Decoder.has_pending() && now - LastByteUs >= EscTimeoutUs) {
    Decoder.flush_pending();
  }
}

void terminal_wait(unsigned max_ms) {
  if (!Active) {
    timespec ts{static_cast<time_t>(max_ms / 1000), static_cast<long>(max_ms % 1000) * 1000000L};
    nanosleep(&ts, nullptr);
    return;
  }
  int timeout = static_cast<int>(max_ms);
  if (Decoder.has_pending()) {
    uint64_t since = clock_us() - LastByteUs;
    int left = since >= EscTimeoutUs ? 0 : static_cast<int>((EscTimeoutUs - since + 999) / 1000);
    if (left < timeout) timeout = left;
  }
  pollfd pfd{STDIN_FILENO, POLLIN, 0};
  ::poll(&pfd, 1, timeout);
}

void terminal_render(bool force) {
  if (!Active) return;
  handle_signals_seen();
  uint64_t now = clock_us();
  if (!force && FrameDrawn && now - LastFrameUs < FrameUs) return;
  LastFrameUs = now;
  FrameDrawn = true;
  std::string out;
  render::draw(out);
  if (!out.empty()) write_all(out.data(), out.size());
}

}  // namespace detail

namespace {
bool terminal_key_wanted() { return true; }  // a key may always come
void no_transcript(const char*) {}
constexpr ConsoleBackend TerminalConsole{detail::monotonic_us,
                                         detail::terminal_read_input,
                                         detail::terminal_render,
                                         detail::terminal_wait,
                                         terminal_key_wanted,
                                         detail::terminal_run_shell,
                                         get_key_unless,
                                         no_transcript,
                                         true};
void use_terminal_console() { set_console_backend(TerminalConsole); }
}  // namespace

}  // namespace plat
