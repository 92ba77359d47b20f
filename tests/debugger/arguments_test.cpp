// Converting arguments, the numbered messages and prompting for a field.
#include "debugger/command.h"
#include "korval_run.h"
#include "platform/headless.h"
#include "platform/video.h"

class Arguments : public KorvalTest {};

TEST_F(Arguments, HexConversion) {
  // A result of 1 stores a value; 0 (empty field) and -1 (no leading digit) leave it alone.
  // Reading stops at the first character that is no digit, so "12X" gives 12, and "12345" keeps
  // only the low 16 bits, 2345.
  const struct {
    const char* field;
    int rc;
    uint16_t value;
    // clang-format off
  } cases[] = {
      {"", 0, 0x5555},   {"1000", 1, 0x1000}, {"ffff", 1, 0xFFFF}, {"FfFf", 1, 0xFFFF},
      {"12345", 1, 0x2345}, {"12X", 1, 0x12}, {"0", 1, 0},        {" 1F", 1, 0x1F},
      {"X", -1, 0x5555}, {"G12", -1, 0x5555}, {"'AB'", -1, 0x5555},
  };
  // clang-format on
  for (const auto& c : cases) {
    // A seed that no valid row expects, so a write on a 0 or -1 result would show.
    uint16_t value = 0x5555;
    EXPECT_EQ(parse_hex_argument(c.field, value, -1), c.rc) << c.field;
    EXPECT_EQ(value, c.value) << c.field;
  }
}

TEST_F(Arguments, DecimalConversion) {
  // The limit is on the value, not on the number of digits: 4294967295 still passes behind ten
  // leading zeros, while 4294967296 is refused with or without trailing text.
  const struct {
    const char* field;
    int rc;
    uint32_t value;
    // clang-format off
  } cases[] = {
      {"", 0, 7},        {"100000", 1, 100000}, {"4294967295", 1, 4294967295u}, {"12X", 1, 12},
      {"0", 1, 0},       {"X", -1, 7},          {"-5", -1, 7},
      // past 32 bits: refused, never wrapped
      {"4294967296", -1, 7}, {"4294967296X", -1, 7}, {"99999999999999999999", -1, 7},
      {"00000000004294967295", 1, 4294967295u},
  };
  // clang-format on
  for (const auto& c : cases) {
    uint32_t value = 7;
    EXPECT_EQ(parse_decimal_argument(c.field, value, MsgValue), c.rc) << c.field;
    EXPECT_EQ(value, c.value) << c.field;
  }
}

TEST_F(Arguments, FailurePrintsTheMessageWhenAsked) {
  uint16_t h = 0;
  uint32_t d = 0;
  parse_hex_argument("X", h, -1);
  EXPECT_EQ(rows(1, 1), "") << "index -1 prints nothing";
  parse_hex_argument("X", h, MsgAddress);
  parse_decimal_argument("X", d, MsgStep);
  // An empty field is no error: it prints nothing even with a message index, so only the two
  // messages above appear.
  parse_hex_argument("", h, MsgAddress);
  EXPECT_EQ(rows(1, 3), "  Error in address.\n  Error in step number.");
}

TEST_F(Arguments, MessageTexts) {
  for (int i = 0; i <= 7; ++i) print_command_message(i);
  // Index 8 is past the last message and prints nothing; the ninth row read below would show it.
  print_command_message(8);
  EXPECT_EQ(rows(1, 9),
            "  Command syntax error.\n"
            "  Invalid in offset value.\n"
            "  Error in step number.\n"
            "  Error in value.\n"
            "  Error in address.\n"
            "  Error in pass count.\n"
            "  Internal Error - \"bytes_used\".\n"
            "  Invalid flag specified.");
  EXPECT_EQ(text_at(1, 5, 20), "  Error in address. ") << "the blank at the end";
}

TEST_F(Arguments, PromptFoldsAndReplacesTheField) {
  type("abc 'de' f\r\r" + std::string(80, 'x') + "\r");
  std::string field = "OLD";
  EXPECT_TRUE(prompt_argument("  address: ", field));
  EXPECT_EQ(field, "ABC 'de' F");
  // Folding to upper case touches only the returned field and spares quoted text; the screen keeps
  // what was typed.
  EXPECT_EQ(rows(1, 2), "  address: abc 'de' f");
  EXPECT_TRUE(prompt_argument("  address: ", field));
  EXPECT_EQ(field, "") << "an empty answer empties the field";
  EXPECT_TRUE(prompt_argument("> ", field));
  EXPECT_EQ(field, std::string(77, 'X'));
}

TEST_F(Arguments, EscGivesUpTheAnswerAndOnAnEmptyOneCancels) {
  // Esc after text takes the text back and the prompt waits on: Enter then
  // answers with nothing. Esc with nothing typed cancels the prompt.
  type("12\x1b");
  type("\r");
  type("\x1b");
  std::string field = "OLD";
  EXPECT_TRUE(prompt_argument("  address: ", field));
  EXPECT_EQ(field, "");
  field = "OLD";
  EXPECT_FALSE(prompt_argument("  address: ", field));
  // Cancelling empties the field too, so only the false result tells it from an empty answer.
  EXPECT_EQ(field, "");
  EXPECT_EQ(rows(1, 3), "  address:\n  address:");
}
