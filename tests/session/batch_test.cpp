// korval --batch: the same commands give the same text as in the full
// screen, prompts take the next script line, pop-ups print their text once,
// INKEY reads --input, and the exit statuses.
#include <algorithm>
#include <filesystem>

#include "debugger/startup.h"
#include "platform/headless.h"
#include "session/session_support.h"

namespace {

// Both tests are needed: rfind with position 0 accepts the text only at the start of the row, and
// " cycles=" must follow somewhere later. "A=41 B=00 ... cycles=5" passes, a row with only "A=41"
// does not.
bool is_register_line(const std::string& row) {
  return row.rfind("A=", 0) == 0 && row.find(" cycles=") != std::string::npos;
}

// The full screen's prompt row "command >TEXT" reads "command > TEXT" in a
// transcript; the prompt left waiting at the end is no row of it.
std::vector<std::string> as_transcript(std::vector<std::string> rows) {
  // Only a bare prompt in the last row is dropped; an empty prompt further up is kept as a row of
  // the session.
  if (!rows.empty() && rows.back() == "command >") rows.pop_back();
  // "command >" is nine characters long, so position 9 is just behind the ">": "command >D 100
  // 120" becomes "command > D 100 120".
  for (std::string& row : rows)
    if (row.rfind("command >", 0) == 0) row.insert(9, " ");
  return rows;
}

// The batch run adds register lines that the full screen does not show, so they have to go before
// the two texts can be compared row by row.
std::vector<std::string> without_register_lines(const std::vector<std::string>& rows) {
  std::vector<std::string> out;
  for (const std::string& row : rows)
    if (!is_register_line(row)) out.push_back(row);
  return out;
}

// Compares whole lines, so "command > D 0 1" is not found in "command > D 0 1 2". Tests that need
// only a part of a line search the text with find instead.
bool has_line(const std::string& text, const std::string& line) {
  for (const std::string& l : StreamSession::lines(text))
    if (l == line) return true;
  return false;
}

// A program to load: LDAA #$41, LDAB #$42, a stop, data.
const std::vector<uint8_t> Program = {0x86, 0x41, 0xC6, 0x42, 0x00, 0x11, 0x22, 0x33};

// The script and the keys must describe the same session. They differ in the line ends, \n against
// \r, and where the full screen takes a single key: U's question is answered by the line "N" in
// the script but by the bare key N at the screen, hence "NG 200".
struct FamilyCase {
  const char* name;
  const char* script;  // the batch script
  const char* keys;    // the same session typed at the full screen
  bool keep_going;
};

}  // namespace

using BatchTest = StreamSession;

TEST_F(BatchTest, CommandFamiliesGiveTheFullScreensText) {
  // clang-format off
  const FamilyCase cases[] = {
      {"memory",
       "L prog.bin 100\nD 100 120\nF 120 12F 'AB' 0\nD 120 130\nS 140 41\nS 141\n42\n'CD\n\n.\nD 140 150\nO 100\nO\n",
       "L prog.bin 100\rD 100 120\rF 120 12F 'AB' 0\rD 120 130\rS 140 41\rS 141\r42\r'CD\r\r.\rD 140 150\rO 100\rO\r", false},
      {"registers",
       "R A 41\nR D 1234\nR\nPC\n200\nY\nM 1000\nML\nM\nR C 1\n",
       "R A 41\rR D 1234\rR\rPC\r200\rY\rM 1000\rML\rM\rR C 1\r", false},
      {"runs and breakpoints",
       "L prog.bin 100\nB 102\nB\nG 100\nI\nT\nTS 1\nB C\nB\nG 100 104\n",
       "L prog.bin 100\rB 102\rB\rG 100\rI\rT\rTS 1\rB C\rB\rG 100 104\r", false},
      {"assemble and unassemble",
       "A 200\nLDAA #$10\nINCA\nSSTOP\n\nU 200 204\nN\nG 200\n",
       "A 200\rLDAA #$10\rINCA\rSSTOP\r\rU 200 204\rNG 200\r", false},
      {"files",
       "L prog.bin\nW 0 7\ncopy.bin\nL copy.bin 10\nD 10 18\n",
       "L prog.bin\rW 0 7\rcopy.bin\rL copy.bin 10\rD 10 18\r", false},
      {"errors",
       "G ZZ\nX\nR QQ 5\nO IY\nF 100 FF\nL nothere.m68\nT 1X\nB 100 Z\nP DX\n",
       "G ZZ\rX\rR QQ 5\rO IY\rF 100 FF\rL nothere.m68\rT 1X\rB 100 Z\rP DX\r", true},
  };
  // clang-format on
  for (const FamilyCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The program is written anew for each case, so no case depends on the files an earlier one
    // left.
    write_bytes("prog.bin", Program);
    const std::vector<std::string> screen = as_transcript(screen_rows(c.keys));
    // The full screen session of the "files" case has just written copy.bin with W. It is removed
    // so that the batch run also starts without that file.
    std::filesystem::remove("copy.bin");
    // The case with errors needs --keep-going, or the script would end at its first bad line and
    // the rest of the screen's rows would have no counterpart. The errors still show in the exit
    // status, which is then 1.
    const Result batch_run = batch(c.script, c.keep_going ? std::vector<std::string>{"--keep-going"}
                                                          : std::vector<std::string>{});
    const std::vector<std::string> transcript = lines(batch_run.out);
    EXPECT_EQ(without_register_lines(transcript), screen);
    EXPECT_EQ(batch_run.status, c.keep_going ? 1 : 0);
  }
}

