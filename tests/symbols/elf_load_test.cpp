// L on ELF executables built here with m68hc11-as -g and m68hc11-ld: the
// bytes where m68hc11-objdump -d shows them, PC at the entry point, the
// symbols typed in commands; damaged and foreign files refused with their
// message and memory unchanged.
#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>

#include "debugger/korval_core.h"
#include "debugger/program_symbols.h"
#include "elf_build.h"
#include "zeb_session.h"

namespace {

class ElfLoad : public symtest::ZebSession {
 protected:
  void SetUp() override {
    ZebSession::SetUp();
    if (const std::string missing = symtest::missing_binutils(); !missing.empty())
      GTEST_SKIP() << missing;
    ASSERT_TRUE(symtest::build_elf());
  }
};

// Every "  addr:\tbb bb ...\t" line of m68hc11-objdump -d.
std::vector<std::pair<uint16_t, std::vector<uint8_t>>> objdump_bytes(const std::string& file) {
  std::vector<std::pair<uint16_t, std::vector<uint8_t>>> out;
  EXPECT_TRUE(scratch::run_tool("m68hc11-objdump -d " + file, "dump.txt"));
  std::istringstream in(scratch::read_file("dump.txt"));
  std::string line;
  while (std::getline(in, line)) {
    unsigned address = 0;
    int used = 0;
    if (std::sscanf(line.c_str(), " %x:%n", &address, &used) != 1 || line[used] != '\t') continue;
    std::istringstream bytes(line.substr(used + 1, line.find('\t', used + 1) - used - 1));
    std::vector<uint8_t> v;
    for (std::string b; bytes >> b;) v.push_back(uint8_t(std::stoul(b, nullptr, 16)));
    out.push_back({uint16_t(address), v});
  }
  return out;
}

TEST_F(ElfLoad, BytesWhereObjdumpShowsThemAndPcAtTheEntry) {
  // the linker puts .text at 8000: the PIA (8004 by default) moves away
  run("P PF000\rL prog.elf\rG loop sub\r");
  const auto dump = objdump_bytes("prog.elf");
  ASSERT_GE(dump.size(), 7u);
  for (const auto& [address, bytes] : dump)
    for (size_t i = 0; i < bytes.size(); ++i)
      EXPECT_EQ(peek_memory(uint16_t(address + i)), bytes[i]) << std::hex << address + i;
  EXPECT_NE(command_window().find("Loading: prog.elf (E) with offset 0000"), std::string::npos);
  EXPECT_NE(command_window().find("Symbols: "), std::string::npos);
  // .data is held at its load address, after .text
  EXPECT_EQ(peek_memory(0x800F), 0x01);
  EXPECT_NE(find_symbol(ProgramSymbols, "_start"), nullptr);
  EXPECT_NE(command_window().find("BREAK POINT \xAE\xAE  @ 800D"), std::string::npos);

  EXPECT_EQ(command_window().find("went to the PIA"), std::string::npos);

  // with the PIA left at 8004 the load says where its bytes went
  run("L prog.elf\r");
  EXPECT_EQ(Machine.PC, 0x8000);
  EXPECT_NE(command_window().find("WARNING: bytes at 8004-8007 went to the PIA\n"
                                  " (link elsewhere, or move the PIA with P)"),
            std::string::npos)
      << command_window();
  // with an offset the bytes, the entry point and the labels move
  run("P PF000\rL prog.elf 100\r");
  EXPECT_EQ(peek_memory(0x8100), 0x8E);
  EXPECT_EQ(Machine.PC, 0x8100);
  run("P PF000\rL prog.elf 100\rR PC sub\r");
  EXPECT_EQ(Machine.PC, 0x810D);
}

TEST_F(ElfLoad, UShowsItsLabelsAndTheBreakReportItsSourceLines) {
  run("P PF000\rL prog.elf\rU _start sub\rN");
  const std::string listing =
      "_start:\n"
      "8000  8E 01 FF LDS   #$01FF\n"
      "8003  CE 11 00 LDX   #table\n"
      "loop:\n"
      "8006  A6 00    LDAA  X\n"
      "8008  BD 80 0D JSR   sub\n"
      "800B  20 F9    BRA   loop\n"
      "sub:\n"
      "800D  08       INX\n";
  EXPECT_NE(output_window().find(listing), std::string::npos) << output_window();
  run("P PF000\rL prog.elf\rB sub\rG\r");
  EXPECT_NE(command_window().find(" \xAF\xAF BREAK POINT \xAE\xAE  @ 800D  sub\n"
                                  "  prog.s:8  sub:    inx\n"),
            std::string::npos)
      << command_window();
  EXPECT_NE(output_window().find(" prog.s:8  sub:    inx\n"), std::string::npos) << output_window();
}

// Big-endian fields of the 32-bit ELF header and the first program header.
void put32(std::string& s, size_t at, uint32_t v) {
  for (int i = 0; i < 4; ++i) s[at + i] = char(v >> (24 - 8 * i));
}

TEST_F(ElfLoad, BadFilesRefusedAndMemoryUnchanged) {
  const std::string elf = scratch::read_file("prog.elf");
  std::string machine = elf, high = elf;
  machine[18] = 0, machine[19] = 62;
  const uint32_t phoff = uint32_t(uint8_t(elf[30])) << 8 | uint8_t(elf[31]);
  put32(high, phoff + 12, 0x10000);
  scratch::write_file("cut.elf", elf.substr(0, 0x1004));
  scratch::write_file("x86.elf", machine);
  scratch::write_file("high.elf", high);
  struct Case {
    const char* file;
    const char* message;
  };
  const Case cases[] = {
      {"cut.elf", "cut.elf: ELF file cut short or damaged"},
      {"x86.elf", "x86.elf: not a 68HC11 program (machine 62)"},
      {"prog.o", "prog.o: relocatable object, link it first"},
      {"high.elf", "high.elf: address 10000 above FFFF"},
  };
  for (const Case& c : cases) {
    run(std::string("P PF000\rS 8000 AA\rR PC 1234\rL ") + c.file + "\r");
    EXPECT_NE(command_window().find(c.message), std::string::npos) << c.file;
    EXPECT_EQ(peek_memory(0x8000), 0xAA) << c.file;
    EXPECT_EQ(peek_memory(0x8001), 0x00) << c.file;
    EXPECT_EQ(Machine.PC, 0x1234) << c.file;
  }
}

}  // namespace
