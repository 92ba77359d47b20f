// ZEB, the two-pass cross assembler for the Motorola 6800 family.
// One assembler context (global state) shared by the stages of the pipeline:
// source reading -> line splitting -> expressions and symbols -> encoding ->
// output (object records, listing, messages).
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <ctime>

namespace zeb {

inline constexpr const char* ZebVersion = "1.00";

// ---- output buffers -------------------------------------------------------
// A text file written through a memory buffer. Every '\n' handed to it is
// written as CR LF, the line end of DOS text files. With no FILE attached the
// text is kept in memory (used by the fuzzer and the in-memory entry point).
struct OutFile {
  FILE* file = nullptr;
  char* buf = nullptr;
  size_t len = 0;
  size_t cap = 0;
  bool open = false;
  bool keep = false;  // keep everything in memory instead of writing a file
  int error = 0;      // errno of the first write or close that failed, or 0
};

void out_open_file(OutFile& o, FILE* f);
void out_open_memory(OutFile& o);
void out_write(OutFile& o, const char* s, size_t n);  // translates '\n'
void out_str(OutFile& o, const char* s);
void out_char(OutFile& o, char c);
void out_flush(OutFile& o);
// Flushes and closes the FILE and frees the buffer. Returns false when any
// write or the close failed; `error` then holds the reason.
bool out_close(OutFile& o);

// ---- source streams -------------------------------------------------------
// A source or USE file, read whole at open, as DOS text mode reads it: a CR
// before an LF is dropped and a Ctrl-Z ends the text.
struct SourceStream {
  char* data = nullptr;
  size_t size = 0;
  size_t pos = 0;
  bool open = false;
  bool text_after_mark = false;  // text follows the Ctrl-Z that ended it
};

// ---- symbols and forward references ---------------------------------------
struct Symbol {
  char* name;
  uint16_t value;
  Symbol* next;       // next entry of the same bucket (newest first)
  Symbol* hash_next;  // chain of the lookup index
  size_t hash;
};

inline constexpr int SymbolBuckets = 100;

// A line that referred forward in pass 1. Line numbers restart inside a USE
// file, so the record also names the text the line came from: 0 for the
// source file, n for the n-th USE file opened in the pass. Both passes open
// the same files in the same order, so the numbers agree.
struct ForwardRef {
  uint32_t file_number;
  uint32_t line_number;
  uint32_t text_number;
};

// ---- instruction table ----------------------------------------------------
struct Mnemonic {
  const char* name;
  uint8_t cls;      // InstructionClass; PseudoClass for pseudo-operations
  uint16_t opcode;  // base opcode, or the pseudo-operation code
  uint8_t cycles;
};

inline constexpr uint8_t PseudoClass = '#';

enum AddressingMode { Plain, Immediate, Immediate16, IndexedX, IndexedY };

// ---- line buffers ---------------------------------------------------------
inline constexpr int LineRoom = 254;   // 253 characters plus the newline
inline constexpr int LabelMax = 15;
inline constexpr int MnemonicMax = 9;
inline constexpr int UseNameMax = 79;

// ---- the assembler context ------------------------------------------------
struct Zeb {
  // run state
  int file_count = 0;
  char** file_list = nullptr;
  uint32_t FileNumber = 0;
  long total_errors = 0;
  FILE* console = nullptr;  // standard output unless a test redirects it
  FILE* errors = nullptr;   // standard error unless a test redirects it
  bool epoch_set = false;   // SOURCE_DATE_EPOCH gives the listing clock
  std::time_t epoch = 0;

  // per-file state
  char source_path[1024] = {};   // upper-cased name for messages
  char current_arg[1024] = {};   // upper-cased command-line argument
  char source_dir[1024] = {};    // directory of the source file on disk
  SourceStream source;
  SourceStream use_file;
  bool use_open = false;
  uint32_t uses_opened = 0;  // USE files opened in this pass
  char use_name[UseNameMax + 1] = {};
  uint32_t saved_line_number = 0;
  OutFile object;
  OutFile listing;
  char object_path[2048] = {};  // where the object goes once it is complete
  char object_temp[2048] = {};  // the name it is written under until then
  char listing_path[2048] = {};
  bool write_failed = false;    // an output file could not be written
  int Pass = 1;
  long ErrorCount = 0;
  uint32_t LineNumber = 0;

