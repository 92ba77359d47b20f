// Messages on the error output in the form editors jump to
// (FILE:LINE:COLUMN: error: TEXT), beside the console and listing lines.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>

#include "harness.h"

using namespace zebtest;

// Each row is assembled on its own and both outputs are compared as whole lists, so a missing,
// extra or reordered message fails the row. Columns count characters from 1, a tab as one: in "
// ldaa nowhere" the mnemonic starts at 2 and the operand at 7. For " ldaa #ok+no+1" the column is
// 11, where the undefined name stands inside the expression.
TEST(EditorMessages, FileLineColumnAndTheSymbolNamed) {
  struct Row {
    const char* source;
    std::vector<std::string> errors;  // lines on the error output
    // The same messages without file and column: line number, then text, with "Warning --- "
    // before a warning.
    std::vector<std::string> console;
  };
  // clang-format off
  const Row rows[] = {
      {" nop\n ldaa nowhere\n", {"t.asm:2:7: error: Symbol Undefined on Pass 2: nowhere"},
       {"2: Symbol Undefined on Pass 2: nowhere"}},
      {" ldx #1\n ldaa #ok+no+1\nok nop\n", {"t.asm:2:11: error: Symbol Undefined on Pass 2: no"},
       {"2: Symbol Undefined on Pass 2: no"}},
      {"LOOP nop\n nop\nLOOP nop\n", {"t.asm:3:1: error: Redefined Symbol: LOOP (first defined at t.asm:1)"},
       {"3: Redefined Symbol: LOOP (first defined at t.asm:1)"}},
      {" org fwd\nL nop\nfwd equ 5\n", {"t.asm:2:1: error: Phasing Error: L"}, {"2: Phasing Error: L"}},
      {"9x nop\n", {"t.asm:1:1: error: Illegal Symbol Name: 9x"}, {"1: Illegal Symbol Name: 9x"}},
      {"LBL  bogus 1\n", {"t.asm:1:6: error: Unrecognized Mnemonic"}, {"1: Unrecognized Mnemonic"}},
      {" fdb 1/0\n", {"t.asm:1:7: error: Division by zero"}, {"1: Division by zero"}},
      {" bra far\n rmb 200\nfar nop\n", {"t.asm:1:6: error: Branch out of Range"}, {"1: Branch out of Range"}},
      // a warning is printed once, though both passes meet it
      {" nop\n ldaa 300,x\n", {"t.asm:2:7: warning: Value Truncated"}, {"2: Warning --- Value Truncated"}},
      {"\tldaa\t5, x\n", {"t.asm:1:9: warning: Indexed Addressing Assumed"},
       {"1: Warning --- Indexed Addressing Assumed"}},
      {" fcb 1,300\n", {"t.asm:1:8: warning: Value truncated"}, {"1: Warning --- Value truncated"}},
      // two warnings of one line, and a warning on a line of its own, once each
      {" ldaa 300, x\n fcb 999\n", {"t.asm:1:11: warning: Indexed Addressing Assumed",
                                    "t.asm:1:7: warning: Value Truncated",
                                    "t.asm:2:6: warning: Value truncated"},
       {"1: Warning --- Indexed Addressing Assumed", "1: Warning --- Value Truncated",
        "2: Warning --- Value truncated"}},
  };
  // clang-format on
  for (const Row& row : rows) {
    Assembly a = assemble(row.source);
    EXPECT_EQ(lines_of(a.errors), row.errors) << row.source;
    EXPECT_EQ(a.messages, row.console) << row.source;
  }
}

// 300 is $12C and does not fit the one-byte index offset, so both passes warn. The listing keeps
// both lines while the messages hold one.
TEST(EditorMessages, ListingKeepsTheWarningsOfBothPasses) {
  Assembly a = assemble(" ldaa 300,x\n");
  std::vector<std::string> l = lines_of(a.listing);
  EXPECT_EQ(std::count(l.begin(), l.end(), "1: Warning --- Value Truncated"), 2);
  EXPECT_EQ(a.messages.size(), 1u);
}

TEST(EditorMessages, UseFilesAreNamedWithTheirOwnLines) {
  TempDir dir;
  mkdir(dir.file("src").c_str(), 0755);
  // mkdir makes one level at a time, so src has to exist before src/inc.
  mkdir(dir.file("src/inc").c_str(), 0755);
  dir.write("src/main.asm", " nop\n use inc/io.asm\n nop\n jmp gone\n");
  dir.write("src/inc/IO.asm", "* io\n ldaa missing\n ldaa 300,x\n");
  ZebRun r = run_zeb({"src/main"}, dir.path);
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(lines_of(r.errors),
            (std::vector<std::string>{
                "src/inc/IO.asm:3:7: warning: Value Truncated",
                "src/inc/IO.asm:2:7: error: Symbol Undefined on Pass 2: missing",
                "src/main.asm:4:6: error: Symbol Undefined on Pass 2: gone",
            }));
  // the console lines keep their form
  EXPECT_EQ(r.messages, (std::vector<std::string>{
                            "3: Warning --- Value Truncated",
                            "(I)inc/io.asm 2: Symbol Undefined on Pass 2: missing",
                            "4: Symbol Undefined on Pass 2: gone",
                        }));
  // a second definition names where the first one stands
  dir.write("src/main.asm", " use inc/io.asm\nLOOP nop\n");
  dir.write("src/inc/IO.asm", " nop\nLOOP nop\n");
  // Naming the source twice gives two assemblies and two equal errors. LOOP in IO.asm is not
  // reported the second time, so symbols do not carry over between sources. With more than one
  // source, console lines also start with the file name.
  ZebRun redef = run_zeb({"src/main.asm", "src/main.asm"}, dir.path);
  EXPECT_EQ(
      lines_of(redef.errors),
      (std::vector<std::string>{
          "src/main.asm:2:1: error: Redefined Symbol: LOOP (first defined at src/inc/IO.asm:2)",
          "src/main.asm:2:1: error: Redefined Symbol: LOOP (first defined at src/inc/IO.asm:2)",
      }));
  EXPECT_EQ(redef.messages.front(),
            "SRC/MAIN.ASM,2: Redefined Symbol: LOOP (first defined at src/inc/IO.asm:2)");
}