// The rows of the pop-up's text inside its frame, as the full screen shows
// them when it waits, trailing blanks and blank rows at the end dropped.
std::vector<std::string> popup_rows_on_screen(const std::string& before, const std::string& after) {
  // The reset comes first, then the whole session is queued in the order it is to happen: the keys
  // that open the pop-up, the snapshot, the keys that close it. Nothing can be added later,
  // because korval_main returns only when the session is over.
  plat::headless_reset();
  plat::script_bytes(before);
  plat::script_snapshot();
  plat::script_bytes(after);
  const char* argv[] = {"korval"};
  korval_main(1, argv);
  std::vector<std::string> rows = StreamSession::lines(plat::snapshot_text(0, 6, 6, 73, 21) + "\n");
  for (std::string& row : rows) {
    // The length 2 is needed to get the NUL into the set of characters; without it the string
    // would end after the blank. For a row of nothing but blanks and NULs find_last_not_of gives
    // npos, npos + 1 wraps to 0, and the whole row is erased.
    row.erase(row.find_last_not_of(std::string(" \0", 2)) + 1);
    // Converted only after trimming, while each screen cell is still one byte.
    row = StreamSession::utf8(row);
  }
  while (!rows.empty() && rows.back().empty()) rows.pop_back();
  return rows;
}

TEST_F(BatchTest, PopupsPrintTheirTextOnceAndLeaveTheScriptAlone) {
  write_bytes("prog.m68", {});
  write_file("notes.txt", "some text\n");
  write_file("KORVAL.HLP", read_file(KORVAL_SOURCE_DIR "/sim/debugger/screens/KORVAL.HLP"));
  struct Case {
    const char* command;
    const char* close;  // the key that closes it in the full screen
    const char* first_row;
  };
  const Case cases[] = {
      {"HELP", "\x1b", "KORVAL  HELP  INDEX"},
      {"P", "\x1b", "(P)IA base address :   $8004"},
      {"C", "\r", " Enter expression:"},
      {"DIR", "\x1b", " S-record files:"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.command);
    const std::string script = std::string(c.command) + "\nY\n";
    write_file("session.script", script);  // the folder DIR lists is the same for both
    const std::vector<std::string> shown =
        popup_rows_on_screen(std::string(c.command) + "\r", c.close);
    // Without this check a pop-up that shows nothing would compare equal to a batch run that
    // prints nothing.
    ASSERT_FALSE(shown.empty());
    const Result run = batch(script);
    const std::vector<std::string> out = lines(run.out);
    // The pop-up's text is what lies between its own command line and the next one, so both lines
    // must be found before the range is built; first + 1 below leaves out the command line itself.
    const auto first = std::find(out.begin(), out.end(), "command > " + std::string(c.command));
    const auto next = std::find(out.begin(), out.end(), "command > Y");
    ASSERT_NE(first, out.end());
    ASSERT_NE(next, out.end());  // the line after the pop-up is still a command
    // The free memory and disk space may change between the two runs.
    auto steady = [](std::vector<std::string> rows) {
      // The "Coreleft" rows are dropped whole, the free space only from its label on, so the rest
      // of that row is still compared.
      std::erase_if(rows, [](const std::string& r) { return r.rfind(" Coreleft", 0) == 0; });
      for (std::string& r : rows)
        if (size_t at = r.find("Free space:"); at != std::string::npos) r.erase(at);
      return rows;
    };
    EXPECT_EQ(steady(std::vector<std::string>(first + 1, next)), steady(shown));
    EXPECT_EQ(std::count_if(
                  out.begin(), out.end(),
                  [&](const std::string& l) { return l.find(c.first_row) != std::string::npos; }),
              1);
    EXPECT_EQ(run.status, 0);
  }
}

