// ELF executables built here with the GNU binutils for the 68HC11: the
// segments at their physical addresses, the entry point, the symbols and
// the DWARF line table; damaged and foreign files refused.
#include <gtest/gtest.h>

#include <cstdio>

#include "elf_build.h"
#include "scratch_dir.h"
#include "symbols/elf_program.h"

namespace {

using scratch::ScratchDir;

// Runs the ELF reader on a program built afresh for each test and compares the ElfProgram it fills
// with known bytes, addresses and line numbers. SetUp builds the program in the scratch directory
// and keeps the file's bytes in elf_, which the tests parse as they are or copy and damage. The
// source and object file stay in that directory, and the tests for missing debug information and
// for relocatable input use them. The big-endian helpers patch single header fields, so that each
// damaged copy breaks one rule.
class ElfProgramTest : public ScratchDir {
 protected:
  void SetUp() override {
    ScratchDir::SetUp();
    // Either a skip or a failed ASSERT in SetUp keeps the test body from running, so no test sees
    // an empty elf_.
    if (const std::string missing = symtest::missing_binutils(); !missing.empty())
      GTEST_SKIP() << missing;
    ASSERT_TRUE(symtest::build_elf());
    elf_ = scratch::read_file("prog.elf");
  }
  std::string elf_;
};

// Big-endian fields of the 32-bit ELF header and program header.
void put32(std::string& s, size_t at, uint32_t v) {
  // The highest byte goes first: 0x18000 is stored as 00 01 80 00.
  for (int i = 0; i < 4; ++i) s[at + i] = char(v >> (24 - 8 * i));
}
void put16(std::string& s, size_t at, uint16_t v) {
  s[at] = char(v >> 8);
  s[at + 1] = char(v);
}
uint32_t get32(const std::string& s, size_t at) {
  uint32_t v = 0;
  // The cast to uint8_t matters where char is signed: a byte of 80 or more would otherwise be
  // sign-extended and set the upper bits of v.
  for (int i = 0; i < 4; ++i) v = v << 8 | uint8_t(s[at + i]);
  return v;
}

TEST_F(ElfProgramTest, SegmentsEntrySymbolsAndLines) {
  ElfProgram p;
  ASSERT_EQ(read_elf_program(elf_, p).status, ElfStatus::Read);
  EXPECT_EQ(p.entry, 0x8000);
  // .text at 8000; .data runs at 1100 but is held in the image after .text
  ASSERT_EQ(p.segments.size(), 2u);
  EXPECT_EQ(p.segments[0].address, 0x8000);
  // The length is given because the code holds zero bytes; without it the string would end before
  // the sixth byte.
  EXPECT_EQ(p.segments[0].bytes,
            std::string("\x8E\x01\xFF\xCE\x11\x00\xA6\x00\xBD\x80\x0D\x20\xF9\x08\x39", 15));
  // The 15 bytes of .text fill 8000 to 800E, so the image of .data begins at 800F, while its
  // symbol table keeps the run address 1100.
  EXPECT_EQ(p.segments[1].address, 0x800F);
  EXPECT_EQ(p.segments[1].bytes, std::string("\x01\x02\x03\x12\x34", 5));

  const SymbolTable& t = p.symbols;
  ASSERT_NE(find_symbol(t, "LOOP"), nullptr);
  EXPECT_EQ(find_symbol(t, "loop")->value, 0x8006);
  EXPECT_EQ(find_symbol(t, "_start")->value, 0x8000);
  EXPECT_EQ(find_symbol(t, "table")->value, 0x1100);
  ASSERT_NE(find_symbol(t, "LIMIT"), nullptr);
  EXPECT_EQ(find_symbol(t, "LIMIT")->kind, SymbolKind::Constant);
  EXPECT_EQ(label_text(t, 0x800E), "sub+1");
  for (const ProgramSymbol& s : t.symbols) {
    EXPECT_NE(s.name, ".text");                         // no section symbols
    EXPECT_NE(s.name, "prog.o");                        // no file symbols
    EXPECT_EQ(s.name.find('\x01'), std::string::npos);  // no internal labels of the assembler
  }

  ASSERT_TRUE(p.has_line_table);
  struct Row {
    uint16_t address;
    uint32_t line;
  };
  for (Row r : {Row{0x8000, 3}, Row{0x8002, 3}, Row{0x8003, 4}, Row{0x8006, 5}, Row{0x8008, 6},
                Row{0x800B, 7}, Row{0x800D, 8}, Row{0x800E, 9}}) {
    const LineRecord* rec = line_for(t, r.address);
    ASSERT_NE(rec, nullptr) << std::hex << r.address;
    EXPECT_EQ(rec->line, r.line) << std::hex << r.address;
    EXPECT_NE(t.files[rec->file].path.find("prog.s"), std::string::npos) << t.files[rec->file].path;
  }
}

TEST_F(ElfProgramTest, WithoutDebugInformationNoLineTable) {
  ASSERT_TRUE(scratch::run_tool("m68hc11-as -o plain.o prog.s && m68hc11-ld -o plain.elf plain.o"));
  ElfProgram p;
  ASSERT_EQ(read_elf_program(scratch::read_file("plain.elf"), p).status, ElfStatus::Read);
  EXPECT_FALSE(p.has_line_table);
  EXPECT_TRUE(p.symbols.lines.empty());
  EXPECT_NE(find_symbol(p.symbols, "sub"), nullptr);
}

TEST_F(ElfProgramTest, BadFilesRefused) {
  // Offset 28 holds the file position of the program headers; the physical address is 12 bytes
  // into each entry.
  const uint32_t phoff = get32(elf_, 28);
  struct Case {
    const char* what;
    std::string bytes;
    ElfStatus status;
    uint32_t value;
  };
  std::vector<Case> cases;
  cases.push_back({"header cut short", elf_.substr(0, 40), ElfStatus::Damaged, 0});
  cases.push_back({"segment bytes cut short", elf_.substr(0, 0x1008), ElfStatus::Damaged, 0});
  std::string machine = elf_;
  put16(machine, 18, 62);  // x86-64
  cases.push_back({"other machine", machine, ElfStatus::OtherMachine, 62});
  cases.push_back({"relocatable", scratch::read_file("prog.o"), ElfStatus::Relocatable, 0});
  std::string shared = elf_;
  put16(shared, 16, 3);  // ET_DYN
  cases.push_back({"shared object", shared, ElfStatus::NotExecutable, 3});
  std::string high = elf_;
  put32(high, phoff + 12, 0x18000);  // p_paddr of the first segment
  cases.push_back({"segment above FFFF", high, ElfStatus::AboveFFFF, 0x18000});
  std::string across = elf_;
  put32(across, phoff + 12, 0xFFFA);  // 15 bytes from FFFA run past FFFF
  // The value reported is the address of the last byte: FFFA + 15 - 1 = 10008.
  cases.push_back({"segment across FFFF", across, ElfStatus::AboveFFFF, 0x10008});
  std::string entry = elf_;
  put32(entry, 24, 0x12345);
  cases.push_back({"entry above FFFF", entry, ElfStatus::AboveFFFF, 0x12345});

  for (const Case& c : cases) {
    ElfProgram p;
    // A segment is put in beforehand so that the check below proves a refused file leaves none
    // behind, not even old ones.
    p.segments.push_back({0x100, "x"});
    ElfResult r = read_elf_program(c.bytes, p);
    EXPECT_EQ(r.status, c.status) << c.what;
    EXPECT_EQ(r.value, c.value) << c.what;
    EXPECT_TRUE(p.segments.empty()) << c.what;
    EXPECT_FALSE(elf_error_text(r, "prog.elf").empty()) << c.what;
  }
  EXPECT_EQ(elf_error_text({ElfStatus::OtherMachine, 62}, "a.out"),
            "a.out: not a 68HC11 program (machine 62)");
}

}  // namespace
