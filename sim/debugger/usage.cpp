// --help, --version, the usage error for an unknown --word and the error
// for an unknown switch.
#include "debugger/usage.h"

#include <cstring>

#include "debugger/switches.h"

namespace {

constexpr char UsageText[] =
    "Usage: korval [switches] [--log FILE] [program-file]\n"
    "       korval --batch [options] [switches] [program-file]\n"
    "       korval --run [options] [switches] program-file\n"
    "       korval --help | --version\n"
    "\n"
    "A full-screen simulator and debugger for the Motorola 6800, 6801/6803 and\n"
    "68HC11, in a terminal of at least 80 columns by 24 rows (a larger one gives\n"
    "the command and output windows more room).\n"
    "\n"
    "Switches (upper or lower case):\n"
    "  /IS00         simulate the 6800 (default)\n"
    "  /IS01, /IS03  simulate the 6801/6803\n"
    "  /ISHC11       simulate the 68HC11\n"
    "  /I-           do not install the keyboard and timer hooks (Ctrl+A, Ctrl+R,\n"
    "                Ctrl+N and the PIA keys then do nothing)\n"
    "  /I+           install them (default)\n"
    "  --log FILE    append the text of the command and output windows to FILE\n"
    "Without a screen (no terminal needed; README.md has the details):\n"
    "  --batch       carry out a script's commands (--script FILE, else standard\n"
    "                input); status 0, n for Q n, 1 after an error (--keep-going)\n"
    "  --run         run the program at full speed (--start ADDR); status 0 at the\n"
    "                stop (--status-a: A), 1 not loaded, 3 illegal, 4 cycle limit\n"
    "                (--cycles N), 5 --stack-limit ADDR, 6 INKEY at input's end\n"
    "  --input FILE  the bytes INKEY reads (-: standard input, --run's default)\n"
    "  --coverage FILE  an lcov tracefile at the end; --profile FILE: a profile\n"
    "  --help        print this text and exit\n"
    "  --version     print the version and exit\n"
    "\n"
    "Files:\n"
    "  program-file  an S-record (.M68) or binary file, loaded at start-up after\n"
    "                the \" Offset: \" question (\"demo\" finds demo.m68); an\n"
    "                argument beginning with / that is no switch is a file name\n"
    "                when it holds a further / or names an existing file, else\n"
    "                an unknown switch (exit status 2)\n"
    "  KORVAL.HLP    the help text, looked for in the current folder, beside the\n"
    "                korval program and in ../share/korval/ from it\n"
    "\n"
    "The commands, keys, files and exit statuses are described in the manual\n"
    "page korval(1) (man korval) and in README.md in the korval source\n"
    "distribution.\n";

// The first argument that begins with "--" decides.
void answer_long_options(int argc, const char* const* argv, UsageAnswer& answer) {
  // Starts at 1 because argv[0] is the program name.
  for (int i = 1; i < argc; ++i) {
    const char* arg = argv[i];
    // Program files and / switches are passed over here; answer_usage_request looks for unknown
    // switches once this scan has found nothing to answer.
    if (std::strncmp(arg, "--", 2) != 0) continue;
    const LogArgument log = read_log_argument(argc, argv, i);
    if (log.named) {
      // The loop's own ++i takes the last step: "--log FILE" takes two arguments, so i moves by 1
      // here and by 1 there, while "--log=FILE" adds 0. In "--log --help" the second word is
      // therefore a file name and no request for help.
      i += log.taken - 1;  // its file name, whatever it looks like
      continue;
    }
    // From here on the argument settles the answer: each branch below fills `out` or `err`, and
    // status keeps its 0 for --help and --version.
    answer.start = false;
    if (std::strcmp(arg, "--help") == 0) {
      answer.out = UsageText;
    } else if (std::strcmp(arg, "--version") == 0) {
      // KORVAL_VERSION has to be a string literal, since it is joined to its neighbours at compile
      // time.
      answer.out = "korval " KORVAL_VERSION "\n";
    } else if (log.taken != 0) {
      // Only a --log without a name gets here, as a named one has already gone on to the next
      // argument.
      answer.status = 2;
      answer.err = "korval: --log needs a file name\nTry 'korval --help' for more information.\n";
    } else {
      answer.status = 2;
      answer.err = std::string("korval: unknown option '") + arg +
                   "'\nTry 'korval --help' for more information.\n";
    }
    // Later arguments are not looked at: "--version --help" prints the version alone.
    return;
  }
}

}  // namespace

// Prints nothing itself: the caller gets the texts and the status. An answer left at its defaults
// means a normal start.
UsageAnswer answer_usage_request(int argc, const char* const* argv) {
  UsageAnswer answer;
  answer_long_options(argc, argv, answer);
  // The long options go first, so "/ISHC1 --help" prints the help instead of refusing the switch.
  if (!answer.start) return answer;
  if (const char* unknown = find_unknown_switch(argc, argv)) {
    answer.start = false;
    answer.status = 2;
    answer.err =
        std::string("Unknown switch ") + unknown + "\nTry 'korval --help' for more information.\n";
  }
  return answer;
}
