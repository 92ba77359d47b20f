// The command line, file names, passes, banners and exit statuses.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>

#include "harness.h"

using namespace zebtest;

TEST(Driver, ConsoleTextOfARun) {
  TempDir dir;
  dir.write("demo.asm", " nop\n");
  ZebRun r = run_zeb({"demo"}, dir.path);
  EXPECT_EQ(r.console,
            "\n\nZEB - Motorola 6800 family cross assembler V1.00\n"
            "Assembling: DEMO.ASM\n"
            "\nErrors: 0\n");
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(read_file(dir.file("demo.m68")), "S104000001FA\r\nS9030000FC\r\n");
  EXPECT_TRUE(file_exists(dir.file("demo.lst")));
}

TEST(Driver, UsageWithoutFileNames) {
  TempDir dir;
  ZebRun r = run_zeb({}, dir.path);
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.console,
            "\n\nZEB - Motorola 6800 family cross assembler V1.00\n    Usage: zeb [files]\n");
}

TEST(Driver, NamesAndDefaultExtension) {
  TempDir dir;
  dir.write("prog", " nop\n");
  dir.write("prog.asm", " swi\n");
  ZebRun bare = run_zeb({"prog"}, dir.path);
  EXPECT_NE(bare.console.find("Assembling: PROG\n"), std::string::npos);
  EXPECT_EQ(read_file(dir.file("prog.m68")), "S104000001FA\r\nS9030000FC\r\n");

  TempDir only_asm;
  only_asm.write("prog.asm", " swi\n");
  ZebRun asm_run = run_zeb({"PROG"}, only_asm.path);
  EXPECT_NE(asm_run.console.find("Assembling: PROG.ASM\n"), std::string::npos);
  EXPECT_EQ(read_file(only_asm.file("prog.m68")), "S10400003FBC\r\nS9030000FC\r\n");

  // a name with an extension is never tried with .ASM
  only_asm.write("prog.s.asm", " nop\n");
  ZebRun missing = run_zeb({"prog.s", "nothere"}, only_asm.path);
  EXPECT_NE(missing.console.find("ZEB: can't open PROG.S\n"), std::string::npos);
  EXPECT_NE(missing.console.find("ZEB: can't open NOTHERE.ASM\n"), std::string::npos);
  EXPECT_EQ(missing.console.find("Assembling"), std::string::npos);
  EXPECT_FALSE(file_exists(only_asm.file("prog.s.m68")));
  // A source that cannot be opened counts no error but must not look like success.
  EXPECT_EQ(missing.status, 2);
}

TEST(Driver, PathsCaseAndOutputNames) {
  TempDir dir;
  mkdir(dir.file("Src").c_str(), 0755);
  dir.write("Src/Demo.asm", " nop\n");
  ZebRun r = run_zeb({"src\\demo"}, dir.path);
  EXPECT_NE(r.console.find("Assembling: SRC\\DEMO.ASM\n"), std::string::npos);
  EXPECT_TRUE(file_exists(dir.file("Src/Demo.m68")));
  EXPECT_TRUE(file_exists(dir.file("Src/Demo.lst")));

  dir.write("LOUD.ASM", " nop\n");
  run_zeb({"loud"}, dir.path);
  EXPECT_TRUE(file_exists(dir.file("LOUD.M68")));
  EXPECT_TRUE(file_exists(dir.file("LOUD.LST")));
  EXPECT_FALSE(file_exists(dir.file("LOUD.m68")));

  run_zeb({dir.file("src/DEMO.ASM")}, "/");  // absolute path, from elsewhere
  EXPECT_TRUE(file_exists(dir.file("Src/Demo.m68")));
}

TEST(Driver, TwoFilesEachAssembledOnItsOwn) {
  TempDir dir;
  dir.write("one.asm", "START nop\n bra START\n");
  dir.write("two.asm", "START swi\n jmp START\n");
  ZebRun r = run_zeb({"one", "two"}, dir.path);
  EXPECT_EQ(r.console,
            "\n\nZEB - Motorola 6800 family cross assembler V1.00\n"
            "Assembling: ONE.ASM\nAssembling: TWO.ASM\n\nErrors: 0\n");
  EXPECT_EQ(r.status, 0);
  // the second file gives what it gives alone: no redefinition, its own list
  std::string two = read_file(dir.file("two.m68"));
  EXPECT_EQ(two, "S10700003F7E00003B\r\nS9030000FC\r\n");
  std::string list = read_file(dir.file("two.lst"));
  EXPECT_NE(list.find("Symbols:\r\nSTART      0000  |  \r\n\r\n"), std::string::npos);
}

