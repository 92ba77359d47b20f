// The line assembler: typed lines against the bytes built or the messages
// given, on each CPU variant; the instruction table; split_input and
// parse_operand on their own.
#include <string>
#include <vector>

#include "asmlang/line_assembler.h"
#include "asmlang_support.h"
#include "cpu/mnemonics.h"

using namespace asmlang_test;

namespace {

using Msg = LineAsmMessage;
using Form = OperandForm;

// Bit v stands for entry v of VariantOf and NameOf, so the test picks the CPUs of a row with 1 <<
// v. The combined names are sums of those bits: Not6800 is 2 + 4 = 6, NotHC11 is 1 + 2 = 3. A new
// CPU needs a bit here, an entry in both arrays and a higher loop bound in the test.
enum VariantSet : uint8_t { On6800 = 1, On6801 = 2, OnHC11 = 4, All = 7, Not6800 = 6, NotHC11 = 3 };
const uint8_t VariantOf[3] = {Cpu6800, Cpu6801, Cpu68HC11};
const char* const NameOf[3] = {"6800", "6801/6803", "68HC11"};

// One typed line and its full outcome on the CPUs of `variants`. Bytes and messages are compared
// separately, since a message need not mean refusal: "NOP 5" builds 01 and still reports
// SuperfluousOperand. A line that CPUs treat differently takes one row for each outcome, as "JSR
// $40" does: 9D 40 on the 6801 and 68HC11, BD 00 40 on the 6800.
struct LineCase {
  const char* line;
  // Decides the offset byte of the branch rows, which counts from the end of the instruction.
  // "BRSET 4,Y $80 $1000" at 1000 takes five bytes, so the offset is 1000 - 1005 = -5, or FB. "BNE
  // $10" at FFFE ends at 0000 after the 16-bit wrap, which makes its offset 10.
  uint16_t address;
  uint8_t variants;
  std::vector<uint8_t> bytes;  // what is built; empty: the line is refused
  // Complete and in order: "XGDX 5" on the 6800 expects SuperfluousOperand first, then
  // NotValidInstruction. The rows also fix which check wins when several would fail: "FOO 5,Z"
  // reports the operand's syntax, not the unknown name.
  std::vector<Msg> messages;
};

// clang-format off
const LineCase Lines[] = {
    {"LDAA #$41", 0x1000, All, {0x86, 0x41}, {}},
    {"ldaa #'A'", 0x1000, All, {0x86, 0x41}, {}},
    {"LDAA #$141", 0x1000, All, {}, {Msg::OperandTooLarge}},
    {"LDD #1", 0x1000, Not6800, {0xCC, 0x00, 0x01}, {}},
    {"LDD #1", 0x1000, On6800, {}, {Msg::NotValidInstruction}},
    {"ADDD #$41", 0x1000, Not6800, {0xC3, 0x00, 0x41}, {}},
    {"LDAA $40", 0x1000, All, {0x96, 0x40}, {}},
    {"LDAA $1234", 0x1000, All, {0xB6, 0x12, 0x34}, {}},
    {"LDAA X", 0x1000, All, {0xA6, 0x00}, {}},
    {"LDAA $FF,x", 0x1000, All, {0xA6, 0xFF}, {}},
    {"LDAA 5,Y", 0x1000, OnHC11, {0x18, 0xA6, 0x05}, {}},
    {"LDAA 5,Y", 0x1000, NotHC11, {}, {Msg::NotValidInstruction}},
    {"LDAA $100,X", 0x1000, All, {}, {Msg::OperandValueTooLarge}},
    {"JSR $40", 0x1000, Not6800, {0x9D, 0x40}, {}},
    {"JSR $40", 0x1000, On6800, {0xBD, 0x00, 0x40}, {}},
    {"JSR 2,Y", 0x1000, OnHC11, {0x18, 0xAD, 0x02}, {}},
    {"CLR $40", 0x1000, All, {0x7F, 0x00, 0x40}, {}},
    {"LSL 5,Y", 0x1000, OnHC11, {0x18, 0x68, 0x05}, {}},
    {"JMP X", 0x1000, All, {0x6E, 0x00}, {}},
    {"STAA #1", 0x1000, All, {}, {Msg::ImmediateIllegal}},
    {"STX #1", 0x1000, All, {}, {Msg::ImmediateIllegal}},
    {"CLR #1", 0x1000, All, {}, {Msg::ImmediateIllegal}},
    // 68HC11 registers and pages.
    {"LDX 5,Y", 0x1000, OnHC11, {0xCD, 0xEE, 0x05}, {}},
    {"STX 5,Y", 0x1000, OnHC11, {0xCD, 0xEF, 0x05}, {}},
    {"CPX $10", 0x1000, All, {0x9C, 0x10}, {}},
    {"LDY #$1234", 0x1000, OnHC11, {0x18, 0xCE, 0x12, 0x34}, {}},
    {"LDY #1", 0x1000, OnHC11, {0x18, 0xCE, 0x00, 0x01}, {}},
    {"LDY 5,X", 0x1000, OnHC11, {0x1A, 0xEE, 0x05}, {}},
    {"LDY 5,Y", 0x1000, OnHC11, {0x18, 0xEE, 0x05}, {}},
    {"STY $1234", 0x1000, OnHC11, {0x18, 0xFF, 0x12, 0x34}, {}},
    {"CPD #1", 0x1000, OnHC11, {0x1A, 0x83, 0x00, 0x01}, {}},
    {"CPD 5,Y", 0x1000, OnHC11, {0xCD, 0xA3, 0x05}, {}},
    {"CPD $40", 0x1000, NotHC11, {}, {Msg::NotValidInstruction}},
    {"ABY", 0x1000, OnHC11, {0x18, 0x3A}, {}},
    {"XGDX", 0x1000, OnHC11, {0x8F}, {}},
    {"XGDX 5", 0x1000, On6800, {}, {Msg::SuperfluousOperand, Msg::NotValidInstruction}},
    {"IDIV", 0x1000, NotHC11, {}, {Msg::NotValidInstruction}},
    {"MUL", 0x1000, On6800, {}, {Msg::NotValidInstruction}},
    {"MUL", 0x1000, Not6800, {0x3D}, {}},
    // Branches: a signed 16-bit difference from the end of the instruction.
    {"BRA $1000", 0x1000, All, {0x20, 0xFE}, {}},
    {"BRA $2000", 0x1000, All, {}, {Msg::BranchOutOfRange}},
    {"BRA $1081", 0x1000, All, {0x20, 0x7F}, {}},
    {"BRA $1082", 0x1000, All, {}, {Msg::BranchOutOfRange}},
    {"BRA $0F82", 0x1000, All, {0x20, 0x80}, {}},
    {"BRA $0F81", 0x1000, All, {}, {Msg::BranchOutOfRange}},
    {"BNE $10", 0xFFFE, All, {0x26, 0x10}, {}},
    {"BHS $1010", 0x1000, All, {0x24, 0x0E}, {}},
    {"BSR $0FF0", 0x1000, All, {0x8D, 0xEE}, {}},
    {"BRN $1000", 0x1000, On6800, {}, {Msg::NotValidInstruction}},
    {"BRA 5,X", 0x1000, All, {}, {Msg::IncorrectOperandType}},
    {"BRA #5", 0x1000, All, {}, {Msg::IncorrectOperandType}},
    // Bit instructions.
    {"BSET $10 $01", 0x1000, OnHC11, {0x14, 0x10, 0x01}, {}},
    {"BSET $10 $01", 0x1000, NotHC11, {}, {Msg::NotValidInstruction}},
    {"BCLR 4,X $80", 0x1000, OnHC11, {0x1D, 0x04, 0x80}, {}},
    {"BCLR 4,Y $80", 0x1000, OnHC11, {0x18, 0x1D, 0x04, 0x80}, {}},
    {"BSET $1234 $01", 0x1000, OnHC11, {}, {Msg::OperandValueTooLarge}},
    {"BSET $10 $100", 0x1000, OnHC11, {}, {Msg::OperandValueTooLarge}},
    {"BSET $10", 0x1000, OnHC11, {}, {Msg::TooFewOperands}},
    {"BSET 4,Y $80 $1000", 0x1000, OnHC11, {}, {Msg::TooManyOperands}},
    {"BRSET 4,Y $80 $1000", 0x1000, OnHC11, {0x18, 0x1E, 0x04, 0x80, 0xFB}, {}},
    {"BRCLR $10 $01 $1000", 0x1000, OnHC11, {0x13, 0x10, 0x01, 0xFC}, {}},
    {"BRCLR 0,X $01 $1083", 0x1000, OnHC11, {0x1F, 0x00, 0x01, 0x7F}, {}},
    {"BRCLR 0,X $01 $1084", 0x1000, OnHC11, {}, {Msg::BranchOutOfRange}},
    {"BRCLR $10 $01", 0x1000, OnHC11, {}, {Msg::TooFewOperands}},
    {"BRSET $10", 0x1000, OnHC11, {}, {Msg::TooFewOperands}},
    // Inherent instructions and the simulator's pseudo-instructions.
    {"NOP 5", 0x1000, All, {0x01}, {Msg::SuperfluousOperand}},
    {"LDAA", 0x1000, All, {}, {Msg::OperandMissing}},
    {"LDAA 1 2", 0x1000, All, {}, {Msg::TooManyOperands}},
    {"DISP", 0x1000, All, {0x41}, {}},
    {"DISP $2000", 0x1000, All, {0xFE, 0x20, 0x00, 0x41}, {}},
    {"DISP #$2000", 0x1000, All, {0xCE, 0x20, 0x00, 0x41}, {}},
    {"DISP 0,X", 0x1000, All, {0xEE, 0x00, 0x41}, {}},
    {"DISP $40", 0x1000, All, {0xDE, 0x40, 0x41}, {}},
    {"DISP 3,Y", 0x1000, OnHC11, {0xCD, 0xEE, 0x03, 0x41}, {}},
    {"DISP 3,Y", 0x1000, NotHC11, {}, {Msg::NotValidInstruction}},
    {"DISP $10 $20", 0x1000, All, {}, {Msg::DispTooManyOperands}},
    {"INKEY", 0x1000, All, {0x51}, {}},
    {"INKEY 5", 0x1000, All, {0x51}, {Msg::SuperfluousOperand}},
    {"SSTOP", 0x1000, All, {0x00}, {}},
    // What split_input and parse_operand refuse, in their order.
    {"DISPLAY", 0x1000, All, {}, {Msg::MnemonicTooLong}},
    {"DISPLAY 5;", 0x1000, All, {}, {Msg::MnemonicTooLong}},
    {"L", 0x1000, All, {}, {Msg::MnemonicTooShort}},
    {"5", 0x1000, All, {}, {Msg::MnemonicTooShort}},
    {"LDAA 5;X", 0x1000, All, {}, {Msg::IllegalCharacter}},
    {"LDA 5;X", 0x1000, All, {}, {Msg::IllegalCharacter}},
    {"LDAA 5 ,X", 0x1000, All, {}, {Msg::ExpressionSyntax}},
    {"LDAA #", 0x1000, All, {}, {Msg::ExpressionSyntax}},
    {"LDAA 5,Z", 0x1000, All, {}, {Msg::OperandSyntax}},
    {"LDAA X 5", 0x1000, All, {}, {Msg::OperandSyntax}},
    {"LDAA #5 6", 0x1000, All, {}, {Msg::OperandSyntax}},
    {"LDAA 5,XY", 0x1000, All, {}, {Msg::OperandSyntax}},
    {"FOO 5,Z", 0x1000, All, {}, {Msg::OperandSyntax}},
    {"LDA #1", 0x1000, All, {}, {Msg::InvalidMnemonic}},
    {"FCB 1", 0x1000, All, {}, {Msg::InvalidMnemonic}},
    // A tab counts as a blank.
    {"\tLDAA\t#$41\t", 0x1000, All, {0x86, 0x41}, {}},
    {"BSET\t$10\t$01", 0x1000, OnHC11, {0x14, 0x10, 0x01}, {}},
    // Bytes run on past FFFF to 0000.
    {"LDAA $1234", 0xFFFF, All, {0xB6, 0x12, 0x34}, {}},
};
// clang-format on

TEST(LineAssembler, LinesOnEachVariant) {
  for (const LineCase& c : Lines) {
    for (int v = 0; v < 3; ++v) {
      // A CPU outside the mask is skipped, not expected to refuse the line; a refusal needs a row
      // of its own, such as the NotHC11 one for "LDAA 5,Y".
      if (!(c.variants & (1 << v))) continue;
      LineAsmResult r = assemble_line(c.line, c.address, VariantOf[v]);
      const std::string where = std::string(c.line) + " on " + NameOf[v];
      // Copying the used part of the array into a vector lets one comparison check the number,
      // order and kind of the messages.
      std::vector<Msg> got(r.messages, r.messages + r.message_count);
      EXPECT_EQ(got, c.messages) << where;
      // A refused line must leave length at 0, which gives the empty range that equals the empty
      // `bytes` of its row.
      EXPECT_EQ(std::vector<uint8_t>(r.bytes, r.bytes + r.length), c.bytes) << where;
    }
  }
}

// The texts are compared whole, with their leading line feed and blanks and the closing CR. The
// CPU name shows up only in the first of these four. The last two differ in a single full stop, so
// those messages cannot share one text.
TEST(LineAssembler, MessageTexts) {
  EXPECT_EQ(line_asm_message_text(Msg::NotValidInstruction, "6801/6803"),
            "\nNot a valid 6801/6803 instruction.\r");
  EXPECT_EQ(line_asm_message_text(Msg::SuperfluousOperand, "6800"),
            "\n  Suplerfuous operand ignored.\r");
  EXPECT_EQ(line_asm_message_text(Msg::DispTooManyOperands, "6800"), "\n Too many operands\r");
  EXPECT_EQ(line_asm_message_text(Msg::TooManyOperands, "6800"), "\n Too many operands.\r");
}

// Every instruction name and alias is found as typed in upper case, each at
// most five letters long; 144 names in all (the simulator's own three are
// read apart).
TEST(LineAssembler, EveryMnemonicFound) {
  int names = 0;
  for (int i = 1; i <= MnemonicCount; ++i) {
    Mn m = static_cast<Mn>(i);
    // This round trip from number to text and back also fails if two numbers share a text, since
    // the lookup can give back only one of them.
    EXPECT_EQ(find_mnemonic(mnemonic_text(m)), m) << mnemonic_text(m);
    EXPECT_LE(mnemonic_text(m).size(), 5u);
    // A trap name must still be found and fit in five letters; only the count leaves it out, the
    // bool adding 1 or 0.
    names += !is_trap(m);
  }
// Applied to each pair of the alias list: #alias turns the typed spelling into a string, which
// must lead to the number of `name`. The loop above looks up only the text of each number, so the
// aliases are checked and counted here.
#define ALIAS(alias, name)                    \
  EXPECT_EQ(find_mnemonic(#alias), Mn::name); \
  ++names;
  KORVAL_MNEMONIC_ALIASES(ALIAS)
#undef ALIAS
  EXPECT_EQ(names, 144);
  // The lookup wants the whole name and does not fold case: LDA is not completed to LDAA, and ldaa
  // is unknown here although it assembles as a typed line, because split_input turns the letters
  // to upper case first.
  EXPECT_EQ(find_mnemonic("LDA"), Mn::Illegal);
  EXPECT_EQ(find_mnemonic("ldaa"), Mn::Illegal);
  EXPECT_EQ(find_mnemonic(""), Mn::Illegal);
}

// The form depends on the value as well as the spelling: 255 is Direct and $100 Extended, #$FF is
// Immediate8 and #256 Immediate16. Index offsets and masks have no wider form, so $100 there is
// TooLarge. In rows that fail, `form` and `values` are fillers the test does not read.
struct ParseCase {
  const char* text;
  OperandFailure failure;
  Form form;
  std::vector<uint16_t> values;
};

// clang-format off
const ParseCase Parses[] = {
    {"", OperandFailure::None, Form::None, {}},
    {"   ", OperandFailure::None, Form::None, {}},
    {"x", OperandFailure::None, Form::IndexedX, {0}},
    {"Y  ", OperandFailure::None, Form::IndexedY, {0}},
    {"#$FF", OperandFailure::None, Form::Immediate8, {0xFF}},
    {"#256", OperandFailure::None, Form::Immediate16, {256}},
    {"#1+2*3", OperandFailure::None, Form::Immediate8, {7}},
    {"255", OperandFailure::None, Form::Direct, {255}},
    {"$100", OperandFailure::None, Form::Extended, {0x100}},
    {"$10,y", OperandFailure::None, Form::IndexedY, {0x10}},
    {"$10,X  ", OperandFailure::None, Form::IndexedX, {0x10}},
    {"$10 %101", OperandFailure::None, Form::Mask, {0x10, 5}},
    {"$10 $20 $1234", OperandFailure::None, Form::MaskBranch, {0x10, 0x20, 0x1234}},
    {"1,X 2", OperandFailure::None, Form::XMask, {1, 2}},
    {"1,Y\t2\t", OperandFailure::None, Form::YMask, {1, 2}},
    {"1,X 2 3", OperandFailure::None, Form::XMaskBranch, {1, 2, 3}},
    {"1,Y 2 $FFFF", OperandFailure::None, Form::YMaskBranch, {1, 2, 0xFFFF}},
    {"$100,X", OperandFailure::TooLarge, Form::None, {}},
    {"$100 1", OperandFailure::TooLarge, Form::None, {}},
    {"1 $100", OperandFailure::TooLarge, Form::None, {}},
    {"1,", OperandFailure::Syntax, Form::None, {}},
    {"1,X,", OperandFailure::Syntax, Form::None, {}},
    {"1 2,", OperandFailure::Syntax, Form::None, {}},
    {"1 2 3 4", OperandFailure::Syntax, Form::None, {}},
    {"X,", OperandFailure::Syntax, Form::None, {}},
    {"#1,X", OperandFailure::Syntax, Form::None, {}},
    {"(", OperandFailure::Expression, Form::None, {}},
    {"1 #2", OperandFailure::Expression, Form::None, {}},
    {"1 2 (", OperandFailure::Expression, Form::None, {}},
};
// clang-format on

TEST(ParseOperand, FormsValuesAndFailures) {
  for (const ParseCase& c : Parses) {
    Operand op;
    EXPECT_EQ(parse_operand(c.text, op), c.failure) << c.text;
    if (c.failure != OperandFailure::None) continue;
    EXPECT_EQ(op.form, c.form) << c.text;
    // An ASSERT, since the loop below indexes op.value by the size of `values`; a wrong count ends
    // the test here, before the remaining rows.
    ASSERT_EQ(operand_value_count(op.form), static_cast<int>(c.values.size())) << c.text;
    for (size_t i = 0; i < c.values.size(); ++i) EXPECT_EQ(op.value[i], c.values[i]) << c.text;
  }
}

// Splitting looks at the characters alone, not at the instruction table, so AB passes here. One
// SplitLine serves all the calls, so each check of mnemonic or operand belongs to the call just
// above it.
TEST(SplitInput, MnemonicAndOperand) {
  SplitLine line;
  EXPECT_EQ(split_input("  ldaa   #'A' + 1", line), Msg::None);
  EXPECT_EQ(line.mnemonic, "LDAA");
  EXPECT_EQ(line.operand, "#'A' + 1");
  // The mnemonic is the leading letters only; the operand starts after them.
  EXPECT_EQ(split_input("abx5", line), Msg::None);
  EXPECT_EQ(line.mnemonic, "ABX");
  EXPECT_EQ(line.operand, "5");
  // Only the character set matters here, as the operand is not evaluated. The next two calls show
  // ! and ; refused, so a typed line cannot end in a comment.
  EXPECT_EQ(split_input("LDAA $1<2|(3>1)^4&\"x\"/%1-7", line), Msg::None);
  EXPECT_EQ(split_input("LDAA 1!", line), Msg::IllegalCharacter);
  EXPECT_EQ(split_input("NOP ;comment", line), Msg::IllegalCharacter);
  // The length limits: two and five letters pass, six do not; the single letter is refused in the
  // Lines table.
  EXPECT_EQ(split_input("AB", line), Msg::None);
  EXPECT_EQ(split_input("BRCLR", line), Msg::None);
  EXPECT_EQ(split_input("BRCLRX", line), Msg::MnemonicTooLong);
}

}  // namespace
