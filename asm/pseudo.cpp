// Dispatch of a split line: label definition, instructions, and the
// pseudo-operations with the OPT words and the USE include.
#include <cstring>

#include "zeb.h"

namespace zeb {

namespace {

enum PseudoCode { Rmb = 0, Fcb = 1, Fdb = 2, Fcc = 3, Org = 4, Equ = 5, Bsz = 6, Fill = 7,
                  Opt = 8, Use = 9, NoEffect = 10 };

void skip_blanks() {
  while (is_blank(*Z.OperandCursor)) ++Z.OperandCursor;
}

// the next character, which is always taken
char take() {
  char c = *Z.OperandCursor;
  if (c) ++Z.OperandCursor;
  return c;
}

void do_fcb() {
  do {
    skip_blanks();
    uint16_t v = parse_expression();
    if (int16_t(v) > 255 && !Z.ForceDirect) report_warning(msg::ValueTruncatedFcb);
    emit_byte(v & 0xFF);
  } while (take() == ',');
}

void do_fdb() {
  do {
    skip_blanks();
    emit_word(parse_expression());
  } while (take() == ',');
}

void do_fcc() {
  const char* p = Z.operand;
  if (!*p) return;
  char delimiter = *p++;
  while (*p && *p != delimiter) emit_byte(static_cast<unsigned char>(*p++));
  if (*p != delimiter) report_error(msg::MissingDelimiter);
}

void do_fill() {
  uint16_t value = parse_expression();
  if (take() != ',') {
    report_error(msg::BadFill);
    return;
  }
  skip_blanks();
  uint16_t count = parse_expression();
  for (unsigned i = 0; i < count; ++i) emit_byte(value & 0xFF);
}

bool option_is(const char* word) {
  size_t n = std::strlen(word);
  if (std::strncmp(Z.operand, word, n) != 0) return false;
  char c = Z.operand[n];
  return c == 0 || std::strchr(" \t\n,+-];*", c) != nullptr;
}

void do_opt() {
  Z.show_address = false;
  if (option_is("l")) {
    Z.listing_on = true;
  } else if (option_is("nol")) {
    Z.listing_on = false;
  } else if (option_is("c")) {
    Z.CycleCounting = true;
    Z.total_cycles = 0;
  } else if (option_is("noc")) {
    Z.CycleCounting = false;
  } else if (option_is("contc")) {
    Z.CycleCounting = true;
  } else {
    report_error(msg::UnrecognizedOpt);
  }
}

void do_use() {
  if (Z.use_open) {
    report_error(msg::TooManyNestedUses);
    return;
  }
  const char* p = Z.operand;
  if (!*p) return;
  char name[LineRoom + 8];
  size_t n = 0;
  if (*p == '\'' || *p == '"') {
    char delimiter = *p++;
    while (*p && *p != delimiter) name[n++] = *p++;
    name[n] = 0;
    if (*p != delimiter) report_error(msg::MissingDelimiter);
  } else {
    while (*p) name[n++] = *p++;
    name[n] = 0;
  }
  if (n > size_t(UseNameMax)) {
    report_error(msg::UseNameTooLong);
    return;
  }
  FILE* f = open_use_file(name);
  if (!f || !stream_load(Z.use_file, f)) {
    if (f) std::fclose(f);
    report_error(msg::CantOpenUseFile);
    return;
  }
  std::fclose(f);
  std::memcpy(Z.use_name, name, n + 1);
  Z.use_open = true;
  ++Z.uses_opened;
  Z.saved_line_number = Z.LineNumber;
  Z.LineNumber = 0;
  console_printf("USEing: %s (Pass %d)\n", name, Z.Pass);
}

}  // namespace

void do_pseudo_op(int code) {
  if (code != Equ && Z.label[0]) define_symbol(Z.label, Z.LocationCounter);
  Z.show_address = true;
  switch (code) {
    case Rmb:
      Z.LocationCounter = uint16_t(Z.LocationCounter + parse_expression());
      flush_record();
      break;
    case Fcb: do_fcb(); break;
    case Fdb: do_fdb(); break;
    case Fcc: do_fcc(); break;
    case Org: {
      uint16_t v = parse_expression();
      Z.LocationCounter = v;
      Z.LineAddress = v;
      flush_record();
      break;
    }
    case Equ:
      if (!Z.label[0]) {
        report_error(msg::EquRequiresLabel);
        break;
      }
      {
        uint16_t v = parse_expression();
        define_symbol(Z.label, v);
        Z.LineAddress = v;
      }
      break;
    case Bsz: {
      uint16_t count = parse_expression();
      for (unsigned i = 0; i < count; ++i) emit_byte(0);
      break;
    }
    case Fill: do_fill(); break;
    case Opt: do_opt(); break;
    case Use: do_use(); break;
    case NoEffect: Z.show_address = false; break;
    default: fatal_error(msg::PseudoError);
  }
}

void process_line() {
  Z.LineAddress = Z.LocationCounter;
  Z.OperandCursor = Z.operand;
  if (!Z.mnemonic[0]) {
    if (Z.label[0]) define_symbol(Z.label, Z.LocationCounter);
    return;
  }
  const Mnemonic* m = find_mnemonic(Z.mnemonic);
  if (!m) {
    report_error(msg::UnrecognizedMnemonic);
    return;
  }
  if (m->cls == PseudoClass) {
    do_pseudo_op(m->opcode);
    return;
  }
  if (Z.label[0]) define_symbol(Z.label, Z.LocationCounter);
  if (Z.CycleCounting) Z.line_cycles = m->cycles;
  encode_instruction(*m);
  if (Z.CycleCounting) Z.total_cycles += Z.line_cycles;
}

}  // namespace zeb
