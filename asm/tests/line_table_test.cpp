// Source lines and the bytes and messages they give, one row per case.
#include <gtest/gtest.h>

#include "harness.h"

using namespace zebtest;

namespace {

struct Row {
  const char* source;
  const char* bytes;
  std::vector<std::string> messages;  // distinct console messages, in order
};

void check_rows(const std::vector<Row>& rows) {
  for (const Row& row : rows) {
    Assembly a = assemble(row.source);
    EXPECT_EQ(a.hex(), row.bytes) << "source: " << row.source;
    EXPECT_EQ(a.unique_messages(), row.messages) << "source: " << row.source;
  }
}

}  // namespace

TEST(Encoding, OperandForms) {
  check_rows({
      {" ldaa #$41\n", "86 41", {}},
      {" ldaa #$1234\n", "86 34", {"1: Warning --- Value Truncated: $1234 to $34"}},
      {" ldaa $40\n", "96 40", {}},
      {" ldaa $1234\n", "B6 12 34", {}},
      {" ldaa >$40\n", "B6 00 40", {}},
      {" ldaa <$1234\n", "96 34", {}},
      {" ldaa -1\n", "B6 FF FF", {}},
      {" ldaa 5,x\n", "A6 05", {}},
      {" ldaa 5,X\n", "A6 05", {}},
      {" ldaa ,x\n", "A6 00", {}},
      {" ldaa 5,y\n", "18 A6 05", {}},
      {" ldaa 5,Y\n", "18 A6 05", {}},
      {" ldaa 300,x\n", "A6 2C", {"1: Warning --- Value Truncated"}},
      {" ldaa -1,x\n", "A6 FF", {"1: Warning --- Value Truncated"}},
      {" ldaa 5, x\n", "A6 05", {"1: Warning --- Indexed Addressing Assumed"}},
      {" ldaa 5z,x\n", "", {"1: Syntax", "1: Warning --- Indexed Addressing Assumed"}},
      {" ldaa 5 ,x\n", "96 05", {}},
      {" ldd #1\n", "CC 00 01", {}},
      {" ldy #1\n", "18 CE 00 01", {}},
      {" ldy 5,x\n", "1A EE 05", {}},
      {" cpd 5,y\n", "CD A3 05", {}},
      {" cmpx 5,y\n", "CD AC 05", {}},
      {" staa #1\n", "", {"1: Immediate Addressing Illegal"}},
      {" stx #1\n", "", {"1: Immediate Addressing Illegal"}},
      {" sty #1\n", "", {"1: Immediate Addressing Illegal"}},
      {" clr $10\n", "7F 00 10", {}},
      {" clr #$10\n", "7F 00 10", {}},
      {" jsr $10\n", "9D 10", {}},
      {" aby\n", "18 3A", {}},
      {" nop ignored operand\n", "01", {}},
      {" bra *\n", "20 FE", {}},
      {" bset $10 $01\n", "14 10 01", {}},
      {" bset 4,x $01\n", "1C 04 01", {}},
      {" bclr 4,y $01\n", "18 1D 04 01", {}},
      {" brclr 4,y $80 *\n", "18 1F 04 80 FB", {}},
      {" brset $10 $80 *\n", "12 10 80 FC", {}},
      {" bset $10,$01\n",
       "1C 10 01",
       {"1: Warning --- Indexed Addressing Assumed: ',$01' is not ,X or ,Y"}},
      {"L\tldaa\t#$41\tcomment\n", "86 41", {}},
      {"\tbset\t$10\t$01\n", "14 10 01", {}},
      {"\tfcb\t1,\t2\n", "01 02", {}},
      {" lda label\nlabel nop\n", "B6 00 03 01", {}},
      {" lda <label\nlabel nop\n", "96 02 01", {}},
      {" ldaa lo+hi\nlo equ 1\nhi equ 2\n", "B6 00 03", {}},
  });
}

