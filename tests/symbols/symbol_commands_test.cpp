// The symbols of a program zeb assembled, in korval: loaded with the
// program, listed and cleared with V, and typed wherever an address is.
#include <gtest/gtest.h>

#include <string>

#include "debugger/korval_core.h"
#include "debugger/program_symbols.h"
#include "platform/headless.h"
#include "zeb_session.h"

namespace {

using symtest::ZebSession;

bool has(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

class SymbolCommands : public ZebSession {};

TEST_F(SymbolCommands, LoadedFromTheSymbolFileElseTheListing) {
  assemble();
  run("");
  EXPECT_NE(command_window().find("Symbols: 10 from prog.sym"), std::string::npos);
  ASSERT_EQ(ProgramSymbols.files.size(), 2u);
  EXPECT_FALSE(ProgramSymbols.lines.empty());
  // the source texts were read, the USE file's too
  ASSERT_NE(source_line(ProgramSymbols, 1, 8), nullptr);
  EXPECT_EQ(*source_line(ProgramSymbols, 1, 8), "INNER   inca");

  std::filesystem::remove("prog.sym");
  run("");
  EXPECT_NE(command_window().find("Symbols: 10 from prog.lst"), std::string::npos);
  EXPECT_TRUE(ProgramSymbols.lines.empty());
  EXPECT_EQ(find_symbol(ProgramSymbols, "COUNT")->kind, SymbolKind::Constant);

  // A program without either: the last program's symbols are gone.
  std::filesystem::rename("prog.m68", "other.m68");
  run("L prog.lst\rL other.m68\r", "other.m68");
  EXPECT_TRUE(ProgramSymbols.symbols.empty());
}

TEST_F(SymbolCommands, SymbolFileFoundInAnyCase) {
  assemble();
  std::filesystem::rename("prog.sym", "PROG.SYM");
  run("");
  EXPECT_NE(command_window().find("Symbols: 10 from PROG.SYM"), std::string::npos);
}

TEST_F(SymbolCommands, BadSymbolFileReportedAndTheListingTaken) {
  assemble();
  scratch::write_file("prog.sym", "ZEB-SYMBOLS 1\nSYM START 02G0 A\n");
  run("");
  EXPECT_NE(command_window().find("prog.sym: bad record in line 2"), std::string::npos);
  EXPECT_NE(command_window().find("Symbols: 10 from prog.lst"), std::string::npos);
}

TEST_F(SymbolCommands, VListsByValueWithAPrefixAndClears) {
  assemble();
  run("V\r");
  const std::string listing =
      "\n"
      "0002 =COUNT               0020 =ADD                 0200  START\n"
      "0205  LOOP                021B  SHOWB               021E  OUTER\n"
      "0222  INNER               0226  TABLE               0228  BEEF\n"
      "0229  RESULT\n";
  EXPECT_EQ(output_window().substr(0, listing.size()), listing);
  run("V s\r");
  EXPECT_NE(output_window().find("0200  START               021B  SHOWB\n"), std::string::npos);
  run("V Q\r");
  EXPECT_NE(output_window().find("  No symbol begins with Q."), std::string::npos);
  run("V C\rV\rR PC LOOP\r");
  EXPECT_NE(command_window().find("  Symbols cleared."), std::string::npos);
  EXPECT_NE(output_window().find("  No symbols loaded."), std::string::npos);
  EXPECT_NE(command_window().find("  Error in value."), std::string::npos);
  // V L loads a symbol file alone, the listing as well
  run("V C\rV L prog.sym\rR PC LOOP\r");
  EXPECT_NE(command_window().find("Symbols: 10 from prog.sym"), std::string::npos);
  EXPECT_EQ(Machine.PC, 0x0205);
  run("V C\rV L prog.lst 1000\rR PC LOOP\r");
  EXPECT_EQ(Machine.PC, 0x1205);  // moved with the offset
  run("V L nosuch.sym\r");
  EXPECT_NE(command_window().find("Can't open nosuch.sym"), std::string::npos);
}

TEST_F(SymbolCommands, VPagesAWindowAtATime) {
  std::string source = "        org     $1000\n";
  for (int i = 0; i < 40; ++i) source += "L" + std::to_string(100 + i) + "    nop\n";
  scratch::write_file("many.asm", source);
  ASSERT_TRUE(scratch::run_tool(std::string(ZEB_BINARY) + " -s many"));
  run("V\r\x1B", "many.m68");
  // nine rows of three, then the pause; Esc stopped before the rest
  EXPECT_NE(output_window().find("1018  L124"), std::string::npos);
  EXPECT_EQ(output_window().find("101B  L127"), std::string::npos);
  run("V\r\r", "many.m68");
  EXPECT_NE(output_window().find("1027  L139"), std::string::npos);
}

// The hexadecimal-or-symbol rule, through R PC.
TEST_F(SymbolCommands, HexOrSymbolRule) {
  assemble();
  struct Row {
    const char* typed;
    int pc;  // -1: refused
  };
  const Row rows[] = {
      {"LOOP", 0x0205},    {"loop", 0x0205},  {"START+3", 0x0203},   {"TABLE-1", 0x0225},
      {"LOOP+1F", 0x0224}, {"COUNT", 0x0002}, {"ADD", 0x0ADD},       {".ADD", 0x0020},
      {"BEEF", 0xBEEF},    {".BEEF", 0x0228}, {".BEEF+2", 0x022A},   {"12X", 0x0012},
      {"NOSUCH", -1},      {"LOOP+X", -1},    {"START-201", 0xFFFF},
  };
  for (const Row& r : rows) {
    run(std::string("R PC 1111\rR PC ") + r.typed + "\r");
    if (r.pc < 0) {
      EXPECT_EQ(Machine.PC, 0x1111) << r.typed;
      EXPECT_NE(command_window().find("  Error in value."), std::string::npos) << r.typed;
    } else {
      EXPECT_EQ(Machine.PC, r.pc) << r.typed;
    }
  }
}

// The calculator and the line assembler take symbols in expressions.
TEST_F(SymbolCommands, SymbolsInExpressions) {
  assemble();
  struct Row {
    const char* expression;
    const char* hex;  // nullptr: a syntax error
  };
  const Row rows[] = {{"LOOP+1", "$0206"}, {"table-start", "$0026"}, {"(RESULT-TABLE)*2", "$0006"},
                      {"ADD", "$0020"},    {"COUNT*$10", "$0020"},   {"NOSUCH+1", nullptr}};
  for (const Row& r : rows) {
    run(std::string("C\r") + r.expression + "\r", "prog.m68", {"/I-"}, true);
    ASSERT_EQ(plat::screen_snapshots().size(), 1u);
    std::string popup;
    for (int row = 6; row <= 21; ++row) popup += plat::screen_snapshots()[0].row(row) + "\n";
    if (r.hex)
      EXPECT_TRUE(has(popup, std::string("ANS:             ") + r.hex + " (hex)"))
          << r.expression << popup;
    else
      EXPECT_TRUE(has(popup, " Expression syntax error")) << popup;
  }
  // A: labels as operands, also as a branch target and indexed
  run("A 230\rLDX #TABLE\rLDAA RESULT\rBRA inner\rLDAA COUNT,X\rJMP XOR\r\r");
  const uint8_t expected[] = {0xCE, 0x02, 0x26, 0xB6, 0x02, 0x29, 0x20, 0xEA, 0xA6, 0x02};
  for (size_t i = 0; i < sizeof expected; ++i)
    EXPECT_EQ(peek_memory(uint16_t(0x230 + i)), expected[i]) << i;
  EXPECT_TRUE(
      has(command_window(), "  023A: JMP XOR\n                Error in expression syntax.\n"))
      << command_window();  // no symbol XOR
  // a register letter alone stays the register
  run("A 300\rLDAA X\r\r");
  EXPECT_EQ(peek_memory(0x300), 0xA6);
  EXPECT_EQ(peek_memory(0x301), 0x00);
}

// Each command that takes an address, given a symbol.
TEST_F(SymbolCommands, EveryAddressCommandTakesASymbol) {
  assemble();
  run("B LOOP\rB INNER+1 3\rB\r");
  EXPECT_NE(command_window().find("    0205     \xB3     0"), std::string::npos);
  EXPECT_NE(command_window().find("    0223     \xB3     3"), std::string::npos);
  run("B LOOP\rB INNER\rB C LOOP\rB\r");
  EXPECT_EQ(command_window().find("    0205"), std::string::npos);
  EXPECT_NE(command_window().find("    0222"), std::string::npos);

  run("U OUTER OUTER+3\rN");
  EXPECT_NE(output_window().find("021E  8D 02"), std::string::npos);
  EXPECT_NE(output_window().find("0221  39"), std::string::npos);
  EXPECT_EQ(output_window().find("0222  4C"), std::string::npos);

  run("D TABLE TABLE+1\r");
  EXPECT_NE(output_window().find("0220  4C 39 4C 01 39 01 04 D2 AA"), std::string::npos);

  run("F RESULT RESULT+1 55\rS .BEEF 66\r");
  EXPECT_EQ(peek_memory(0x0229), 0x55);
  EXPECT_EQ(peek_memory(0x022A), 0x55);
  EXPECT_EQ(peek_memory(0x022B), 0x00);
  EXPECT_EQ(peek_memory(0x0228), 0x66);

  run("W START START+2\rout.bin\r");
  EXPECT_EQ(scratch::read_file("out.bin"), "\x8E\x01\xFF");

  run("O TABLE\r");
  EXPECT_NE(screen().find(" Observer : 0226 "), std::string::npos);

  run("A INNER\rNOP\r\r");
  EXPECT_NE(command_window().find("  0222: "), std::string::npos);
  EXPECT_EQ(peek_memory(0x0222), 0x01);

  run("G START LOOP\r");
  EXPECT_NE(command_window().find("BREAK POINT \xAE\xAE  @ 0205"), std::string::npos);

  run("L prog.m68 START\r");  // the offset too
  EXPECT_EQ(peek_memory(0x0400), 0x8E);

  // the Parameters screen's address fields: a symbol as typed, a number as
  // before, a name that is no symbol changes nothing
  run("P\rTLOOP+1\rPTABLE\r\r");
  EXPECT_EQ(StackLimit, 0x0206);
  EXPECT_EQ(PiaBase, 0x0226);
  run("P\rT1234\rTNOSUCH\r\r");
  EXPECT_EQ(StackLimit, 0x1234);
}

}  // namespace
