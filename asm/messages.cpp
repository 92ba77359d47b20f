// Every text ZEB prints about the source, and the three ways of reporting it:
// counted errors, warnings and fatal errors. Errors and warnings go to the
// console and, whenever it is open, to the listing; a fatal error is handed
// to the driver, which ends the run.
#include <cstdarg>
#include <cstdio>
#include <string>
#include <vector>

#include "zeb.h"

namespace zeb {

namespace msg {
const char* const UnrecognizedMnemonic = "Unrecognized Mnemonic";
const char* const MissingDelimiter = "Missing Delimiter";
const char* const EquRequiresLabel = "EQU requires label";
const char* const BadFill = "Bad fill";
const char* const UnrecognizedOpt = "Unrecognized OPT";
const char* const TooManyNestedUses = "Too many nested USEs";
const char* const CantOpenUseFile = "Can't open USE file";
const char* const ErrorClosingUseFile = "Error closing USE file";
const char* const ContinuationTooLong = "Continuation too long";
const char* const ValueTruncatedFcb = "Value truncated";
const char* const IllegalSymbolName = "Illegal Symbol Name";
const char* const SymbolRedefined = "Redefined Symbol";
const char* const PhasingError = "Phasing Error";
const char* const SymbolUndefined = "Symbol Undefined on Pass 2";
const char* const SymbolTableFull = "Symbol table full";
const char* const NoSpaceForFwdRefs = "No space for fwd refs";
const char* const ImmediateIllegal = "Immediate Addressing Illegal";
const char* const BranchOutOfRange = "Branch out of Range";
const char* const Syntax = "Syntax";
const char* const IndexedAssumed = "Indexed Addressing Assumed";
const char* const ValueTruncatedIndexed = "Value Truncated";
const char* const CantCreateObject = "Can't create object file";
const char* const CantCreateList = "Can't create list file";
const char* const NoMemoryForFwdRefs = "No memory for forward refs";
const char* const CantCreateSymbols = "Can't create symbol file";
const char* const NoMemoryForSymbols = "No memory for the symbol file";
const char* const PseudoError = "Pseudo error";
const char* const MnemonicTableError = "Error in Mnemonic table";
const char* const BitopError = "bitop";
// Names that do not fit their buffers are refused rather than cut, since two
// long names sharing a prefix would otherwise become one symbol.
const char* const LabelTooLong = "Label longer than 15 characters";
const char* const MnemonicTooLong = "Mnemonic longer than 9 characters";
const char* const UseNameTooLong = "USE file name longer than 79 characters";
const char* const DivisionByZero = "Division by zero";
const char* const TextAfterEndMark = "text after end-of-file mark ignored";
const char* const LabelTooLongLong = "Label longer than 31 characters";
// conditional assembly
const char* const IfWithoutEndc = "IF without ENDC";
const char* const ElseWithoutIf = "ELSE without IF";
const char* const EndcWithoutIf = "ENDC without IF";
const char* const SecondElse = "Second ELSE for one IF";
const char* const IfTooDeep = "IF nested deeper than 255 levels";
const char* const ConditionMissing = "Condition expected";
const char* const ConditionUnknown = "Condition uses a symbol not defined above it";
const char* const SymbolNameExpected = "Symbol name expected";
const char* const LabelNotAllowed = "Label not allowed on this line";
// macros
const char* const MacroNameMissing = "MACRO requires a name";
const char* const MacroNameReserved = "Macro name is an instruction or pseudo-operation";
const char* const MacroRedefined = "Macro Redefined";
const char* const MacroWithoutEndm = "MACRO without ENDM";
const char* const EndmWithoutMacro = "ENDM without MACRO";
const char* const MexitOutsideMacro = "MEXIT outside a macro";
const char* const MacroTooDeep = "Macros nested deeper than 16 levels";
const char* const TooManyArguments = "More than 9 macro arguments";
const char* const ExpandedLineTooLong = "Expanded line longer than 253 characters";
const char* const UseInMacro = "USE inside a macro";
const char* const ExpansionTooLong = "Macro expansions longer than 16777216 lines";
const char* const NoMemoryForMacros = "No memory for macros";
const char* const LineTooLong = "Line too long: %s characters, at most %d";
const char* const AddressWraps = "Address wraps past $FFFF";
}  // namespace msg

void console_printf(Context& z, const char* fmt, ...) {
  va_list ap;
  va_start(ap, fmt);
  std::vfprintf(z.console, fmt, ap);
  va_end(ap);
}

int operand_column(const Context& z, const char* p) {
  const char* base = z.line.operand;
  if (!z.line.operand_at || p < base || p > base + LineRoom) return 1;
  return int(z.line.operand_at - z.line.text) + 1 + int(p - base);
}

int mnemonic_column(const Context& z) {
  return z.line.mnemonic_at ? int(z.line.mnemonic_at - z.line.text) + 1 : 1;
}

static void print_file_prefix(Context& z) {
  if (z.file_count > 1) console_printf(z, "%s,", z.current_arg);
}

// The whole text, however long a chain of macro calls made it, and its line end.
static void list_number(Context& z, const char* use_mark, const char* middle, const char* text) {
  if (!z.out.listing.open) return;
  char number[16];
  std::snprintf(number, sizeof number, "%u: ", z.src.LineNumber);
  const std::string line = std::string(use_mark) + number + middle + text + "\n";
  out_write(z.out.listing, line.data(), line.size());
}

const char* current_text_name(const Context& z) {
  uint32_t n = current_text(z);
  if (n >= 1 && n <= z.src.text_names.size()) return z.src.text_names[n - 1].c_str();
  return z.source_path;
}

// The form editors read: FILE:LINE:COLUMN: error: TEXT, on the error output.
static void print_located(Context& z, int column, const char* kind, const char* text) {
  if (!z.errors) return;
  std::fflush(z.console);  // the console's lines stay in step where both are one terminal
  if (z.line.expanded) {
    // a column of an expanded line is no column of the file: the line is the call's
    std::fprintf(z.errors, "%s:%u: %s: %s\n", current_text_name(z), z.src.LineNumber, kind, text);
    return;
  }
  std::fprintf(z.errors, "%s:%u:%d: %s: %s\n", current_text_name(z), z.src.LineNumber,
               column > 0 ? column : 1, kind, text);
}

static int default_column(const Context& z) { return operand_column(z, z.line.OperandCursor); }

void report_error_at(Context& z, int column, const char* text) {
  char noted[LineRoom + 600];
  text = expansion_note(z, text, noted, sizeof noted);
  print_file_prefix(z);
  if (z.src.use_open) console_printf(z, "(I)%s ", z.src.use_name);
  console_printf(z, "%u: %s\n", z.src.LineNumber, text);
  print_located(z, column, "error", text);
  list_number(z, z.src.use_open ? "(I)" : "", "", text);
  ++z.ErrorCount;
}

void report_error(Context& z, const char* text) { report_error_at(z, default_column(z), text); }

// Pass 2 meets the lines in the order pass 1 did: a warning printed for the
// same line in pass 1 is listed again but not printed again.
static bool printed_in_pass_one(Context& z, const char* text) {
  std::vector<PrintedWarning>& seen = z.printed_warnings;
  size_t& i = z.warning_cursor;
  while (i < seen.size() && seen[i].sequence < z.line.sequence) ++i;
  for (size_t j = i; j < seen.size() && seen[j].sequence == z.line.sequence; ++j)
    if (seen[j].text == text) return true;
  return false;
}

void report_warning_at(Context& z, int column, const char* text) {
  if (z.strict) {
    report_error_at(z, column, text);
    return;
  }
  char noted[LineRoom + 600];
  text = expansion_note(z, text, noted, sizeof noted);
  bool print = true;
  if (z.Pass == 1)
    z.printed_warnings.push_back({z.line.sequence, text});
  else
    print = !printed_in_pass_one(z, text);
  if (print) {
    print_file_prefix(z);
    console_printf(z, "%u: Warning --- %s\n", z.src.LineNumber, text);
    print_located(z, column, "warning", text);
  }
  list_number(z, "", "Warning --- ", text);
}

void report_warning(Context& z, const char* text) { report_warning_at(z, default_column(z), text); }

using Reporter = void (*)(Context&, int, const char*);

// Formats the text (a symbol's name in it, say) and reports it.
static void report_formatted(Context& z, int column, Reporter report, const char* fmt, va_list ap) {
  char buf[LineRoom + 400];
  if (std::vsnprintf(buf, sizeof buf, fmt, ap) < 0) buf[0] = 0;
  report(z, column, buf);
}

void report_error_f(Context& z, int column, const char* fmt, ...) {
  va_list ap;
  va_start(ap, fmt);
  report_formatted(z, column, report_error_at, fmt, ap);
  va_end(ap);
}

void report_warning_f(Context& z, int column, const char* fmt, ...) {
  va_list ap;
  va_start(ap, fmt);
  report_formatted(z, column, report_warning_at, fmt, ap);
  va_end(ap);
}

void fatal_error(Context& z, const char* text) {
  if (!z.fatal) z.fatal = text;
}

}  // namespace zeb
