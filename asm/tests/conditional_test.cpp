// Conditional assembly: every IF form both ways, nesting, the unbalanced
// cases, values pass 1 must know, and how skipped lines are listed.
#include <gtest/gtest.h>

#include <algorithm>

#include "harness.h"
#include "mnemonics.h"

using namespace zebtest;

TEST(Conditionals, EveryFormBothWays) {
  struct Row {
    const char* test;
    const char* bytes;  // 01 when the IF branch is taken, 02 for the ELSE branch
  };
  // clang-format off
  const Row rows[] = {
      {"ifeq 0", "01"}, {"ifeq 1", "02"}, {"ifeq -1", "02"},
      {"ifne 0", "02"}, {"ifne 1", "01"}, {"ifne -1", "01"},
      {"iflt -1", "01"}, {"iflt 0", "02"}, {"iflt 1", "02"},
      {"ifle -1", "01"}, {"ifle 0", "01"}, {"ifle 1", "02"},
      {"ifgt -1", "02"}, {"ifgt 0", "02"}, {"ifgt 1", "01"},
      {"ifge -1", "02"}, {"ifge 0", "01"}, {"ifge 1", "01"},
      {"iflt $8000", "01"},          // 16-bit values are signed
      {"ifeq SIX-6", "01"},          // symbols defined above
      {"IFNE SIX&1", "02"},          // directives in any case
      {"ifdef SIX", "01"}, {"ifdef NONE", "02"},
      {"ifndef SIX", "02"}, {"ifndef NONE", "01"},
      {"ifdef LATER", "02"},         // defined further down: not yet, in either pass
  };
  // clang-format on
  for (const Row& row : rows) {
    std::string source =
        std::string("SIX equ 6\n ") + row.test + "\n fcb 1\n else\n fcb 2\n endc\n" + "LATER nop\n";
    Assembly a = assemble(source);
    EXPECT_EQ(a.hex(), std::string(row.bytes) + " 01") << row.test;
    EXPECT_TRUE(a.messages.empty()) << row.test;
  }
  // without ELSE, and ENDIF for ENDC
  EXPECT_EQ(assemble(" ifeq 1\n fcb 1\n endif\n fcb 3\n").hex(), "03");
  EXPECT_EQ(assemble(" ifeq 0\n fcb 1\n endif\n fcb 3\n").hex(), "01 03");
}

TEST(Conditionals, NestingAndSkippedText) {
  // 40 levels of true IFs, each closed
  std::string deep;
  for (int i = 0; i < 40; ++i) deep += " ifeq 0\n";
  deep += " fcb 7\n";
  for (int i = 0; i < 40; ++i) deep += " endc\n";
  Assembly a = assemble(deep);
  EXPECT_EQ(a.hex(), "07");
  EXPECT_TRUE(a.messages.empty());

  // beyond 255 open IFs a counted error, skipped text or not, and no crash
  for (const char* outer : {" ifeq 0\n", " ifeq 1\n"}) {
    std::string over = outer;
    for (int i = 0; i < 300; ++i) over += " ifeq 0\n";
    for (int i = 0; i < 300; ++i) over += " endc\n";
    Assembly too_deep = assemble(over + " endc\n");
    EXPECT_EQ(too_deep.unique_messages().front(), "256: IF nested deeper than 255 levels") << outer;
    EXPECT_EQ(too_deep.status, 2);
  }

  // IFs inside skipped text are not evaluated (an unknown symbol there is no
  // error) but their ELSE and ENDC still pair with them
  Assembly nested = assemble(
      " ifeq 1\n"
      " ifeq UNKNOWN\n"
      " fcb 1\n"
      " else\n"
      " fcb 2\n"
      " endc\n"
      " else\n"
      " ifne 0\n"
      " fcb 3\n"
      " else\n"
      " fcb 4\n"
      " endc\n"
      " endc\n");
  EXPECT_EQ(nested.hex(), "04");
  EXPECT_TRUE(nested.messages.empty());

  // skipped lines: no labels defined, no mnemonics looked at, no line errors
  Assembly skip = assemble(
      " ifne 0\n"
      "SKIPPED nop\n"
      " bogus\n"
      "AVERYLONGLABELINDEED nop\n"
      " endc\n"
      " ldaa SKIPPED\n");
  EXPECT_EQ(skip.unique_messages(),
            std::vector<std::string>{"6: Symbol Undefined on Pass 2: SKIPPED"});
}

