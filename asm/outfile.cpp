// Buffered text output with DOS line ends: each '\n' becomes CR LF.
#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "outfile.h"

namespace zeb {

static constexpr size_t FlushAt = 1 << 16;

static void note_failure(OutFile& o, int error) {
  if (!o.error) o.error = error ? error : EIO;
}

static bool reserve(OutFile& o, size_t more) {
  if (o.len + more <= o.cap) return true;
  size_t cap = o.cap ? o.cap : FlushAt + 512;
  while (cap < o.len + more) cap *= 2;
  char* b = static_cast<char*>(std::realloc(o.buf, cap));
  if (!b) return false;
  o.buf = b;
  o.cap = cap;
  return true;
}

// The buffer here is the only one: stdio's own would copy every byte again.
void out_open_file(OutFile& o, FILE* f) {
  std::setvbuf(f, nullptr, _IONBF, 0);
  o.file = f;
  o.len = 0;
  o.open = true;
  o.keep = false;
  o.error = 0;
}

void out_open_memory(OutFile& o) {
  o.file = nullptr;
  o.len = 0;
  o.open = true;
  o.keep = true;
  o.error = 0;
}

// After a failure nothing more is written: the file is given up.
void out_flush(OutFile& o) {
  if (o.file && o.len && !o.error) {
    errno = 0;
    if (std::fwrite(o.buf, 1, o.len, o.file) != o.len) note_failure(o, errno);
  }
  if (!o.keep) o.len = 0;
}

void out_write(OutFile& o, const char* s, size_t n) {
  if (!o.open) return;
  // each '\n' may grow into two characters
  if (!reserve(o, 2 * n)) {
    note_failure(o, ENOMEM);
    return;
  }
  char* d = o.buf + o.len;
  const char* end = s + n;
  while (s < end) {
    const char* nl = static_cast<const char*>(std::memchr(s, '\n', size_t(end - s)));
    size_t run = nl ? size_t(nl - s) : size_t(end - s);
    std::memcpy(d, s, run);
    d += run;
    s += run;
    if (nl) {
      *d++ = '\r';
      *d++ = '\n';
      ++s;
    }
  }
  o.len = size_t(d - o.buf);
  if (!o.keep && o.len >= FlushAt) out_flush(o);
}

char* out_reserve(OutFile& o, size_t n) {
  if (!o.open) return nullptr;
  if (!reserve(o, n)) {
    note_failure(o, ENOMEM);
    return nullptr;
  }
  return o.buf + o.len;
}

void out_commit(OutFile& o, char* end) {
  o.len = size_t(end - o.buf);
  if (!o.keep && o.len >= FlushAt) out_flush(o);
}

void out_str(OutFile& o, const char* s) { out_write(o, s, std::strlen(s)); }

bool out_close(OutFile& o) {
  if (!o.open) return o.error == 0;
  out_flush(o);
  if (o.file) {
    errno = 0;
    if (std::fflush(o.file) != 0 || std::ferror(o.file)) note_failure(o, errno);
    errno = 0;
    if (std::fclose(o.file) != 0) note_failure(o, errno);
  }
  o.file = nullptr;
  o.open = false;
  if (!o.keep) {
    std::free(o.buf);
    o.buf = nullptr;
    o.cap = 0;
    o.len = 0;
  }
  return o.error == 0;
}

}  // namespace zeb
