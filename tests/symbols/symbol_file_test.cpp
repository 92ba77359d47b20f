// The symbol file reader and the table's lookups: labels by name regardless
// of case, LABEL+n for an address, line records and source text.
#include <gtest/gtest.h>

#include <string>

#include "symbols/symbol_file.h"
#include "symbols/symbol_table.h"

namespace {

// Feeds symbol file text to the reader and checks the table it builds, the lookups on that table,
// the load offset and the splitting of source text. The text here holds the edge cases the tests
// rely on: two labels at one address, a CR before a line end, an unknown record type, line records
// longer than 255 bytes and one that runs past FFFF. Most tests start from read_good, which parses
// it into a new table, so a test may change its table freely.
const char* const GoodFile =
    "ZEB-SYMBOLS 1\n"
    "FILE 1 prog.asm\n"
    "FILE 2 inc/my io.asm\r\n"
    "SYM COUNT 000A E\n"
    "SYM START 0100 A\n"
    "SYM Loop 0105 A\n"
    "SYM ALIAS 0105 A\n"
    "SYM TABLE 0200 A\n"
    "SYM BUF 0300 A\n"
    "SYM BIG 1000 A\n"
    "NOTE a record type of a later version\n"
    "LINE 0100 3 1 12\n"
    "LINE 0103 2 1 13\n"
    "LINE 0105 2 2 4\n"
    "LINE 0200 256 1 20\n"
    "LINE 1000 1024 1 25\n"
    "LINE FFFE 4 1 30\n";

SymbolTable read_good() {
  SymbolTable t;
  // EXPECT rather than ASSERT, because a fatal assertion returns without a value and cannot stand
  // in a function that returns one.
  EXPECT_EQ(read_symbol_file(GoodFile, t).status, SymbolFileStatus::Read);
  return t;
}

TEST(SymbolFile, RecordsReadIntoTheTable) {
  SymbolTable t = read_good();
  ASSERT_EQ(t.symbols.size(), 7u);
  // value order, then name
  EXPECT_EQ(t.symbols[0].name, "COUNT");
  EXPECT_EQ(t.symbols[0].kind, SymbolKind::Constant);
  EXPECT_EQ(t.symbols[2].name, "ALIAS");
  EXPECT_EQ(t.symbols[3].name, "Loop");
  ASSERT_EQ(t.files.size(), 2u);
  EXPECT_EQ(t.files[1].path, "inc/my io.asm");  // the rest of the line, CR dropped
  ASSERT_EQ(t.lines.size(), 6u);
  // File numbers count from 1 in the text but are kept as indexes from 0, so file 2 becomes 1.
  EXPECT_EQ(t.lines[2].file, 1);
  EXPECT_EQ(t.lines[2].line, 4u);
}

TEST(SymbolFile, LookupsByNameAndAddress) {
  SymbolTable t = read_good();
  ASSERT_NE(find_symbol(t, "loop"), nullptr);
  EXPECT_EQ(find_symbol(t, "LOOP")->value, 0x105);
  EXPECT_EQ(find_symbol(t, "count")->value, 0x0A);
  EXPECT_EQ(find_symbol(t, "LOO"), nullptr);
  EXPECT_EQ(find_symbol(t, "LOOPS"), nullptr);

  EXPECT_EQ(label_at(t, 0x0A), nullptr);  // a constant is no label
  // ALIAS and Loop share 0105; the first by name wins, though Loop comes first in the file.
  EXPECT_EQ(label_at(t, 0x105)->name, "ALIAS");
  struct Case {
    uint16_t address;
    const char* text;
  };
  // An offset of up to FF is shown in any case, a larger one only while a line record covers the
  // address. BIG's record holds 1024 bytes from 1000, so 13FF gives BIG+3FF and 1400 nothing. At
  // 0050 only the constant COUNT lies below, and it is no label.
  const Case cases[] = {
      {0x0100, "START"},    {0x0104, "START+4"}, {0x0106, "ALIAS+1"},
      {0x01FF, "ALIAS+FA"}, {0x0205, "TABLE+5"}, {0x02FF, "TABLE+FF"},
      {0x0300, "BUF"},      {0x03FF, "BUF+FF"},  {0x0400, ""},  // past FF and no line's bytes
      {0x13FF, "BIG+3FF"},  {0x1400, ""},  // inside a line's bytes, then past them
      {0x0050, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(label_text(t, c.address), c.text) << std::hex << c.address;
}

TEST(SymbolFile, LineRecordCoveringAnAddress) {
  SymbolTable t = read_good();
  struct Case {
    uint16_t address;
    uint32_t line;  // 0: none
  };
  // The record at 0105 has two bytes, so 0107 belongs to none. The one at FFFE has four and wraps
  // round to 0000 and 0001. Zero can stand for no record because the reader refuses a line number
  // of 0.
  const Case cases[] = {{0x0100, 12}, {0x0102, 12}, {0x0103, 13}, {0x0106, 4},  {0x0107, 0},
                        {0x02FF, 20}, {0x0300, 0},  {0xFFFF, 30}, {0x0001, 30}, {0x0002, 0}};
  for (const Case& c : cases) {
    const LineRecord* r = line_for(t, c.address);
    EXPECT_EQ(r ? r->line : 0, c.line) << std::hex << c.address;
  }
}

TEST(SymbolFile, LoadOffsetMovesLabelsAndLinesNotConstants) {
  SymbolTable t = read_good();
  shift_symbol_table(t, 0xFF00);  // START 0100 -> 0000, BIG 1000 -> 0F00
  EXPECT_EQ(find_symbol(t, "START")->value, 0x0000);
  EXPECT_EQ(find_symbol(t, "COUNT")->value, 0x000A);
  EXPECT_EQ(label_text(t, 0x0F05), "BIG+5");
  EXPECT_EQ(t.symbols.front().name, "START");  // sorted again
  ASSERT_NE(line_for(t, 0x0001), nullptr);
  EXPECT_EQ(line_for(t, 0x0001)->line, 12u);
}

TEST(SymbolFile, BadFilesRefusedAndTheTableKept) {
  struct Case {
    const char* text;
    SymbolFileStatus status;
    uint32_t line;
  };
  const Case cases[] = {
      {"", SymbolFileStatus::NotSymbolFile, 1},
      {"SYM A 0100 A\n", SymbolFileStatus::NotSymbolFile, 1},
      {"ZEB-SYMBOLS 2\n", SymbolFileStatus::UnknownVersion, 1},
      {"ZEB-SYMBOLS 1\nSYM A 10000 A\n", SymbolFileStatus::BadRecord, 2},
      {"ZEB-SYMBOLS 1\nSYM A 01G0 A\n", SymbolFileStatus::BadRecord, 2},
      {"ZEB-SYMBOLS 1\nSYM A 0100 X\n", SymbolFileStatus::BadRecord, 2},
      {"ZEB-SYMBOLS 1\nSYM A 0100\n", SymbolFileStatus::BadRecord, 2},
      {"ZEB-SYMBOLS 1\nFILE 1 a.asm\nLINE 0100 3 2 1\n", SymbolFileStatus::BadRecord, 3},
      {"ZEB-SYMBOLS 1\nFILE 1 a.asm\nLINE 0100 0 1 1\n", SymbolFileStatus::BadRecord, 3},
      {"ZEB-SYMBOLS 1\nFILE 1 a.asm\n\nLINE 0100 3 1 0\n", SymbolFileStatus::BadRecord, 4},
      {"ZEB-SYMBOLS 1\nFILE 1 a.asm\nFILE 1 b.asm\n", SymbolFileStatus::BadRecord, 3},
      {"ZEB-SYMBOLS 1\nFILE 0 a.asm\n", SymbolFileStatus::BadRecord, 2},
  };
  for (const Case& c : cases) {
    // The table is filled first, so the count of 7 below shows that records read before the bad
    // one did not get into it.
    SymbolTable t = read_good();
    SymbolFileResult r = read_symbol_file(c.text, t);
    EXPECT_EQ(r.status, c.status) << c.text;
    EXPECT_EQ(r.line, c.line) << c.text;
    EXPECT_EQ(t.symbols.size(), 7u) << c.text;
  }
  EXPECT_EQ(symbol_file_error_text({SymbolFileStatus::BadRecord, 7}, "p.sym"),
            "p.sym: bad record in line 7");
}

TEST(SourceText, LinesSplitAsZebReadsThem) {
  SymbolTable t;
  t.files.push_back({"a.asm", false, {}});
  EXPECT_EQ(source_line(t, 0, 1), nullptr);  // not read yet
  // CR LF, CR CR LF and a lone CR each end one line, tabs go to the next multiple of eight
  // columns, and 1A ends the text. The literal is split after \x1A because the a and f of "after"
  // would be read as further hexadecimal digits.
  set_source_text(t, 0,
                  "one\r\ntwo\r\r\nthree\rfour\n\tx\ty\nlast\x1A"
                  "after");
  const char* const expected[] = {"one", "two", "three", "four", "        x       y", "last"};
  for (uint32_t i = 0; i < 6; ++i) {
    ASSERT_NE(source_line(t, 0, i + 1), nullptr) << i;
    EXPECT_EQ(*source_line(t, 0, i + 1), expected[i]);
  }
  // Lines count from 1, so 0 is refused like a number past the end or a file index the table does
  // not have.
  EXPECT_EQ(source_line(t, 0, 7), nullptr);
  EXPECT_EQ(source_line(t, 0, 0), nullptr);
  EXPECT_EQ(source_line(t, 1, 1), nullptr);
}

}  // namespace
