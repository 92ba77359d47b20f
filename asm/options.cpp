// The command line's own words: --help, --version, and "--" that ends them.
// Every other argument is a file name, taken as the assembler always took it.
#include <cstring>

#include "zeb.h"

namespace zeb {

CommandLine read_command_line(int argc, char** argv) {
  CommandLine c;
  c.files.push_back(argc > 0 ? argv[0] : const_cast<char*>("zeb"));
  bool words = true;
  for (int i = 1; i < argc; ++i) {
    const char* a = argv[i];
    if (words && std::strcmp(a, "-s") == 0) {
      c.symbols = true;
      continue;
    }
    if (!words || a[0] != '-' || a[1] != '-') {
      c.files.push_back(argv[i]);
      continue;
    }
    if (a[2] == 0) {
      words = false;  // "--": the rest are file names
    } else if (std::strcmp(a, "--symbols") == 0) {
      c.symbols = true;
    } else if (c.request == Request::Assemble && std::strcmp(a, "--help") == 0) {
      c.request = Request::Help;
    } else if (c.request == Request::Assemble && std::strcmp(a, "--version") == 0) {
      c.request = Request::Version;
    } else if (std::strcmp(a, "--help") != 0 && std::strcmp(a, "--version") != 0) {
      c.request = Request::UsageError;
      c.unknown = a;
      return c;
    }
  }
  return c;
}

void print_help(FILE* out) {
  std::fputs(
      "Usage: zeb [options] file...\n"
      "\n"
      "Assembles each 6800, 6801/6803 or 68HC11 source file in two passes and\n"
      "writes its object file (S-records, .M68) and listing (.LST) beside it.\n"
      "A name without an extension that does not exist is tried with .ASM;\n"
      "names are matched regardless of case, and / or \\ separate folders.\n"
      "\n"
      "  -s, --symbols  also write NAME.SYM beside each object: the labels and\n"
      "                 the source line of every address, for a debugger\n"
      "  --help         print this text and exit\n"
      "  --version      print the version and exit\n"
      "  --             the arguments that follow are file names\n"
      "\n"
      "Exit status: 0 no errors; 1 no file names; 2 errors, a file that could\n"
      "not be opened or written, or a bad command line; 253 a fatal error.\n"
      "SOURCE_DATE_EPOCH (seconds, UTC) sets the date in the listing header.\n"
      "\n"
      "Documentation: man zeb, and README.md at the top of the kit's sources.\n",
      out);
}

void print_version(FILE* out) { std::fprintf(out, "zeb %s\n", ZebVersion); }

}  // namespace zeb