TEST(Driver, PassOneErrorLeavesOnlyTheEndRecord) {
  TempDir dir;
  dir.write("bad.asm", " nop\n ldaa #1\n bogus\n nop\n");
  ZebRun r = run_zeb({"bad"}, dir.path);
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(read_file(dir.file("bad.m68")), "S9030000FC\r\n");
  std::vector<std::string> l = lines_of(read_file(dir.file("bad.lst")));
  ASSERT_EQ(l.size(), 5u);
  EXPECT_EQ(l[0].substr(0, 53), "ZEB - Motorola 6800 family cross assembler V1.00     ");
  EXPECT_EQ(l[1], "");
  EXPECT_EQ(l[2], "Source file: BAD.ASM");
  EXPECT_EQ(l[3], "");
  EXPECT_EQ(l[4], "3: Unrecognized Mnemonic");
  EXPECT_NE(r.console.find("\nErrors: 1\n"), std::string::npos);
}

TEST(Driver, AfterEndAndUndefinedSymbols) {
  Assembly after_end = assemble(" nop\n end\n swi\n");
  EXPECT_EQ(after_end.hex(), "01 3F");
  Assembly undef = assemble(" jsr missing\n rts\n");
  EXPECT_EQ(undef.status, 2);
  EXPECT_EQ(undef.hex(), "BD 00 00 39");
  EXPECT_EQ(undef.messages, std::vector<std::string>{"1: Symbol Undefined on Pass 2: missing"});
}

TEST(Driver, DosLineEndsAndCtrlZ) {
  Assembly a = assemble("START ldaa #1\r\n fcc /AB/\r\n bra START\r\n\x1A garbage\r\n");
  EXPECT_EQ(a.messages,
            std::vector<std::string>{"4: Warning --- text after end-of-file mark ignored"});
  EXPECT_EQ(a.hex(), "86 01 41 42 20 FA");
  EXPECT_NE(a.listing.find("START      0000  |  \r\n"), std::string::npos);
  EXPECT_EQ(a.listing.find("\r\r"), std::string::npos);
  EXPECT_EQ(a.listing.find("garbage"), std::string::npos);
}

TEST(Driver, ListingHeaderClock) {
  setenv("SOURCE_DATE_EPOCH", "1700000000", 1);
  Assembly a = assemble(" nop\n");
  unsetenv("SOURCE_DATE_EPOCH");
  EXPECT_EQ(a.listing.substr(0, 101),
            "ZEB - Motorola 6800 family cross assembler V1.00     Tue Nov 14 22:13:20 2023\r\n"
            "\r\nSource file: T.ASM\r\n");
}

// Fatal errors end the run with status 253 and their message on the error
// output; the files written so far stay as they are.
TEST(Driver, ObjectFileThatCannotBeCreatedIsFatal) {
  TempDir dir;
  dir.write("prog.asm", " nop\n");
  mkdir(dir.file("prog.m68").c_str(), 0755);  // a folder where the object goes
  ZebRun object = run_zeb({"prog", "prog"}, dir.path);
  EXPECT_EQ(object.status, 253);
  EXPECT_EQ(object.errors, "Can't create object file\n");
  EXPECT_EQ(object.console.find("Errors:"), std::string::npos);  // the run ends at once
  rmdir(dir.file("prog.m68").c_str());
  mkdir(dir.file("prog.lst").c_str(), 0755);
  ZebRun list = run_zeb({"prog"}, dir.path);
  EXPECT_EQ(list.status, 253);
  EXPECT_EQ(list.errors, "Can't create list file\n");
  EXPECT_FALSE(file_exists(dir.file("prog.m68")));
}

