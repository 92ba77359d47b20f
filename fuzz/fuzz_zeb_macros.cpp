// Fuzz target: assembly sources full of macros and conditional assembly.
// Input whose first byte is below 32 is a source of its own, read after a
// prelude that defines macros (one of them calls itself); any other input is
// read two bytes at a time, the first choosing a line of the table below
// (macro definitions and calls, IFs, ELSE, ENDC, MEXIT, local labels, \@
// labels, OPT words), the second the number in it (its low 3 bits) and how
// many times the line is repeated (the rest, up to 32), so that short inputs
// nest deep. The assembler must neither
// crash nor hang, however deep the nesting or the recursion, and what it
// writes must be well-formed S-records.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <string>

#include "zeb.h"
#include "zeb_object_check.h"

namespace {

const char Prelude[] =
    "SELF macro\n fcb \\0\n SELF \\1,\\2\n endm\n"
    "PAIR macro\n ifeq \\0\n mexit\n endc\n fcb \\1\n PAIR\n endm\n"
    "LOOP macro\n.l\\@ decb\n bne .l\\@\n endm\n";

// %d stands for the number the second byte gives (0 to 7).
// clang-format off
const char* const Lines[] = {
    "M%d macro",     " endm",          " mexit",       " M%d",         " M%d %d,\\1",
    " M%d \\1,\\2",  " SELF %d",       " PAIR %d",     " LOOP",        " ifeq \\0-%d",
    " ifne %d",      " iflt *-%d",     " ifge \\1",    " ifdef L%d",   " ifndef .l%d",
    " ifeq UNDEF%d", " else",          " endc",        " endif",       "L%d nop",
    ".l%d decb",     " bne .l%d",      " bra L%d",     "L\\@%d nop",   " fcb \\1,\\0,\\@",
    " ldaa \\%d",    " opt nomex",     " opt mex",     " opt noskipped", " opt long",
    " use nofile%d", "* comment %d",   " org $FFF%d",  " rmb %d",      "LONGLABEL%dXXXXXXXXXXXXXXXXXXXX nop",
};
// clang-format on

// Macro calls in the table's lines: a source with many of them could make
// macros that each call the next many times, which is bounded but slow.
constexpr int CallsMax = 24;

bool starts(const char* form, const char* word) {
  return std::strncmp(form, word, std::strlen(word)) == 0;
}

// Most lines keep IFs and definitions balanced, so that many sources pass
// pass 1 and reach the listing: a closing line is dropped where nothing is
// open to close, and what is still open at the end is closed. An input byte
// with its top bit set takes its line as it is, balanced or not.
std::string source_from_table(const uint8_t* data, size_t size) {
  std::string s;
  std::string open;  // 'i' an IF, 'e' an IF after its ELSE, 'm' a definition
  int calls = 0;
  char line[96];
  for (size_t i = 0; i + 1 < size; i += 2) {
    const char* form = Lines[data[i] % std::size(Lines)];
    bool as_is = data[i] & 0x80;
    bool call = starts(form, " M%d") || starts(form, " SELF") || starts(form, " PAIR");
    int n = data[i + 1] % 8;
    int repeat = 1 + data[i + 1] / 8;
    std::snprintf(line, sizeof line, form, n, n);
    for (int k = 0; k < repeat; ++k) {
      if (call && ++calls > CallsMax) break;
      char top = open.empty() ? 0 : open.back();
      if (starts(form, " if")) {
        open += 'i';
      } else if (starts(form, " else")) {
        if (top != 'i' && !as_is) break;
        if (top == 'i') open.back() = 'e';
      } else if (starts(form, " endc") || starts(form, " endif")) {
        if (top != 'i' && top != 'e' && !as_is) break;
        if (top == 'i' || top == 'e') open.pop_back();
      } else if (starts(form, "M%d macro")) {
        open += 'm';
      } else if (starts(form, " endm")) {
        if (top != 'm' && !as_is) break;
        if (top == 'm') open.pop_back();
      }
      s += line;
      s += '\n';
    }
  }
  while (!open.empty()) {
    s += open.back() == 'm' ? " endm\n" : " endc\n";
    open.pop_back();
  }
  return s;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static FILE* quiet = std::fopen("/dev/null", "w");
  std::string source = Prelude;
  if (size > 0 && data[0] < 32)
    source.append(reinterpret_cast<const char*>(data) + 1, size - 1);
  else
    source += source_from_table(data, size);
  zeb::OutFile object, listing;
  long errors = zeb::assemble_memory(source.data(), source.size(), &object, &listing, quiet);
  if (errors < 0 || !records_well_formed(object.buf, object.len)) std::abort();
  std::free(object.buf);
  std::free(listing.buf);
  return 0;
}
