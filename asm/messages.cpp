// Every text ZEB prints about the source, and the three ways of reporting it:
// counted errors, warnings and fatal errors. Errors and warnings go to the
// console and, whenever it is open, to the listing.
#include <cstdarg>
#include <cstdlib>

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
const char* const SymbolRedefined = "Symbol Redefined";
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
}  // namespace msg

void console_printf(const char* fmt, ...) {
  va_list ap;
  va_start(ap, fmt);
  std::vfprintf(Z.console ? Z.console : stdout, fmt, ap);
  va_end(ap);
}

static void print_file_prefix() {
  if (Z.file_count > 1) console_printf("%s,", Z.current_arg);
}

static void list_number(const char* use_mark, const char* middle, const char* text) {
  if (!Z.listing.open) return;
  char buf[400];
  int n = std::snprintf(buf, sizeof buf, "%s%u: %s%s\n", use_mark, Z.LineNumber, middle, text);
  if (n > 0) out_write(Z.listing, buf, size_t(n) < sizeof buf ? size_t(n) : sizeof buf - 1);
}

void report_error(const char* text) {
  print_file_prefix();
  if (Z.use_open) console_printf("(I)%s ", Z.use_name);
  console_printf("%u: %s\n", Z.LineNumber, text);
  list_number(Z.use_open ? "(I)" : "", "", text);
  ++Z.ErrorCount;
}

void report_warning(const char* text) {
  print_file_prefix();
  console_printf("%u: Warning --- %s\n", Z.LineNumber, text);
  list_number("", "Warning --- ", text);
}

void fatal_error(const char* text) {
  std::fflush(Z.console ? Z.console : stdout);
  std::fprintf(stderr, "%s\n", text);
  out_flush(Z.object);
  out_flush(Z.listing);
  if (Z.object.file) std::fflush(Z.object.file);
  if (Z.listing.file) std::fflush(Z.listing.file);
  if (Z.object_temp[0]) std::remove(Z.object_temp);
  std::exit(253);
}

}  // namespace zeb
