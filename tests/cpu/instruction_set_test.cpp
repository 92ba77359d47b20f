// The instruction database against the Motorola data sheets of the three
// CPUs, written out here by instruction and addressing mode (not as opcode
// grids): every opcode of every CPU and page has its name, length and
// cycles, and no opcode is defined that the sheets do not list.
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <sstream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "cpu/opcode_grid.h"

namespace {

// The forms of the general instructions, in this order. IY is the 68HC11's
// indexed by Y (its bytes include the prefix).
enum Column { Imm, Dir, Ind, Ext, IY, Columns };

// An instruction's opcode bytes per form ("" where it has none) and its
// cycles per form on the 6800, the 6801/6803 and the 68HC11 (0 where the
// CPU lacks the form). `imm16`: a 16-bit immediate operand.
struct GeneralRow {
  const char* name;
  bool imm16;
  const char* code[Columns];
  int c00[Columns], c01[Columns], c11[Columns];
};

// clang-format off
#define ALU8(n, i, d, x, e, y) {n, false, {i, d, x, e, y}, {2, 3, 5, 4, 0}, {2, 3, 4, 4, 0}, {2, 3, 4, 4, 5}}
const GeneralRow General[] = {
    ALU8("ADCA", "89", "99", "A9", "B9", "18 A9"), ALU8("ADCB", "C9", "D9", "E9", "F9", "18 E9"),
    ALU8("ADDA", "8B", "9B", "AB", "BB", "18 AB"), ALU8("ADDB", "CB", "DB", "EB", "FB", "18 EB"),
    ALU8("ANDA", "84", "94", "A4", "B4", "18 A4"), ALU8("ANDB", "C4", "D4", "E4", "F4", "18 E4"),
    ALU8("BITA", "85", "95", "A5", "B5", "18 A5"), ALU8("BITB", "C5", "D5", "E5", "F5", "18 E5"),
    ALU8("CMPA", "81", "91", "A1", "B1", "18 A1"), ALU8("CMPB", "C1", "D1", "E1", "F1", "18 E1"),
    ALU8("EORA", "88", "98", "A8", "B8", "18 A8"), ALU8("EORB", "C8", "D8", "E8", "F8", "18 E8"),
    ALU8("LDAA", "86", "96", "A6", "B6", "18 A6"), ALU8("LDAB", "C6", "D6", "E6", "F6", "18 E6"),
    ALU8("ORAA", "8A", "9A", "AA", "BA", "18 AA"), ALU8("ORAB", "CA", "DA", "EA", "FA", "18 EA"),
    ALU8("SBCA", "82", "92", "A2", "B2", "18 A2"), ALU8("SBCB", "C2", "D2", "E2", "F2", "18 E2"),
    ALU8("SUBA", "80", "90", "A0", "B0", "18 A0"), ALU8("SUBB", "C0", "D0", "E0", "F0", "18 E0"),
    {"STAA", false, {"", "97", "A7", "B7", "18 A7"}, {0, 4, 6, 5, 0}, {0, 3, 4, 4, 0}, {0, 3, 4, 4, 5}},
    {"STAB", false, {"", "D7", "E7", "F7", "18 E7"}, {0, 4, 6, 5, 0}, {0, 3, 4, 4, 0}, {0, 3, 4, 4, 5}},
    {"LDS", true, {"8E", "9E", "AE", "BE", "18 AE"}, {3, 4, 6, 5, 0}, {3, 4, 5, 5, 0}, {3, 4, 5, 5, 6}},
    {"LDX", true, {"CE", "DE", "EE", "FE", "CD EE"}, {3, 4, 6, 5, 0}, {3, 4, 5, 5, 0}, {3, 4, 5, 5, 6}},
    {"STS", false, {"", "9F", "AF", "BF", "18 AF"}, {0, 5, 7, 6, 0}, {0, 4, 5, 5, 0}, {0, 4, 5, 5, 6}},
    {"STX", false, {"", "DF", "EF", "FF", "CD EF"}, {0, 5, 7, 6, 0}, {0, 4, 5, 5, 0}, {0, 4, 5, 5, 6}},
    {"CPX", true, {"8C", "9C", "AC", "BC", "CD AC"}, {3, 4, 6, 5, 0}, {4, 5, 6, 6, 0}, {4, 5, 6, 6, 7}},
    {"LDD", true, {"CC", "DC", "EC", "FC", "18 EC"}, {0, 0, 0, 0, 0}, {3, 4, 5, 5, 0}, {3, 4, 5, 5, 6}},
    {"STD", false, {"", "DD", "ED", "FD", "18 ED"}, {0, 0, 0, 0, 0}, {0, 4, 5, 5, 0}, {0, 4, 5, 5, 6}},
    {"ADDD", true, {"C3", "D3", "E3", "F3", "18 E3"}, {0, 0, 0, 0, 0}, {4, 5, 6, 6, 0}, {4, 5, 6, 6, 7}},
    {"SUBD", true, {"83", "93", "A3", "B3", "18 A3"}, {0, 0, 0, 0, 0}, {4, 5, 6, 6, 0}, {4, 5, 6, 6, 7}},
    {"JSR", false, {"", "9D", "AD", "BD", "18 AD"}, {0, 0, 8, 9, 0}, {0, 5, 6, 6, 0}, {0, 5, 6, 6, 7}},
    {"JMP", false, {"", "", "6E", "7E", "18 6E"}, {0, 0, 4, 3, 0}, {0, 0, 3, 3, 0}, {0, 0, 3, 3, 4}},
    // 68HC11 only; the Y registers' forms indexed by X are on page 3.
    {"CPD", true, {"1A 83", "1A 93", "1A A3", "1A B3", "CD A3"}, {}, {}, {5, 6, 7, 7, 7}},
    {"CPY", true, {"18 8C", "18 9C", "1A AC", "18 BC", "18 AC"}, {}, {}, {5, 6, 7, 7, 7}},
    {"LDY", true, {"18 CE", "18 DE", "1A EE", "18 FE", "18 EE"}, {}, {}, {4, 5, 6, 6, 6}},
    {"STY", false, {"", "18 DF", "1A EF", "18 FF", "18 EF"}, {}, {}, {0, 5, 6, 6, 6}},
};
#undef ALU8

// Read-modify-write: the accumulator forms (2 cycles everywhere) and the
// memory forms indexed (by X; by Y on the 68HC11) and extended.
struct RmwRow { const char* name; int a, b, ind, ext; };
const RmwRow Rmw[] = {
    {"NEG", 0x40, 0x50, 0x60, 0x70}, {"COM", 0x43, 0x53, 0x63, 0x73}, {"LSR", 0x44, 0x54, 0x64, 0x74},
    {"ROR", 0x46, 0x56, 0x66, 0x76}, {"ASR", 0x47, 0x57, 0x67, 0x77}, {"ASL", 0x48, 0x58, 0x68, 0x78},
    {"ROL", 0x49, 0x59, 0x69, 0x79}, {"DEC", 0x4A, 0x5A, 0x6A, 0x7A}, {"INC", 0x4C, 0x5C, 0x6C, 0x7C},
    {"TST", 0x4D, 0x5D, 0x6D, 0x7D}, {"CLR", 0x4F, 0x5F, 0x6F, 0x7F},
};

// Every other instruction: its bytes, length and cycles per CPU (0: absent).
struct Row { const char* name; const char* code; int length; int c00, c01, c11; };
const Row Others[] = {
    {"NOP", "01", 1, 2, 2, 2},     {"IDIV", "02", 1, 0, 0, 41},   {"FDIV", "03", 1, 0, 0, 41},
    {"LSRD", "04", 1, 0, 3, 3},    {"ASLD", "05", 1, 0, 3, 3},    {"TAP", "06", 1, 2, 2, 2},
    {"TPA", "07", 1, 2, 2, 2},     {"INX", "08", 1, 4, 3, 3},     {"DEX", "09", 1, 4, 3, 3},
    {"CLV", "0A", 1, 2, 2, 2},     {"SEV", "0B", 1, 2, 2, 2},     {"CLC", "0C", 1, 2, 2, 2},
    {"SEC", "0D", 1, 2, 2, 2},     {"CLI", "0E", 1, 2, 2, 2},     {"SEI", "0F", 1, 2, 2, 2},
    {"SBA", "10", 1, 2, 2, 2},     {"CBA", "11", 1, 2, 2, 2},     {"TAB", "16", 1, 2, 2, 2},
    {"TBA", "17", 1, 2, 2, 2},     {"DAA", "19", 1, 2, 2, 2},     {"ABA", "1B", 1, 2, 2, 2},
    {"TSX", "30", 1, 4, 3, 3},     {"INS", "31", 1, 4, 3, 3},     {"PULA", "32", 1, 4, 4, 4},
    {"PULB", "33", 1, 4, 4, 4},    {"DES", "34", 1, 4, 3, 3},     {"TXS", "35", 1, 4, 3, 3},
    {"PSHA", "36", 1, 4, 3, 3},    {"PSHB", "37", 1, 4, 3, 3},    {"PULX", "38", 1, 0, 5, 5},
    {"RTS", "39", 1, 5, 5, 5},     {"ABX", "3A", 1, 0, 3, 3},     {"RTI", "3B", 1, 10, 10, 12},
    {"PSHX", "3C", 1, 0, 4, 4},    {"MUL", "3D", 1, 0, 10, 10},   {"SWI", "3F", 1, 12, 12, 14},
    // WAI as the simulator counts it: the stacking and 4 (the vector is
    // counted when the wait ends).
    {"WAI", "3E", 1, 12, 12, 14},
    {"XGDX", "8F", 1, 0, 0, 3},    {"STOP", "CF", 1, 0, 0, 2},
    {"INY", "18 08", 2, 0, 0, 4},  {"DEY", "18 09", 2, 0, 0, 4},  {"TSY", "18 30", 2, 0, 0, 4},
    {"TYS", "18 35", 2, 0, 0, 4},  {"PULY", "18 38", 2, 0, 0, 6},  {"ABY", "18 3A", 2, 0, 0, 4},
    {"PSHY", "18 3C", 2, 0, 0, 5}, {"XGDY", "18 8F", 2, 0, 0, 4},
    {"BSR", "8D", 2, 8, 6, 6},     {"BRN", "21", 2, 0, 3, 3},
    {"BSET", "14", 3, 0, 0, 6},    {"BSET", "1C", 3, 0, 0, 7},    {"BSET", "18 1C", 4, 0, 0, 8},
    {"BCLR", "15", 3, 0, 0, 6},    {"BCLR", "1D", 3, 0, 0, 7},    {"BCLR", "18 1D", 4, 0, 0, 8},
    {"BRSET", "12", 4, 0, 0, 6},   {"BRSET", "1E", 4, 0, 0, 7},   {"BRSET", "18 1E", 5, 0, 0, 8},
    {"BRCLR", "13", 4, 0, 0, 6},   {"BRCLR", "1F", 4, 0, 0, 7},   {"BRCLR", "18 1F", 5, 0, 0, 8},
};
// The branches 20 and 22-2F: 4 cycles on the 6800, 3 on the others.
const char* const Branches[] = {"BRA", nullptr, "BHI", "BLS", "BCC", "BCS", "BNE", "BEQ",
                                "BVC", "BVS",   "BPL", "BMI", "BGE", "BLT", "BGT", "BLE"};
// clang-format on

// (cpu, page, opcode) -> name, length, cycles, as the sheets give them.
struct Fact {
  std::string name;
  int length;
  int cycles;
};
using Key = std::tuple<uint8_t, int, int>;

const uint8_t Cpus[3] = {Cpu6800, Cpu6801, Cpu68HC11};

void add(std::map<Key, Fact>& facts, const std::string& name, const std::string& code, int length,
         const int (&cycles)[3]) {
  std::istringstream in(code);
  std::vector<int> bytes;
  std::string t;
  while (in >> t) bytes.push_back(std::stoi(t, nullptr, 16));
  const int page = bytes.size() == 1 ? 1 : bytes[0] == 0x18 ? 2 : bytes[0] == 0x1A ? 3 : 4;
  for (int c = 0; c < 3; ++c)
    if (cycles[c] != 0) facts[{Cpus[c], page, bytes.back()}] = {name, length, cycles[c]};
}

std::map<Key, Fact> data_sheets() {
  std::map<Key, Fact> facts;
  for (const GeneralRow& r : General)
    for (int col = 0; col < Columns; ++col) {
      if (r.code[col][0] == '\0') continue;
      const int operand = col == Ext || (col == Imm && r.imm16) ? 2 : 1;
      const int prefix = std::string(r.code[col]).size() > 2 ? 1 : 0;
      add(facts, r.name, r.code[col], prefix + 1 + operand, {r.c00[col], r.c01[col], r.c11[col]});
    }
  for (const RmwRow& r : Rmw) {
    auto hex = [](int op) {
      char b[3];
      std::snprintf(b, sizeof b, "%02X", op);
      return std::string(b);
    };
    add(facts, std::string(r.name) + "A", hex(r.a), 1, {2, 2, 2});
    add(facts, std::string(r.name) + "B", hex(r.b), 1, {2, 2, 2});
    add(facts, r.name, hex(r.ind), 2, {7, 6, 6});
    add(facts, r.name, hex(r.ext), 3, {6, 6, 6});
    add(facts, r.name, "18 " + hex(r.ind), 3, {0, 0, 7});
  }
  for (const Row& r : Others) add(facts, r.name, r.code, r.length, {r.c00, r.c01, r.c11});
  for (int i = 0; i < 16; ++i)
    if (Branches[i]) {
      char code[3];
      std::snprintf(code, sizeof code, "%02X", 0x20 + i);
      add(facts, Branches[i], code, 2, {4, 3, 3});
    }
  // The simulator's own instructions: on every CPU, and on every page of
  // the 68HC11, no cycles.
  for (auto [name, op] : {std::pair{"SSTOP", 0x00}, {"DISP", 0x41}, {"INKEY", 0x51}})
    for (uint8_t cpu : Cpus)
      for (int page = 1; page <= (cpu == Cpu68HC11 ? 4 : 1); ++page)
        facts[{cpu, page, op}] = {name, page == 1 ? 1 : 2, 0};
  return facts;
}

TEST(InstructionSet, DatabaseMatchesTheDataSheets) {
  const std::map<Key, Fact> facts = data_sheets();
  int defined = 0;
  for (uint8_t cpu : Cpus)
    for (int page = 1; page <= 4; ++page)
      for (int op = 0; op < 256; ++op) {
        const Instruction in =
            instruction_at(cpu, static_cast<uint8_t>(page), static_cast<uint8_t>(op));
        const auto it = facts.find({cpu, page, op});
        SCOPED_TRACE("cpu " + std::to_string(cpu) + " page " + std::to_string(page) + " opcode " +
                     std::to_string(op));
        if (it == facts.end()) {
          EXPECT_FALSE(in.defined()) << mnemonic_text(in.name);
          continue;
        }
        ++defined;
        EXPECT_EQ(mnemonic_text(in.name), it->second.name);
        EXPECT_EQ(in.length, it->second.length) << it->second.name;
        EXPECT_EQ(in.cycles, it->second.cycles) << it->second.name;
      }
  // Every opcode the sheets list was met (none of them on a page the loop
  // above does not reach).
  EXPECT_EQ(defined, int(facts.size()));
}

}  // namespace
