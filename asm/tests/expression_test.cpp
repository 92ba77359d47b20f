// Expressions (read through FDB, which shows all 16 bits) and symbols.
#include <gtest/gtest.h>

#include "harness.h"

using namespace zebtest;

TEST(Expressions, ValuesLeftToRight) {
  struct Case {
    const char* expr;
    const char* value;
    const char* message;
    const char* warning = nullptr;
  };
  // clang-format off
  const Case cases[] = {
      {"2+3*4", "00 14", nullptr},     {"10-2-3", "00 05", nullptr},
      {"-5+3", "FF FE", nullptr},      {"2*-3", "FF FA", nullptr},
      {"$ff", "00 FF", nullptr},       {"$FF", "00 FF", nullptr},
      {"255", "00 FF", nullptr},       {"@377", "00 FF", nullptr},
      {"%11111111", "00 FF", nullptr}, {"$", "00 00", nullptr},
      {"10%%11", "00 01", nullptr},    {"7/2", "00 03", nullptr},
      {"-7/2", "FF FD", nullptr},      {"-7%2", "FF FF", nullptr},
      {"7%-2", "00 01", nullptr},      {"'A", "00 41", nullptr},
      {"'", "00 00", nullptr},         {"'\xC1", "FF C1", nullptr},
      {"1&3|4^1", "00 04", nullptr},   {"##5", "00 05", nullptr},
      {"$FFFF*$FFFF", "00 01", nullptr, "1: Warning --- Value Truncated: $FFFE0001 to $0001"},
      {"70000", "11 70", nullptr, "1: Warning --- Value Truncated: $11170 to $1170"},
      {"$8000/-1", "80 00", nullptr},  {"x", "00 00", nullptr},
      {"5/0", "00 00", "1: Division by zero"}, {"5%0", "00 00", "1: Division by zero"},
  };
  // clang-format on
  for (const Case& c : cases) {
    Assembly a = assemble(std::string(" fdb ") + c.expr + "\n");
    if (c.message) {
      // a counted error in pass 1: no object bytes, the message only
      EXPECT_EQ(a.unique_messages(), std::vector<std::string>{c.message}) << c.expr;
      EXPECT_EQ(a.hex(), "") << c.expr;
      continue;
    }
    if (std::string(c.expr) == "x") {
      EXPECT_EQ(a.unique_messages(), std::vector<std::string>{"1: Symbol Undefined on Pass 2: x"});
    } else if (c.warning) {
      EXPECT_EQ(a.messages, std::vector<std::string>{c.warning}) << c.expr;
    } else {
      EXPECT_TRUE(a.messages.empty()) << c.expr;
    }
    EXPECT_EQ(a.hex(), c.value) << c.expr;
  }
}

TEST(Expressions, LineAddress) {
  EXPECT_EQ(assemble(" org $10\n fdb **2\n").hex(), "00 20");
  EXPECT_EQ(assemble(" org $10\n fdb *+2\n").hex(), "00 12");
  EXPECT_EQ(assemble(" org $10\n fdb *,*\n").hex(), "00 10 00 10");  // start of the line
}

TEST(Symbols, CaseAndListOrder) {
  Assembly a = assemble("Loop nop\nLOOP nop\n fdb Loop,LOOP\n");
  EXPECT_EQ(a.hex(), "01 01 00 00 00 01");
  // the list goes by bucket (sum of the codes modulo 100), newest first,
  // three entries to a line
  Assembly b = assemble("B nop\nA nop\nAB nop\nC nop\nBA nop\n");
  EXPECT_NE(b.listing.find("\r\nSymbols:\r\n"
                           "BA         0004  |  AB         0002  |  A          0001\r\n"
                           "B          0000  |  C          0003  |  \r\n\r\n"),
            std::string::npos);
  EXPECT_NE(a.listing.find("LOOP       0000  |  LOOP       0001  |  "), std::string::npos);
}

TEST(Symbols, RedefinitionPhasingUndefined) {
  Assembly redef = assemble("A equ 1\nA equ 2\n fdb A\n");
  EXPECT_EQ(redef.unique_messages(),
            std::vector<std::string>{"2: Redefined Symbol: A (first defined at t.asm:1)"});
  EXPECT_EQ(redef.object, "S9030000FC\r\n");
  EXPECT_EQ(redef.listing.find("Symbols:"), std::string::npos);

  Assembly equ = assemble("A equ B\nB equ 1\n");
  EXPECT_EQ(equ.unique_messages(), std::vector<std::string>{"1: Phasing Error: A"});
  Assembly org = assemble(" org X\nL nop\nX equ $100\n");
  EXPECT_EQ(org.unique_messages(), std::vector<std::string>{"2: Phasing Error: L"});
  Assembly rmb = assemble(" rmb N\nL nop\nN equ 4\n");
  EXPECT_EQ(rmb.unique_messages(), std::vector<std::string>{"2: Phasing Error: L"});

  Assembly undef = assemble(" ldaa nowhere\n nop\n ldab nowhere+1\n");
  EXPECT_EQ(undef.status, 2);
  EXPECT_EQ(undef.unique_messages(),
            (std::vector<std::string>{"1: Symbol Undefined on Pass 2: nowhere",
                                      "3: Symbol Undefined on Pass 2: nowhere"}));
  EXPECT_EQ(undef.hex(), "B6 00 00 01 F6 00 01");
}

TEST(Symbols, ForwardReferencesKeepTheirSize) {
  // two forward references on one line are two records; later lines that
  // refer backward use the direct form
  Assembly a = assemble(" ldaa A+B\n ldab A\nA equ 1\nB equ 2\n ldaa A\n");
  EXPECT_EQ(a.hex(), "B6 00 03 F6 00 01 96 01");
  EXPECT_TRUE(a.messages.empty());
  // more forward-referring lines than a fixed table of 499 places holds
  std::string src;
  for (int i = 0; i < 700; ++i) src.append(" ldaa L").append(std::to_string(i)).append("\n");
  for (int i = 0; i < 700; ++i) src.append("L").append(std::to_string(i)).append(" nop\n");
  Assembly big = assemble(src);
  EXPECT_TRUE(big.messages.empty());
  ASSERT_EQ(big.bytes.size(), 2800u);
  EXPECT_EQ(big.bytes[0], 0xB6);
  EXPECT_EQ(big.bytes[3 * 699], 0xB6);
  EXPECT_EQ(big.bytes[3 * 699 + 1] * 256 + big.bytes[3 * 699 + 2], 2100 + 699);
}

TEST(Expressions, DivisorDefinedLater) {
  // pass 1 does not know SIZE yet; pass 2 divides by its value
  Assembly later = assemble(" fdb 100/SIZE,100%SIZE\nSIZE equ 4\n");
  EXPECT_TRUE(later.messages.empty());
  EXPECT_EQ(later.status, 0);
  EXPECT_EQ(later.hex(), "00 19 00 00");
  // a divisor that is known and zero is an error in pass 1 already, also
  // when the dividend is not known yet
  Assembly zero = assemble(" fdb LATER/0\nLATER nop\n");
  EXPECT_EQ(zero.unique_messages(), std::vector<std::string>{"1: Division by zero"});
  EXPECT_EQ(zero.hex(), "");
  // a symbol that never gets a value is 0 in pass 2: then it is a division by zero
  Assembly never = assemble(" fdb 1/NEVER\n");
  EXPECT_EQ(
      never.unique_messages(),
      (std::vector<std::string>{"1: Symbol Undefined on Pass 2: NEVER", "1: Division by zero"}));
}
