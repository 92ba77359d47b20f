// The options of the command line: what each one does, and how a bad use of
// it is refused before any file is touched.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "harness.h"

using namespace zebtest;

namespace {

const char* const Try = "Try 'zeb --help'.\n";

// One source p.asm in a fresh folder, assembled with `args`.
struct OneSource {
  TempDir dir;
  ZebRun r;
  OneSource(const std::string& source, const std::vector<std::string>& args) {
    dir.write("p.asm", source);
    r = run_zeb(args, dir.path);
  }
};

}  // namespace

TEST(Options, RefusedBeforeAnyFileIsTouched) {
  struct Row {
    std::vector<std::string> args;
    const char* message;
  };
  // clang-format off
  const Row rows[] = {
      {{"p", "-o"}, "zeb: option -o needs an argument"},
      {{"p", "--output"}, "zeb: option --output needs an argument"},
      {{"p", "--output="}, "zeb: option --output needs an argument"},
      {{"-l"}, "zeb: option -l needs an argument"},
      {{"p", "-I"}, "zeb: option -I needs an argument"},
      {{"p", "-D"}, "zeb: option -D needs an argument"},
      {{"p", "--quiet=yes"}, "zeb: option --quiet takes no argument"},
      {{"p", "--no-listing=p.lst"}, "zeb: option --no-listing takes no argument"},
      {{"p", "-qx"}, "zeb: unknown option -x"},
      {{"p", "--frobnicate"}, "zeb: unknown option --frobnicate"},
      {{"p", "--s"}, "zeb: option --s is ambiguous"},  // --symbols or --strict
      {{"p", "p", "-o", "x.m68"}, "zeb: -o names one object file: give one source with it"},
      {{"-l", "x.lst", "p", "p"}, "zeb: -l names one listing: give one source with it"},
      {{"p", "-D", "9X"}, "zeb: -D 9X: '9X' is not a symbol name"},
      {{"p", "-D", "=1"}, "zeb: -D =1: '' is not a symbol name"},
      {{"p", "-DA-B"}, "zeb: -D A-B: 'A-B' is not a symbol name"},
      {{"p", "-D", "ABCDEFGHIJKLMNOP"}, "zeb: -D ABCDEFGHIJKLMNOP: 'ABCDEFGHIJKLMNOP' is not a symbol name"},
      {{"p", "-D", "X=1G"}, "zeb: -D X=1G: '1G' is not a number"},
      {{"p", "-D", "X="}, "zeb: -D X=: '' is not a number"},
      {{"p", "-D", "X=$"}, "zeb: -D X=$: '$' is not a number"},
      {{"p", "--define=X=70000"}, "zeb: -D X=70000: the value does not fit 16 bits"},
      {{"p", "-D", "X=-32769"}, "zeb: -D X=-32769: the value does not fit 16 bits"},
  };
  // clang-format on
  for (const Row& row : rows) {
    OneSource run(" nop\n", row.args);
    EXPECT_EQ(run.r.status, 2) << row.message;
    EXPECT_EQ(run.r.errors, std::string(row.message) + "\n" + Try);
    EXPECT_EQ(run.r.console, "") << row.message;
    EXPECT_FALSE(file_exists(run.dir.file("p.m68"))) << row.message;
    EXPECT_FALSE(file_exists(run.dir.file("x.m68"))) << row.message;
  }
}

TEST(Options, ObjectListingAndSymbolFileNamed) {
  OneSource run("START nop\n", {"-o", "out/prog.hex", "--listing=p.txt", "-s", "p"});
  ASSERT_EQ(run.r.status, 253);  // the folder out/ does not exist
  EXPECT_EQ(run.r.errors, "Can't create object file\n");
  mkdir(run.dir.file("out").c_str(), 0755);
  ZebRun r = run_zeb({"-o", "out/prog.hex", "--listing=p.txt", "-s", "p"}, run.dir.path);
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(read_file(run.dir.file("out/prog.hex")), "S104000001FA\r\nS9030000FC\r\n");
  EXPECT_NE(read_file(run.dir.file("p.txt")).find("0000 01                 START nop\r\n"),
            std::string::npos);
  EXPECT_TRUE(file_exists(run.dir.file("out/prog.sym")));  // beside the object
  EXPECT_FALSE(file_exists(run.dir.file("p.m68")));
  EXPECT_FALSE(file_exists(run.dir.file("p.lst")));
  // attached and bundled forms
  ZebRun bundled = run_zeb({"-qsoout/b.m68", "-lout/b.lst", "p"}, run.dir.path);
  EXPECT_EQ(bundled.status, 0);
  EXPECT_TRUE(file_exists(run.dir.file("out/b.m68")));
  EXPECT_TRUE(file_exists(run.dir.file("out/b.lst")));
  EXPECT_TRUE(file_exists(run.dir.file("out/b.sym")));
  EXPECT_EQ(bundled.console.find("ZEB - Motorola"), std::string::npos);
}

