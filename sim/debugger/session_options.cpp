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
  Mode mode;  // the mode the option belongs to
  void (*apply)(SessionOptions&, const std::string& value);
};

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

// clang-format off
const OptionRule Rules[] = {
    {"--batch", Needs::Nothing, Mode::Any, [](SessionOptions& o, const std::string&) { o.mode = SessionMode::Batch; }},
    {"--run", Needs::Nothing, Mode::Any, [](SessionOptions& o, const std::string&) { o.mode = SessionMode::Run; }},
    {"--script", Needs::Value, Mode::Batch, [](SessionOptions& o, const std::string& v) { o.script = v; }},
    {"--keep-going", Needs::Nothing, Mode::Batch, [](SessionOptions& o, const std::string&) { o.keep_going = true; }},
    {"--input", Needs::Value, Mode::Any, [](SessionOptions& o, const std::string& v) { o.input = v; }},
    {"--start", Needs::Value, Mode::Run, [](SessionOptions& o, const std::string& v) { o.start = v; }},
    {"--cycles", Needs::Value, Mode::Run, nullptr},  // checked where it is read
    {"--status-a", Needs::Nothing, Mode::Run, [](SessionOptions& o, const std::string&) { o.status_a = true; }},
    {"--stack-limit", Needs::Value, Mode::Run, [](SessionOptions& o, const std::string& v) { o.stack_limit = v; }},
    {"--coverage", Needs::Value, Mode::Any, [](SessionOptions& o, const std::string& v) { o.coverage = v; }},
    {"--profile", Needs::Value, Mode::Any, [](SessionOptions& o, const std::string& v) { o.profile = v; }},
};
// clang-format on

std::string usage_error(const std::string& text) {
  return "korval: " + text + "\nTry 'korval --help' for more information.\n";
}

}  // namespace

std::string parse_session_options(int argc, const char* const* argv, SessionOptions& options,
                                  std::vector<const char*>& rest) {
  rest.clear();
  rest.push_back(argc > 0 ? argv[0] : "korval");
  std::vector<const OptionRule*> given;
  for (int i = 1; i < argc; ++i) {
    const char* arg = argv[i];
    const char* eq = std::strchr(arg, '=');
    const std::string name = eq != nullptr && std::strncmp(arg, "--", 2) == 0
                                 ? std::string(arg, static_cast<size_t>(eq - arg))
                                 : std::string(arg);
    const OptionRule* rule = nullptr;
    for (const OptionRule& r : Rules)
      if (name == r.name) rule = &r;
    if (rule == nullptr) {
      rest.push_back(arg);
      continue;
    }
    std::string value;
    if (rule->needs == Needs::Value) {
      if (eq != nullptr && name.size() < std::strlen(arg)) {
        value = eq + 1;
      } else if (i + 1 < argc) {
        value = argv[++i];
      } else {
        return usage_error("option '" + name + "' needs a value");
      }
      if (value.empty()) return usage_error("option '" + name + "' needs a value");
    } else if (eq != nullptr) {
      return usage_error("option '" + name + "' takes no value");
    }
    if (std::strcmp(rule->name, "--cycles") == 0) {
      if (!parse_decimal(value, options.cycles))
        return usage_error("--cycles needs a decimal number up to 4294967295, not '" + value + "'");
    } else {
      rule->apply(options, value);
    }
    given.push_back(rule);
  }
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
    if (r->mode == Mode::Any && r->needs == Needs::Value && options.mode == SessionMode::Screen)
      return usage_error(std::string("option '") + r->name + "' needs --batch or --run");
  }
  if (options.mode == SessionMode::Batch && options.script.empty() && options.input == "-")
    return usage_error("--input - needs --script: standard input holds the script");
  return "";
}

std::string session_usage_error(const std::string& text) { return usage_error(text); }
