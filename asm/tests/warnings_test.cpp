// Lines that assemble to something else than they say: the bytes stay as
// they always were, and a warning names what was cut or ignored; --strict
// (or -Werror) makes each such warning a counted error.
#include <gtest/gtest.h>

#include <algorithm>

#include "harness.h"

using namespace zebtest;

namespace {

struct Row {
  const char* source;
  const char* bytes;
  std::vector<std::string> messages;  // console lines, in order
};

// clang-format off
const Row Rows[] = {
    // the mistakes that used to pass without a word
    {"flags equ $41\n bset flags,$01\n", "1C 41 01",
     {"2: Warning --- Indexed Addressing Assumed: ',$01' is not ,X or ,Y"}},
    {"flags equ $41\n brclr flags,1 $80 *\n", "1F 41 80 FC",
     {"2: Warning --- Indexed Addressing Assumed: ',1' is not ,X or ,Y"}},
    {"flags equ $41\n bset flags\n", "14 41 00", {"2: Warning --- Missing operand: mask"}},
    {" brset $10 $01\n", "12 10 01 FC", {"1: Warning --- Missing operand: target"}},
    {" bclr\n", "15 00 00", {"1: Warning --- Missing operand: address"}},
    {" ldaa #$1FF\n", "86 FF", {"1: Warning --- Value Truncated: $1FF to $FF"}},
    {" ldaa #$1234\n", "86 34", {"1: Warning --- Value Truncated: $1234 to $34"}},
    {" ldab #'AB\n", "C6 41", {"1: Warning --- Text after the operand ignored: 'B'"}},
    {" fdb $10000\n", "00 00", {"1: Warning --- Value Truncated: $10000 to $0000"}},
    // exact values stop at 2^40 either way, also in a product of two of them
    {" fdb $10000000000*$10000000000\n", "00 00",
     {"1: Warning --- Value Truncated: $10000000000 to $0000"}},
    {" fdb -$10000000000*$10000000000\n", "00 00",
     {"1: Warning --- Value Truncated: -$10000000000 to $0000"}},
    {" ldaa 0,x,y\n", "A6 00", {"1: Warning --- Text after the operand ignored: ',y'"}},
    {" staa 5,x+\n", "A7 05", {"1: Warning --- Text after the operand ignored: '+'"}},
    {" ldaa #5,x\n", "86 05", {"1: Warning --- Text after the operand ignored: ',x'"}},
    {" ldaa $1G\n", "96 01", {"1: Warning --- Text after the operand ignored: 'G'"}},
    {"start nop\n jmp [start]\n", "01 7E 00 00",
     {"2: Warning --- Text after the operand ignored: '[start]'"}},
    {" org\n nop\n", "01", {"1: Warning --- Missing operand"}},
    {"X equ\n", "", {"1: Warning --- Missing operand"}},
    {" ldaa\n", "96 00", {"1: Warning --- Missing operand"}},
    {" ldaa #\n", "86 00", {"1: Warning --- Missing operand"}},
    {" bra\n", "20 FE", {"1: Warning --- Missing operand"}},
    {" ldaa 1+\n", "96 01", {"1: Warning --- Missing operand after '+'"}},
    {" fcb 1,\n", "01 00", {"1: Warning --- Missing operand"}},
    {" fcb 1,,2\n", "01 00 02", {"1: Warning --- Missing operand"}},
    {" fill ,3\n", "00 00 00", {"1: Warning --- Missing operand"}},
    {" fcc /AB/,0\n", "41 42", {"1: Warning --- Text after the operand ignored: ',0'"}},
    {" org $100,x\n", "", {"1: Warning --- Text after the operand ignored: ',x'"}},
    // the fields: 8 bits hold -128..255, 16 bits -32768..65535
    {" ldaa #-128\n ldaa #255\n", "86 80 86 FF", {}},
    {" ldaa #-129\n", "86 7F", {"1: Warning --- Value Truncated: -$81 to $7F"}},
    {" ldaa #<$1234\n", "86 34", {}},  // "<" asks for the low byte
    {" ldx #-32768\n ldx #$FFFF\n", "CE 80 00 CE FF FF", {}},
    {" ldx #65536\n", "CE 00 00", {"1: Warning --- Value Truncated: $10000 to $0000"}},
    {" ldaa $10005\n", "96 05", {"1: Warning --- Value Truncated: $10005 to $0005"}},
    {" ldaa $10005,x\n", "A6 05", {"1: Warning --- Value Truncated: $10005 to $05"}},
    {" bset $1234 $01\n", "14 34 01", {"1: Warning --- Value Truncated: $1234 to $34"}},
    {" bset 0,x $1FF\n", "1C 00 FF", {"1: Warning --- Value Truncated: $1FF to $FF"}},
    {"M1 equ -1\n ldaa #M1\n", "86 FF", {}},  // a constant keeps its sign
    {"HI equ $1234\n ldab #HI\n", "C6 34", {"2: Warning --- Value Truncated: $1234 to $34"}},
    {"L equ $8000*2\n", "", {"1: Warning --- Value Truncated: $10000 to $0000"}},
    {" fcb -200\n", "38", {"1: Warning --- Value Truncated: -$C8 to $38"}},
    {" fcb $FF00\n", "00", {"1: Warning --- Value Truncated: $FF00 to $00"}},
    {" fill 1,$10000\n", "", {"1: Warning --- Value Truncated: $10000 to $0000"}},
    // what stays silent: a blank ends the operand, inherent operands are comment
    {" ldaa 5 ,x\n", "96 05", {}},
    {" nop stray text\n", "01", {}},
    {" ldaa ,x\n ldaa -1\n fcb -1\n", "A6 00 B6 FF FF FF", {}},
    {" ldaa #1 ;comment\n", "86 01", {}},
    {" ldaa #1;comment\n ldab\t;comment\n", "86 01 D6 00", {"2: Warning --- Missing operand"}},
    {" bset ,x $01\n", "1C 00 01", {}},
};
// clang-format on

}  // namespace