TEST(Conditionals, UnbalancedAndUnknownAreCountedErrors) {
  struct Row {
    const char* source;
    std::vector<std::string> messages;
  };
  // clang-format off
  const Row rows[] = {
      {" nop\n else\n", {"2: ELSE without IF"}},
      {" endc\n", {"1: ENDC without IF"}},
      {" nop\n ifeq 0\n nop\n nop\n", {"2: IF without ENDC"}},
      {" ifeq 0\n ifne 0\n endc\n", {"1: IF without ENDC"}},
      {" ifeq 0\n else\n else\n endc\n", {"3: Second ELSE for one IF"}},
      {" ifeq 1\n ifeq 0\n else\n else\n endc\n endc\n", {"4: Second ELSE for one IF"}},
      {" ifeq LATER\n endc\nLATER equ 1\n",
       {"1: Condition uses a symbol not defined above it: LATER"}},
      {" ifne 1+NOWHERE\n endc\n", {"1: Condition uses a symbol not defined above it: NOWHERE"}},
      {" ifeq\n endc\n", {"1: Condition expected"}},
      {" ifdef 9\n endc\n", {"1: Symbol name expected"}},
      {"X ifeq 0\n endc\n", {"1: Label not allowed on this line"}},
  };
  // clang-format on
  for (const Row& row : rows) {
    Assembly a = assemble(row.source);
    EXPECT_EQ(a.unique_messages(), row.messages) << row.source;
    EXPECT_EQ(a.status, 2) << row.source;
    EXPECT_TRUE(a.bytes.empty()) << row.source;  // errors of pass 1 hold back pass 2
  }
  // an IF opened in a USE file closes there: reported at its line in that file
  TempDir dir;
  dir.write("t.asm", " nop\n use inc.asm\n endc\n");
  dir.write("inc.asm", " nop\n ifeq 0\n");
  Assembly u = assemble_in(dir, "t.asm", "t");
  EXPECT_EQ(u.unique_messages(),
            (std::vector<std::string>{"(I)inc.asm 2: IF without ENDC", "3: ENDC without IF"}));
  // the editor's line points at the IF itself, not at the file's last line
  EXPECT_NE(u.errors.find("inc.asm:2:2: error: IF without ENDC"), std::string::npos) << u.errors;
  EXPECT_NE(u.errors.find("t.asm:3:2: error: ENDC without IF"), std::string::npos) << u.errors;
  Assembly m = assemble(" nop\n   ifne 1\n nop\n lsra\n");
  EXPECT_NE(m.errors.find("t.asm:2:4: error: IF without ENDC"), std::string::npos) << m.errors;
}

TEST(Conditionals, SkippedLinesInTheListing) {
  const std::string source =
      " ifeq 1\n"
      "GONE nop\n"
      "* a comment\n"
      " ifeq 0\n"
      " nop\n"
      " endc\n"
      " else\n"
      " swi\n"
      " endc\n";
  Assembly a = assemble(source);
  EXPECT_EQ(listed_source(a.listing), (std::vector<std::string>{
                                          "                         ifeq 1",
                                          "                        GONE nop",
                                          "                        * a comment",
                                          "                         ifeq 0",
                                          "                         nop",
                                          "                         endc",
                                          "                         else",
                                          "0000 3F                  swi",
                                          "                         endc",
                                      }));
  // --no-skipped and OPT noskipped leave the skipped lines out; the IF,
  // ELSE and ENDC that open and close the skipped text stay
  const std::vector<std::string> without = {
      "                         ifeq 1",
      "                         else",
      "0000 3F                  swi",
      "                         endc",
  };
  EXPECT_EQ(listed_source(assemble_with({"--no-skipped"}, source).listing), without);
  Assembly opt = assemble(" opt noskipped\n" + source);
  std::vector<std::string> with_opt = without;
  with_opt.insert(with_opt.begin(), "                         opt noskipped");
  EXPECT_EQ(listed_source(opt.listing), with_opt);
  // OPT skipped turns them back on
  Assembly back = assemble_with({"--no-skipped"}, " opt skipped\n" + source);
  EXPECT_EQ(listed_source(back.listing).size(), 10u);
}

TEST(Conditionals, CommandLineDefinesDriveThem) {
  const std::string source =
      " ifdef FAST\n fcb 1\n else\n fcb 2\n endc\n"
      " ifeq LEVEL-3\n fcb 3\n endc\n";
  EXPECT_EQ(assemble_with({"-D", "FAST", "-DLEVEL=3"}, source).hex(), "01 03");
  EXPECT_EQ(assemble_with({"-D", "LEVEL=$4"}, source).hex(), "02");
  // a name over 15 characters only with --long-labels, wherever it stands
  const std::string long_source = " ifdef ABCDEFGHIJKLMNOP\n fcb 1\n endc\n";
  EXPECT_EQ(assemble_with({"-D", "ABCDEFGHIJKLMNOP", "--long-labels"}, long_source).hex(), "01");
  Assembly refused = assemble_with({"-D", "ABCDEFGHIJKLMNOP"}, long_source);
  EXPECT_EQ(refused.status, 2);
  EXPECT_EQ(
      refused.errors,
      "zeb: -D ABCDEFGHIJKLMNOP: 'ABCDEFGHIJKLMNOP' is not a symbol name\nTry 'zeb --help'.\n");
  // without -D the value is unknown to the IF: a counted error naming it
  Assembly none = assemble_with({}, source);
  EXPECT_EQ(none.unique_messages(),
            std::vector<std::string>{"6: Condition uses a symbol not defined above it: LEVEL"});
}

TEST(Conditionals, DirectiveCodesStandApartFromThePseudoOperations) {
  // the line stage takes a pseudo-table entry for a directive by its code
  size_t n = 0;
  const zeb::Mnemonic* pseudo = zeb::pseudo_table(&n);
  for (size_t i = 0; i < n; ++i) EXPECT_LT(pseudo[i].opcode, zeb::FirstDirective) << pseudo[i].name;
  const zeb::Mnemonic* directives = zeb::directive_table(&n);
  EXPECT_EQ(n, 15u);
  EXPECT_EQ(zeb::directive_code("ldaa"), 0);
  for (size_t i = 0; i < n; ++i) {
    EXPECT_GE(directives[i].opcode, zeb::FirstDirective) << directives[i].name;
    EXPECT_EQ(zeb::find_mnemonic(directives[i].name), &directives[i]) << directives[i].name;
    EXPECT_EQ(zeb::directive_code(directives[i].name), directives[i].opcode) << directives[i].name;
  }
}
