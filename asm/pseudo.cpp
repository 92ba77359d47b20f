// Dispatch of a split line: label definition, instructions, and the
// pseudo-operations with the OPT words and the USE include.
#include <cstring>
#include <string>

#include "zeb.h"

namespace zeb {

namespace {

// Carries out one line that has already been split into label, mnemonic and operand. process_line
// points the shared OperandCursor at the operand, then defines a lone label, hands a
// pseudo-operation to do_pseudo_op, or defines the label and encodes an instruction. Directives
// that take expressions read them by moving that cursor forward, and data bytes go out through
// emit_byte and emit_word. The codes here must equal those in the opcode column of the
// pseudo-operation table, because do_pseudo_op switches on them.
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
  NoEffect = 10,
  CpuLine = 11
};

void skip_blanks(Context& z) {
  while (is_blank(*z.line.OperandCursor)) ++z.line.OperandCursor;
}

// the next character, which is always taken
char take(Context& z) {
  // The cursor does not move past the terminating zero, so taking at the end keeps returning 0.
  char c = *z.line.OperandCursor;
  if (c) ++z.line.OperandCursor;
  return c;
}

// An expression that must be there and fit 16 bits.
uint16_t word_operand(Context& z) {
  const char* at = z.line.OperandCursor;
  uint16_t v = parse_expression(z);
  if (check_present(z, at)) check_word(z, at);
  return v;
}

// A list ends at the first character after an item that is not a comma; it
// was taken, and must be a blank or the end of the field.
void end_list(Context& z, char last) {
  if (last && !is_blank(last)) check_operand_end_at(z, z.line.OperandCursor - 1);
}

void do_fcb(Context& z) {
  char last;
  do {
    // Lets blanks follow a comma, as in 1, 2; a blank taken after an item ends the list instead.
    skip_blanks(z);
    const char* at = z.line.OperandCursor;
    uint16_t v = parse_expression(z);
    // 300 is over 255, so it is reported here and emitted as $2C. $FF80 is negative as int16_t and
    // goes on to the presence and byte checks instead.
    if (int16_t(v) > 255 && !z.ForceDirect)
      report_warning_at(z, operand_column(z, at), msg::ValueTruncatedFcb);
    else if (check_present(z, at))
      check_byte(z, at);
    emit_byte(z, v & 0xFF);
  } while ((last = take(z)) == ',');
  end_list(z, last);
}

void do_fdb(Context& z) {
  char last;
  do {
    skip_blanks(z);
    emit_word(z, word_operand(z));
  } while ((last = take(z)) == ',');
  end_list(z, last);
}

void do_fcc(Context& z) {
  const char* p = z.line.operand;
  if (!*p) return;
  // The first character of the operand, whatever it is, becomes the delimiter: /AB/ emits $41 and
  // $42.
  char delimiter = *p++;
  while (*p && *p != delimiter) emit_byte(z, static_cast<unsigned char>(*p++));
  if (*p != delimiter)
    report_error_at(z, operand_column(z, z.line.operand), msg::MissingDelimiter);
  else
    check_operand_end_at(z, p + 1);
}

void do_fill(Context& z) {
  const char* at = z.line.OperandCursor;
  uint16_t value = parse_expression(z);
  bool present = check_present(z, at);
  if (take(z) != ',') {
    report_error(z, msg::BadFill);
    return;
  }
  // Checked before the count is parsed, because the check is about the expression read last.
  if (present) check_byte(z, at);
  skip_blanks(z);
  uint16_t count = word_operand(z);
  check_operand_end(z);
  for (unsigned i = 0; i < count; ++i) emit_byte(z, value & 0xFF);
}

// The word must be followed by the end of the text or a separator, so "c" does not match contc and
// the order of the tests in do_opt does not matter.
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
    // c starts the total afresh, while contc below resumes it where noc left it.
    z.out.total_cycles = 0;
  } else if (option_is(z, "noc")) {
    z.out.CycleCounting = false;
  } else if (option_is(z, "contc")) {
    z.out.CycleCounting = true;
  } else if (option_is(z, "long")) {
    z.settings.long_labels = true;
  } else if (option_is(z, "mex")) {
    z.settings.list_expansions = true;
  } else if (option_is(z, "nomex")) {
    z.settings.list_expansions = false;
  } else if (option_is(z, "skipped")) {
    z.settings.list_skipped = true;
  } else if (option_is(z, "noskipped")) {
    z.settings.list_skipped = false;
  } else {
    report_error_at(z, operand_column(z, z.line.operand), msg::UnrecognizedOpt);
  }
}

