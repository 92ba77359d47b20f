// ZEB, the two-pass cross assembler for the Motorola 6800 family. The stages
// of the pipeline, each working on the Context of the run:
// source reading -> line splitting -> expressions and symbols -> encoding ->
// output (object records, listing, messages). The driver alone ends a run.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <string>
#include <vector>

#include "context.h"
#include "mnemonics.h"
#include "outfile.h"

namespace zeb {

inline constexpr const char* ZebVersion = "1.00";

// ---- messages (messages.cpp) ----------------------------------------------
namespace msg {
extern const char* const UnrecognizedMnemonic;
extern const char* const MissingDelimiter;
extern const char* const EquRequiresLabel;
extern const char* const BadFill;
extern const char* const UnrecognizedOpt;
extern const char* const TooManyNestedUses;
extern const char* const CantOpenUseFile;
extern const char* const ErrorClosingUseFile;
extern const char* const ContinuationTooLong;
extern const char* const ValueTruncatedFcb;
extern const char* const IllegalSymbolName;
extern const char* const SymbolRedefined;
extern const char* const PhasingError;
extern const char* const SymbolUndefined;
extern const char* const SymbolTableFull;
extern const char* const NoSpaceForFwdRefs;
extern const char* const ImmediateIllegal;
extern const char* const BranchOutOfRange;
extern const char* const Syntax;
extern const char* const IndexedAssumed;
extern const char* const ValueTruncatedIndexed;
extern const char* const CantCreateObject;
extern const char* const CantCreateList;
extern const char* const NoMemoryForFwdRefs;
extern const char* const CantCreateSymbols;
extern const char* const NoMemoryForSymbols;
extern const char* const PseudoError;
extern const char* const MnemonicTableError;
extern const char* const BitopError;
extern const char* const LabelTooLong;
extern const char* const MnemonicTooLong;
extern const char* const UseNameTooLong;
extern const char* const DivisionByZero;
extern const char* const TextAfterEndMark;
extern const char* const LabelTooLongLong;
extern const char* const IfWithoutEndc;
extern const char* const ElseWithoutIf;
extern const char* const EndcWithoutIf;
extern const char* const SecondElse;
extern const char* const IfTooDeep;
extern const char* const ConditionMissing;
extern const char* const ConditionUnknown;
extern const char* const SymbolNameExpected;
extern const char* const LabelNotAllowed;
extern const char* const MacroNameMissing;
extern const char* const MacroNameReserved;
extern const char* const MacroRedefined;
extern const char* const MacroWithoutEndm;
extern const char* const EndmWithoutMacro;
extern const char* const MexitOutsideMacro;
extern const char* const MacroTooDeep;
extern const char* const TooManyArguments;
extern const char* const ExpandedLineTooLong;
extern const char* const UseInMacro;
extern const char* const ExpansionTooLong;
extern const char* const NoMemoryForMacros;
extern const char* const LineTooLong;  // a printf format: length, limit
extern const char* const AddressWraps;
}  // namespace msg

// Errors (counted) and warnings: on the console ("N: text"), on the error
// output in the form editors read ("FILE:LINE:COLUMN: error: text"), and in
// the listing. A warning printed for a line in pass 1 is not printed again in
// pass 2, but listed again. Without a column the message points at the
// operand cursor.
void report_error(Context& z, const char* text);
void report_warning(Context& z, const char* text);
void report_error_at(Context& z, int column, const char* text);
void report_warning_at(Context& z, int column, const char* text);
void report_error_f(Context& z, int column, const char* fmt, ...)
    __attribute__((format(printf, 3, 4)));
void report_warning_f(Context& z, int column, const char* fmt, ...)
    __attribute__((format(printf, 3, 4)));
// 1-based columns for messages: of a place in the operand field (1 when `p`
// is not in it), of the mnemonic.
int operand_column(const Context& z, const char* p);
int mnemonic_column(const Context& z);
// The name of the text the current line comes from, as found on disk.
const char* current_text_name(const Context& z);
// Records the first fatal error; the stages stop at the next check and the
// driver ends the run with status 253.
void fatal_error(Context& z, const char* text);
void console_printf(Context& z, const char* fmt, ...) __attribute__((format(printf, 2, 3)));

// ---- object and listing output (output.cpp) -------------------------------
void emit_byte(Context& z, uint16_t value);
// Advances the location counter by `count` reserved bytes (RMB).
void reserve_bytes(Context& z, uint16_t count);
void emit_word(Context& z, uint16_t value);
void flush_record(Context& z);
void list_line(Context& z);
// Writes `v` in decimal, right-aligned in a field of `width` characters as
// "%*lu" does; returns the end.
char* put_decimal(char* p, unsigned long v, int width);
void reset_pass_state(Context& z);

// ---- expressions and symbols (expr.cpp, symbols.cpp) ----------------------
uint16_t parse_expression(Context& z);
// The entry of `name`, or nullptr; in pass 2 a missing name is reported.
Symbol* lookup_symbol(Context& z, const char* name, size_t length);
bool define_symbol(Context& z, const char* name, uint16_t value,
                   SymbolKind kind = SymbolKind::Address);
// A constant given on the command line (-D), defined before pass 1; false
// when no memory is left for it.
bool define_command_line_symbol(Context& z, const char* name, int32_t value);
void record_forward_ref(Context& z);
void rewind_forward_refs(Context& z);
void match_forward_ref(Context& z);
void print_symbol_list(Context& z);
void clear_symbols(SymbolTable& t);
bool forward_refs_init(ForwardRefs& f);
void free_forward_refs(ForwardRefs& f);

// ---- the symbol file (symfile.cpp) ----------------------------------------
// Records the bytes the current line put into the object (pass 2, after the
// line); false when no memory is left for the record.
bool record_line_bytes(Context& z);
inline bool note_line_bytes(Context& z) {
  return !z.sym.wanted || z.out.line_emitted == 0 || record_line_bytes(z);
}
// Writes the symbol file to z.sym.file: only the header and the texts when
// `complete` is false (pass 2 did not run). False when a write failed.
bool write_symbol_file(Context& z, bool complete);
void free_symbol_map(SymbolFile& s);

// ---- the CPUs (cpu_table.cpp) --------------------------------------------
// Cycles of the opcode after `prefix` (0, $18, $1A, $CD) on `cpu`; 0 when the
// CPU has no such opcode (or for Cpu::Default).
uint8_t cpu_cycles(Cpu cpu, uint8_t prefix, uint8_t opcode);
const char* cpu_name(Cpu cpu);  // "6800", "6801", "68HC11"
// A CPU name as --cpu and the CPU line take it, in either case.
bool find_cpu(const char* text, size_t length, Cpu& cpu);

// ---- operand checks (operand_checks.cpp) ----------------------------------
// Warnings for operands that assemble to something else than they say; the
// bytes are not changed. `at` is where the operand's expression began.
// Checked on every operand: the test is inline, the report out of line.
inline bool fits_byte(int64_t wide) { return uint64_t(wide + 128) <= 255 + 128; }
inline bool fits_word(int64_t wide) { return uint64_t(wide + 32768) <= 65535 + 32768; }
void warn_truncated(Context& z, const char* at, int digits);
void warn_missing(Context& z, const char* at, const char* what);
void warn_text_after(Context& z, const char* p);
// blank, tab, newline, the NUL after the operand field, and ";", with which
// many sources begin a comment right after the operand
inline constexpr uint64_t OperandEnds =
    (1ull << 0) | (1ull << '\t') | (1ull << '\n') | (1ull << ' ') | (1ull << ';');
inline bool ends_operand(char c) {
  unsigned u = static_cast<unsigned char>(c);
  return u < 64 && ((OperandEnds >> u) & 1);
}
// The last expression's exact value must fit 8 bits (unless written with
// "<", which asks for the low byte) or 16 bits.
inline void check_byte(Context& z, const char* at) {
  if (!z.ForceDirect && !fits_byte(z.expression_wide)) warn_truncated(z, at, 2);
}
inline void check_word(Context& z, const char* at) {
  if (!fits_word(z.expression_wide)) warn_truncated(z, at, 4);
}
// The expression just read from `at` must have read something; `what`
// names the operand (nullptr: "Missing operand"). False when it was
// missing; an empty expression followed by other text than a comma is left
// to check_operand_end, which names that text.
inline bool check_present(Context& z, const char* at, const char* what = nullptr) {
  char c = *z.line.OperandCursor;
  if (z.line.OperandCursor != at) return true;
  if (ends_operand(c) || c == ',') warn_missing(z, at, what);
  return false;
}
// The operand must end at `p` (or the cursor): a blank or the end of the
// field, after which the rest is comment. A line that drew an error is
// broken anyway: its leftovers are not reported again.
inline void check_operand_end_at(Context& z, const char* p) {
  if (!ends_operand(*p) && z.ErrorCount == z.line.errors_before) warn_text_after(z, p);
}
inline void check_operand_end(Context& z) { check_operand_end_at(z, z.line.OperandCursor); }

// ---- instruction encoding (encode.cpp) ------------------------------------
void encode_instruction(Context& z, const Mnemonic& m);

// ---- source lines and pseudo-operations (source.cpp, pseudo.cpp) ----------
bool read_line(Context& z);
enum class Split { Comment, Line, Refused };
Split split_line(Context& z);
void process_line(Context& z);
void do_pseudo_op(Context& z, int code);
bool stream_load(SourceStream& s, FILE* f);
bool stream_load_text(SourceStream& s, const char* text, size_t size);
void stream_free(SourceStream& s);
void close_use_file(Context& z);
// The number of the text `name` (as found on disk) among the texts of the
// file being assembled; a name not seen before gets the next number.
uint32_t text_number(Context& z, const char* name);
// The number of the text the current line comes from.
inline uint32_t current_text(const Context& z) { return z.src.use_open ? z.src.use_text : 1; }

// ---- the line stage (line_stage.cpp) --------------------------------------
// Between reading a line and processing it: a line inside a macro definition
// is recorded, a line of skipped text is passed over, the directives of
// conditional assembly and of macros are carried out, a macro call begins
// its expansion. Splits the line; true when process_line is to follow.
bool accept_line(Context& z);
// The directive a line holds, found where split_line finds the mnemonic but
// without splitting the line or any message: for lines that are skipped or
// recorded into a macro. 0 when the line holds none.
int peek_directive(const Line& line);
// Where the current line stands (file, expansion, line numbers).
TextPlace current_place(const Context& z);
// Reports `text` as an error of the line and column of `place` (an IF or a
// MACRO further up, in the current file or expansion).
void report_error_at_place(Context& z, const TextPlace& place, int column, const char* text);
// Makes the IF family, ELSE and ENDC, and MACRO definitions, end in the text
// that began them: called at the end of a file, a USE file and an expansion.
void end_of_text(Context& z);
// The stages' state back to the start of a pass.
void reset_line_stages(Context& z);

// ---- conditional assembly (conditional.cpp) -------------------------------
// An IF, ELSE or ENDC; `active` when the line stands in text being
// assembled (it was split), else in skipped text, where only the nesting counts.
void do_conditional(Context& z, int code, bool active);
// Closes what an expansion or file left open: reported unless `quietly`.
void close_conditionals(Context& z, const TextPlace& place, bool quietly);
void reset_conditionals(Context& z);

// ---- macros (macros.cpp) --------------------------------------------------
// The next line to assemble: the next line of the innermost expansion, or
// of the source (read_line). False at the end of the source.
bool next_line(Context& z);
// The macro of that name (as written; matched regardless of case), or -1.
int find_macro(const Context& z, const char* name, size_t length);
void begin_macro_definition(Context& z);  // a MACRO line
void record_macro_line(Context& z);       // a line of the definition, or its ENDM
void abandon_macro_definition(Context& z);
void expand_macro(Context& z, int macro);  // a call
void exit_expansion(Context& z);           // MEXIT
// `text` with the macro, its line and the calls around it, when the current
// line comes from an expansion; else `text` itself.
const char* expansion_note(const Context& z, const char* text, char* buf, size_t size);
void reset_macros(Context& z);
void free_macros(MacroState& m);

// True when `name` (a local name qualified with the current scope) was
// defined on a line above the current one in this pass.
bool symbol_defined_before(Context& z, const char* name, size_t length);

// ---- file names (paths.cpp) -----------------------------------------------
// Finds a file whose name matches `path` without regard to case, component by
// component; writes the name on disk to `out`. Accepts / and \ as separators.
bool find_file_nocase(const char* path, char* out, size_t out_size);
// Opens a USE file: the name as written, relative to the working directory,
// then beside the including source; `disk` receives the name found.
FILE* open_use_file(const Context& z, const char* name, std::string& disk);

// ---- command line (options.cpp) -------------------------------------------
enum class Request { Assemble, Help, Version, UsageError };
struct Define {
  std::string text;  // NAME[=VALUE] as given
  std::string name;
  int32_t value = 1;  // -32768..65535
};
struct CommandLine {
  Request request = Request::Assemble;
  std::vector<char*> files;               // the program name, then the file names
  std::string problem;                    // what made a usage error
  std::string object_path;                // -o
  std::string listing_path;               // -l
  bool no_listing = false;                // --no-listing
  std::vector<std::string> include_dirs;  // -I, in order
  std::vector<Define> defines;            // -D, in order
  bool quiet = false;                     // -q: no banner
  bool symbols = false;                   // -s: write NAME.SYM beside each object
  bool long_labels = false;               // --long-labels
  bool no_skipped = false;                // --no-skipped
  bool strict = false;                    // --strict, -Werror: warnings are errors
  Cpu cpu = Cpu::Default;                 // --cpu, -m
};
CommandLine read_command_line(int argc, char** argv);
void print_help(FILE* out);
void print_version(FILE* out);

// ---- signals (signals.cpp) ------------------------------------------------
// SIGINT, SIGTERM and SIGHUP remove the files given to remove_on_signal
// (until forget_on_signal takes them back; the text must stay in place) and
// end the program by that signal; SIGXFSZ is ignored.
void install_signal_cleanup();
void remove_on_signal(const char* path);
void forget_on_signal(const char* path);

// ---- driver (driver.cpp) --------------------------------------------------
// Runs the assembler over the files named in argv[1..argc-1], with its
// console text on `console` and fatal messages on `errors`; returns the exit
// status (0, 1, 2, or 253 after a fatal error). --help and --version print
// their text on `console` and give 0; an unknown --word gives 2.
int assemble_run(int argc, char** argv, FILE* console = stdout, FILE* errors = stderr);
// SOURCE_DATE_EPOCH as the listing clock accepts it: decimal digits only
// (leading zeros allowed), for a time up to the end of year 9999.
bool parse_source_date_epoch(const char* text, std::time_t& seconds);
// Assembles a text held in memory as one source file named "MEMORY"; the
// object and listing texts are kept in memory. Returns the error count, or
// -1 when the text could not be taken.
long assemble_memory(const char* text, size_t size, OutFile* object_out, OutFile* listing_out,
                     FILE* console = stdout);

// character classes of the source language (7-bit ASCII only)
inline bool is_blank(char c) { return c == ' ' || c == '\t'; }
inline bool is_letter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
inline bool is_digit(char c) { return c >= '0' && c <= '9'; }
// the value of a hexadecimal digit (either case), -1 for any other character
inline int hex_digit(char c) {
  if (is_digit(c)) return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}
// a symbol name's first character, and every other one
inline bool starts_symbol(char c) { return is_letter(c) || c == '_' || c == '.'; }
inline bool in_symbol(char c) { return starts_symbol(c) || is_digit(c) || c == '$'; }
inline char to_upper(char c) { return (c >= 'a' && c <= 'z') ? char(c - 32) : c; }
inline char to_lower(char c) { return (c >= 'A' && c <= 'Z') ? char(c + 32) : c; }

}  // namespace zeb