// Each case feeds a prompt from the script and looks for the prompt and its answer together on one
// transcript line. When a program is named in the arguments, the first script line answers the
// start-up offset: "100" in the first case, an empty line in the last. The two values for F fill
// four bytes by repeating, so 300 to 303 become 41 42 41 42.
TEST_F(BatchTest, PromptsTakeTheNextScriptLine) {
  write_bytes("prog.bin", Program);
  struct Case {
    const char* name;
    std::vector<std::string> args;
    const char* script;
    std::vector<std::string> expected;  // lines of the transcript
  };
  const Case cases[] = {
      {"the start-up offset",
       {"prog.bin"},
       "100\nD 100 101\n",
       {" Offset: 100", "Loading: prog.bin (B) at offset 0100",
        "0100  86 41 C6 42 00 11 22 33 00 00 00 00 00 00 00 00   .A.B..\"3........"}},
      {"L's file name",
       {},
       "L\nprog.bin\n",
       {"  filename: prog.bin", "Loading: prog.bin (B) at offset 0000"}},
      {"F's values",
       {},
       "F 300 303\n41 'B'\nD 300 301\n",
       {"  fill value(s): 41 'B'",
        "0300  41 42 41 42 00 00 00 00 00 00 00 00 00 00 00 00   ABAB............"}},
      {"R's register and value", {}, "R\nB\n7F\n", {"  register/flag: B", "  new value: 7F"}},
      {"U's question and file",
       {"prog.bin"},
       "\nU 0 1\nY\nlist.txt\n",
       {"Output to a file? (Y/N): Y", "File: list.txt"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Result run = batch(c.script, c.args);
    for (const std::string& line : c.expected)
      EXPECT_TRUE(has_line(run.out, line)) << line << "\n" << run.out;
    EXPECT_EQ(run.status, 0) << run.out;
  }
  // The last case wrote this listing. Offset 0 was taken at start-up, so the program's first two
  // bytes, 86 41, are unassembled at address 0000.
  EXPECT_NE(read_file("list.txt").find("0000  86 41    LDAA  #$41"), std::string::npos)
      << read_file("list.txt");
}

TEST_F(BatchTest, VListsEverySymbolWithoutWaiting) {
  // 40 labels: more than a window of the full screen holds.
  std::string sym = "ZEB-SYMBOLS 1\nFILE 1 prog.asm\n";
  // Builds L10 to L49. The same two digits are pasted behind "01" to form the address, so the last
  // label, with i = 39, is L49 at 0149, the one looked for below.
  for (int i = 0; i < 40; ++i)
    sym += "SYM L" + std::to_string(10 + i) + " 01" + std::to_string(10 + i) + " A\n";
  write_file("prog.sym", sym);
  write_file("prog.m68", "S10501000101F7\r\nS9030000FC\r\n");
  // Only prog.m68 is named; the symbols come from prog.sym, which shares its base name. The empty
  // line answers the offset prompt, and D must still run as a command, which shows that V took no
  // script line as a key.
  const Result run = batch("\nV\nD 0 1\n", {"prog.m68"});
  EXPECT_NE(run.out.find("0149  L49"), std::string::npos) << run.out;
  EXPECT_TRUE(has_line(run.out, "command > D 0 1")) << run.out;
  EXPECT_EQ(run.status, 0) << run.out;
}

TEST_F(BatchTest, InkeyReadsTheInputAndStopsAtItsEnd) {
  // LDX #$0020; loop: INKEY; STAA 0,X; INX; BRA loop
  write_bytes("keys.bin", {0xCE, 0x00, 0x20, 0x51, 0xA7, 0x00, 0x08, 0x20, 0xFA});
  // Two characters give two full rounds of the loop: 61 is stored at 0020 and 62 at 0021. The
  // third INKEY finds nothing and ends the run, so 0022 stays 00, and the end of input counts as
  // no error.
  write_file("input.txt", "ab");
  Result run = batch("L keys.bin\nG 0\nD 20 23\n", {"--input", "input.txt"});
  EXPECT_TRUE(has_line(run.out, "INKEY: end of input")) << run.out;
  EXPECT_NE(run.out.find("0020  61 62 00 00"), std::string::npos) << run.out;
  EXPECT_EQ(run.status, 0);
  // Without --input the first INKEY is at the end at once.
  run = batch("L keys.bin\nG 0\n");
  EXPECT_TRUE(has_line(run.out, "INKEY: end of input")) << run.out;
  // X still has the value from LDX, so the run stopped before the first INX.
  EXPECT_NE(run.out.find("A=00 B=00 X=0020"), std::string::npos) << run.out;
}

TEST_F(BatchTest, ExitStatusesAndWhereTheScriptStops) {
  // Q's own number replaces the status that an earlier error left under --keep-going, as "Q 0"
  // after "G ZZ" shows. 255 is the highest number Q takes; 256 is an error and stops the script
  // like any other. The line that is too long has 31 characters, two over the limit of 29.
  struct Case {
    const char* name;
    const char* script;
    bool keep_going;
    int status;
    const char* present;  // text that must be in the transcript ("" none)
    const char* absent;   // a line that must not be
  };
  // clang-format off
  const Case cases[] = {
      {"end of the script", "D 0 1\n", false, 0, "command > D 0 1", ""},
      {"Q", "Q\nD 0 1\n", false, 0, "Quitting.", "command > D 0 1"},
      {"Q n", "Q 7\n", false, 7, "Quitting.", ""},
      {"Q 255", "Q 255\n", false, 255, "Quitting.", ""},
      {"Q out of range", "Q 256\nD 0 1\n", false, 1, "  Error in value.", "command > D 0 1"},
      {"an error stops the script", "G ZZ\nD 0 1\n", false, 1, "  Error in address.", "command > D 0 1"},
      {"--keep-going", "G ZZ\nD 0 1\n", true, 1, "command > D 0 1", ""},
      {"--keep-going, then Q 0", "G ZZ\nQ 0\n", true, 0, "Quitting.", ""},
      {"a line too long", "D 0 1 2 3 4 5 6 7 8 9 A B C D E\nD 0 1\n", false, 1,
       "  Script line too long (over 29 characters).", "command > D 0 1"},
      {"a line that cannot be typed", "D\t0\nD 0 1\n", false, 1,
       "  Script line with an untypable character.", "command > D 0 1"},
      {"an error inside a prompt", "A 0\nFOO\nNOP\n\nD 0 1\n", false, 1, " Invalid mnemonic.", "command > D 0 1"},
      {"a run the cycle limit ends", "A 0\nBRA 0\n\nM 1000\nG 0\nD 0 1\n", false, 0,
       "Machine Cycle limit exceeded.", ""},
      {"E starts no shell", "E\nD 0 1\n", false, 1, "  Can't start ", "command > D 0 1"},
      {"a wait nothing can end", "A 0\nWAI\n\nG 0\nD 0 1\n", false, 0,
       "No interrupt can end the wait: the run stops", ""},
      {"U's question answered by neither Y nor N", "U 0 1\nD 0 1\nN\nD 0 2\n", false, 1,
       "  Answer Y or N.", "command > D 0 2"},
      {"a load with a warning only", "L warn.m68\nD 100 101\n", false, 0,
       "WARNING: S9 not found", ""},
  };
  // clang-format on
  write_file("warn.m68", "S10601008607006B\r\n");  // no end record
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Result run = batch(c.script, c.keep_going ? std::vector<std::string>{"--keep-going"}
                                                    : std::vector<std::string>{});
    EXPECT_EQ(run.status, c.status) << run.out;
    // An empty string means that there is nothing to check, and its first character is then the
    // closing NUL. The guard matters most for absent, since a blank line in the transcript would
    // match an empty string. present may be part of a line, absent is compared with whole lines.
    if (*c.present) {
      EXPECT_NE(run.out.find(c.present), std::string::npos) << run.out;
    }
    if (*c.absent) {
      EXPECT_FALSE(has_line(run.out, c.absent)) << run.out;
    }
    // The register line closes every session.
    const std::vector<std::string> out = lines(run.out);
    // back() on an empty vector is undefined, so the test must stop here if nothing was printed.
    ASSERT_FALSE(out.empty());
    EXPECT_TRUE(is_register_line(out.back())) << out.back();
  }
}

// T 2 runs LDAA (2 cycles) and LDX (3), giving 5; NOP adds 2 for 7. G 0 runs all three again and
// ends at 14, with A back at 41 although R had set it to 0. R itself adds no register line: there
// are three for the run commands and one for the end.
TEST_F(BatchTest, RegisterLineAfterEachRunCommand) {
  const Result run = batch("A 0\nLDAA #$41\nLDX #$1234\nNOP\n\nT 2\nTS 1\nR A 0\nG 0\n");
  std::vector<std::string> registers;
  for (const std::string& l : lines(run.out))
    if (is_register_line(l)) registers.push_back(l);
  const std::vector<std::string> expected = {
      "A=41 B=00 X=1234 Y=0000 SP=FFF0 PC=0005 CCR=C0 cycles=5",   // T 2
      "A=41 B=00 X=1234 Y=0000 SP=FFF0 PC=0006 CCR=C0 cycles=7",   // TS 1 (NOP)
      "A=41 B=00 X=1234 Y=0000 SP=FFF0 PC=0007 CCR=C0 cycles=14",  // G 0 to the stop
      "A=41 B=00 X=1234 Y=0000 SP=FFF0 PC=0007 CCR=C0 cycles=14",  // the end
  };
  EXPECT_EQ(registers, expected) << run.out;
}

// N counts the whole call: 9 cycles for JSR, 2 for INCA and 5 for RTS take 3 to 19. With PC set
// back to 0, T 2 stops inside the subroutine with SP two lower for the return address, and TR runs
// INCA and RTS, 7 more cycles, until SP is 01FF again.
TEST_F(BatchTest, RegisterLineAfterNextAndReturn) {
  const Result run =
      batch("A 0\nLDS #$1FF\nJSR $100\nSSTOP\n\nA 100\nINCA\nRTS\n\nT\nN\nR PC 0\nT 2\nTR\n");
  std::vector<std::string> registers;
  for (const std::string& l : lines(run.out))
    if (is_register_line(l)) registers.push_back(l);
  const std::vector<std::string> expected = {
      "A=00 B=00 X=0000 Y=0000 SP=01FF PC=0003 CCR=C0 cycles=3",   // T: LDS
      "A=01 B=00 X=0000 Y=0000 SP=01FF PC=0006 CCR=C0 cycles=19",  // N over the JSR
      "A=01 B=00 X=0000 Y=0000 SP=01FD PC=0100 CCR=C0 cycles=31",  // T 2: into the subroutine
      "A=02 B=00 X=0000 Y=0000 SP=01FF PC=0006 CCR=C0 cycles=38",  // TR: back after the JSR
      "A=02 B=00 X=0000 Y=0000 SP=01FF PC=0006 CCR=C0 cycles=38",  // the end
  };
  EXPECT_EQ(registers, expected) << run.out;
}

// Unlike in a batch run, a refused Q does not end the session: 300 is out of range, the next line
// is still read, and its 5 becomes the result of korval_main.
TEST_F(BatchTest, QuitStatusInTheFullScreen) {
  plat::headless_reset();
  plat::script_bytes("Q 300\rQ 5\r");
  const char* argv[] = {"korval"};
  EXPECT_EQ(korval_main(1, argv), 5);
}

TEST_F(BatchTest, UsageErrors) {
  // "--batch --input -" is refused because without --script the script itself is read from
  // standard input; the last test shows the same option accepted once the script is a file.
  const char* const cases[] = {
      "--batch --run",     "--script s",      "--batch --start 100",
      "--batch --input -", "--run",           "--run --cycles 1x p.bin",
      "--run --cycles",    "--batch --bogus", "--keep-going",
      "--batch --script=", "--run=1 p.bin",
  };
  for (const char* args : cases) {
    SCOPED_TRACE(args);
    const Result r = korval(args);
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("korval: "), std::string::npos) << r.err;
    // Standard output stays empty: the arguments are refused before any session text is printed.
    EXPECT_EQ(r.out, "");
  }
  // A script or an input that cannot be read.
  EXPECT_EQ(korval("--batch --script nothere").status, 2);
  // The name "." exists but is a folder, so it must be refused just like a missing file.
  EXPECT_EQ(korval("--batch --script . ").status, 2);
}

TEST_F(BatchTest, ScriptFromStandardInputAndInputFromAFile) {
  // INKEY leaves the character in A, so the 'z' from the input file shows up as 7A in the register
  // line.
  write_file("script", "A 0\nINKEY\nSSTOP\n\nG 0\n");
  write_file("input", "z");
  // The second argument names the file that is fed to standard input; the run after this one swaps
  // the two roles.
  const Result r = korval("--batch --input input", "script");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.out.find("A=7A"), std::string::npos) << r.out;
  // and the input from standard input when the script is a file
  const Result s = korval("--batch --script script --input -", "input");
  EXPECT_NE(s.out.find("A=7A"), std::string::npos) << s.out;
}