void do_use(Context& z) {
  if (z.src.use_open) {
    report_error_at(z, mnemonic_column(z), msg::TooManyNestedUses);
    return;
  }
  if (z.mac.depth) {
    // the expansion's lines come before those of a file it would open
    report_error(z, msg::UseInMacro);
    return;
  }
  const char* p = z.line.operand;
  if (!*p) return;
  // The loops below copy without a limit of their own, so this must hold the longest operand
  // field; UseNameMax is tested only after the copy.
  char name[LineRoom + 8];
  size_t n = 0;
  if (*p == '\'' || *p == '"') {
    char delimiter = *p++;
    while (*p && *p != delimiter) name[n++] = *p++;
    name[n] = 0;
    if (*p != delimiter)
      report_error_at(z, operand_column(z, z.line.operand), msg::MissingDelimiter);
  } else {
    while (*p) name[n++] = *p++;
    name[n] = 0;
  }
  if (n > size_t(UseNameMax)) {
    report_error_at(z, operand_column(z, z.line.operand), msg::UseNameTooLong);
    return;
  }
  std::string disk;
  FILE* f = open_use_file(z, name, disk);
  if (!f || !stream_load(z.src.use_file, f)) {
    if (f) std::fclose(f);
    report_error_at(z, operand_column(z, z.line.operand), msg::CantOpenUseFile);
    return;
  }
  std::fclose(f);
  // The source state changes only after the file was opened and loaded, so a failed USE leaves the
  // current source running. The line number is saved before it restarts at 0 for the new file.
  std::memcpy(z.src.use_name, name, n + 1);
  z.src.use_open = true;
  z.src.use_text = text_number(z, disk.c_str());
  ++z.src.uses_opened;
  z.src.saved_line_number = z.src.LineNumber;
  z.src.LineNumber = 0;
  console_printf(z, "USEing: %s (Pass %d)\n", name, z.Pass);
}

// CPU 6800: the target from this line on (the last one wins).
void do_cpu(Context& z) {
  z.out.show_address = false;
  const char* p = z.line.operand;
  const char* end = p;
  while (*end && !is_blank(*end)) ++end;
  Cpu cpu;
  if (!find_cpu(p, size_t(end - p), cpu)) {
    report_error_f(z, operand_column(z, p), "Unknown CPU: '%.*s' (6800, 6801 or 68HC11)",
                   int(end - p), p);
    return;
  }
  z.cpu = cpu;
}

}  // namespace

// A label gets the location counter before the operand is read, so BUF RMB 10 names the first of
// the ten bytes. EQU is left out because its label takes the operand's value instead.
void do_pseudo_op(Context& z, int code) {
  if (code != Equ && z.line.label[0]) define_symbol(z, z.line.label, z.LocationCounter);
  z.out.show_address = true;
  switch (code) {
    case Rmb: {
      uint16_t count = word_operand(z);
      check_operand_end(z);
      reserve_bytes(z, count);
      break;
    }
    case Fcb: do_fcb(z); break;
    case Fdb: do_fdb(z); break;
    case Fcc: do_fcc(z); break;
    case Org: {
      uint16_t v = word_operand(z);
      check_operand_end(z);
      z.LocationCounter = v;
      z.out.past_top = false;
      z.line.LineAddress = v;
      flush_record(z);
      break;
    }
    case Equ:
      if (!z.line.label[0]) {
        report_error_at(z, mnemonic_column(z), msg::EquRequiresLabel);
        break;
      }
      {
        uint16_t v = word_operand(z);
        check_operand_end(z);
        define_symbol(z, z.line.label, v, SymbolKind::Constant);
        z.line.LineAddress = v;
      }
      break;
    case Bsz: {
      uint16_t count = word_operand(z);
      check_operand_end(z);
      for (unsigned i = 0; i < count; ++i) emit_byte(z, 0);
      break;
    }
    case Fill: do_fill(z); break;
    case Opt: do_opt(z); break;
    case Use: do_use(z); break;
    case NoEffect: z.out.show_address = false; break;
    case CpuLine: do_cpu(z); break;
    default: fatal_error(z, msg::PseudoError);
  }
}

void process_line(Context& z) {
  z.line.errors_before = z.ErrorCount;
  z.line.LineAddress = z.LocationCounter;
  z.line.OperandCursor = z.line.operand;
  if (!z.line.mnemonic[0]) {
    if (z.line.label[0]) define_symbol(z, z.line.label, z.LocationCounter);
    return;
  }
  const Mnemonic* m = z.line.entry;  // looked up by the line stage
  if (!m) {
    report_error_at(z, mnemonic_column(z), msg::UnrecognizedMnemonic);
    return;
  }
  if (m->cls == InstructionClass::Pseudo) {
    do_pseudo_op(z, m->opcode);
    return;
  }
  if (z.line.label[0]) define_symbol(z, z.line.label, z.LocationCounter);
  if (z.out.CycleCounting) z.out.line_cycles = m->cycles;
  // Cleared first, so that it is true below only if encode_instruction set it for this line;
  // without an opcode there is nothing to look up for the CPU.
  z.line.has_opcode = false;
  encode_instruction(z, *m);
  if (z.cpu != Cpu::Default && z.line.has_opcode) {
    // A count of 0 means the CPU lacks the instruction. Otherwise its own count replaces the one
    // from the table before the total is updated.
    uint8_t cycles = cpu_cycles(z.cpu, z.line.prefix, z.line.opcode);
    if (!cycles)
      report_error_f(z, mnemonic_column(z), "Not a %s instruction", cpu_name(z.cpu));
    else if (z.out.CycleCounting)
      z.out.line_cycles = cycles;
  }
  if (z.out.CycleCounting) z.out.total_cycles += z.out.line_cycles;
}

}  // namespace zeb