TEST(Encoding, BranchRange) {
  // the offset counts from the end of the branch; 127 forward and 128 back fit
  Assembly fwd_ok = assemble(" bra L\n bsz 127\nL nop\n");
  EXPECT_EQ(fwd_ok.bytes[1], 0x7F);
  EXPECT_TRUE(fwd_ok.messages.empty());
  Assembly fwd_far = assemble(" bra L\n bsz 128\nL nop\n");
  EXPECT_EQ(fwd_far.bytes[0], 0x20);
  EXPECT_EQ(fwd_far.bytes[1], 0xFE);
  EXPECT_EQ(fwd_far.unique_messages(), std::vector<std::string>{"1: Branch out of Range"});
  EXPECT_EQ(fwd_far.bytes.size(), 131u);  // the object is still written in full
  Assembly back_ok = assemble("L bsz 126\n beq L\n");
  EXPECT_EQ(back_ok.bytes[127], 0x80);
  EXPECT_TRUE(back_ok.messages.empty());
  Assembly back_far = assemble("L bsz 127\n beq L\n");
  EXPECT_EQ(back_far.bytes[128], 0xFE);
  EXPECT_EQ(back_far.unique_messages(), std::vector<std::string>{"2: Branch out of Range"});
  // a bit branch out of range branches to its own first byte
  Assembly bit_far = assemble(" brset $10 $01 L\n bsz 200\nL nop\n");
  EXPECT_EQ(bit_far.bytes[3], 0xFC);
  EXPECT_EQ(bit_far.unique_messages(), std::vector<std::string>{"1: Branch out of Range"});
  // offsets are taken in 16 bits, so a branch across $FFFF is a short one
  Assembly wrap = assemble(" org $FFFE\n bra $0002\n");
  EXPECT_EQ(wrap.hex(), "20 02");
}

TEST(PseudoOps, DataAndSpace) {
  check_rows({
      {" fcb 1,2,3\n", "01 02 03", {}},
      {" fcb 1 2\n", "01", {}},
      {" fcb 1, 2\n", "01 02", {}},
      {" fcb 300\n", "2C", {"1: Warning --- Value truncated"}},
      {" fcb <300\n", "2C", {}},
      {" fcb -1\n", "FF", {}},
      {" fcb 'A','B'\n", "41", {"1: Warning --- Text after the operand ignored: '','B''"}},
      {" fdb 1,$1234\n", "00 01 12 34", {}},
      {" fcc /AB/\n", "41 42", {}},
      {" fcc /A B/ comment\n", "41 20 42", {}},
      // an error in pass 1 holds back pass 2, so no bytes reach the object
      {" fcc 'AB\n", "", {"1: Missing Delimiter"}},
      {" fill $FF,3\n", "FF FF FF", {}},
      {" fill $1FF, 2\n", "FF FF", {"1: Warning --- Value Truncated: $1FF to $FF"}},
      {" fill $FF 3\n", "", {"1: Bad fill"}},
      {" bsz 3\n", "00 00 00", {}},
      {" zmb 2\n", "00 00", {}},
      {" equ 5\n", "", {"1: EQU requires label"}},
      {" * text\n", "", {"1: Unrecognized Mnemonic"}},
      {"XX FOO 1\nXX nop\n", "", {"1: Unrecognized Mnemonic"}},
      {"A nop\nA nop\n", "", {"2: Redefined Symbol: A (first defined at t.asm:1)"}},
      {"1abc nop\n", "", {"1: Illegal Symbol Name: 1abc"}},
      {" opt L\n", "", {"1: Unrecognized OPT"}},
      {" opt nol\n nop\n", "01", {}},
      {" end\n nop\n", "01", {}},
      {" nam x\n name x\n ttl x\n pag\n page\n spc\n nop\n", "01", {}},
      {" ldaa #1\\\n+2\n", "86 03", {}},
      {" ldaa #1 \\\n +2\n", "86 01", {}},
      {" ldaa #1\\\n", "86 01", {}},
      {"ABCDEFGHIJKLMNOP nop\n", "", {"1: Label longer than 15 characters"}},
      {"ABCDEFGHIJKLMNO: nop\n", "01", {}},
      {" abcdefghij\n", "", {"1: Mnemonic longer than 9 characters"}},
  });
}

