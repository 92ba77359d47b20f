// The stage between reading a line and processing it. A line inside a macro
// definition is recorded; a line of skipped text is passed over (only the
// nesting of IFs is followed in it); the directives of conditional assembly
// and of macros are carried out here; a macro call begins its expansion.
// Every other line goes on to process_line, as a source without any of
// these would.
#include <cstring>

#include "zeb.h"

namespace zeb {

namespace {

bool ends_word(char c) { return c == 0 || c == '\n' || is_blank(c); }

}  // namespace

int peek_directive(const Line& line) {
  const char* p = line.text;
  if (*p == '*' || *p == '\n') return 0;
  while (!ends_word(*p)) ++p;
  while (is_blank(*p)) ++p;
  char word[8];
  size_t n = 0;
  for (; !ends_word(*p); ++p) {
    if (n + 1 == sizeof word) return 0;  // longer than any directive
    word[n++] = to_lower(*p);
  }
  word[n] = 0;
  return directive_code(word);
}

namespace {

bool is_conditional(int code) { return code >= DirIfeq && code <= DirEndc; }

// A directive on a line being assembled.
void do_directive(Context& z, int code) {
  if (code == DirMacro) {
    begin_macro_definition(z);
    return;
  }
  if (z.line.label[0]) report_error_at(z, 1, msg::LabelNotAllowed);
  if (is_conditional(code))
    do_conditional(z, code, true);
  else if (code == DirEndm)
    report_error_at(z, mnemonic_column(z), msg::EndmWithoutMacro);
  else if (code == DirMexit)
    exit_expansion(z);
}

// An ordinary label in the source text opens the span of the local labels
// that follow it. Labels of EQU (constants) and labels made by an expansion
// leave the span as it is, so that a routine's ".loop" stays reachable
// across them.
void open_scope(Context& z, const Mnemonic* m) {
  const char* label = z.line.label;
  if (!label[0] || label[0] == '.' || z.line.expanded) return;
  if (m && m->cls == InstructionClass::Pseudo && m->opcode == PseudoEqu) return;
  // the label buffer is as large as the scope's and ends with a NUL
  static_assert(sizeof z.scope.name == sizeof z.line.label);
  std::memcpy(z.scope.name, label, sizeof z.scope.name);
  z.scope.length = std::strlen(z.scope.name);
}

}  // namespace

TextPlace current_place(const Context& z) {
  TextPlace p;
  p.text = z.src.use_open ? z.src.uses_opened : 0;
  p.line_number = z.src.LineNumber;
  if (z.mac.depth) {
    const Expansion& e = z.mac.stack[z.mac.depth - 1];
    p.expansion = e.number;
    p.macro_line = e.next;
  }
  return p;
}

void report_error_at_place(Context& z, const TextPlace& place, int column, const char* text) {
  uint32_t line = z.src.LineNumber;
  uint32_t macro_line = 0;
  Expansion* e = z.mac.depth ? &z.mac.stack[z.mac.depth - 1] : nullptr;
  if (e) {
    macro_line = e->next;
    e->next = place.macro_line;
  }
  z.src.LineNumber = place.line_number;
  report_error_at(z, column, text);
  z.src.LineNumber = line;
  if (e) e->next = macro_line;
}

bool accept_line(Context& z) {
  z.out.hide_line = false;
  if (z.mac.refuse_line) {
    z.mac.refuse_line = false;
    return false;
  }
  if (z.mac.recording) {
    record_macro_line(z);
    return false;
  }
  if (z.cond.skipping) {
    int code = peek_directive(z.line);
    if (is_conditional(code)) do_conditional(z, code, false);
    // an ELSE or ENDC that ends the skipped text is itself listed
    z.out.hide_line = z.cond.skipping && !z.settings.list_skipped;
    return false;
  }
  if (split_line(z) != Split::Line) return false;
  const Mnemonic* m = z.line.mnemonic[0] ? find_mnemonic(z.line.mnemonic) : nullptr;
  z.line.entry = m;
  if (m && m->cls == InstructionClass::Pseudo && m->opcode >= FirstDirective) {
    do_directive(z, m->opcode);
    return false;
  }
  open_scope(z, m);
  if (!m && z.mac.count) {
    int k = find_macro(z, z.line.mnemonic, std::strlen(z.line.mnemonic));
    if (k >= 0) {
      expand_macro(z, k);
      return false;
    }
  }
  return true;
}

void end_of_text(Context& z) {
  TextPlace here = current_place(z);
  if (z.mac.recording && same_text(z.mac.record_place, here)) abandon_macro_definition(z);
  close_conditionals(z, here, false);
}

void reset_line_stages(Context& z) {
  reset_conditionals(z);
  reset_macros(z);
  z.scope = LocalScope{};
  z.line.sequence = 0;
  z.line.expanded = false;
  z.out.hide_line = false;
  LineSettings& s = z.settings;
  s.long_labels = s.long_labels_option;
  s.list_skipped = !s.no_skipped_option;
  s.list_expansions = true;
}

}  // namespace zeb
