// File names as Linux users type them: the text as typed up to the next
// blank, or in quotes with blanks; at a prompt the whole answer.
#include "debugger/command.h"
#include "platform/line_input.h"
#include "platform/video.h"

namespace {

constexpr size_t FieldLength = 79;
constexpr int PromptLength = 77;

bool is_blank(char c) { return c == ' ' || c == '\t'; }
bool is_quote(char c) { return c == '\'' || c == '"'; }

}  // namespace

// Leaves pos just after the name so that the caller can go on from there: "my file" 10 gives my
// file, with pos on the blank before 10. An unclosed quote takes the rest of the text.
std::string file_name_argument(std::string_view typed, size_t& pos) {
  while (pos < typed.size() && is_blank(typed[pos])) ++pos;
  if (pos >= typed.size()) return "";
  std::string name;
  if (is_quote(typed[pos])) {
    const char quote = typed[pos++];
    const size_t close = typed.find(quote, pos);
    const size_t end = close == std::string_view::npos ? typed.size() : close;
    name = typed.substr(pos, end - pos);
    pos = close == std::string_view::npos ? end : close + 1;
  } else {
    const size_t start = pos;
    while (pos < typed.size() && !is_blank(typed[pos])) ++pos;
    name = typed.substr(start, pos - start);
  }
  // Only the returned name is cut; pos has already passed the full one.
  return name.substr(0, FieldLength);
}

void split_file_name_command(size_t name_start) {
  size_t pos = name_start;
  CommandLine.arg1 = file_name_argument(TypedCommandLine, pos);
  std::string tail = pos < TypedCommandLine.size() ? TypedCommandLine.substr(pos) : "";
  // Folding waits until the name is taken, so the name keeps its case.
  fold_case_outside_quotes(tail);
  size_t i = 0;
  CommandLine.arg2 = take_argument_word(tail, i);
  while (i < tail.size() && !is_word_char(tail[i])) ++i;
  CommandLine.rest = tail.substr(i, FieldLength);
}

bool prompt_file_name(const char* prompt, std::string& field) {
  plat::put_string(prompt);
  std::string answer;
  const bool answered = plat::read_line(answer, PromptLength) >= 0;
  plat::put_string("\r\n");
  // The size test keeps a lone quote from counting as both ends of a pair.
  if (answer.size() >= 2 && is_quote(answer[0]) && answer.back() == answer[0])
    answer = answer.substr(1, answer.size() - 2);
  // The field is overwritten even when false is returned.
  field = answer;
  return answered;
}
