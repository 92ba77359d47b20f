// The symbol list of a listing zeb wrote: every label with its value, EQU
// names as constants, also with the cycle column on.
#include <gtest/gtest.h>

#include "scratch_dir.h"
#include "symbols/listing_symbols.h"

namespace {

using scratch::ScratchDir;

// Assembles a small source with zeb, reads the symbol list back out of the listing and compares
// each name, value and kind in order. A second test gives the reader text without a usable list
// and checks that it refuses it and keeps the table's one symbol.
class ListingSymbols : public ScratchDir {};

TEST_F(ListingSymbols, ZebsListReadWithItsKinds) {
  for (const char* options : {"", "        opt     c\n"}) {
    scratch::write_file("prog.asm", std::string(options) +
                                        "COUNT   equ     10\n"
                                        "        org     $0100\n"
                                        "START   ldab    #COUNT\n"
                                        "Loop:   decb\n"
                                        "        bne     Loop\n"
                                        "        fcb     0\n"
                                        "VeryLongLabel15 fcb 1\n"
                                        "BUF     rmb     16\n"
                                        "END1    equ     *\n");
    ASSERT_TRUE(scratch::run_tool(std::string(ZEB_BINARY) + " prog"));
    SymbolTable t;
    ASSERT_TRUE(read_listing_symbols(scratch::read_file("prog.lst"), t)) << options;
    struct Expected {
      const char* name;
      uint16_t value;
      SymbolKind kind;
    };
    // Names come back in capitals and in order of value. The addresses follow from the code sizes:
    // LDAB takes 0100 and 0101, so LOOP is 0102; BUF at 0107 reserves 16 bytes, so END1 is 0117.
    // END1 is a constant although its value is an address, because EQU defined it.
    const Expected expected[] = {
        {"COUNT", 0x000A, SymbolKind::Constant}, {"START", 0x0100, SymbolKind::Address},
        {"LOOP", 0x0102, SymbolKind::Address},   {"VERYLONGLABEL15", 0x0106, SymbolKind::Address},
        {"BUF", 0x0107, SymbolKind::Address},    {"END1", 0x0117, SymbolKind::Constant},
    };
    // This must stop the test on a mismatch, since the loop below indexes t.symbols by the
    // expected count.
    ASSERT_EQ(t.symbols.size(), std::size(expected)) << options;
    for (size_t i = 0; i < std::size(expected); ++i) {
      EXPECT_EQ(t.symbols[i].name, expected[i].name) << options;
      EXPECT_EQ(t.symbols[i].value, expected[i].value) << expected[i].name;
      EXPECT_EQ(t.symbols[i].kind, expected[i].kind) << expected[i].name;
    }
    EXPECT_TRUE(t.lines.empty());
  }
}

TEST_F(ListingSymbols, ListingWithoutAListRefused) {
  SymbolTable t;
  t.symbols.push_back({"KEEP", 1, SymbolKind::Address});
  // The first text has code and an error count but no symbol list; the second has the heading, but
  // 01X0 is not a hexadecimal value.
  EXPECT_FALSE(read_listing_symbols("0100 86 01   lda #1\r\nErrors: 0\r\n", t));
  EXPECT_FALSE(read_listing_symbols("Symbols:\r\nSTART      01X0  |\r\n", t));
  EXPECT_EQ(t.symbols.size(), 1u);
}

}  // namespace
