// The state of one assembly run, in the parts the stages of the pipeline
// work on: the texts being read, the current line, the symbol table, the
// forward references and the output. One Context lives for one run and is
// passed to every stage that needs it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <string>
#include <vector>

#include "expansion.h"
#include "outfile.h"

namespace zeb {

struct Mnemonic;  // mnemonics.h

inline constexpr int LineRoom = 254;  // 253 characters plus the newline
inline constexpr int LabelMax = 15;
inline constexpr int MnemonicMax = 9;
inline constexpr int UseNameMax = 79;
inline constexpr int SymbolBuckets = 100;

// The target CPU. Default: the whole 68HC11 set, every instruction accepted,
// the cycle column from the instruction table; a chosen CPU refuses what it
// lacks and counts its own cycles.
enum class Cpu : uint8_t { Default, M6800, M6801, M68HC11 };

// A source or USE file, read whole at open, with its line ends made '\n' and
// cut at a Ctrl-Z (see stream_adopt).
struct SourceStream {
  char* data = nullptr;
  size_t size = 0;
  size_t pos = 0;
  bool open = false;
  bool text_after_mark = false;  // text follows the Ctrl-Z that ended it
};

// The texts being read: the source file and at most one USE file, which
// keeps the source's line number while it is read.
struct SourceStack {
  SourceStream source;
  SourceStream use_file;
  bool use_open = false;
  uint32_t uses_opened = 0;  // USE files opened in this pass
  char use_name[UseNameMax + 1] = {};
  uint32_t saved_line_number = 0;
  uint32_t LineNumber = 0;
  char source_dir[1024] = {};  // directory of the source file on disk
  // The texts of the file being assembled, by number: [0] is the source as
  // found on disk, then each USE file at its first use (one number however
  // often it is used). Both passes open the same texts in the same order.
  std::vector<std::string> text_names;
  uint32_t use_text = 0;                  // the number of the open USE file's text
  std::vector<std::string> include_dirs;  // where USE looks last (-I)
};

// The current logical line and its fields.
struct Line {
  char text[LineRoom + 8] = {};
  int length = 0;             // of text, up to and including the newline
  uint32_t first_number = 0;  // line number of its first physical line
  char label[LabelMaxLong + 1] = {};
  char mnemonic[LabelMaxLong + 1] = {};  // a macro's name may be as long as a label
  char operand[LineRoom + 8] = {};
  const char* OperandCursor = operand;
  uint16_t LineAddress = 0;
  // the opcode the instruction line generated (0 prefix: page 1)
  bool has_opcode = false;
  uint8_t prefix = 0;
  uint8_t opcode = 0;
  // where the mnemonic and the operand field begin in text (null while the
  // line is not split), for the columns of messages
  const char* mnemonic_at = nullptr;
  const char* operand_at = nullptr;
  uint64_t sequence = 0;  // logical lines read in this pass, this one included (expanded ones too)
  bool expanded = false;  // the line comes from a macro expansion
  // the table entry of the mnemonic (nullptr for none), looked up once by
  // the line stage for process_line
  const Mnemonic* entry = nullptr;
  long errors_before = 0;  // ErrorCount when the line's processing began
};

// A warning already printed in pass 1: pass 2 does not print it again.
struct PrintedWarning {
  uint64_t sequence;  // the line's Line::sequence
  std::string text;
};

// How a symbol got its value: as the address of a line, or as a constant
// (EQU).
enum class SymbolKind : uint8_t { Address, Constant };

struct Symbol {
  const char* name;  // NUL-terminated
  size_t length;
  uint16_t value;
  int32_t wide;  // the value as defined: an EQU of -1 is -1, not 65535
  SymbolKind kind;
  uint32_t text;      // where it was defined: the text's number (0: the command line)
  uint32_t line;      // and its line
  uint64_t sequence;  // the line of the pass that defined it (0: before the first line)
  Symbol* next;       // next entry of the same bucket (newest first)
};

// A place of the lookup index: the symbol and the hash of its name, so that
// a probe reads the symbol only when the hashes agree.
struct IndexSlot {
  size_t hash;
  Symbol* symbol;
};

// 100 buckets, newest first, which fix the order of the symbol list, and an
// open-addressed hash index beside them for the lookups. Entries and names are taken from
// blocks that are freed together.
struct SymbolTable {
  Symbol* buckets[SymbolBuckets] = {};
  IndexSlot* index = nullptr;
  size_t index_size = 0;
  size_t count = 0;
  struct Block* blocks = nullptr;
  char* free_at = nullptr;
  size_t free_room = 0;
};

// A line that referred forward in pass 1. Line numbers restart inside a USE
// file, so the record also names the text the line came from: 0 for the
// source file, n for the n-th USE file opened in the pass. Both passes open
// the same files in the same order, so the numbers agree.
struct ForwardRef {
  uint32_t file_number;
  uint32_t line_number;
  uint32_t text_number;
  uint64_t sequence;  // the line's place in the pass: tells apart the lines of an expansion
};

struct ForwardRefs {
  ForwardRef* entries = nullptr;
  size_t cap = 0;
  size_t pos = 0;
  ForwardRef next = {0, 0, 0, 0};  // the next record to match in pass 2
};

// Generated bytes on their way to the object records and the listing.
struct Output {
  OutFile object;
  OutFile listing;
  char object_path[2048] = {};  // where the object goes once it is complete
  char object_temp[2048] = {};  // the name it is written under until then
  char listing_path[2048] = {};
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
  bool hide_line = false;  // the current line is left out of the listing (OPT nomex, skipped)
  // bytes of the current line that reached the object (in pass 2); they
  // end at the location counter
  uint32_t line_emitted = 0;
  // the location counter went past $FFFF by advancing (ORG sets it anew),
  // and whether that was reported in this pass
  bool past_top = false;
  bool wrap_reported = false;
};

// The bytes one source line put into the object, from `address` on.
struct LineMapEntry {
  uint16_t address;
  uint16_t length;
  uint32_t text;  // the text's number, 1-based (1 = the source file)
  uint32_t line;
};

// The symbol file written beside the object on request: the labels and, for
// every byte of the object, the line that produced it.
struct SymbolFile {
  bool wanted = false;
  FILE* file = nullptr;
  char path[2048] = {};
  char temp[2048] = {};  // the name it is written under until complete
  int error = 0;         // errno of the first write that failed, or 0
  LineMapEntry* map = nullptr;
  size_t count = 0;
  size_t cap = 0;
};

struct Context {
  // the run
  FILE* console = stdout;
  FILE* errors = stderr;
  const struct CommandLine* options = nullptr;  // the run's options, when started from one
  int file_count = 0;
  uint32_t FileNumber = 0;
  long total_errors = 0;
  bool epoch_set = false;  // SOURCE_DATE_EPOCH gives the listing clock
  std::time_t epoch = 0;
  char date_text[64] = {};
  // warnings of pass 1, in order, and the first one pass 2 has not yet met
  std::vector<PrintedWarning> printed_warnings;
  size_t warning_cursor = 0;
  // Set by the first fatal error: the stages stop and the driver ends the
  // run with it.
  const char* fatal = nullptr;
  bool write_failed = false;  // an output file could not be written
  bool strict = false;        // every warning is reported and counted as an error

  // the file being assembled
  char current_arg[1024] = {};  // upper-cased command-line argument
  char source_path[1024] = {};  // upper-cased name for messages
  int Pass = 1;
  long ErrorCount = 0;
  Cpu cpu_option = Cpu::Default;  // from the command line
  Cpu cpu = Cpu::Default;         // now: the option, then each CPU line
  uint16_t LocationCounter = 0;

  // expression marks
  bool ForceDirect = false;
  bool ForceExtended = false;
  // Set by a term whose value pass 1 does not know yet (a symbol not yet
  // defined): its stand-in 0 must draw no error.
  bool term_unknown = false;
  // The first symbol of the current expression that pass 1 did not know.
  const char* unknown_name = nullptr;
  size_t unknown_length = 0;
  int64_t expression_wide = 0;  // its value taken exactly (within +-2^40)

  SourceStack src;
  Line line;
  SymbolTable symbols;
  ForwardRefs fwd;
  Output out;
  SymbolFile sym;
  Conditionals cond;
  MacroState mac;
  LineSettings settings;
  LocalScope scope;
};

}  // namespace zeb
