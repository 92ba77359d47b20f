/*
 * Gathers finished lines in one fixed buffer and writes them out when the next piece does not fit,
 * on a flush, or on closing. Fd is -1 while no log is open, and lines are then dropped.
 */
#include "platform/session_log.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/terminal.h"

namespace plat {

namespace {

int Fd = -1;
char Buffer[16384];
size_t Used = 0;

void write_out() {
  size_t done = 0;
  while (done < Used) {
    const ssize_t n = ::write(Fd, Buffer + done, Used - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;  // a full disk: the rest of the log is lost, korval goes on
    done += static_cast<size_t>(n);
  }
  // Also drops what a failed write left over, so the buffer has room again.
  Used = 0;
}

}  // namespace

int open_session_log(const char* path) {
  close_session_log();
  const int fd = ::open(path, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
  if (fd < 0) return errno;
  Fd = fd;
  return 0;
}

bool session_log_open() { return Fd >= 0; }

void session_log_line(const uint8_t* cells, int count) {
  if (Fd < 0) return;
  int length = count;
  while (length > 0 && (cells[2 * (length - 1)] == ' ' || cells[2 * (length - 1)] == 0)) --length;
  for (int i = 0; i < length; ++i) {
    const uint8_t c = cells[2 * i];
    const char* text = c == 0 ? " " : cp437_utf8(c);
    const size_t n = std::strlen(text);
    if (Used + n + 1 > sizeof Buffer) write_out();
    std::memcpy(Buffer + Used, text, n);
    Used += n;
  }
  // A blank line skips the loop, and the line feed before it may have taken the buffer's last
  // byte, so room is checked here too.
  if (Used + 1 > sizeof Buffer) write_out();
  Buffer[Used++] = '\n';
}

void flush_session_log() {
  if (Fd >= 0 && Used > 0) write_out();
}

void close_session_log() {
  if (Fd < 0) return;
  flush_session_log();
  ::close(Fd);
  Fd = -1;
}

}  // namespace plat