TEST(Options, NoListingQuietAndOptionsAmongTheNames) {
  TempDir dir;
  dir.write("a.asm", " nop\n");
  dir.write("b.asm", " swi\n");
  dir.write("b.lst", "old listing\n");
  // options stand anywhere; the long name may be shortened while unambiguous
  ZebRun r = run_zeb({"a", "--no-l", "b", "-q"}, dir.path);
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.console, "Assembling: A.ASM\nAssembling: B.ASM\n\nErrors: 0\n");
  EXPECT_FALSE(file_exists(dir.file("a.lst")));
  EXPECT_EQ(read_file(dir.file("b.lst")), "old listing\n");
  EXPECT_EQ(read_file(dir.file("b.m68")), "S10400003FBC\r\nS9030000FC\r\n");
  // messages still reach the console and the error output
  dir.write("a.asm", " ldaa nowhere\n");
  ZebRun msgs = run_zeb({"--no-listing", "a"}, dir.path);
  EXPECT_EQ(msgs.status, 2);
  EXPECT_EQ(msgs.messages, std::vector<std::string>{"1: Symbol Undefined on Pass 2: nowhere"});
  EXPECT_EQ(msgs.errors, "a.asm:1:7: error: Symbol Undefined on Pass 2: nowhere\n");
  EXPECT_FALSE(file_exists(dir.file("a.lst")));
  // the last of -l and --no-listing counts
  run_zeb({"--no-listing", "-l", "x.lst", "a"}, dir.path);
  EXPECT_TRUE(file_exists(dir.file("x.lst")));
  // after "--" an option is a file name
  ZebRun ended = run_zeb({"-q", "--", "-s"}, dir.path);
  EXPECT_NE(ended.console.find("ZEB: can't open -S.ASM\n"), std::string::npos);
}

TEST(Options, IncludeFoldersAfterTheUsualPlaces) {
  TempDir dir;
  mkdir(dir.file("src").c_str(), 0755);
  mkdir(dir.file("lib").c_str(), 0755);
  mkdir(dir.file("lib2").c_str(), 0755);
  dir.write("src/main.asm", " use io.asm\n use only2.asm\n");
  dir.write("lib/io.asm", " fcb 1\n");
  dir.write("lib2/IO.asm", " fcb 2\n");
  dir.write("lib2/only2.asm", " fcb 3\n");
  ZebRun r = run_zeb({"-I", "lib", "--include=lib2/", "src/main"}, dir.path);
  EXPECT_EQ(r.status, 0) << r.console;
  EXPECT_EQ(parse_records(read_file(dir.file("src/main.m68"))).at(0).bytes,
            (std::vector<uint8_t>{1, 3}));  // the first -I folder wins
  // the working folder and the source's folder come first
  dir.write("src/io.asm", " fcb 4\n");
  run_zeb({"-Ilib", "-Ilib2", "src/main"}, dir.path);
  EXPECT_EQ(parse_records(read_file(dir.file("src/main.m68"))).at(0).bytes,
            (std::vector<uint8_t>{4, 3}));
  dir.write("io.asm", " fcb 5\n");
  run_zeb({"-Ilib", "-Ilib2", "src/main"}, dir.path);
  EXPECT_EQ(parse_records(read_file(dir.file("src/main.m68"))).at(0).bytes,
            (std::vector<uint8_t>{5, 3}));
  // without the folder the file is not found
  ZebRun missing = run_zeb({"src/main"}, dir.path);
  EXPECT_EQ(missing.status, 2);
  EXPECT_EQ(missing.messages, std::vector<std::string>{"2: Can't open USE file"});
}