TEST(PseudoOps, LabelsAndListingColumns) {
  Assembly colon = assemble("LOOP:\nTWO::\n bra LOOP\n");
  EXPECT_EQ(colon.hex(), "20 FE");
  EXPECT_NE(colon.listing.find("LOOP       0000"), std::string::npos);
  EXPECT_NE(colon.listing.find("TWO:       0000"), std::string::npos);

  Assembly equ = assemble("X equ 5\n org $100\nY rmb 2\n nop\n");
  std::vector<std::string> lines = lines_of(equ.listing);
  EXPECT_NE(std::find(lines.begin(), lines.end(), "0005                    X equ 5"), lines.end());
  EXPECT_NE(std::find(lines.begin(), lines.end(), "0100                     org $100"),
            lines.end());
  EXPECT_NE(std::find(lines.begin(), lines.end(), "0100                    Y rmb 2"), lines.end());
  EXPECT_NE(std::find(lines.begin(), lines.end(), "0102 01                  nop"), lines.end());

  // an OPT line that turns the listing off is not listed, one that turns it on is
  Assembly opt = assemble(" opt nol\n ldaa #1\n opt l\n ldab #2\n");
  EXPECT_EQ(opt.listing.find("ldaa"), std::string::npos);
  EXPECT_EQ(opt.listing.find("opt nol"), std::string::npos);
  EXPECT_NE(opt.listing.find("                         opt l\r\n"), std::string::npos);
  EXPECT_NE(opt.listing.find("0002 C6 02               ldab #2"), std::string::npos);
}

TEST(PseudoOps, ContinuationLines) {
  // joined text is listed as one line; messages carry the last physical line
  Assembly a = assemble(" nop\n fcb 1,\\\n300\n");
  EXPECT_EQ(a.hex(), "01 01 2C");
  EXPECT_EQ(a.unique_messages(), std::vector<std::string>{"3: Warning --- Value truncated"});
  EXPECT_NE(a.listing.find("0001 01 2C               fcb 1,300\r\n"), std::string::npos);
  // a line of two characters or less is never continued: this one is a label
  Assembly b = assemble("\\\n nop\n");
  EXPECT_EQ(b.unique_messages(), std::vector<std::string>{"1: Illegal Symbol Name: \\"});
  // continuations that use up the buffer give the warning and end the line
  std::string many;
  for (int i = 0; i < 30; ++i) many += " fcb 1,2,3 *\\\n";
  many += " nop\n";
  Assembly d = assemble(many);
  EXPECT_TRUE(d.has_message("Warning --- Continuation too long"));
}

// A line longer than 253 characters is one counted error with its length;
// its rest is never read as a line of its own, and the lines after it keep
// their numbers. A line of 253 characters is whole.
TEST(PseudoOps, LineTooLong) {
  const std::string comment(253 - 4, 'c');
  struct Case {
    std::string source;
    std::vector<std::string> messages;
    const char* hex;
  };
  const Case cases[] = {
      {" nop\n nop " + comment + " swi and more words\n rts\n",
       {"2: Line too long: 273 characters, at most 253"},
       ""},
      {std::string(1 << 20, '*') + "\n bogus\n",
       {"1: Line too long: 1,048,576 characters, at most 253", "2: Unrecognized Mnemonic"},
       ""},
      {" nop " + comment.substr(1) + "\n swi\n", {}, "01 3F"},  // exactly 253
      {" fcb 1" + std::string(247, ' ') + "X nop\n",
       {"1: Line too long: 258 characters, at most 253"},
       ""},
      // a continued line counts with the lines it joins
      {" fcb 1,\\\n2 " + std::string(250, 'c') + "\n nop\n",
       {"2: Line too long: 259 characters, at most 253"},
       ""},
  };
  for (const Case& c : cases) {
    Assembly a = assemble(c.source);
    EXPECT_EQ(a.unique_messages(), c.messages) << c.source.substr(0, 40);
    EXPECT_EQ(a.hex(), c.hex) << c.source.substr(0, 40);
  }
}