TEST(Driver, SourceNamedLikeItsObjectIsKept) {
  TempDir dir;
  dir.write("prog.m68", " nop\n");
  ZebRun object = run_zeb({"prog.m68"}, dir.path);
  EXPECT_EQ(object.status, 2);
  EXPECT_EQ(object.errors, "zeb: prog.m68 looks like an object file\n");
  EXPECT_EQ(read_file(dir.file("prog.m68")), " nop\n");
  dir.write("notes.lst", " nop\n");
  ZebRun list = run_zeb({"notes.lst"}, dir.path);
  EXPECT_EQ(list.status, 253);
  EXPECT_EQ(list.errors, "Can't create list file\n");
  EXPECT_EQ(read_file(dir.file("notes.lst")), " nop\n");
}

TEST(Driver, EveryKindOfLineEndReadsAlike) {
  // a blank line inside, a continued line, and a last line without an end
  const std::vector<std::string> lines = {"START ldaa #1", "",   "* note",
                                          " fcc /A\\",     "B/", " bra START"};
  auto with_ends = [&](const std::string& end) {
    std::string text;
    for (size_t i = 0; i < lines.size(); ++i) text += lines[i] + (i + 1 < lines.size() ? end : "");
    return text;
  };
  setenv("SOURCE_DATE_EPOCH", "0", 1);
  Assembly lf = assemble(with_ends("\n"));
  EXPECT_EQ(lf.hex(), "86 01 41 42 20 FA");
  EXPECT_TRUE(lf.messages.empty());
  for (const char* end : {"\r\n", "\r", "\r\r\n", "\r\r\r\n"}) {
    Assembly other = assemble(with_ends(end));
    EXPECT_EQ(other.object, lf.object) << testing::PrintToString(end);
    EXPECT_EQ(other.listing, lf.listing) << testing::PrintToString(end);
  }
  // CRs not followed by LF end one line each, so blank lines are kept
  EXPECT_EQ(assemble(" nop\r\r swi\r").listing, assemble(" nop\n\n swi\n").listing);
  unsetenv("SOURCE_DATE_EPOCH");
}

TEST(Driver, TextAfterCtrlZ) {
  struct Case {
    const char* source;
    std::vector<std::string> messages;
  };
  // clang-format off
  const Case cases[] = {
      // the mark inside line 2, or at the start of line 3
      {" nop\n swi\x1A junk\r\n", {"2: Warning --- text after end-of-file mark ignored"}},
      {" nop\n swi\n\x1A\x1A\r\n nop\n", {"3: Warning --- text after end-of-file mark ignored"}},
      // padding of Ctrl-Z bytes and line ends is the ordinary end of a DOS file
      {" nop\n swi\n\x1A\x1A\x1A\r\n\x1A", {}},
      {" nop\n swi\n", {}},
  };
  // clang-format on
  for (const Case& c : cases) {
    Assembly a = assemble(c.source);
    EXPECT_EQ(a.hex(), "01 3F") << testing::PrintToString(c.source);
    EXPECT_EQ(a.status, 0);
    // once per file: in pass 1 only, on the console and in the listing
    EXPECT_EQ(a.messages, c.messages) << testing::PrintToString(c.source);
    for (const std::string& m : c.messages)
      EXPECT_NE(a.listing.find(m + "\r\n"), std::string::npos);
  }
  // a USE file cut short is named with its own line number
  TempDir dir;
  dir.write("main.asm", " use inc.asm\n nop\n");
  dir.write("inc.asm", " swi\x1Atrailing\n");
  Assembly used = assemble_in(dir, "main", "main");
  EXPECT_EQ(used.hex(), "3F 01");
  EXPECT_EQ(used.messages,
            std::vector<std::string>{"1: Warning --- text after end-of-file mark ignored"});
}

