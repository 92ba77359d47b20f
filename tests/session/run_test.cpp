// korval --run: how the run ended as the exit status, the report on
// standard error, and the program's DISPLAY text on standard output byte
// for byte.
#include "session/session_support.h"

using RunTest = StreamSession;

TEST_F(RunTest, ExitStatusTellsHowTheRunEnded) {
  struct Case {
    const char* name;
    std::vector<uint8_t> program;  // a binary image, loaded at 0000
    const char* options;
    const char* input;  // standard input
    int status;
    const char* report;  // standard error ("" : none)
  };
  // clang-format off
  const Case cases[] = {
      {"the stop trap", {0x86, 0x2A, 0x00}, "", "", 0, ""},
      {"the stop trap with --status-a", {0x86, 0x2A, 0x00}, "--status-a", "", 42, ""},
      {"an illegal instruction", {0x01, 0x02}, "", "", 3, "korval: illegal instruction 02 at 0001\n"},
      {"a 68HC11 page illegal", {0x18, 0x01}, "/ISHC11", "", 3,
       "korval: illegal code page 2 instruction 18 01 at 0000\n"},
      {"the cycle limit", {0x20, 0xFE}, "--cycles 1000", "", 4, "korval: cycle limit 1000 reached at 0000\n"},
      {"a wait nothing can end", {0x3E}, "", "", 4, "korval: no interrupt can end the wait at 0000\n"},
      {"the stack limit", {0x8E, 0x01, 0x04, 0x36, 0x20, 0xFD}, "--stack-limit 0100", "", 5,
       "korval: stack limit 0100 passed (SP 00FF) at 0003\n"},
      {"INKEY at the end of the input", {0x51, 0x51, 0x51, 0x00}, "", "ab", 6,
       "korval: INKEY: end of input at 0002\n"},
      {"INKEY values", {0x51, 0x16, 0x51, 0x1B, 0x00}, "--status-a", "\x10\x05", 0x15, ""},
      {"--start", {0x00, 0x86, 0x07, 0x00}, "--status-a --start 1", "", 7, ""},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    write_bytes("prog.bin", c.program);
    write_file("input", c.input);
    const Result r = korval(std::string("--run ") + c.options + " prog.bin", "input");
    EXPECT_EQ(r.status, c.status);
    EXPECT_EQ(r.err, c.report);
    EXPECT_EQ(r.out, "");
  }
}

TEST_F(RunTest, LoadFailuresAndUsageErrors) {
  Result r = korval("--run nothere.bin");
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "korval: Can't open nothere.bin\n");
  write_file("bad.m68", "S1130100XYZ\r\nS9030000FC\r\n");
  r = korval("--run bad.m68");
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("korval: "), std::string::npos) << r.err;
  write_bytes("prog.bin", {0x00});
  for (const char* args : {"--run --start 1G prog.bin", "--run --stack-limit x prog.bin",
                           "--run --input nothere prog.bin"}) {
    SCOPED_TRACE(args);
    r = korval(args);
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("korval: "), std::string::npos) << r.err;
  }
}

TEST_F(RunTest, LoadMessagesAsOneLineAndWarningsRunOn) {
  struct Case {
    const char* name;
    const char* file;  // prog.m68
    int status;        // with --status-a: A is 7 when the program ran
    const char* report;
  };
  // clang-format off
  const Case cases[] = {
      {"an S2 record",
       "S00600004844521B\r\nS2080002008601006E\r\n", 1,
       "korval: ERROR: S2 record at address 000200: only 16-bit addresses load\n"},
      {"an illegal character",
       "S1130100XYZ\r\nS9030000FC\r\n", 1, "korval: ERROR: illegal character in file\n"},
      {"a count record that does not match: a warning, the program runs",
       "S10601008607006B\r\nS5030005F7\r\nS9030000FC\r\n", 7,
       "korval: WARNING: S5 record counts 5 data records, 1 were read\n"},
      {"no end record: a warning, the program runs",
       "S10601008607006B\r\n", 7, "korval: WARNING: S9 not found\n"},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    write_file("prog.m68", c.file);
    const Result r = korval("--run --status-a prog.m68");
    EXPECT_EQ(r.status, c.status);
    EXPECT_EQ(r.err, c.report);
  }
}

// A symbol file beside the program that cannot be read does not stop the
// program from running: it is told, and the run goes on without symbols.
TEST_F(RunTest, BadSymbolFileBesideTheProgramStillRuns) {
  write_file("prog.m68", "S10601008607006B\r\nS9030000FC\r\n");
  write_file("prog.sym", "ZEB-SYMBOLS 9\n");
  const Result r = korval("--run --status-a prog.m68");
  EXPECT_EQ(r.status, 7) << r.err;
}

TEST_F(RunTest, StartsWhereTheObjectFileSays) {
  // S9 with a start address: the run starts there. Without one (0000), at
  // the lowest address loaded.
  write_file("start.m68",
             "S1090200860100860200E5\r\n"  // 0200: LDAA #1, stop; 0203: LDAA #2, stop
             "S9030203F7\r\n");
  EXPECT_EQ(korval("--run --status-a start.m68").status, 2);
  write_file("lowest.m68", "S10603008605006B\r\nS9030000FC\r\n");
  EXPECT_EQ(korval("--run --status-a lowest.m68").status, 5);
}

TEST_F(RunTest, DisplayTextByteForByte) {
  // LDX #$0010; DISPLAY; SSTOP; the text at 0010: "Hi" CR LF, E1 (ß),
  // 01 (not shown), BS, 'x', 1A (clears the window: nothing to show).
  std::vector<uint8_t> program = {0xCE, 0x00, 0x10, 0x41, 0x00};
  program.resize(0x10);
  const uint8_t text[] = {'H', 'i', 0x0D, 0x0A, 0xE1, 0x01, 0x08, 'x', 0x1A, 0xB3, 0x00};
  program.insert(program.end(), std::begin(text), std::end(text));
  write_bytes("show.bin", program);
  const Result r = korval("--run show.bin");
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, "Hi\r\n\xC3\x9F\bx\xE2\x94\x82");
  EXPECT_EQ(r.err, "");
}