// Bytes placed past $FFFF would land at $0000: one counted error at the
// first line that does it. Code that ends exactly at the top (the vectors)
// is whole, and ORG starts anew.
TEST(PseudoOps, AddressWrapsPastTheTop) {
  std::string nops;
  for (int i = 0; i < 70000; ++i) nops += " nop\n";
  struct Case {
    std::string source;
    std::vector<std::string> messages;
    const char* hex;
  };
  const Case cases[] = {
      {" org $FFF0\n fcc 'ABCDEFGHIJKLMNOPQRST'\n nop\n", {"2: Address wraps past $FFFF"}, ""},
      {" org $FFFE\n fdb $1234\n", {}, "12 34"},
      {" org $FFFE\n fdb $1234\n nop\n", {"3: Address wraps past $FFFF"}, ""},
      {" org $FFFF\n ldaa #1\n", {"2: Address wraps past $FFFF"}, ""},
      {" org $FFFE\n fdb 1\n org 0\n nop\n", {}, "00 01 01"},
      {" org $FFF0\n rmb $10\n", {}, ""},
      {" org $FFF0\n rmb $11\n", {"2: Address wraps past $FFFF"}, ""},
      {" org $FFF0\n rmb $10\n rmb 0\n bsz 2\n", {"4: Address wraps past $FFFF"}, ""},
      {nops, {"65537: Address wraps past $FFFF"}, ""},
  };
  for (const Case& c : cases) {
    Assembly a = assemble(c.source);
    EXPECT_EQ(a.unique_messages(), c.messages) << c.source.substr(0, 40);
    EXPECT_EQ(a.hex(), c.hex) << c.source.substr(0, 40);
  }
}

TEST(PseudoOps, OptCycleColumns) {
  Assembly a = assemble(
      " opt c\n nop\n* note\n opt noc\n nop\n opt contc\n ldaa $1234\n"
      " opt c\n ldaa 5,y\n");
  std::vector<std::string> l = lines_of(a.listing);
  auto has = [&](const std::string& s) { return std::find(l.begin(), l.end(), s) != l.end(); };
  EXPECT_TRUE(has("                                         opt c"));
  EXPECT_TRUE(has("0000 01                 [ 2 -       2]   nop"));
  EXPECT_TRUE(has("                                        * note"));
  EXPECT_TRUE(has("0001 01                  nop"));
  EXPECT_TRUE(has("0002 B6 12 34           [ 4 -       6]   ldaa $1234"));
  EXPECT_TRUE(has("0005 18 A6 05           [ 5 -       5]   ldaa 5,y"));
}

