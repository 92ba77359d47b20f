// Reading source text: whole files loaded as DOS text mode reads them,
// physical lines joined into logical lines at a trailing backslash, the USE
// stream switch, and the split of a line into label, mnemonic and operand.
#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <cstdio>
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
  // the text before the first CR or Ctrl-Z stays as it is
  size_t i = len;
  if (const void* cr = std::memchr(data, '\r', len))
    i = size_t(static_cast<const char*>(cr) - data);
  if (const void* mark = std::memchr(data, 0x1A, i))
    i = size_t(static_cast<const char*>(mark) - data);
  size_t out = i;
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

// Reads the whole file in one go when its size is known, else block by block.
bool stream_load(SourceStream& s, FILE* f) {
  stream_free(s);
  struct stat st;
  size_t cap = 1 << 16;
  if (fstat(fileno(f), &st) == 0 && S_ISREG(st.st_mode) && st.st_size >= 0)
    cap = size_t(st.st_size) + 1;  // one more, to see the end in the first read
  size_t len = 0;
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
static void warn_text_after_mark(Context& z, SourceStream& s) {
  if (!s.text_after_mark || z.Pass != 1) return;
  bool mark_starts_line = s.size == 0 || s.data[s.size - 1] == '\n';
  uint32_t line = z.src.LineNumber;
  if (mark_starts_line) ++z.src.LineNumber;
  report_warning_at(z, 1, msg::TextAfterEndMark);
  z.src.LineNumber = line;
  s.text_after_mark = false;  // once per file
}

// Reads one physical line as fgets(dst, room, stream) reads its start: at
// most room - 1 characters, up to and including the newline. The rest of a
// longer line is skipped, so that it never reads as a line of its own;
// `full` gets the whole line's length without its newline. Returns the
// length of the text as a C string (it ends at a NUL byte read from the
// file), or -1 at the end of the stream.
static int read_physical(SourceStream& s, char* dst, int room, size_t& full) {
  if (s.pos >= s.size) return -1;
  const char* src = s.data + s.pos;
  const size_t left = s.size - s.pos;
  const void* nl = std::memchr(src, '\n', left);
  full = nl ? size_t(static_cast<const char*>(nl) - src) : left;
  const size_t with_newline = full + (nl ? 1 : 0);
  size_t n = std::min(size_t(room - 1), with_newline);
  std::memcpy(dst, src, n);
  dst[n] = 0;
  s.pos += with_newline;
  if (const void* nul = std::memchr(src, 0, n)) return int(static_cast<const char*>(nul) - src);
  return int(n);
}

// "1,048,576": the count with its thousands grouped.
static void group_thousands(size_t n, char* out, size_t size) {
  char digits[24];
  int len = std::snprintf(digits, sizeof digits, "%zu", n);
  size_t o = 0;
  for (int i = 0; i < len && o + 1 < size; ++i) {
    if (i > 0 && (len - i) % 3 == 0 && o + 2 < size) out[o++] = ',';
    out[o++] = digits[i];
  }
  out[o] = 0;
}

// A line longer than a line may be: one counted error with its length, at
// the first column past the limit; the characters that fit are the line,
// the rest is dropped.
static void report_line_too_long(Context& z, size_t length) {
  char count[32];
  group_thousands(length, count, sizeof count);
  char text[96];
  std::snprintf(text, sizeof text, msg::LineTooLong, count, LineRoom - 1);
  report_error_at(z, LineRoom, text);
}

static void finish_line(Line& line, int len) {
  if (len == 0 || line.text[len - 1] != '\n') line.text[len++] = '\n';
  line.text[len] = 0;
  line.length = len;
}

uint32_t text_number(Context& z, const char* name) {
  std::vector<std::string>& names = z.src.text_names;
  for (size_t i = 0; i < names.size(); ++i)
    if (names[i] == name) return uint32_t(i + 1);
  names.emplace_back(name);
  return uint32_t(names.size());
}

void close_use_file(Context& z) {
  stream_free(z.src.use_file);
  z.src.use_open = false;
  z.src.LineNumber = z.src.saved_line_number;
}

bool read_line(Context& z) {
  ++z.line.sequence;
  for (;;) {
    int room = LineRoom;
    int pos = 0;
    for (;;) {
      SourceStream& s = z.src.use_open ? z.src.use_file : z.src.source;
      size_t full = 0;
      int len = read_physical(s, z.line.text + pos, room, full);
      if (len < 0) {
        warn_text_after_mark(z, s);
        if (pos == 0) break;
        finish_line(z.line, pos);  // the file ended inside a continued line
        return true;
      }
      ++z.src.LineNumber;
      if (pos == 0) z.line.first_number = z.src.LineNumber;
      if (full > size_t(room - 1)) {
        report_line_too_long(z, size_t(pos) + full);
        finish_line(z.line, pos + len);
        return true;
      }
      // the text before the newline (a line that fills the room exactly was
      // read without it)
      const bool newline = len > 0 && z.line.text[pos + len - 1] == '\n';
      const int body = newline ? len - 1 : len;
      if (body > 1 && z.line.text[pos + body - 1] == '\\') {
        room -= body + 1;
        if (room < 3) {
          // no room for another continuation: the line ends here as read
          report_warning_at(z, 1, msg::ContinuationTooLong);
          finish_line(z.line, pos + len);
          return true;
        }
        pos += body - 1;  // the next line is read over the backslash and newline
        continue;
      }
      finish_line(z.line, pos + len);
      return true;
    }
    // an IF or a macro definition ends in the file that began it
    end_of_text(z);
    if (!z.src.use_open) return false;
    close_use_file(z);
  }
}

// Characters that end the label and the mnemonic: blank, tab, newline and
// the NUL after the line.
static constexpr auto EndsWord = [] {
  std::array<bool, 256> t{};
  t[0] = t[uint8_t('\n')] = t[uint8_t(' ')] = t[uint8_t('\t')] = true;
  return t;
}();

static const char* word_end(const char* p) {
  while (!EndsWord[static_cast<unsigned char>(*p)]) ++p;
  return p;
}

// Skips blanks and tabs, eight blanks at a time where the source is laid
// out in columns. The line buffer has room for the eight bytes read after
// any place in the line.
static const char* skip_blanks_in_line(const char* p) {
  static constexpr uint64_t Blanks = 0x2020202020202020ull;
  for (uint64_t w; std::memcpy(&w, p, 8), w == Blanks;) p += 8;
  while (is_blank(*p)) ++p;
  return p;
}

Split split_line(Context& z) {
  Line& line = z.line;
  const char* p = line.text;
  if (*p == '*' || *p == '\n') return Split::Comment;
  const char* start = p;
  p = word_end(p);
  size_t len = size_t(p - start);
  if (len && start[len - 1] == ':') --len;
  size_t label_max = size_t(z.settings.long_labels ? LabelMaxLong : LabelMax);
  if (len > label_max) {
    report_error_at(z, 1, z.settings.long_labels ? msg::LabelTooLongLong : msg::LabelTooLong);
    return Split::Refused;
  }
  std::memcpy(line.label, start, len);
  line.label[len] = 0;
  p = skip_blanks_in_line(p);
  start = p;
  line.mnemonic_at = start;
  p = word_end(p);
  len = size_t(p - start);
  // a macro's name may be as long as a label
  if (len > size_t(MnemonicMax) && (len > size_t(LabelMaxLong) || find_macro(z, start, len) < 0)) {
    report_error_at(z, mnemonic_column(z), msg::MnemonicTooLong);
    return Split::Refused;
  }
  for (size_t i = 0; i < len; ++i) line.mnemonic[i] = to_lower(start[i]);
  line.mnemonic[len] = 0;
  p = skip_blanks_in_line(p);
  // the operand runs to the line's one newline, its last character
  const char* end = line.text + line.length - 1;
  len = p < end ? size_t(end - p) : 0;
  std::memcpy(line.operand, p, len);
  line.operand[len] = 0;
  line.operand_at = p;
  return Split::Line;
}

}  // namespace zeb
