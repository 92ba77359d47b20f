// Macros: arguments, \0, \@, MEXIT, macros calling macros, recursion
// refused, messages from inside an expansion, and the listing of expansions.
#include <gtest/gtest.h>

#include <algorithm>

#include "harness.h"

using namespace zebtest;

TEST(Macros, ArgumentsCountsAndUniqueLabels) {
  struct Row {
    const char* source;
    const char* bytes;
  };
  // clang-format off
  const Row rows[] = {
      // \1 ... \9; an argument not given is empty
      {"LD macro\n ldaa \\1\n endm\n LD #5\n LD $40\n", "86 05 96 40"},
      {"TWO macro\n fcb \\1,\\3\\2\n endm\n TWO 1,2,3\n TWO 4,,6\n", "01 20 04 06"},
      {"NINE macro\n fcb \\9,\\1\n endm\n NINE 1,2,3,4,5,6,7,8,9\n", "09 01"},
      {"OPT1 macro\n fcb 1\\1\n endm\n OPT1\n OPT1 2\n", "01 0C"},
      // \0: the number of arguments given
      {"CNT macro\n fcb \\0\n endm\n CNT\n CNT a\n CNT a,b,c\n", "00 01 03"},
      // a quote takes the character after it: ', and ' (a blank) are arguments
      {"CH macro\n fcb \\1\n endm\n CH ',\n CH ' \n CH ',,'.\n", "2C 20 2C"},
      // the operand ends at a blank: the rest is comment
      {"ONE macro\n fcb \\0\n endm\n ONE 1,2 3,4\n", "02"},
      // \@: "_" and a number of each expansion, for labels inside
      {"WAIT macro\nL\\@ decb\n bne L\\@\n endm\n WAIT\n WAIT\n", "5A 26 FD 5A 26 FD"},
      // an unknown escape stays as written
      {"ESC macro\n fcc /\\x/\n endm\n ESC\n", "5C 78"},
      // MEXIT ends the expansion, also inside an IF of its own
      {"EX macro\n fcb 1\n ifeq \\0\n mexit\n endc\n fcb 2\n endm\n EX\n EX y\n fcb 3\n",
       "01 01 02 03"},
      // names match regardless of case, may be longer than a mnemonic, and
      // may be defined inside a macro
      {"LongMacroName macr\n nop\n endm\n longmacroname\n LONGMACRONAME\n", "01 01"},
      {"OUTER macro\nINNER macro\n fcb \\1\n endm\n endm\n OUTER 7\n INNER\n", "07"},
  };
  // clang-format on
  for (const Row& row : rows) {
    Assembly a = assemble(row.source);
    EXPECT_EQ(a.hex(), row.bytes) << row.source;
    EXPECT_TRUE(a.messages.empty()) << row.source << a.console;
  }
  // a label on the call gets the address where the expansion starts
  Assembly label = assemble("LD macro\n ldaa \\1\n endm\n nop\nHERE LD #1\n ldx #HERE\n");
  EXPECT_EQ(label.hex(), "01 86 01 CE 00 01");
}

TEST(Macros, NestingAndRecursion) {
  // macros calling macros, 16 levels deep
  std::string chain = "M0 macro\n fcb \\1\n endm\n";
  for (int i = 1; i < 16; ++i)
    chain += "M" + std::to_string(i) + " macro\n M" + std::to_string(i - 1) + " \\1\n endm\n";
  Assembly deep = assemble(chain + " M15 9\n");
  EXPECT_EQ(deep.hex(), "09");
  EXPECT_TRUE(deep.messages.empty());
  // one level more is refused at the call, with one counted error
  Assembly over = assemble(chain + "M16 macro\n M15 \\1\n endm\n M16 9\n");
  EXPECT_EQ(
      over.unique_messages(),
      std::vector<std::string>{"52: Macros nested deeper than 16 levels: M0 (in macro M1, line 1, "
                               "called from M2, line 1, called from M3, line 1, called from M4, "
                               "line 1, called from M5, line 1, called from M6, line 1, called "
                               "from M7, line 1, called from M8, line 1, called from M9, line 1, "
                               "called from M10, line 1, called from M11, line 1, called from "
                               "M12, line 1, called from M13, line 1, called from M14, line 1, "
                               "called from M15, line 1, called from M16, line 1)"});
  // a macro that calls itself, once or many times a line, ends with one error
  struct Recursion {
    const char* body;
    const char* message_start;
  };
  for (const Recursion& r :
       {Recursion{" REC\n", "4: Macros nested deeper than 16 levels: REC (in macro REC, line 1, "},
        Recursion{" fcb 1\n REC\n REC\n REC\n",
                  "7: Macros nested deeper than 16 levels: REC (in macro REC, line 2, "}}) {
    Assembly rec = assemble(std::string("REC macro\n") + r.body + " endm\n REC\n nop\n");
    ASSERT_EQ(rec.messages.size(), 1u) << r.body;
    EXPECT_EQ(rec.messages[0].rfind(r.message_start, 0), 0u) << rec.messages[0];
    // the listing holds the whole message, however long the chain of calls, on a line of its own
    EXPECT_NE(rec.listing.find("\n" + rec.messages[0] + "\r\n"), std::string::npos) << rec.listing;
    EXPECT_EQ(rec.status, 2);
  }
}