TEST(PseudoOps, UseFiles) {
  TempDir dir;
  dir.write("main.asm", " nop\n use 'inc.asm' comment\n ldaa #2\n");
  dir.write("inc.asm", " ldab #1\n");
  Assembly a = assemble_in(dir, "main", "main");
  EXPECT_EQ(a.hex(), "01 C6 01 86 02");
  EXPECT_TRUE(a.messages.empty());
  EXPECT_NE(a.console.find("USEing: inc.asm (Pass 1)\nUSEing: inc.asm (Pass 2)\n"),
            std::string::npos);
  EXPECT_NE(a.listing.find("0001                     use 'inc.asm' comment\r\n"
                           "0001 C6 01               ldab #1\r\n"
                           "0003 86 02               ldaa #2\r\n"),
            std::string::npos);

  dir.write("nest.asm", " use inc2.asm\n");
  dir.write("inc2.asm", " nop\n use 'other.asm'\n");
  dir.write("other.asm", " nop\n");
  EXPECT_EQ(assemble_in(dir, "nest", "nest").unique_messages(),
            std::vector<std::string>{"(I)inc2.asm 2: Too many nested USEs"});

  dir.write("b.asm", " use INC.ASM\n use \"missing.asm\n nop\n");
  Assembly b = assemble_in(dir, "b", "b");
  EXPECT_EQ(b.unique_messages(),
            (std::vector<std::string>{"2: Missing Delimiter", "2: Can't open USE file"}));
  // a USE line and a later line of the including file with the same number:
  // only the latter referred forward, and only it keeps the extended form
  dir.write("known.asm", "KNOWN equ $10\n ldaa KNOWN\nLBL nop\n");
  dir.write("fwd.asm", " use known.asm\n ldaa FWD\nFWD nop\n");
  Assembly fwd = assemble_in(dir, "fwd", "fwd");
  EXPECT_TRUE(fwd.messages.empty());
  EXPECT_EQ(fwd.hex(), "96 10 01 B6 00 06 01");

  // only ordinary files are read: a device would never end
  dir.write("dev.asm", " use /dev/zero\n");
  EXPECT_EQ(assemble_in(dir, "dev", "dev").unique_messages(),
            std::vector<std::string>{"1: Can't open USE file"});
  dir.write("c.asm", " use\n nop\n");
  EXPECT_EQ(assemble_in(dir, "c", "c").hex(), "01");
  dir.write("d.asm", " use " + std::string(80, 'a') + "\n");
  EXPECT_EQ(assemble_in(dir, "d", "d").unique_messages(),
            std::vector<std::string>{"1: USE file name longer than 79 characters"});
}

// Lines of different USE files, or of two uses of one file, share line
// numbers; each must keep its own forward-reference record. Every case
// assembles as the same text pasted into one file.
TEST(PseudoOps, ForwardReferencesInUseFiles) {
  struct Case {
    const char* what;
    const char* a;
    const char* b;
    const char* main;
    const char* pasted;
  };
  // clang-format off
  const Case cases[] = {
      {"A refers forward and back, B forward at the line of A's back reference",
       " nop\nA1 ldaa B2\n ldaa B0\nA3 ldaa A1\n", " nop\nB1 nop\n ldaa B2\nB3 ldaa M0\n",
       " use a.asm\n use b.asm\nM0 nop\nB2 nop\nB0 nop\n",
       " nop\nA1 ldaa B2\n ldaa B0\nA3 ldaa A1\n nop\nB1 nop\n ldaa B2\nB3 ldaa M0\n"
       "M0 nop\nB2 nop\nB0 nop\n"},
      {"a known reference in A at the line where B refers forward", " nop\n ldaa K\n",
       " nop\n ldaa F\nF nop\n", "K equ 5\n use a.asm\n use b.asm\n",
       "K equ 5\n nop\n ldaa K\n nop\n ldaa F\nF nop\n"},
      {"one file used twice", " nop\n ldaa K+F\n", "", "K equ 5\n use a.asm\n use a.asm\nF nop\n",
       "K equ 5\n nop\n ldaa K+F\n nop\n ldaa K+F\nF nop\n"},
  };
  // clang-format on
  for (const Case& c : cases) {
    TempDir dir;
    dir.write("a.asm", c.a);
    dir.write("b.asm", c.b);
    dir.write("main.asm", c.main);
    dir.write("pasted.asm", c.pasted);
    Assembly used = assemble_in(dir, "main", "main");
    Assembly pasted = assemble_in(dir, "pasted", "pasted");
    EXPECT_TRUE(used.messages.empty()) << c.what << ": " << used.messages.front();
    EXPECT_EQ(used.status, 0) << c.what;
    EXPECT_EQ(used.object, pasted.object) << c.what;
  }
}
