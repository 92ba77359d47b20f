// The command line's fields, prompting for a missing argument, converting
// arguments to numbers, and the numbered argument messages.
#include "debugger/command.h"
#include "debugger/program_symbols.h"
#include "platform/line_input.h"
#include "platform/system.h"
#include "platform/video.h"

CommandLineFields CommandLine;
std::string TypedCommandLine;

namespace {

// clang-format off
const char* const CommandMessages[] = {
    "  Command syntax error.",
    "  Invalid in offset value.",
    "  Error in step number.",
    "  Error in value.",
    "  Error in address. ",
    "  Error in pass count.",
    "  Internal Error - \"bytes_used\".",
    "  Invalid flag specified.",
};
// clang-format on
constexpr int MessageCount = sizeof CommandMessages / sizeof CommandMessages[0];

// The answer of a prompt: the platform's line input allows this many.
constexpr int PromptLength = 77;

size_t skip_blanks(const std::string& s) {
  size_t i = 0;
  while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
  return i;
}

int hex_digit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

}  // namespace

void print_command_message(int index) {
  if (index < 0 || index >= MessageCount) return;
  plat::note_error();
  plat::print("%s\r\n", CommandMessages[index]);
}

bool prompt_argument(const char* prompt, std::string& field) {
  plat::put_string(prompt);
  std::string answer;
  const bool answered = plat::read_line(answer, PromptLength) >= 0;
  fold_case_outside_quotes(answer);
  plat::put_string("\r\n");
  field = answer;
  return answered;
}

// A field that reads whole as a hexadecimal number is that number; else a
// symbol (NAME, NAME+hex, NAME-hex, .NAME); else its leading hexadecimal
// digits after any blanks. The value is kept modulo 10000h.
int parse_hex_argument(const std::string& field, uint16_t& result, int message) {
  if (field.empty()) return 0;
  size_t i = skip_blanks(field);
  const std::string_view word = std::string_view(field).substr(i);
  if (!is_whole_hex(word) && resolve_symbol_argument(word, result)) return 1;
  if (i == field.size() || hex_digit(field[i]) < 0) {
    if (message >= 0) print_command_message(message);
    return -1;
  }
  uint16_t value = 0;
  for (; i < field.size() && hex_digit(field[i]) >= 0; ++i)
    value = static_cast<uint16_t>(value << 4 | hex_digit(field[i]));
  result = value;
  return 1;
}

// The leading decimal digits after any blanks, as a 32-bit unsigned number.
// A number that does not fit 32 bits is refused like one that cannot be read
// (it must not wrap round to a small value).
int parse_decimal_argument(const std::string& field, uint32_t& result, int message) {
  if (field.empty()) return 0;
  size_t i = skip_blanks(field);
  if (i == field.size() || field[i] < '0' || field[i] > '9') {
    print_command_message(message);
    return -1;
  }
  uint64_t value = 0;
  for (; i < field.size() && field[i] >= '0' && field[i] <= '9'; ++i) {
    value = value * 10u + static_cast<uint64_t>(field[i] - '0');
    if (value > UINT32_MAX) {
      print_command_message(message);
      return -1;
    }
  }
  result = static_cast<uint32_t>(value);
  return 1;
}