TEST(Warnings, BytesKeptAndWhatWasCutNamed) {
  for (const Row& row : Rows) {
    Assembly a = assemble(row.source);
    EXPECT_EQ(a.hex(), row.bytes) << row.source;
    EXPECT_EQ(a.messages, row.messages) << row.source;
    EXPECT_EQ(a.status, 0) << row.source;
    // the listing holds each warning, once per pass
    for (const std::string& m : row.messages) {
      std::vector<std::string> l = lines_of(a.listing);
      EXPECT_EQ(std::count(l.begin(), l.end(), m), 2) << row.source << m;
    }
  }
}

TEST(Warnings, StrictCountsThemAsErrors) {
  for (const char* option : {"--strict", "-Werror"}) {
    for (const Row& row : Rows) {
      if (row.messages.empty()) continue;
      TempDir dir;
      dir.write("t.asm", row.source);
      ZebRun r = run_zeb({option, "t"}, dir.path);
      EXPECT_EQ(r.status, 2) << option << row.source;
      // the same texts, as errors; an error of pass 1 holds back pass 2
      std::vector<std::string> errors;
      for (std::string m : row.messages)
        errors.push_back(m.replace(m.find("Warning --- "), 12, ""));
      EXPECT_EQ(r.messages, errors) << option << row.source;
      EXPECT_EQ(read_file(dir.file("t.m68")), "S9030000FC\r\n") << row.source;
      EXPECT_NE(r.errors.find(": error: "), std::string::npos) << row.source;
      EXPECT_EQ(r.errors.find(": warning: "), std::string::npos) << row.source;
    }
  }
  // a value known only in pass 2 is counted there, and the object is written
  TempDir dir;
  dir.write("t.asm", " ldaa #fwd\nfwd equ $1FF\n");
  ZebRun late = run_zeb({"t", "--strict"}, dir.path);
  EXPECT_EQ(late.status, 2);
  EXPECT_EQ(late.messages, std::vector<std::string>{"1: Value Truncated: $1FF to $FF"});
  EXPECT_EQ(parse_records(read_file(dir.file("t.m68"))).at(0).bytes,
            (std::vector<uint8_t>{0x86, 0xFF}));
  EXPECT_NE(read_file(dir.file("t.lst")).find("\r\nErrors: 1\r\n"), std::string::npos);
  // without it the same source is fine
  EXPECT_EQ(run_zeb({"t"}, dir.path).status, 0);
  ZebRun bad = run_zeb({"-Wall", "t"}, dir.path);
  EXPECT_EQ(bad.status, 2);
  EXPECT_EQ(bad.errors, "zeb: -Wall: only -Werror is known\nTry 'zeb --help'.\n");
}
