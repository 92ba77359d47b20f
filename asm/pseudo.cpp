// Dispatch of a split line: label definition, instructions, and the
// pseudo-operations with the OPT words and the USE include.
#include <cstring>
#include <string>

#include "zeb.h"

namespace zeb {

namespace {

enum PseudoCode {
  Rmb = 0,
  Fcb = 1,
  Fdb = 2,
  Fcc = 3,
  Org = 4,
  Equ = 5,
  Bsz = 6,
  Fill = 7,
  Opt = 8,
  Use = 9,
  NoEffect = 10
};

void skip_blanks(Context& z) {
  while (is_blank(*z.line.OperandCursor)) ++z.line.OperandCursor;
}

// the next character, which is always taken
char take(Context& z) {
  char c = *z.line.OperandCursor;
  if (c) ++z.line.OperandCursor;
  return c;
}

void do_fcb(Context& z) {
  do {
    skip_blanks(z);
    uint16_t v = parse_expression(z);
    if (int16_t(v) > 255 && !z.ForceDirect) report_warning(z, msg::ValueTruncatedFcb);
    emit_byte(z, v & 0xFF);
  } while (take(z) == ',');
}

void do_fdb(Context& z) {
  do {
    skip_blanks(z);
    emit_word(z, parse_expression(z));
  } while (take(z) == ',');
}

void do_fcc(Context& z) {
  const char* p = z.line.operand;
  if (!*p) return;
  char delimiter = *p++;
  while (*p && *p != delimiter) emit_byte(z, static_cast<unsigned char>(*p++));
  if (*p != delimiter) report_error(z, msg::MissingDelimiter);
}

void do_fill(Context& z) {
  uint16_t value = parse_expression(z);
  if (take(z) != ',') {
    report_error(z, msg::BadFill);
    return;
  }
  skip_blanks(z);
  uint16_t count = parse_expression(z);
  for (unsigned i = 0; i < count; ++i) emit_byte(z, value & 0xFF);
}

bool option_is(const Context& z, const char* word) {
  size_t n = std::strlen(word);
  if (std::strncmp(z.line.operand, word, n) != 0) return false;
  char c = z.line.operand[n];
  return c == 0 || std::strchr(" \t\n,+-];*", c) != nullptr;
}

void do_opt(Context& z) {
  z.out.show_address = false;
  if (option_is(z, "l")) {
    z.out.listing_on = true;
  } else if (option_is(z, "nol")) {
    z.out.listing_on = false;
  } else if (option_is(z, "c")) {
    z.out.CycleCounting = true;
    z.out.total_cycles = 0;
  } else if (option_is(z, "noc")) {
    z.out.CycleCounting = false;
  } else if (option_is(z, "contc")) {
    z.out.CycleCounting = true;
  } else {
    report_error(z, msg::UnrecognizedOpt);
  }
}

void do_use(Context& z) {
  if (z.src.use_open) {
    report_error(z, msg::TooManyNestedUses);
    return;
  }
  const char* p = z.line.operand;
  if (!*p) return;
  char name[LineRoom + 8];
  size_t n = 0;
  if (*p == '\'' || *p == '"') {
    char delimiter = *p++;
    while (*p && *p != delimiter) name[n++] = *p++;
    name[n] = 0;
    if (*p != delimiter) report_error(z, msg::MissingDelimiter);
  } else {
    while (*p) name[n++] = *p++;
    name[n] = 0;
  }
  if (n > size_t(UseNameMax)) {
    report_error(z, msg::UseNameTooLong);
    return;
  }
  std::string disk;
  FILE* f = open_use_file(z, name, disk);
  if (!f || !stream_load(z.src.use_file, f)) {
    if (f) std::fclose(f);
    report_error(z, msg::CantOpenUseFile);
    return;
  }
  std::fclose(f);
  std::memcpy(z.src.use_name, name, n + 1);
  z.src.use_open = true;
  z.src.use_text = text_number(z, disk.c_str());
  ++z.src.uses_opened;
  z.src.saved_line_number = z.src.LineNumber;
  z.src.LineNumber = 0;
  console_printf(z, "USEing: %s (Pass %d)\n", name, z.Pass);
}

}  // namespace

void do_pseudo_op(Context& z, int code) {
  if (code != Equ && z.line.label[0]) define_symbol(z, z.line.label, z.LocationCounter);
  z.out.show_address = true;
  switch (code) {
    case Rmb: reserve_bytes(z, parse_expression(z)); break;
    case Fcb: do_fcb(z); break;
    case Fdb: do_fdb(z); break;
    case Fcc: do_fcc(z); break;
    case Org: {
      uint16_t v = parse_expression(z);
      z.LocationCounter = v;
      z.out.past_top = false;
      z.line.LineAddress = v;
      flush_record(z);
      break;
    }
    case Equ:
      if (!z.line.label[0]) {
        report_error(z, msg::EquRequiresLabel);
        break;
      }
      {
        uint16_t v = parse_expression(z);
        define_symbol(z, z.line.label, v, SymbolKind::Constant);
        z.line.LineAddress = v;
      }
      break;
    case Bsz: {
      uint16_t count = parse_expression(z);
      for (unsigned i = 0; i < count; ++i) emit_byte(z, 0);
      break;
    }
    case Fill: do_fill(z); break;
    case Opt: do_opt(z); break;
    case Use: do_use(z); break;
    case NoEffect: z.out.show_address = false; break;
    default: fatal_error(z, msg::PseudoError);
  }
}

void process_line(Context& z) {
  z.line.LineAddress = z.LocationCounter;
  z.line.OperandCursor = z.line.operand;
  if (!z.line.mnemonic[0]) {
    if (z.line.label[0]) define_symbol(z, z.line.label, z.LocationCounter);
    return;
  }
  const Mnemonic* m = find_mnemonic(z.line.mnemonic);
  if (!m) {
    report_error(z, msg::UnrecognizedMnemonic);
    return;
  }
  if (m->cls == InstructionClass::Pseudo) {
    do_pseudo_op(z, m->opcode);
    return;
  }
  if (z.line.label[0]) define_symbol(z, z.line.label, z.LocationCounter);
  if (z.out.CycleCounting) z.out.line_cycles = m->cycles;
  encode_instruction(z, *m);
  if (z.out.CycleCounting) z.out.total_cycles += z.out.line_cycles;
}

}  // namespace zeb
