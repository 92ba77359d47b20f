// Reading the session options: each is a word of its own, its value the
// next argument or after "=" (--script=FILE).
#include "debugger/session_options.h"

#include <cstring>

namespace {

enum class Needs { Nothing, Value };
enum class Mode { Any, Batch, Run };

struct OptionRule {
  const char* name;
  Needs needs;
  Mode mode;  // the mode the option belongs to (Any: both, or it names one)
  // Takes the value into the options; false for a value it cannot take.
  bool (*apply)(SessionOptions&, const std::string& value);
  // Read only when apply returns false. Of the rules below only --cycles can refuse a value, so
  // the others leave it empty.
  const char* value_wanted;  // what a refused value should have been
};

// Accepts plain digits only, without sign or blanks. The limit of ten characters keeps v at
// 9999999999 or less, so the 64-bit sum cannot overflow before the range check: 4294967295 passes,
// 4294967296 is refused. Leading zeros count towards the ten. On false, value is unchanged.
bool parse_decimal(const std::string& text, uint32_t& value) {
  if (text.empty() || text.size() > 10) return false;
  uint64_t v = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
    v = v * 10 + static_cast<uint64_t>(c - '0');
  }
  if (v > UINT32_MAX) return false;
  value = static_cast<uint32_t>(v);
  return true;
}

using O = SessionOptions;
using V = const std::string&;
// clang-format off
const OptionRule Rules[] = {
    {"--batch", Needs::Nothing, Mode::Any, [](O& o, V) { o.mode = SessionMode::Batch; return true; }, ""},
    {"--run", Needs::Nothing, Mode::Any, [](O& o, V) { o.mode = SessionMode::Run; return true; }, ""},
    {"--script", Needs::Value, Mode::Batch, [](O& o, V v) { o.script = v; return true; }, ""},
    {"--keep-going", Needs::Nothing, Mode::Batch, [](O& o, V) { o.keep_going = true; return true; }, ""},
    {"--input", Needs::Value, Mode::Any, [](O& o, V v) { o.input = v; return true; }, ""},
    {"--start", Needs::Value, Mode::Run, [](O& o, V v) { o.start = v; return true; }, ""},
    {"--cycles", Needs::Value, Mode::Run, [](O& o, V v) { return parse_decimal(v, o.cycles); },
     "a decimal number up to 4294967295"},
    {"--status-a", Needs::Nothing, Mode::Run, [](O& o, V) { o.status_a = true; return true; }, ""},
    {"--stack-limit", Needs::Value, Mode::Run, [](O& o, V v) { o.stack_limit = v; return true; }, ""},
    {"--coverage", Needs::Value, Mode::Any, [](O& o, V v) { o.coverage = v; return true; }, ""},
    {"--profile", Needs::Value, Mode::Any, [](O& o, V v) { o.profile = v; return true; }, ""},
};
// clang-format on

std::string usage_error(const std::string& text) {
  return "korval: " + text + "\nTry 'korval --help' for more information.\n";
}

}  // namespace

// Works in two passes: the first applies each option as it is met, the second checks that the
// options fit the mode. The mode is thus known before any check, and "--cycles 5 --run" is as good
// as "--run --cycles 5". A repeated option takes its last value. After an error, options and rest
// may be partly filled.
std::string parse_session_options(int argc, const char* const* argv, SessionOptions& options,
                                  std::vector<const char*>& rest) {
  rest.clear();
  rest.push_back(argc > 0 ? argv[0] : "korval");
  std::vector<const OptionRule*> given;
  for (int i = 1; i < argc; ++i) {
    const char* arg = argv[i];
    // The first '=' divides name from value, so "--script=a=b" gives the name --script and the
    // value "a=b".
    const char* eq = std::strchr(arg, '=');
    const std::string name = eq != nullptr && std::strncmp(arg, "--", 2) == 0
                                 ? std::string(arg, static_cast<size_t>(eq - arg))
                                 : std::string(arg);
    const OptionRule* rule = nullptr;
    for (const OptionRule& r : Rules)
      if (name == r.name) rule = &r;
    // An argument that matches no rule is passed on whole, including its '=' part; --log and the
    // '/' switches travel this way to the code that reads them.
    if (rule == nullptr) {
      rest.push_back(arg);
      continue;
    }
    std::string value;
    if (rule->needs == Needs::Value) {
      if (eq != nullptr) {
        value = eq + 1;
      } else if (i + 1 < argc) {
        // The next argument is taken as the value whatever it looks like, and the increment keeps
        // the loop from reading it again as an option.
        value = argv[++i];
      } else {
        return usage_error("option '" + name + "' needs a value");
      }
      // Catches both "--script=" and an empty argument after the name. The later tests can
      // therefore read an empty string as an option not given.
      if (value.empty()) return usage_error("option '" + name + "' needs a value");
    } else if (eq != nullptr) {
      return usage_error("option '" + name + "' takes no value");
    }
    if (!rule->apply(options, value))
      return usage_error(name + " needs " + rule->value_wanted + ", not '" + value + "'");
    given.push_back(rule);
  }
  // Looked up in the list of given options, since options.mode holds only the later of --batch and
  // --run.
  bool batch = false, run = false;
  for (const OptionRule* r : given) {
    batch = batch || std::strcmp(r->name, "--batch") == 0;
    run = run || std::strcmp(r->name, "--run") == 0;
  }
  if (batch && run) return usage_error("--batch and --run cannot be used together");
  for (const OptionRule* r : given) {
    if (r->mode == Mode::Batch && options.mode != SessionMode::Batch)
      return usage_error(std::string("option '") + r->name + "' needs --batch");
    if (r->mode == Mode::Run && options.mode != SessionMode::Run)
      return usage_error(std::string("option '") + r->name + "' needs --run");
    // Reaches --input, --coverage and --profile. --batch and --run are Mode::Any too, but take no
    // value and so pass.
    if (r->mode == Mode::Any && r->needs == Needs::Value && options.mode == SessionMode::Screen)
      return usage_error(std::string("option '") + r->name + "' needs --batch or --run");
  }
  // An empty script name means standard input, so the script and the program's input would both
  // read from the same stream.
  if (options.mode == SessionMode::Batch && options.script.empty() && options.input == "-")
    return usage_error("--input - needs --script: standard input holds the script");
  return "";
}