TEST(Options, DefinesBeforePassOne) {
  struct Row {
    const char* define;
    const char* bytes;  // of "fdb X"
  };
  // clang-format off
  const Row rows[] = {
      {"X", "00 01"}, {"X=10", "00 0A"}, {"X=$1F", "00 1F"}, {"X=@17", "00 0F"},
      {"X=%101", "00 05"}, {"X='A", "00 41"}, {"X=-1", "FF FF"}, {"X=65535", "FF FF"},
      {"X=-32768", "80 00"},
  };
  // clang-format on
  for (const Row& row : rows) {
    TempDir dir;
    dir.write("p.asm", " fdb X\n");
    ZebRun r = run_zeb({"-D", row.define, "p"}, dir.path);
    EXPECT_EQ(r.status, 0) << row.define << r.console;
    auto records = parse_records(read_file(dir.file("p.m68")));
    ASSERT_EQ(records.size(), 1u) << row.define;
    char hex[8];
    std::snprintf(hex, sizeof hex, "%02X %02X", records[0].bytes.at(0), records[0].bytes.at(1));
    EXPECT_EQ(std::string(hex), row.bytes) << row.define;
  }
  TempDir dir;
  dir.write("p.asm", " ldaa #_a.b$\n ldab #Y\n");
  // the last -D of a name wins; a -D symbol is direct-sized like any known one
  ZebRun r = run_zeb({"-D_a.b$=2", "--define", "Y=3", "-DY=4", "-s", "p"}, dir.path);
  EXPECT_EQ(r.status, 0) << r.console;
  EXPECT_EQ(parse_records(read_file(dir.file("p.m68"))).at(0).bytes,
            (std::vector<uint8_t>{0x86, 2, 0xC6, 4}));
  EXPECT_NE(read_file(dir.file("p.sym")).find("SYM Y 0004 E\n"), std::string::npos);
  EXPECT_NE(read_file(dir.file("p.lst")).find("Y          0004"), std::string::npos);
  // a source that defines the name again is told where the first one came from
  dir.write("p.asm", "Y equ 5\n");
  ZebRun again = run_zeb({"-DY", "p"}, dir.path);
  EXPECT_EQ(again.status, 2);
  EXPECT_EQ(again.messages,
            std::vector<std::string>{"1: Redefined Symbol: Y (first defined on the command line)"});
  // every source of the run gets the definitions
  dir.write("q.asm", " fdb Y\n");
  ZebRun two = run_zeb({"-DY=7", "q", "q"}, dir.path);
  EXPECT_EQ(two.status, 0);
}

TEST(Options, ObjectFileGivenAsSource) {
  TempDir dir;
  const std::string object = "S1050100860172\r\nS9030000FC\r\n";
  dir.write("prog.m68", object);
  dir.write("prog.s19", object);
  dir.write("good.asm", " nop\n");
  // refused, and the run goes on with the next name
  ZebRun r = run_zeb({"prog.m68", "prog.s19", "good"}, dir.path);
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.errors,
            "zeb: prog.m68 looks like an object file\nzeb: prog.s19 looks like an object file\n");
  EXPECT_EQ(read_file(dir.file("prog.m68")), object);
  EXPECT_TRUE(file_exists(dir.file("good.m68")));
  EXPECT_EQ(r.console.find("Assembling: PROG"), std::string::npos);
  // a first line of that shape with a wrong checksum is source text
  dir.write("label.asm", "S1050100860173\n nop\n");
  ZebRun label = run_zeb({"label"}, dir.path);
  EXPECT_TRUE(label.errors.empty()) << label.errors;
  EXPECT_EQ(read_file(dir.file("label.m68")), "S104000001FA\r\nS9030000FC\r\n");
}

TEST(Options, HelpNamesEveryOption) {
  TempDir dir;
  ZebRun help = run_zeb({"--help"}, dir.path);
  for (const char* option : {"-o, --output FILE", "-l, --listing FILE", "--no-listing",
                             "-I, --include DIR", "-D, --define NAME[=VALUE]", "-q, --quiet",
                             "-s, --symbols", "--strict, -Werror", "--help", "--version"})
    EXPECT_NE(help.console.find(option), std::string::npos) << option;
}
