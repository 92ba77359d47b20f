// The command line, read as GNU getopt reads it: options before or among the
// file names, short options bundled (-qs) and with their argument attached
// (-oFILE) or apart (-o FILE), long options with "=" or apart, a long name
// abbreviated as long as it stays unambiguous, and "--" ending the options.
// A lone "-" is a file name.
#include <algorithm>
#include <cstring>
#include <string>

#include "zeb.h"

namespace zeb {

namespace {

// Turns the argument words into one CommandLine value. read_command_line walks argv once, finds
// the row of Options for each option through short_option or long_option, and hands the row and
// its argument to apply, which stores the setting or refuses it. Checks that depend on options
// still to come, such as the length of -D names, wait until the walk is over. The first refusal
// ends the reading, and the caller gets Request::UsageError with the text in problem.
enum class Opt {
  Output,
  Listing,
  NoListing,
  Include,
  Define,
  Quiet,
  Symbols,
  LongLabels,
  NoSkipped,
  Strict,
  Warnings,
  Target,
  Help,
  Version
};

// One row serves both spellings of an option, so apply need not know which was used. A row whose
// takes_argument is true reaches apply with a non-empty argument, the others with nullptr; apply
// relies on this when it builds strings from arg. long_name is nullptr where only the short form
// exists.
struct OptionSpec {
  char short_name;  // 0: long form only
  const char* long_name;
  bool takes_argument;
  Opt id;
};

// clang-format off
constexpr OptionSpec Options[] = {
    {'o', "output",     true,  Opt::Output},
    {'l', "listing",    true,  Opt::Listing},
    {0,   "no-listing", false, Opt::NoListing},
    {'I', "include",    true,  Opt::Include},
    {'D', "define",     true,  Opt::Define},
    {'q', "quiet",      false, Opt::Quiet},
    {'s', "symbols",    false, Opt::Symbols},
    {0,   "long-labels", false, Opt::LongLabels},
    {0,   "no-skipped", false, Opt::NoSkipped},
    {0,   "strict",     false, Opt::Strict},
    {'m', "cpu",        true,  Opt::Target},
    {'W', nullptr,      true,  Opt::Warnings},  // -Werror
    {0,   "help",       false, Opt::Help},
    {0,   "version",    false, Opt::Version},
};
// clang-format on

const OptionSpec* short_option(char c) {
  for (const OptionSpec& o : Options)
    if (o.short_name && o.short_name == c) return &o;
  return nullptr;
}

// An exact long name, or the one long name that begins with `name`.
const OptionSpec* long_option(const std::string& name, bool& ambiguous) {
  // An exact name returns at once, even after several prefixes matched, so the caller must look at
  // `ambiguous` only when the result is nullptr. Otherwise every row is tried: "li" finds listing
  // alone, while "l" fits both listing and long-labels and gives nullptr with `ambiguous` set.
  ambiguous = false;
  const OptionSpec* found = nullptr;
  for (const OptionSpec& o : Options) {
    if (!o.long_name) continue;
    if (name == o.long_name) return &o;
    if (std::strncmp(o.long_name, name.c_str(), name.size()) == 0) {
      if (found) ambiguous = true;
      found = &o;
    }
  }
  return ambiguous ? nullptr : found;
}

// A number as the source language writes one: $hex, @octal, %binary,
// decimal or 'c, with an optional minus; the whole text must be read.
bool read_number(const char* p, long& value) {
  // The sign comes before the base mark, so -$10 is -16. `value` is written only on success, which
  // lets read_define keep its default of 1.
  bool negative = *p == '-';
  if (negative) ++p;
  int base = 10;
  if (*p == '$')
    base = 16, ++p;
  else if (*p == '@')
    base = 8, ++p;
  else if (*p == '%')
    base = 2, ++p;
  long v = 0;
  if (base == 10 && *p == '\'') {
    if (!p[1] || p[2]) return false;
    v = static_cast<unsigned char>(p[1]);
  } else {
    if (!*p) return false;
    for (; *p; ++p) {
      int d = hex_digit(*p);
      if (d < 0 || d >= base) return false;
      // The cap holds v at 16777216 at most, so the largest next step, 16777216 * 16 + 15, still
      // fits a 32-bit long. Further digits cannot bring a capped value back into range, so
      // read_define still refuses it.
      v = std::min(v * base + d, 0x1000000L);  // far out of range, and no overflow
    }
  }
  value = negative ? -v : v;
  return true;
}

// NAME[=VALUE]: a symbol name the source could define, and a value that fits
// 16 bits (-32768..65535); the value is 1 when none is given.
bool read_define(const char* text, Define& d, std::string& problem) {
  d.text = text;
  // The first '=' splits the text, so A=1=2 has the value text 1=2 and is refused. NAME= is
  // refused too, as read_number accepts no empty text.
  const char* eq = std::strchr(text, '=');
  d.name.assign(text, eq ? size_t(eq - text) : std::strlen(text));
  // up to 31 characters here; beyond 15 only with --long-labels, known once
  // every option is read
  bool name_ok =
      !d.name.empty() && starts_symbol(d.name[0]) && d.name.size() <= size_t(LabelMaxLong);
  for (char c : d.name) name_ok = name_ok && in_symbol(c);
  if (!name_ok) {
    problem = "-D " + std::string(text) + ": '" + d.name + "' is not a symbol name";
    return false;
  }
  long v = 1;
  if (eq && !read_number(eq + 1, v)) {
    problem = "-D " + std::string(text) + ": '" + (eq + 1) + "' is not a number";
    return false;
  }
  // The range covers both the signed and the unsigned reading of 16 bits, so -1 and 65535 both
  // pass and stay distinct in the 32-bit d.value.
  if (v < -32768 || v > 65535) {
    problem = "-D " + std::string(text) + ": the value does not fit 16 bits";
    return false;
  }
  d.value = int32_t(v);
  return true;
}

}  // namespace

// Carries out one option; false (with c.problem set) when its argument is
// refused.
static bool apply(CommandLine& c, const OptionSpec& o, const char* arg) {
  switch (o.id) {
    case Opt::Output: c.object_path = arg; break;
    case Opt::Listing:
      c.listing_path = arg;
      c.no_listing = false;
      break;
    case Opt::NoListing:
      c.no_listing = true;
      c.listing_path.clear();
      break;
    case Opt::Include: c.include_dirs.emplace_back(arg); break;
    case Opt::Define: {
      Define d;
      if (!read_define(arg, d, c.problem)) return false;
      c.defines.push_back(d);
      break;
    }
    case Opt::Quiet: c.quiet = true; break;
    case Opt::Symbols: c.symbols = true; break;
    case Opt::LongLabels: c.long_labels = true; break;
    case Opt::NoSkipped: c.no_skipped = true; break;
    case Opt::Strict: c.strict = true; break;
    case Opt::Target:
      if (!find_cpu(arg, std::strlen(arg), c.cpu)) {
        c.problem = "--cpu " + std::string(arg) + ": the CPU is 6800, 6801 or 68hc11";
        return false;
      }
      break;
    case Opt::Warnings:
      if (std::strcmp(arg, "error") != 0) {
        c.problem = "-W" + std::string(arg) + ": only -Werror is known";
        return false;
      }
      c.strict = true;
      break;
    case Opt::Help:
      // The first of --help and --version stays, and the reading goes on, so a bad option after it
      // still turns the request into a usage error.
      if (c.request == Request::Assemble) c.request = Request::Help;
      break;
    case Opt::Version:
      if (c.request == Request::Assemble) c.request = Request::Version;
      break;
  }
  return true;
}

// What was read so far stays in the result; only request and problem are replaced. `problem` may
// be c.problem itself, as when apply failed.
static CommandLine refused(CommandLine& c, const std::string& problem) {
  c.request = Request::UsageError;
  c.problem = problem;
  return c;
}

CommandLine read_command_line(int argc, char** argv) {
  CommandLine c;
  // files[0] holds the program name, as argv does, so the source files start at index 1 and a size
  // above 2 means more than one source.
  c.files.push_back(argc > 0 ? argv[0] : const_cast<char*>("zeb"));
  bool options = true;
  for (int i = 1; i < argc; ++i) {
    char* a = argv[i];
    if (!options || a[0] != '-' || a[1] == 0) {
      c.files.push_back(a);
      continue;
    }
    if (a[1] == '-') {
      if (a[2] == 0) {
        options = false;  // "--": the rest are file names
        continue;
      }
      const char* eq = std::strchr(a + 2, '=');
      std::string name(a + 2, eq ? size_t(eq - (a + 2)) : std::strlen(a + 2));
      bool ambiguous = false;
      const OptionSpec* o = long_option(name, ambiguous);
      if (!o)
        return refused(c, ambiguous ? "option --" + name + " is ambiguous"
                                    : "unknown option " + std::string(a));
      const char* arg = nullptr;
      if (o->takes_argument) {
        // An argument given with '=' does not fall back on the next word, so --output= is refused.
        // Without '=' the next word is taken whatever it looks like, even one that starts with
        // '-', and ++i keeps the loop from reading it again.
        if (eq)
          arg = eq + 1;
        else if (i + 1 < argc)
          arg = argv[++i];
        if (!arg || !*arg)
          return refused(c, "option --" + std::string(o->long_name) + " needs an argument");
      } else if (eq) {
        return refused(c, "option --" + std::string(o->long_name) + " takes no argument");
      }
      if (!apply(c, *o, arg)) return refused(c, c.problem);
      continue;
    }
    // one or more short options; one that takes an argument ends the word
    for (const char* p = a + 1; *p; ++p) {
      // In -qsoOUT, q and s are applied in turn, then o takes the rest, OUT. An '=' after a short
      // option is part of its argument.
      const OptionSpec* o = short_option(*p);
      if (!o) return refused(c, std::string("unknown option -") + *p);
      const char* arg = nullptr;
      if (o->takes_argument) {
        if (p[1])
          arg = p + 1;
        else if (i + 1 < argc)
          arg = argv[++i];
        if (!arg || !*arg) return refused(c, std::string("option -") + *p + " needs an argument");
      }
      if (!apply(c, *o, arg)) return refused(c, c.problem);
      // The argument was either the rest of this word or the next word; without the break the
      // letters left in this word would be read as further options.
      if (arg) break;
    }
  }
  // Done after the walk because --long-labels may stand after the -D it affects. Until here, names
  // up to LabelMaxLong have been let through.
  if (!c.long_labels)
    for (const Define& d : c.defines)
      if (d.name.size() > size_t(LabelMax))
        return refused(c, "-D " + d.text + ": '" + d.name + "' is not a symbol name");
  // Applies only when assembling: with several sources, the one path given with -o or -l would
  // have to serve them all.
  if (c.request == Request::Assemble && c.files.size() > 2) {
    if (!c.object_path.empty())
      return refused(c, "-o names one object file: give one source with it");
    if (!c.listing_path.empty()) return refused(c, "-l names one listing: give one source with it");
  }
  return c;
}

// Written with fputs, so a % in the text stands for itself; a backslash has to be doubled in the
// literal to print as one.
void print_help(FILE* out) {
  std::fputs(
      "Usage: zeb [options] file...\n"
      "\n"
      "Assembles each 6800, 6801/6803 or 68HC11 source file in two passes and\n"
      "writes its object file (S-records, .M68) and listing (.LST) beside it.\n"
      "A name without an extension that does not exist is tried with .ASM;\n"
      "names are matched regardless of case, and / or \\ separate folders.\n"
      "\n"
      "  -o, --output FILE      the object file (one source only)\n"
      "  -l, --listing FILE     the listing (one source only)\n"
      "      --no-listing       write no listing\n"
      "  -I, --include DIR      USE looks in DIR too, after the working folder\n"
      "                         and the source's folder (repeatable)\n"
      "  -D, --define NAME[=VALUE]  define NAME before pass 1 (VALUE written as\n"
      "                         in the source: 10, $0A, @12, %1010, 'c; default 1)\n"
      "  -q, --quiet            no banner\n"
      "  -s, --symbols          also write NAME.SYM beside each object: the labels\n"
      "                         and the source line of every address, for a debugger\n"
      "      --long-labels      labels of up to 31 characters (else 15; OPT long)\n"
      "      --no-skipped       leave lines skipped by IF out of the listing\n"
      "                         (OPT noskipped; OPT skipped lists them again)\n"
      "      --strict, -Werror  every warning is a counted error\n"
      "  -m, --cpu CPU          6800, 6801 (6803) or 68hc11: refuse what that CPU\n"
      "                         lacks and count its cycles (default: every 68HC11\n"
      "                         instruction); a CPU line in the source wins\n"
      "      --help             print this text and exit\n"
      "      --version          print the version and exit\n"
      "  --                     the arguments that follow are file names\n"
      "\n"
      "Conditional assembly: IFEQ IFNE IFLT IFLE IFGT IFGE expr (compared with 0,\n"
      "known in pass 1), IFDEF IFNDEF symbol, ELSE, ENDC (or ENDIF):\n"
      "         ifdef   DEBUG       assembled after -D DEBUG\n"
      "         jsr     TRACE\n"
      "         endc\n"
      "Macros: NAME MACRO ... ENDM; \\1-\\9 the arguments, \\0 their number, \\@\n"
      "a label part unique to each expansion; MEXIT ends one; OPT nomex lists\n"
      "only the calls:\n"
      "DELAY    macro\n"
      "         ldab    #\\1\n"
      ".d\\@     decb\n"
      "         bne     .d\\@\n"
      "         endm\n"
      "         DELAY   10          the expansion is listed, marked +\n"
      "Local labels: .name belongs to the last ordinary label (ROUT.name):\n"
      "ROUT     ldab    #3\n"
      ".loop    decb\n"
      "         bne     .loop\n"
      "\n"
      "Options may stand before or among the file names. Errors and warnings\n"
      "also go to standard error as FILE:LINE:COLUMN: error: TEXT.\n"
      "Exit status: 0 no errors; 1 no file names; 2 errors, a file that could\n"
      "not be opened or written, or a bad command line; 253 a fatal error.\n"
      "SOURCE_DATE_EPOCH (seconds, UTC) sets the date in the listing header.\n"
      "\n"
      "Documentation: man zeb, and README.md at the top of the kit's sources.\n",
      out);
}

void print_version(FILE* out) { std::fprintf(out, "zeb %s\n", ZebVersion); }

}  // namespace zeb
