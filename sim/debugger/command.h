// The command line and the small helpers every command uses: prompting for a
// missing argument, converting arguments, and the numbered argument messages.
#pragma once
#include <cstdint>
#include <string>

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

void prompt_argument(const char* prompt, std::string& field);
int parse_hex_argument(const std::string& field, uint16_t& result, int message);
int parse_decimal_argument(const std::string& field, uint32_t& result, int message);

int read_key();  // 137 Home/Alt+B, 129 Up, 130 Down, 134 Left, 135 Right, 136 End, 133 Del
int edit_line(std::string& buffer, int max_len);
void read_command();
void split_command(const std::string& line);
bool is_word_char(char c);
void fold_case_outside_quotes(std::string& text);
void dispatch_command();