TEST(Driver, SourceDateEpochMustBeATimeTheHeaderCanShow) {
  struct Case {
    const char* value;
    const char* header_time;  // nullptr: refused
  };
  // clang-format off
  const Case cases[] = {
      {"0", "Thu Jan 01 00:00:00 1970"},
      {"0001700000000", "Tue Nov 14 22:13:20 2023"},
      {"253402300799", "Fri Dec 31 23:59:59 9999"},
      {"abc", nullptr},
      {"12x", nullptr},
      {"-1", nullptr},
      {"+5", nullptr},
      {" 5", nullptr},
      {"253402300800", nullptr},
      {"99999999999999999999", nullptr},
  };
  // clang-format on
  for (const Case& c : cases) {
    TempDir dir;
    dir.write("p.asm", " nop\n");
    setenv("SOURCE_DATE_EPOCH", c.value, 1);
    ZebRun r = run_zeb({"p"}, dir.path);
    unsetenv("SOURCE_DATE_EPOCH");
    if (c.header_time) {
      EXPECT_EQ(r.status, 0) << c.value;
      std::string header = std::string("V1.00     ") + c.header_time + "\r\n";
      EXPECT_NE(read_file(dir.file("p.lst")).find(header), std::string::npos) << c.value;
      continue;
    }
    EXPECT_EQ(r.status, 2) << c.value;
    EXPECT_EQ(r.errors, std::string("ZEB: SOURCE_DATE_EPOCH=\"") + c.value +
                            "\" is not a decimal number of seconds from 1970 to the end of 9999\n");
    EXPECT_EQ(r.console.find("Assembling"), std::string::npos) << c.value;
    EXPECT_FALSE(file_exists(dir.file("p.m68"))) << c.value;
    EXPECT_FALSE(file_exists(dir.file("p.lst"))) << c.value;
  }
  // an empty value counts as unset: the local time
  TempDir dir;
  dir.write("p.asm", " nop\n");
  setenv("SOURCE_DATE_EPOCH", "", 1);
  ZebRun r = run_zeb({"p"}, dir.path);
  unsetenv("SOURCE_DATE_EPOCH");
  EXPECT_EQ(r.status, 0);
  EXPECT_TRUE(r.errors.empty());
}

TEST(Driver, HelpVersionAndUnknownWords) {
  TempDir dir;
  dir.write("--help.asm", " nop\n");  // a file could bear the name; the word wins
  ZebRun help = run_zeb({"--help"}, dir.path);
  EXPECT_EQ(help.status, 0);
  EXPECT_EQ(help.console.rfind("Usage: zeb [options] file...\n", 0), 0u);
  EXPECT_NE(help.console.find("README.md"), std::string::npos);
  EXPECT_TRUE(help.errors.empty());
  ZebRun version = run_zeb({"--version", "whatever"}, dir.path);
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.console, "zeb 1.00\n");
  // an unknown word is a usage error before any file is touched
  dir.write("p.asm", " nop\n");
  ZebRun bad = run_zeb({"p", "--lisitng"}, dir.path);
  EXPECT_EQ(bad.status, 2);
  EXPECT_EQ(bad.console, "");
  EXPECT_EQ(bad.errors, "zeb: unknown option --lisitng\nTry 'zeb --help'.\n");
  EXPECT_FALSE(file_exists(dir.file("p.m68")));
  // after "--" every argument is a file name; a lone "-" is one too
  ZebRun named = run_zeb({"--", "--help", "-x"}, dir.path);
  EXPECT_EQ(named.status, 2);
  EXPECT_NE(named.console.find("Assembling: --HELP.ASM\n"), std::string::npos);
  EXPECT_NE(named.console.find("ZEB: can't open -X.ASM\n"), std::string::npos);
  EXPECT_NE(run_zeb({"-"}, dir.path).console.find("ZEB: can't open -.ASM\n"), std::string::npos);
  ZebRun dash = run_zeb({"-x"}, dir.path);
  EXPECT_EQ(dash.status, 2);
  EXPECT_EQ(dash.errors, "zeb: unknown option -x\nTry 'zeb --help'.\n");

  // the program itself, with no terminal on either side
  FILE* p = popen((std::string(ZEB_BINARY) + " --version </dev/null").c_str(), "r");
  ASSERT_NE(p, nullptr);
  char buf[64] = {};
  size_t n = std::fread(buf, 1, sizeof buf - 1, p);
  EXPECT_EQ(std::string(buf, n), "zeb 1.00\n");
  EXPECT_EQ(pclose(p), 0);
}
