// Local labels (".name" belongs to the ordinary label before it) and labels
// of up to 31 characters with --long-labels or OPT long.
#include <gtest/gtest.h>

#include "harness.h"

using namespace zebtest;

TEST(LocalLabels, TheSameNameInTwoRoutines) {
  Assembly a = assemble(
      "FIRST ldab #3\n"
      ".loop decb\n"
      " bne .loop\n"
      " bra .done\n"
      ".done rts\n"
      "SECOND ldab #5\n"
      ".loop decb\n"
      " bne .loop\n"
      " beq .done\n"
      ".done rts\n"
      " jmp FIRST.loop\n");  // reachable from anywhere by its full name
  EXPECT_TRUE(a.messages.empty()) << a.console;
  EXPECT_EQ(a.hex(),
            "C6 03 5A 26 FD 20 00 39 "
            "C6 05 5A 26 FD 27 00 39 "
            "7E 00 02");
  // the symbol list names them with their routine
  EXPECT_NE(a.listing.find("FIRST.LOOP 0002"), std::string::npos);
  EXPECT_NE(a.listing.find("SECOND.LOOP 000A"), std::string::npos);
}

TEST(LocalLabels, WhatOpensASpan) {
  struct Row {
    const char* source;
    const char* bytes;
    std::vector<std::string> messages;
  };
  // clang-format off
  const Row rows[] = {
      // EQU constants and labels made by an expansion leave the span alone
      {"R nop\nK equ 1\n bra .x\n.x nop\n", "01 20 00 01", {}},
      {"M macro\nL\\@ nop\n endm\nR nop\n M\n bra .x\n.x nop\n", "01 01 20 00 01", {}},
      // before any ordinary label a local name is just itself
      {".x nop\n bra .x\n", "01 20 FD", {}},
      // another routine's local is not seen
      {"A nop\n.x nop\nB bra .x\n", "01 01 20 FC",
       {"3: Symbol Undefined on Pass 2: B.x"}},
      {"A nop\n.x nop\n.x nop\n", "", {"3: Redefined Symbol: A.x (first defined at t.asm:2)"}},
  };
  // clang-format on
  for (const Row& row : rows) {
    Assembly a = assemble(row.source);
    EXPECT_EQ(a.hex(), row.bytes) << row.source;
    EXPECT_EQ(a.unique_messages(), row.messages) << row.source;
  }
}

TEST(LongLabels, FifteenUnlessAskedFor) {
  const std::string sixteen = "ABCDEFGHIJKLMNOP";
  const std::string thirty_one = "ABCDEFGHIJKLMNOPQRSTUVWXYZ01234";
  Assembly plain = assemble(sixteen + " nop\n");
  EXPECT_EQ(plain.unique_messages(),
            std::vector<std::string>{"1: Label longer than 15 characters"});

  TempDir dir;
  dir.write("t.asm", thirty_one + " nop\n jmp " + thirty_one + "\n");
  ZebRun r = run_zeb({"--long-labels", "t.asm"}, dir.path);
  EXPECT_EQ(r.status, 0) << r.console;
  EXPECT_EQ(read_file(dir.file("t.m68")),
            "S107000001"
            "7E0000"
            "79\r\nS9030000FC\r\n");

  // OPT long from its line on; 32 characters stay refused
  Assembly opt =
      assemble(sixteen + " nop\n opt long\n" + sixteen + "X nop\n" + thirty_one + "X nop\n");
  EXPECT_EQ(opt.unique_messages(),
            (std::vector<std::string>{"1: Label longer than 15 characters",
                                      "4: Label longer than 31 characters"}));
}
