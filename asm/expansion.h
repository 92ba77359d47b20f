// State of the stages between reading a line and processing it: conditional
// assembly (IF ... ELSE ... ENDC), macro definitions and their expansions,
// and the scope of local labels. Part of the run's Context.
#pragma once

#include <cstddef>
#include <cstdint>

namespace zeb {

inline constexpr int LabelMaxLong = 31;          // with --long-labels or OPT long
inline constexpr int MacroDepthMax = 16;         // expansions inside expansions
inline constexpr int MacroArgsMax = 9;           // \1 ... \9
inline constexpr int ConditionalDepthMax = 255;  // IFs open at once, skipped ones included
// Expanded lines per pass: a bound on macros that call each other many
// times over, so that no source makes the assembler run for ever.
inline constexpr uint32_t ExpandedLinesMax = 1u << 24;

// How an open IF stands: its lines are assembled (Taking), skipped until an
// ELSE (Waiting), skipped because a branch was already taken (Done), or
// skipped whole because it stands in skipped text (Dead).
enum class IfState : uint8_t { Taking, Waiting, Done, Dead };

// Where a line stands, for the checks that an IF or a macro definition ends
// in the text that began it: the file (0 the source, n the n-th USE file of
// the pass) and the expansion (its number, 0 outside any).
struct TextPlace {
  uint32_t text = 0;
  uint32_t expansion = 0;
  uint32_t line_number = 0;  // the line in the file (the call's line in an expansion)
  uint32_t macro_line = 0;   // the line in the macro's body, in an expansion
};

// Whether two places stand in the same file and the same expansion.
inline bool same_text(const TextPlace& a, const TextPlace& b) {
  return a.text == b.text && a.expansion == b.expansion;
}

struct Conditional {
  TextPlace place;  // of the IF line
  IfState state;
  bool else_seen;
  int column;  // of the IF's mnemonic, for a message about it at the end
};

struct Conditionals {
  Conditional stack[ConditionalDepthMax];
  int depth = 0;
  bool skipping = false;  // the current line stands in skipped text
};

// A defined macro: its body lines are entries first .. first + count - 1 of
// the body-line table.
struct Macro {
  char name[LabelMaxLong + 1];  // as written in the definition
  char key[LabelMaxLong + 1];   // the name in lower case, as calls are matched
  uint8_t length;
  uint32_t first;
  uint32_t count;
};

// One expansion being read: the macro, the next body line, its number (\@)
// and the arguments of the call, kept in `args`.
struct Expansion {
  uint32_t macro;
  uint32_t next;
  uint32_t number;
  int arg_count;
  uint16_t arg_start[MacroArgsMax];
  uint16_t arg_length[MacroArgsMax];
  char args[264];  // room for a whole operand field
};

struct MacroState {
  Macro* macros = nullptr;
  uint32_t count = 0;
  uint32_t cap = 0;
  uint32_t* index = nullptr;  // open addressing on the lower-case name: macro + 1, or 0
  uint32_t index_size = 0;
  char* text = nullptr;  // the body lines, each ending with '\n'
  size_t text_length = 0;
  size_t text_cap = 0;
  uint32_t* lines = nullptr;  // where each body line starts in `text`
  uint32_t line_count = 0;
  uint32_t line_cap = 0;

  // a definition being recorded
  bool recording = false;
  int record_nesting = 0;      // MACRO lines inside the body, each closed by its ENDM
  TextPlace record_place;      // of the MACRO line
  Macro pending = {};          // the macro being recorded
  bool pending_valid = false;  // it is entered at its ENDM (false: its name was refused)
  bool refuse_line = false;    // the current expanded line did not fit: list it, do not assemble it

  Expansion stack[MacroDepthMax];
  int depth = 0;
  uint32_t expansions = 0;      // expansions begun in this pass; numbers them
  uint32_t expanded_lines = 0;  // lines read from expansions in this pass
  bool limit_reported = false;
};

// Listing and label settings of the pass (OPT) and of the run (the options).
struct LineSettings {
  bool long_labels_option = false;  // --long-labels
  bool no_skipped_option = false;   // --no-skipped
  bool long_labels = false;         // labels up to 31 characters
  bool list_skipped = true;         // skipped lines are listed
  bool list_expansions = true;      // expanded lines are listed (OPT mex / nomex)
};

// The ordinary label that local labels (".name") belong to.
struct LocalScope {
  char name[LabelMaxLong + 1] = {};
  size_t length = 0;
};

}  // namespace zeb
