// O: the observer window, its title and lines, register observers that
// follow their register, lines that follow writes (also across the top of
// memory and through the RAM wrap), the output window above it, and the
// lines drawn from memory without a device read.
#include <gmock/gmock.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "debugger/command.h"
#include "debugger/korval_core.h"
#include "debugger/observers.h"
#include "debugger/run_control.h"
#include "debugger/screen.h"
#include "debugger/startup.h"
#include "platform/headless.h"
#include "platform/video.h"
#include "session.h"

using ::testing::HasSubstr;
using ::testing::StartsWith;

namespace {

class Observers : public Session {
 protected:
  // An observer line from its address column on (columns 3-74).
  static std::string line(int row) { return plat::row_text(row).substr(2, 72); }
  // The two hex digits of byte `i` of an observer line, and its character.
  static std::string hex_of(int row, int i) { return plat::row_text(row).substr(8 + 3 * i, 2); }
  static char char_of(int row, int i) { return plat::row_text(row)[58 + i]; }
};

TEST_F(Observers, OpenDrawsFrameTitleAndLine) {
  program(0x1000, {0x41, 0x42, 0x00, 0x7E, 0x7F, 0x20, 0xFF, 0x30, 0x31, 0x32, 0x33, 0x34, 0x35,
                   0x36, 0x37, 0x0D});
  run("O 1000\r");
  EXPECT_EQ(
      rows(22, 25),
      "\xC9\xCD Observer : 1000 " + std::string(60, '\xCD') +
          "\xBB\n"
          "\xBA 1000: 41 42 00 7E 7F 20 FF 30 31 32 33 34 35 36 37 0D   AB.~. .01234567.     \xBA\n"
          "\xBA" +
          std::string(78, ' ') +
          "\xBA\n"
          "\xC8" +
          std::string(78, '\xCD') + "\xBC");
  EXPECT_EQ(plat::attr_at(3, 23), 14);  // the address in yellow
  EXPECT_EQ(plat::attr_at(9, 23), 3);   // the bytes in cyan
  EXPECT_EQ(plat::attr_at(59, 23), 3);  // and their characters
  EXPECT_EQ(OpenObserverCount, 1);
}

TEST_F(Observers, MessagesAndTitlesAsObserversOpenAndClose) {
  const struct {
    const char* script;
    const char* message;  // in the command window, or ""
    const char* title;    // row 22 from column 3
    int count;
    // clang-format off
  } cases[] = {
      {"O\r", "  no observer open\n", "", 0},
      {"O 1000\rO SP\r", "", " Observers : 1000, SP ", 2},
      {"O 1000\rO SP\rO 2000\r", "  only 2 observers allowed\n", " Observers : 1000, SP ", 2},
      {"O IY\r", "  invalid address or register\n", "", 0},
      {"O PC\r", "  invalid address or register\n", "", 0},
      {"O IX\rO 2000\rO\r", "", " Observer : IX \xCD", 1},
      {"O IX\rO 2000\rO\rO\r", "", "", 0},
      {"O IX\rO\rO\r", "  no observer open\n", "", 0},
  };
  // clang-format on
  for (const auto& c : cases) {
    SCOPED_TRACE(c.script);
    run(c.script);
    if (*c.message) {
      EXPECT_THAT(command_window(), HasSubstr(c.message));
    }
    EXPECT_EQ(OpenObserverCount, c.count);
    if (c.count == 0) {
      EXPECT_EQ(rows(22, 25), "\n\n\n");
    } else {
      EXPECT_THAT(plat::row_text(22).substr(2), StartsWith(c.title));
    }
  }
}

TEST_F(Observers, ClosingTheSecondClearsItsLineAndKeepsTheFrame) {
  run("O 1000\rO 2000\rO\r");
  EXPECT_EQ(plat::row_text(24), "\xBA" + std::string(78, ' ') + "\xBA");
  EXPECT_EQ(rows(22, 22), "\xC9\xCD Observer : 1000 " + std::string(60, '\xCD') + "\xBB");
  EXPECT_THAT(line(23), StartsWith("1000: 00 00"));
}

TEST_F(Observers, IyOnTheHc11) {
  run("R IY 1234\rO IY\r", {"/ISHC11"});
  EXPECT_EQ(OpenObserverCount, 1);
  EXPECT_THAT(plat::row_text(22).substr(2), StartsWith(" Observer : IY "));
  EXPECT_THAT(line(23), StartsWith("1234: "));
}

TEST_F(Observers, SpObserverMovesWithPushesAndPulls) {
  // 0100 PSHA / 0101 PSHB / 0102 PULA
  program(0x100, {0x36, 0x37, 0x32});
  const struct {
    const char* steps;
    const char* shown;
    // clang-format off
  } cases[] = {
      {"", "01F8: 00 00 00"},
      {"T\r", "01F7: 00 41 00"},
      {"T\rT\r", "01F6: 00 42 41"},
      {"T\rT\rT\r", "01F7: 42 41 00"},
  };
  // clang-format on
  for (const auto& c : cases) {
    SCOPED_TRACE(c.steps);
    run(std::string("R PC 100\rR SP 1F8\rR A 41\rR B 42\rO SP\r") + c.steps);
    EXPECT_THAT(line(23), StartsWith(c.shown));
  }
}

TEST_F(Observers, LinesFollowWrites) {
  const struct {
    const char* script;
    int byte;  // which byte of the line
    const char* hex;
    char shown;
    // clang-format off
  } cases[] = {
      {"O 1000\rS 1005 77\r", 5, "77", 'w'},
      // The interactive S shows each write before asking for the next byte.
      {"O 1000\rS 1005\r77\r", 5, "77", 'w'},
      {"O 1000\rF 100F 1010 1\r", 15, "01", '.'},
      // A range past FFFF goes on at 0000.
      {"O FFF8\rS 3 AB\r", 11, "AB", '.'},
      {"O FFF8\rS FFF8 4B\r", 0, "4B", 'K'},
      // The register's address, followed by a change made with R.
      {"O IX\rR IX 3000\rS 3002 21\r", 2, "21", '!'},
  };
  // clang-format on
  for (const auto& c : cases) {
    SCOPED_TRACE(c.script);
    run(c.script);
    EXPECT_EQ(hex_of(23, c.byte), c.hex);
    EXPECT_EQ(char_of(23, c.byte), c.shown);
  }
}

TEST_F(Observers, AddressesComparedAfterTheRamWrap) {
  // 32 KB: FFF8 is 7FF8, and 8000-8007 are 0000-0007.
  setenv("KORVAL_FREE_MEMORY", "40879", 1);
  run("O 7FF8\rS FFF8 5A\rS 8003 6B\r");
  unsetenv("KORVAL_FREE_MEMORY");
  ASSERT_EQ(TopOfRam, 0x7FFF);
  EXPECT_EQ(hex_of(23, 0), "5A");
  EXPECT_EQ(hex_of(23, 11), "6B");
  EXPECT_EQ(peek_memory(0x0003), 0x6B);
}

TEST_F(Observers, OutputWindowEndsAtRow21WhileObserversAreOpen) {
  // Sixteen lines fill the output window; opening the observer keeps its
  // last lines in sight above row 22.
  run("D 0 100\rO 1000\r");
  EXPECT_THAT(plat::row_text(20), StartsWith("00F0  "));
  EXPECT_EQ(rows(21, 21), "");
  EXPECT_THAT(plat::row_text(22), StartsWith("\xC9\xCD Observer : 1000 "));

  // More output scrolls within rows 15-21; the observer window stays.
  run("O 1000\rD 0 100\r");
  EXPECT_THAT(plat::row_text(20), StartsWith("00F0  "));
  EXPECT_THAT(plat::row_text(22), StartsWith("\xC9\xCD Observer : 1000 "));
  EXPECT_THAT(line(23), StartsWith("1000: "));

  // Closed again, the window reaches row 25.
  run("O 1000\rO\rD 0 100\r");
  EXPECT_THAT(plat::row_text(24), StartsWith("00F0  "));
}

TEST_F(Observers, GoRunShowsTheFinalValuesAtTheStop) {
  // 0100 LDX #0 / 0103 INX / 0104 STX 1000 / 0107 CPX #1234 / 010A BNE 0103
  // 010C 00 (stop)
  program(0x100, {0xCE, 0x00, 0x00, 0x08, 0xFF, 0x10, 0x00, 0x8C, 0x12, 0x34, 0x26, 0xF7, 0x00});
  run("O 1000\rO IX\rG 100\r");
  EXPECT_THAT(line(23), StartsWith("1000: 12 34 00"));
  EXPECT_THAT(line(24), StartsWith("1234: 00 00"));
}

TEST_F(Observers, GoRunFramesShowMemoryChanging) {
  // 0100 INX / 0101 STX 1000 / 0104 BRA 0100, entered with S, runs until
  // ABORT; two snapshots of the screen are taken at polls of the run, 20 ms
  // apart.
  plat::headless_reset();
  plat::script_bytes("O 1000\rS 100\r08\rFF\r10\r00\r20\rFA\r.\rG 100\r");
  plat::script_snapshot();
  plat::script_pause(20);
  plat::script_snapshot();
  plat::script_bytes("\x01");
  const char* argv[] = {"korval"};
  korval_main(1, argv);
  ASSERT_EQ(plat::snapshot_count(), 2u);
  std::string shown[2];
  for (size_t i = 0; i < 2; ++i) shown[i] = plat::snapshot_text(i, 3, 23, 14, 23);
  EXPECT_THAT(shown[0], StartsWith("1000: "));
  EXPECT_NE(shown[0], "1000: 00 00 ");
  EXPECT_NE(shown[0], shown[1]);
  // At the stop the line shows what the run left.
  char last[16];
  std::snprintf(last, sizeof last, "1000: %02X %02X ", peek_memory(0x1000), peek_memory(0x1001));
  EXPECT_EQ(line(23).substr(0, 12), last);
  EXPECT_EQ(AbortFlag, 1);
}

TEST_F(Observers, DrawnWithoutReadingTheDeviceWhileDReadsThroughIt) {
  run("O 2000\r");
  plat::headless_reset();  // the script's end asked korval to end; start afresh
  static int reads;
  reads = 0;
  MemoryDevice counter{0x2000, 4,
                       [](Core&, uint16_t) -> uint8_t {
                         ++reads;
                         return 0x99;
                       },
                       nullptr};
  set_memory_device(1, &counter);
  draw_observers();
  EXPECT_EQ(reads, 0);
  EXPECT_EQ(hex_of(23, 0), "00");
  split_command("D 2000 2001");
  dispatch_command();
  EXPECT_EQ(reads, 4);
  EXPECT_THAT(rows(15, 21), HasSubstr("2000  99 99 99 99 00"));
  EXPECT_EQ(hex_of(23, 0), "00");
  set_memory_device(1, nullptr);
}

}  // namespace