TEST(Macros, MessagesFromInsideAnExpansion) {
  Assembly a = assemble(
      "DELAY macro\n"
      " ldab #\\1\n"
      " decb\n"
      " bne FAR\n"
      " endm\n"
      " nop\n"
      " DELAY 4\n"
      " rmb 200\n"
      "FAR nop\n");
  EXPECT_EQ(a.unique_messages(),
            std::vector<std::string>{"7: Branch out of Range (in macro DELAY, line 3)"});
  EXPECT_EQ(
      lines_of(a.errors),
      std::vector<std::string>{"t.asm:7: error: Branch out of Range (in macro DELAY, line 3)"});
  // a warning names the expansion too, and a nested one names every call
  Assembly w = assemble(
      "IN macro\n nop\n fcb \\1\n endm\n"
      "OUT macro\n IN \\1\n endm\n"
      " OUT 300\n");
  EXPECT_EQ(w.unique_messages(),
            std::vector<std::string>{
                "8: Warning --- Value truncated (in macro IN, line 2, called from OUT, line 1)"});
}

TEST(Macros, DefinitionErrors) {
  struct Row {
    std::string source;
    std::vector<std::string> messages;
  };
  // clang-format off
  const Row rows[] = {
      {"ldaa macro\n endm\n", {"1: Macro name is an instruction or pseudo-operation: ldaa"}},
      {"Fcb macro\n endm\n", {"1: Macro name is an instruction or pseudo-operation: Fcb"}},
      {"ENDC macro\n endm\n", {"1: Macro name is an instruction or pseudo-operation: ENDC"}},
      {"M macro\n endm\nm macro\n endm\n", {"3: Macro Redefined: m"}},
      {" macro\n endm\n", {"1: MACRO requires a name"}},
      {" nop\nM macro\n nop\n", {"2: MACRO without ENDM"}},
      {" endm\n", {"1: ENDM without MACRO"}},
      {" mexit\n", {"1: MEXIT outside a macro"}},
      {"M macro\n endm\n M 1,2,3,4,5,6,7,8,9,10\n", {"3: More than 9 macro arguments"}},
      {"M macro\n use other.asm\n endm\n M\n", {"4: USE inside a macro (in macro M, line 1)"}},
      {"M macro\n fcb \\1\\1\\1\\1\n endm\n M " + std::string(80, '1') + "\n",
       {"4: Expanded line longer than 253 characters (in macro M, line 1)"}},
      // an IF closes inside the expansion that opened it
      {"M macro\n nop\n ifeq 0\n endm\n M\n", {"5: IF without ENDC (in macro M, line 2)"}},
      {"M macro\n endc\n endm\n ifeq 0\n M\n endc\n",
       {"5: ENDC without IF (in macro M, line 1)"}},
      // a macro is known from its definition on
      {" M\nM macro\n endm\n", {"1: Unrecognized Mnemonic"}},
  };
  // clang-format on
  for (const Row& row : rows) {
    Assembly a = assemble(row.source);
    EXPECT_EQ(a.unique_messages(), row.messages) << row.source;
    EXPECT_EQ(a.status, 2) << row.source;
  }
  // the editor's line points at the directive, or at the label it may not have
  struct Located {
    const char* source;
    const char* line;
  };
  for (const Located& l :
       {Located{" nop\nM macro\n nop\n", "t.asm:2:1: error: MACRO without ENDM"},
        Located{"   endm\n", "t.asm:1:4: error: ENDM without MACRO"},
        Located{"  mexit\n", "t.asm:1:3: error: MEXIT outside a macro"},
        Located{"X ifeq 0\n endc\n", "t.asm:1:1: error: Label not allowed on this line"},
        Located{"M macro\nX endm\n", "t.asm:2:1: error: Label not allowed on this line"}}) {
    Assembly a = assemble(l.source);
    EXPECT_NE(a.errors.find(l.line), std::string::npos) << l.source << a.errors;
  }
}

