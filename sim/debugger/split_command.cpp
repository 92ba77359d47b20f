// Splitting a typed line into the command letter and its three text fields,
// and the case folding that leaves quoted text alone.
#include <algorithm>

#include "debugger/command.h"
#include "debugger/program_symbols.h"

namespace {

constexpr size_t FieldLength = 79;

bool is_letter_or_digit(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

}  // namespace

// A word that names a symbol keeps a + or - and the word right after it
// (LOOP+3, TABLE-1), and the underscores of its name (_start, MAX_LEN);
// anywhere else +, - and _ separate words as before.
std::string take_argument_word(const std::string& line, size_t& i) {
  const std::string_view text(line);
  size_t j = i;
  while (j < line.size() && !is_word_char(line[j]) && line[j] != '_') ++j;
  size_t k = j;
  while (k < line.size() && (is_word_char(line[k]) || line[k] == '_')) ++k;
  size_t start, end;
  if (text.substr(j, k - j).find('_') != std::string_view::npos &&
      names_symbol(text.substr(j, k - j))) {
    start = j;
    end = k;
  } else {
    while (i < line.size() && !is_word_char(line[i])) ++i;
    start = end = i;
    while (end < line.size() && is_word_char(line[end])) ++end;
  }
  if (end + 1 < line.size() && (line[end] == '+' || line[end] == '-') &&
      is_word_char(line[end + 1]) && names_symbol(text.substr(start, end - start))) {
    end += 1;
    while (end < line.size() && is_word_char(line[end])) ++end;
  }
  i = end;
  return line.substr(start, std::min(end - start, FieldLength));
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
