// Splitting a typed line into the command letter and its three text fields,
// and the case folding that leaves quoted text alone.
#include <algorithm>

#include "debugger/command.h"

namespace {

constexpr size_t FieldLength = 79;

bool is_letter_or_digit(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

}  // namespace

std::string take_argument_word(const std::string& line, size_t& i) {
  while (i < line.size() && !is_word_char(line[i])) ++i;
  const size_t start = i;
  while (i < line.size() && is_word_char(line[i])) ++i;
  return line.substr(start, std::min(i - start, FieldLength));
}

bool is_word_char(char c) {
  return is_letter_or_digit(c) || c == '.' || c == '\\' || c == ':' || c == '\'' || c == '"';
}

void split_command(const std::string& line) {
  CommandLine.arg1.clear();
  CommandLine.arg2.clear();
  CommandLine.rest.clear();
  if (line.empty()) return;  // the letter stays: an empty line repeats the command
  CommandLine.letter = line[0];
  size_t i = 1;
  CommandLine.arg1 = take_argument_word(line, i);
  CommandLine.arg2 = take_argument_word(line, i);
  while (i < line.size() && !is_word_char(line[i])) ++i;
  CommandLine.rest = line.substr(i, FieldLength);
}

void fold_case_outside_quotes(std::string& text) {
  char open_quote = 0;
  for (char& c : text) {
    if (open_quote) {
      if (c == open_quote) open_quote = 0;
    } else if (c == '\'' || c == '"') {
      open_quote = c;
    } else if (c >= 'a' && c <= 'z') {
      c = static_cast<char>(c - 'a' + 'A');
    }
  }
}
