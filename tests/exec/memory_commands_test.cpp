// D, F and S through the headless console: the lines D shows and where the
// display address goes on, the patterns F writes and what it refuses, and
// both forms of S with the interactive loop's answers.
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "debugger/command.h"
#include "debugger/commands.h"
#include "debugger/korval_core.h"
#include "debugger/run_control.h"
#include "platform/headless.h"
#include "platform/video.h"
#include "session.h"

using ::testing::HasSubstr;
using ::testing::Not;

namespace {

class MemoryCommands : public Session {
 protected:
  // The output window's rows that begin with a D line's address column
  // ("%04X  "), their first four characters each.
  static std::vector<std::string> shown_addresses() {
    std::vector<std::string> out;
    for (int r = 15; r <= 25; ++r) {
      const std::string row = plat::row_text(r);
      if (row.size() > 6 && row.compare(4, 2, "  ") == 0 && row[0] != ' ')
        out.push_back(row.substr(0, 4));
    }
    return out;
  }
};

using Lines = std::vector<std::string>;

TEST_F(MemoryCommands, DisplayLinesAndWhereTheNextDisplayGoesOn) {
  const struct {
    const char* script;
    Lines addresses;
    uint32_t next;  // the display address afterwards
    // clang-format off
  } cases[] = {
      {"D FFF0\r", {"FFF0", "0000", "0010", "0020"}, 0x10030},
      {"D FFF0\rD\r", {"FFF0", "0000", "0010", "0020", "0030", "0040", "0050", "0060"}, 0x10070},
      {"D 1000 1001\r", {"1000"}, 0x1010},
      {"D 1000\rD\r", {"1000", "1010", "1020", "1030", "1040", "1050", "1060", "1070"}, 0x1080},
      {"D 1008\r", {"1000", "1010", "1020", "1030", "1040"}, 0x1050},
      {"D 1000 1000\r", {}, 0x1000},
      {"D 2000 1000\r", {}, 0x2000},
  };
  // clang-format on
  for (const auto& c : cases) {
    SCOPED_TRACE(c.script);
    run(c.script);
    EXPECT_EQ(shown_addresses(), c.addresses);
    EXPECT_EQ(DisplayAddress, c.next);
  }
}

TEST_F(MemoryCommands, DisplayLineShowsHexAndCharactersWithAMarkerOverTheStart) {
  program(0x1000, {0x41, 0x42, 0x00, 0x7E, 0x7F, 0x20, 0xFF, 0x30, 0x31, 0x32, 0x33, 0x34, 0x35,
                   0x36, 0x37, 0x0D});
  run("D 1003 1004\r");
  EXPECT_EQ(rows(16, 17),
            "               \x19\n"
            "1000  41 42 00 7E 7F 20 FF 30 31 32 33 34 35 36 37 0D   AB.~. .01234567.");
}

TEST_F(MemoryCommands, DisplayErrorsShowNothing) {
  for (const char* script : {"D XYZ\r", "D 100 XYZ\r"}) {
    SCOPED_TRACE(script);
    run(script);
    EXPECT_THAT(command_window(), HasSubstr("  Command syntax error.\n"));
    EXPECT_TRUE(shown_addresses().empty());
    EXPECT_EQ(DisplayAddress, 0u);
  }
}

TEST_F(MemoryCommands, AbortEndsALongDisplayAndALongFill) {
  run("D 0 FFFF\r\x01");
  EXPECT_EQ(AbortFlag, 1);
  EXPECT_GT(DisplayAddress, 0u);
  EXPECT_LT(DisplayAddress, 0xF000u);

  run("F 0 FFFF 55\r\x01");
  EXPECT_EQ(AbortFlag, 1);
  EXPECT_EQ(peek_memory(0x0000), 0x55);
  EXPECT_EQ(peek_memory(0xFFFF), 0x00);
}

std::vector<uint8_t> bytes_at(uint16_t from, int n) {
  std::vector<uint8_t> out;
  for (int i = 0; i < n; ++i) out.push_back(peek_memory(static_cast<uint16_t>(from + i)));
  return out;
}

TEST_F(MemoryCommands, FillWritesThePatternAgainAndAgain) {
  using Bytes = std::vector<uint8_t>;
  const struct {
    const char* script;
    uint16_t from;
    Bytes expected;  // from `from` on
    // clang-format off
  } cases[] = {
      {"F 100 10F 'AB' 0\r", 0xFF,
       {0x00, 0x41, 0x42, 0x00, 0x41, 0x42, 0x00, 0x41, 0x42, 0x00, 0x41, 0x42, 0x00, 0x41, 0x42, 0x00, 0x41, 0x00}},
      // Quoted text keeps its case and blanks; a value keeps its low byte.
      {"F 100 104 \"a b\" 1FF\r", 0x100, {0x61, 0x20, 0x62, 0xFF, 0x61, 0x00}},
      // A string without its closing quote runs to the end.
      {"F 100 102 'xy\r", 0x100, {0x78, 0x79, 0x78, 0x00}},
      // Every prompt answered with Enter: 0 at address 0.
      {"S 0 55\rS 1 66\rF\r\r\r\r", 0x0, {0x00, 0x66}},
      // The prompts' answers.
      {"F\r200\r202\r7,8\r", 0x200, {0x07, 0x08, 0x07, 0x00}},
      // Up to FFFF: the fill ends there.
      {"F FFFE FFFF 9\r", 0xFFFD, {0x00, 0x09, 0x09}},
  };
  // clang-format on
  for (const auto& c : cases) {
    SCOPED_TRACE(c.script);
    run(c.script);
    EXPECT_EQ(bytes_at(c.from, static_cast<int>(c.expected.size())), c.expected);
  }
}

TEST_F(MemoryCommands, FillRefusalsWriteNothing) {
  const std::string sixty_one(61, 'Q');
  const struct {
    std::string script;
    const char* message;
    // clang-format off
  } cases[] = {
      {"F 100 FF 1\r", "  end address must be >= start address\n"},
      {"F 100 110 1 ZZ\r", "  Error in value.\n"},
      {"F XX\r", "  Error in address.\n"},
      {"F 100\rXX\r", "  Error in address.\n"},
      {"F 100 110\r'" + sixty_one + "'\r", "  too many fill values (at most 60)\n"},
  };
  // clang-format on
  for (const auto& c : cases) {
    SCOPED_TRACE(c.script);
    run("S 100 EE\r" + c.script);
    EXPECT_THAT(rows(1, 8, 53), HasSubstr(c.message));
    EXPECT_EQ(peek_memory(0x100), 0xEE);
    EXPECT_EQ(peek_memory(0x101), 0x00);
  }
}

TEST_F(MemoryCommands, FillTakesSixtyValuesAtThePrompt) {
  const std::string sixty = std::string(59, 'Q') + "R";
  run("F 100 177\r'" + sixty + "'\r");
  EXPECT_EQ(peek_memory(0x100), 'Q');
  EXPECT_EQ(peek_memory(0x13B), 'R');
  EXPECT_EQ(peek_memory(0x13C), 'Q');
  EXPECT_EQ(peek_memory(0x177), 'R');
}

TEST_F(MemoryCommands, SetWithAValueLeavesTheSetAddress) {
  run("S 200 41\r");
  EXPECT_EQ(peek_memory(0x200), 0x41);
  EXPECT_EQ(SetAddress, 0x200);
  // An empty address answer goes on from the set address.
  run("S 200 41\rS\r\r.\r");
  EXPECT_THAT(command_window(), HasSubstr("  address:\n   0200 (41): .\n"));
  EXPECT_EQ(SetAddress, 0x200);
}

TEST_F(MemoryCommands, SetLoopAnswers) {
  using Bytes = std::vector<uint8_t>;
  const struct {
    const char* script;
    Bytes at200;  // 200-204 afterwards
    uint16_t set_address;
    // clang-format off
  } cases[] = {
      {"S 200\r1\r'XY\r\r.\r", {0x01, 0x58, 0x59, 0xEE, 0xEE}, 0x204},
      // Hexadecimal digits in either case, quoted text as typed.
      {"S 200\rab\r\"xY\r.\r", {0xAB, 0x78, 0x59, 0xEE, 0xEE}, 0x203},
      // A quote alone writes nothing and moves on; so does an empty line.
      {"S 200\r'\r\r5\r.\r", {0xEE, 0xEE, 0x05, 0xEE, 0xEE}, 0x203},
      // A bad value asks for the same address again.
      {"S 200\rZZ\r7\r.\r", {0x07, 0xEE, 0xEE, 0xEE, 0xEE}, 0x201},
      // Esc gives up what was typed on the line, which waits on; Esc on an
      // empty line ends the loop and writes nothing.
      {"S 200\r3\r4\x1b" "6\r7\x1b\x1b", {0x03, 0x06, 0xEE, 0xEE, 0xEE}, 0x202},
  };
  // clang-format on
  for (const auto& c : cases) {
    SCOPED_TRACE(c.script);
    run(std::string("F 200 204 EE\r") + c.script);
    EXPECT_EQ(bytes_at(0x200, 5), c.at200);
    EXPECT_EQ(SetAddress, c.set_address);
    EXPECT_TRUE(plat::script_exhausted());
  }
}

TEST_F(MemoryCommands, SetLoopPromptsAndTheBadValueMessage) {
  run("S 300 AA\rS 300\rZZ\r'XY\r.\r");
  EXPECT_THAT(command_window(), HasSubstr("command >S 300\n"
                                          "   0300 (AA): ZZ\n"
                                          "  Error in value.\n"
                                          "   0300 (AA): 'XY\n"
                                          "   0302 (00): .\n"
                                          "\n"
                                          "command >"));
  // The answer field starts at column 15.
  run("S 300\r");
  EXPECT_EQ(plat::where_x(), 15);
}

TEST_F(MemoryCommands, SetErrors) {
  run("S XX 1\r");
  EXPECT_THAT(command_window(), HasSubstr("  Error in address.\n"));
  run("S 100 ZZ\r");
  EXPECT_THAT(command_window(), HasSubstr("  Error in value.\n"));
  EXPECT_EQ(peek_memory(0x100), 0x00);
  EXPECT_EQ(SetAddress, 0x100);
}

}  // namespace