  // per-pass state
  uint16_t LocationCounter = 0;
  uint16_t LineAddress = 0;
  uint16_t record_start = 0;
  uint8_t record_data[32] = {};
  int record_count = 0;
  uint8_t LineBytes[64] = {};
  int line_byte_count = 0;
  bool listing_on = true;
  bool CycleCounting = false;
  uint16_t line_cycles = 0;
  uint32_t total_cycles = 0;
  bool show_address = false;

  // the current line
  char line[LineRoom + 8] = {};
  char label[LabelMax + 1] = {};
  char mnemonic[MnemonicMax + 1] = {};
  char operand[LineRoom + 8] = {};
  const char* OperandCursor = operand;

  // expression marks
  bool ForceDirect = false;
  bool ForceExtended = false;
  uint16_t last_lookup_value = 0;

  // symbols
  Symbol* SymbolTable[SymbolBuckets] = {};
  Symbol** index = nullptr;  // lookup index beside the buckets
  size_t index_size = 0;
  size_t symbol_count = 0;

  // forward references
  ForwardRef* fwd = nullptr;
  size_t fwd_cap = 0;
  size_t fwd_pos = 0;
  ForwardRef fwd_next = {0, 0, 0};

  // clock text of the listing header
  char date_text[64] = {};
};

extern Zeb Z;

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
extern const char* const PseudoError;
extern const char* const MnemonicTableError;
extern const char* const BitopError;
extern const char* const LabelTooLong;
extern const char* const MnemonicTooLong;
extern const char* const UseNameTooLong;
extern const char* const DivisionByZero;
extern const char* const TextAfterEndMark;
}  // namespace msg

void report_error(const char* text);
void report_warning(const char* text);
[[noreturn]] void fatal_error(const char* text);
void console_printf(const char* fmt, ...) __attribute__((format(printf, 1, 2)));

// ---- object and listing output (output.cpp) -------------------------------
void emit_byte(uint16_t value);
void emit_word(uint16_t value);
void flush_record();
void list_line();
void reset_pass_state();

// ---- expressions and symbols (expr.cpp, symbols.cpp) ----------------------
uint16_t parse_expression();
Symbol* lookup_symbol(const char* name);
bool define_symbol(const char* name, uint16_t value);
void record_forward_ref();
void rewind_forward_refs();
void match_forward_ref();
void print_symbol_list();
void clear_symbols();
bool forward_refs_init();
void free_forward_refs();

// ---- instruction table and encoding (mnemonics.cpp, encode.cpp) -----------
const Mnemonic* find_mnemonic(const char* name);
const Mnemonic* instruction_table(size_t* count);
const Mnemonic* pseudo_table(size_t* count);
void encode_instruction(const Mnemonic& m);

// ---- source lines and pseudo-operations (source.cpp, pseudo.cpp) ----------
bool read_line();
int split_line();  // SplitComment, SplitLine or SplitRefused
inline constexpr int SplitComment = 0;
inline constexpr int SplitLine = 1;
inline constexpr int SplitRefused = 2;
void process_line();
void do_pseudo_op(int code);
bool stream_load(SourceStream& s, FILE* f);
bool stream_load_text(SourceStream& s, const char* text, size_t size);
void stream_free(SourceStream& s);
void close_use_file();

// ---- file names (paths.cpp) -----------------------------------------------
// Finds a file whose name matches `path` without regard to case, component by
// component; writes the name on disk to `out`. Accepts / and \ as separators.
bool find_file_nocase(const char* path, char* out, size_t out_size);
FILE* open_use_file(const char* name);

// ---- driver (driver.cpp) --------------------------------------------------
// Runs the assembler over the files named in argv[1..argc-1]; returns the
// exit status (0, 1 or 2). Fatal errors end the process with status 253.
int assemble_run(int argc, char** argv);
// SOURCE_DATE_EPOCH as the listing clock accepts it: decimal digits only
// (leading zeros allowed), for a time up to the end of year 9999.
bool parse_source_date_epoch(const char* text, std::time_t& seconds);
// Assembles a text held in memory as one source file named "MEMORY"; the
// object and listing texts are kept in memory. Returns the error count.
long assemble_memory(const char* text, size_t size, OutFile* object_out, OutFile* listing_out);

// character classes of the source language (7-bit ASCII only)
inline bool is_blank(char c) { return c == ' ' || c == '\t'; }
inline bool is_letter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
inline bool is_digit(char c) { return c >= '0' && c <= '9'; }
inline char to_upper(char c) { return (c >= 'a' && c <= 'z') ? char(c - 32) : c; }
inline char to_lower(char c) { return (c >= 'A' && c <= 'Z') ? char(c + 32) : c; }

}  // namespace zeb
