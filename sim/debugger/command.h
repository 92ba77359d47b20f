// The command line and the small helpers every command uses: prompting for a
// missing argument, converting arguments, and the numbered argument messages.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

struct CommandLineFields {
  char letter = 0;
  std::string arg1;  // at most 79 characters
  std::string arg2;
  std::string rest;
};
extern CommandLineFields CommandLine;
// The last command line as typed, before case folding ("" for an empty line).
extern std::string TypedCommandLine;

enum CommandMessageIndex : int {
  MsgSyntax = 0,
  MsgOffset = 1,
  MsgStep = 2,
  MsgValue = 3,
  MsgAddress = 4,
  MsgPassCount = 5,
  MsgInternal = 6,
  MsgFlag = 7,
};
void print_command_message(int index);

// Asks for a missing argument; the answer (case-folded) replaces the field.
// False when the prompt was cancelled (Esc with nothing typed) or the
// program is ending: the command then ends without doing anything.
[[nodiscard]] bool prompt_argument(const char* prompt, std::string& field);
int parse_hex_argument(const std::string& field, uint16_t& result, int message);
int parse_decimal_argument(const std::string& field, uint32_t& result, int message);

int read_key();  // 137 Home/Alt+B, 129 Up, 130 Down, 134 Left, 135 Right, 136 End, 133 Del
int edit_line(std::string& buffer, int max_len);
void read_command();
void split_command(const std::string& line);
// The next word of the ordinary splitting from `i` on (separators skipped
// first, at most 79 characters); `i` moves past it.
std::string take_argument_word(const std::string& text, size_t& i);

// File names are taken as typed, not by the ordinary splitting.
// The file-name argument from `pos` of a typed line: blanks skipped, then the
// text as typed up to the next blank; a name that begins with ' or " runs to
// the same quote (or the end of the line), may hold blanks, and loses the
// quotes. `pos` moves past it.
std::string file_name_argument(std::string_view typed, size_t& pos);
// For a command whose first argument is a file name: arg1 becomes the
// file-name argument from `name_start` of TypedCommandLine, and arg2 and
// rest are split, case-folded, from what follows it.
void split_file_name_command(size_t name_start);
// Asks for a file name: the whole answer as typed, blanks included (an
// answer wholly in quotes loses them). At most 77 characters. False as for
// prompt_argument.
[[nodiscard]] bool prompt_file_name(const char* prompt, std::string& field);
bool is_word_char(char c);
void fold_case_outside_quotes(std::string& text);
void dispatch_command();
