// Macros: NAME MACRO ... ENDM records the lines between into the body-line
// table; NAME in the mnemonic field expands them, each line with \1 ... \9
// replaced by the call's arguments, \0 by their number and \@ by "_" and the
// expansion's number. Expansions stack up to 16 deep; their lines come
// before the next line of the source. Definitions are made again in every
// pass, so both passes expand the same lines.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "grow.h"
#include "zeb.h"

namespace zeb {

namespace {

uint32_t key_hash(const char* key, size_t length) {
  uint32_t h = 2166136261u;
  for (size_t i = 0; i < length; ++i) h = (h ^ uint8_t(key[i])) * 16777619u;
  return h ^ (h >> 15);
}

// Enters macro `k` in the index, kept at most half full.
bool index_macro(MacroState& s, uint32_t k) {
  if (2 * (s.count + 1) > s.index_size) {
    uint32_t size = s.index_size ? s.index_size * 2 : 64;
    uint32_t* index = static_cast<uint32_t*>(std::calloc(size, sizeof(uint32_t)));
    if (!index) return false;
    for (uint32_t i = 0; i < s.index_size; ++i) {
      if (!s.index[i]) continue;
      const Macro& m = s.macros[s.index[i] - 1];
      uint32_t slot = key_hash(m.key, m.length) & (size - 1);
      while (index[slot]) slot = (slot + 1) & (size - 1);
      index[slot] = s.index[i];
    }
    std::free(s.index);
    s.index = index;
    s.index_size = size;
  }
  const Macro& m = s.macros[k];
  uint32_t slot = key_hash(m.key, m.length) & (s.index_size - 1);
  while (s.index[slot]) slot = (slot + 1) & (s.index_size - 1);
  s.index[slot] = k + 1;
  return true;
}

// Ends every expansion: after a call nested too deep or too many expanded
// lines, the lines still waiting in them are not assembled.
void abandon_expansions(Context& z) {
  while (z.mac.depth > 0) {
    close_conditionals(z, current_place(z), true);
    --z.mac.depth;
  }
}

// Writes body line `src` (`length` characters before its '\n') into the
// current line with the arguments put in. False when the result does not
// fit the line; the line then holds what fitted.
bool substitute(Line& line, const Expansion& e, const char* src, size_t length) {
  char* out = line.text;
  char* const end = line.text + LineRoom - 1;  // room for the newline
  const char* nl = src + length;
  bool fits = true;
  char number[24];
  for (const char* p = src; p < nl && fits;) {
    // the text up to the next backslash, in one piece
    const char* bs = static_cast<const char*>(std::memchr(p, '\\', size_t(nl - p)));
    const char* piece = p;
    size_t n = size_t((bs ? bs : nl) - p);
    p += n;
    if (n == 0) {
      char c = p + 1 < nl ? p[1] : 0;
      n = 1;  // a backslash before anything else stays as written
      if (c >= '1' && c <= '9') {
        int k = c - '1';
        piece = e.args + e.arg_start[k];
        n = k < e.arg_count ? e.arg_length[k] : 0;
        ++p;
      } else if (c == '0' || c == '@') {
        char* q = number;
        if (c == '@') *q++ = '_';
        q = put_decimal(q, c == '0' ? unsigned(e.arg_count) : e.number, 0);
        piece = number;
        n = size_t(q - number);
        ++p;
      }
      ++p;
    }
    if (n > size_t(end - out)) {
      n = size_t(end - out);
      fits = false;
    }
    std::memcpy(out, piece, n);
    out += n;
  }
  *out++ = '\n';
  *out = 0;
  line.length = int(out - line.text);
  return fits && out - line.text <= LineRoom;
}

// The arguments of a call: the operand up to the first blank, split at the
// commas; a quote takes the character after it along (so ',' and ' ' are
// arguments of their own). False when there are more than nine.
bool read_arguments(const char* p, Expansion& e) {
  e.arg_count = 0;
  for (int k = 0; k < MacroArgsMax; ++k) e.arg_start[k] = e.arg_length[k] = 0;
  if (!*p || is_blank(*p)) return true;
  size_t n = 0;
  int k = 0;
  e.arg_start[0] = 0;
  for (;; ++p) {
    char c = *p;
    if (c == '\'' && p[1] && p[1] != '\n') {
      e.args[n++] = c;
      c = *++p;
    } else if (c == ',' || c == 0 || c == '\n' || is_blank(c)) {
      if (k < MacroArgsMax) e.arg_length[k] = uint16_t(n - e.arg_start[k]);
      ++k;
      if (c != ',') break;
      if (k == MacroArgsMax + 1) return false;
      if (k < MacroArgsMax) e.arg_start[k] = uint16_t(n);
      continue;
    }
    e.args[n++] = c;
  }
  e.arg_count = k;
  return k <= MacroArgsMax;
}

}  // namespace

int find_macro(const Context& z, const char* name, size_t length) {
  const MacroState& s = z.mac;
  if (!s.count || length > size_t(LabelMaxLong)) return -1;
  char key[LabelMaxLong + 1];
  for (size_t i = 0; i < length; ++i) key[i] = to_lower(name[i]);
  for (uint32_t slot = key_hash(key, length) & (s.index_size - 1); s.index[slot];
       slot = (slot + 1) & (s.index_size - 1)) {
    const Macro& m = s.macros[s.index[slot] - 1];
    if (m.length == length && std::memcmp(m.key, key, length) == 0) return int(s.index[slot] - 1);
  }
  return -1;
}

void begin_macro_definition(Context& z) {
  MacroState& s = z.mac;
  const char* name = z.line.label;
  size_t length = std::strlen(name);
  s.pending_valid = false;
  char lower[LabelMaxLong + 1];
  for (size_t i = 0; i <= length; ++i) lower[i] = to_lower(name[i]);
  if (!length)
    report_error(z, msg::MacroNameMissing);
  else if (find_mnemonic(lower))
    report_error_f(z, 1, "%s: %s", msg::MacroNameReserved, name);
  else if (find_macro(z, name, length) >= 0)
    report_error_f(z, 1, "%s: %s", msg::MacroRedefined, name);
  else
    s.pending_valid = true;
  // the body is recorded even for a name refused, so that it is not assembled
  std::memcpy(s.pending.name, name, length + 1);
  std::memcpy(s.pending.key, lower, length + 1);
  s.pending.length = uint8_t(length);
  s.pending.first = s.line_count;
  s.pending.count = 0;
  s.recording = true;
  s.record_nesting = 0;
  s.record_place = current_place(z);
}

void record_macro_line(Context& z) {
  MacroState& s = z.mac;
  // a MACRO nested in the body, and the ENDM that closes it or the body
  int code = peek_directive(z.line);
  if (code == DirMacro) {
    ++s.record_nesting;
  } else if (code == DirEndm && s.record_nesting > 0) {
    --s.record_nesting;
  } else if (code == DirEndm) {
    s.recording = false;
    if (!is_blank(z.line.text[0])) report_error_at(z, 1, msg::LabelNotAllowed);
    if (!s.pending_valid) return;
    if (!grow_array(&s.macros, &s.cap, size_t(s.count) + 1)) {
      report_error(z, msg::NoMemoryForMacros);
      return;
    }
    s.pending.count = s.line_count - s.pending.first;
    s.macros[s.count] = s.pending;
    if (!index_macro(s, s.count)) {
      report_error(z, msg::NoMemoryForMacros);
      return;
    }
    ++s.count;
    return;
  }
  size_t length = size_t(z.line.length);
  if (!grow_array(&s.text, &s.text_cap, s.text_length + length) ||
      !grow_array(&s.lines, &s.line_cap, size_t(s.line_count) + 1)) {
    if (s.pending_valid) report_error(z, msg::NoMemoryForMacros);
    s.pending_valid = false;
    return;
  }
  std::memcpy(s.text + s.text_length, z.line.text, length);
  s.lines[s.line_count++] = uint32_t(s.text_length);
  s.text_length += length;
}

void abandon_macro_definition(Context& z) {
  MacroState& s = z.mac;
  s.recording = false;
  report_error_at_place(z, s.record_place, 1, msg::MacroWithoutEndm);  // at the macro's name
}

void expand_macro(Context& z, int macro) {
  MacroState& s = z.mac;
  if (z.line.label[0]) define_symbol(z, z.line.label, z.LocationCounter);
  z.line.LineAddress = z.LocationCounter;
  z.out.show_address = true;
  const Macro& m = s.macros[macro];
  if (s.depth == MacroDepthMax) {
    report_error_f(z, mnemonic_column(z), "%s: %s", msg::MacroTooDeep, m.name);
    abandon_expansions(z);
    return;
  }
  Expansion& e = s.stack[s.depth];
  if (!read_arguments(z.line.operand, e)) {
    report_error(z, msg::TooManyArguments);
    return;
  }
  e.macro = uint32_t(macro);
  e.next = 0;
  e.number = ++s.expansions;
  ++s.depth;
}

void exit_expansion(Context& z) {
  if (!z.mac.depth) {
    report_error_at(z, mnemonic_column(z), msg::MexitOutsideMacro);
    return;
  }
  close_conditionals(z, current_place(z), true);
  --z.mac.depth;
}

// The next line of the innermost expansion; false when every expansion has
// ended (then the source goes on).
__attribute__((noinline)) static bool next_expanded_line(Context& z) {
  MacroState& s = z.mac;
  while (s.depth > 0) {
    Expansion& e = s.stack[s.depth - 1];
    const Macro& m = s.macros[e.macro];
    if (e.next >= m.count) {
      end_of_text(z);
      --s.depth;
      continue;
    }
    if (s.expanded_lines == ExpandedLinesMax) {
      if (!s.limit_reported) report_error(z, msg::ExpansionTooLong);
      s.limit_reported = true;
      abandon_expansions(z);
      break;
    }
    ++s.expanded_lines;
    // body lines stand one after the other, each ending with '\n'
    uint32_t k = m.first + e.next;
    size_t start = s.lines[k];
    size_t length = (k + 1 < s.line_count ? s.lines[k + 1] : s.text_length) - start - 1;
    ++e.next;
    z.line.expanded = true;
    ++z.line.sequence;
    z.line.mnemonic_at = z.line.operand_at = nullptr;
    // a line that does not fit is refused, unless it stands in skipped text
    if (!substitute(z.line, e, s.text + start, length) && !z.cond.skipping) {
      report_error(z, msg::ExpandedLineTooLong);
      s.refuse_line = true;
    }
    return true;
  }
  return false;
}

bool next_line(Context& z) {
  if (z.mac.depth > 0 && next_expanded_line(z)) return true;
  z.line.expanded = false;
  return read_line(z);
}

const char* expansion_note(const Context& z, const char* text, char* buf, size_t size) {
  const MacroState& s = z.mac;
  if (!s.depth) return text;
  size_t n = 0;
  auto add = [&](int written) {
    if (written > 0) n += size_t(written);
    if (n >= size) n = size - 1;
  };
  const Expansion& top = s.stack[s.depth - 1];
  add(std::snprintf(buf, size, "%s (in macro %s, line %u", text, s.macros[top.macro].name,
                    top.next));
  for (int i = s.depth - 2; i >= 0; --i) {
    const Expansion& e = s.stack[i];
    add(std::snprintf(buf + n, size - n, ", called from %s, line %u", s.macros[e.macro].name,
                      e.next));
  }
  add(std::snprintf(buf + n, size - n, ")"));
  return buf;
}

void reset_macros(Context& z) {
  MacroState& s = z.mac;
  s.count = 0;
  if (s.index) std::memset(s.index, 0, s.index_size * sizeof(uint32_t));
  s.text_length = 0;
  s.line_count = 0;
  s.recording = false;
  s.pending_valid = false;
  s.refuse_line = false;
  s.depth = 0;
  s.expansions = 0;
  s.expanded_lines = 0;
  s.limit_reported = false;
}

void free_macros(MacroState& m) {
  std::free(m.macros);
  std::free(m.index);
  std::free(m.text);
  std::free(m.lines);
  m = MacroState{};
}

}  // namespace zeb
