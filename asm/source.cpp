// Reading source text: whole files loaded as DOS text mode reads them,
// physical lines joined into logical lines at a trailing backslash, the USE
// stream switch, and the split of a line into label, mnemonic and operand.
#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "zeb.h"

namespace zeb {

// Takes over `data`, turning its line ends into '\n': an LF, or a run of CRs
// directly followed by an LF, is one line end; a CR not followed by an LF
// (old Macintosh text) ends one line per CR. A Ctrl-Z ends the text, as DOS
// text mode did; whether anything but line ends and Ctrl-Z follows it is
// kept so that the cut can be reported.
static void stream_adopt(SourceStream& s, char* data, size_t len) {
  size_t out = 0;
  size_t i = 0;
  for (; i < len; ++i) {
    char c = data[i];
    if (c == 0x1A) break;
    if (c == '\r') {
      size_t run = i;
      while (run < len && data[run] == '\r') ++run;
      if (run < len && data[run] == '\n') {
        data[out++] = '\n';
        i = run;
      } else {
        for (; i < run; ++i) data[out++] = '\n';
        --i;
      }
      continue;
    }
    data[out++] = c;
  }
  s.text_after_mark = false;
  for (; i < len && !s.text_after_mark; ++i)
    s.text_after_mark = data[i] != 0x1A && data[i] != '\r' && data[i] != '\n';
  s.data = data;
  s.size = out;
  s.pos = 0;
  s.open = true;
}

bool stream_load(SourceStream& s, FILE* f) {
  stream_free(s);
  size_t cap = 1 << 16, len = 0;
  char* data = static_cast<char*>(std::malloc(cap));
  if (!data) return false;
  for (;;) {
    if (len == cap) {
      char* grown = static_cast<char*>(std::realloc(data, cap * 2));
      if (!grown) {
        std::free(data);
        return false;
      }
      data = grown;
      cap *= 2;
    }
    size_t n = std::fread(data + len, 1, cap - len, f);
    if (n == 0) break;
    len += n;
  }
  stream_adopt(s, data, len);
  return true;
}

bool stream_load_text(SourceStream& s, const char* text, size_t size) {
  stream_free(s);
  char* data = static_cast<char*>(std::malloc(size ? size : 1));
  if (!data) return false;
  if (size) std::memcpy(data, text, size);
  stream_adopt(s, data, size);
  return true;
}

void stream_free(SourceStream& s) {
  std::free(s.data);
  s.data = nullptr;
  s.size = s.pos = 0;
  s.open = false;
  s.text_after_mark = false;
}

// Pass 1 at the end of a text cut short by a Ctrl-Z: the warning carries the
// number of the line that holds the mark.
static void warn_text_after_mark(SourceStream& s) {
  if (!s.text_after_mark || Z.Pass != 1) return;
  bool mark_starts_line = s.size == 0 || s.data[s.size - 1] == '\n';
  uint32_t line = Z.LineNumber;
  if (mark_starts_line) ++Z.LineNumber;
  report_warning(msg::TextAfterEndMark);
  Z.LineNumber = line;
  s.text_after_mark = false;  // once per file
}

// Reads as fgets(dst, room, stream) would: at most room - 1 characters, up to
// and including a newline. Returns the count, or -1 at the end of the stream.
static int read_physical(SourceStream& s, char* dst, int room) {
  if (s.pos >= s.size) return -1;
  size_t n = std::min(size_t(room - 1), s.size - s.pos);
  const char* src = s.data + s.pos;
  if (const void* nl = std::memchr(src, '\n', n)) n = size_t(static_cast<const char*>(nl) - src) + 1;
  std::memcpy(dst, src, n);
  dst[n] = 0;
  s.pos += n;
  return int(n);
}

static void finish_line(int len) {
  if (len == 0 || Z.line[len - 1] != '\n') Z.line[len++] = '\n';
  Z.line[len] = 0;
}

void close_use_file() {
  stream_free(Z.use_file);
  Z.use_open = false;
  Z.LineNumber = Z.saved_line_number;
}

bool read_line() {
  for (;;) {
    int room = LineRoom;
    int pos = 0;
    for (;;) {
      SourceStream& s = Z.use_open ? Z.use_file : Z.source;
      int n = read_physical(s, Z.line + pos, room);
      if (n < 0) {
        warn_text_after_mark(s);
        if (pos == 0) break;
        finish_line(pos);  // the file ended inside a continued line
        return true;
      }
      ++Z.LineNumber;
      int len = int(std::strlen(Z.line + pos));
      if (len > 2 && Z.line[pos + len - 2] == '\\') {
        room -= len;
        if (room < 3) {
          // no room for another continuation: the line ends here as read
          report_warning(msg::ContinuationTooLong);
          finish_line(pos + len);
          return true;
        }
        pos += len - 2;  // the next line is read over the backslash and newline
        continue;
      }
      finish_line(pos + len);
      return true;
    }
    if (!Z.use_open) return false;
    close_use_file();
  }
}

int split_line() {
  const char* p = Z.line;
  if (*p == '*' || *p == '\n') return SplitComment;
  const char* start = p;
  while (*p && !is_blank(*p) && *p != '\n') ++p;
  size_t len = size_t(p - start);
  if (len && start[len - 1] == ':') --len;
  if (len > size_t(LabelMax)) {
    report_error(msg::LabelTooLong);
    return SplitRefused;
  }
  std::memcpy(Z.label, start, len);
  Z.label[len] = 0;
  while (is_blank(*p)) ++p;
  start = p;
  while (*p && !is_blank(*p) && *p != '\n') ++p;
  len = size_t(p - start);
  if (len > size_t(MnemonicMax)) {
    report_error(msg::MnemonicTooLong);
    return SplitRefused;
  }
  for (size_t i = 0; i < len; ++i) Z.mnemonic[i] = to_lower(start[i]);
  Z.mnemonic[len] = 0;
  while (is_blank(*p)) ++p;
  start = p;
  while (*p && *p != '\n') ++p;
  len = size_t(p - start);
  std::memcpy(Z.operand, start, len);
  Z.operand[len] = 0;
  return SplitLine;
}

}  // namespace zeb