TEST(Macros, ForwardReferencesInsideExpansionsKeepTheirSize) {
  // The body's first line refers backward (direct form), its second forward
  // (extended form in both passes): each expanded line is matched on its own.
  Assembly a = assemble(
      "LOW equ $10\n"
      "M macro\n"
      " ldaa LOW\n"
      " ldaa \\1\n"
      " endm\n"
      " M LATER\n"
      " M LOW\n"
      "LATER equ $20\n");
  EXPECT_EQ(a.hex(), "96 10 B6 00 20 96 10 96 10");
  EXPECT_TRUE(a.messages.empty()) << a.console;
}

TEST(Macros, ListingOfExpansions) {
  const std::string source =
      "TWICE macro\n"
      " inx\n"
      " inx\n"
      " endm\n"
      "GO TWICE\n"
      " rts\n";
  Assembly a = assemble(source);
  EXPECT_EQ(listed_source(a.listing), (std::vector<std::string>{
                                          "                        TWICE macro",
                                          "                         inx",
                                          "                         inx",
                                          "                         endm",
                                          "0000                    GO TWICE",
                                          "0000 08                + inx",
                                          "0001 08                + inx",
                                          "0002 39                  rts",
                                      }));
  // OPT nomex lists only the call; OPT mex lists expansions again
  Assembly nomex = assemble(" opt nomex\n" + source + " opt mex\n TWICE\n");
  std::vector<std::string> l = listed_source(nomex.listing);
  ASSERT_EQ(l.size(), 11u);
  EXPECT_EQ(l[5], "0000                    GO TWICE");
  EXPECT_EQ(l[6], "0002 39                  rts");
  EXPECT_EQ(l[8], "0003                     TWICE");
  EXPECT_EQ(l[9], "0003 08                + inx");
  // with the cycle column the mark stands just before the source too
  Assembly c = assemble(" opt c\n" + source);
  EXPECT_EQ(listed_source(c.listing)[6], "0000 08                 [ 3 -       3] + inx");
}

TEST(Macros, TheExamplesOfTheHelpAssemble) {
  TempDir dir;
  ZebRun help = run_zeb({"--help"}, dir.path);
  for (const char* word :
       {"--long-labels", "--no-skipped", "IFDEF", "MACRO", "MEXIT", "Local labels"})
    EXPECT_NE(help.console.find(word), std::string::npos) << word;
  // the example lines stand in the source's own columns
  std::string source = "TRACE rts\n";
  bool in_example = false;
  for (const std::string& l : lines_of(help.console)) {
    if (l.rfind("         ifdef", 0) == 0 || l.rfind("DELAY    macro", 0) == 0 ||
        l.rfind("ROUT ", 0) == 0)
      in_example = true;
    if (in_example && (l.rfind("         ", 0) == 0 || l.rfind("DELAY", 0) == 0 ||
                       l.rfind("ROUT", 0) == 0 || l.rfind(".", 0) == 0))
      source += l + "\n";
    else
      in_example = false;
  }
  EXPECT_EQ(std::count(source.begin(), source.end(), '\n'), 13) << source;
  dir.write("help.asm", source);
  Assembly a = assemble_in(dir, "help.asm", "help");
  EXPECT_EQ(a.status, 0) << source << a.console;
  EXPECT_EQ(a.hex(), "39 C6 0A 5A 26 FD C6 03 5A 26 FD");
}

TEST(Macros, ExpansionsThatMultiplyAreBounded) {
  // seven macros each calling the one before 16 times would expand 16^7
  // lines: the pass stops expanding after 2^24 of them, with one error
  std::string source = "M0 macro\n nop\n endm\n";
  for (int i = 1; i < 8; ++i) {
    source += "M" + std::to_string(i) + " macro\n";
    for (int k = 0; k < 16; ++k) source += " M" + std::to_string(i - 1) + "\n";
    source += " endm\n";
  }
  Assembly a = assemble(source + " M7\n M7\n fcb 1\n");
  // so many NOPs also run past $FFFF, which is reported first
  ASSERT_EQ(a.messages.size(), 2u);
  EXPECT_EQ(a.messages[0].rfind("130: Address wraps past $FFFF (in macro M0, ", 0), 0u)
      << a.messages[0];
  EXPECT_EQ(
      a.messages[1].rfind("130: Macro expansions longer than 16777216 lines (in macro M1, ", 0), 0u)
      << a.messages[1];
  EXPECT_EQ(a.status, 2);
}
