// zeb's instruction sets per CPU against korval's core: every opcode's cycle
// count and whether the CPU has it, in zeb's table and in the listing's
// cycle column, compared with what korval's single step does with the same
// bytes. Only this test links both; the programs share no code.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "cpu/core.h"
#include "cpu/instruction_cycle.h"
#include "cpu/machine.h"
#include "cpu/memory.h"
#include "cpu/stop_reason.h"
#include "zeb.h"

namespace {

struct Target {
  zeb::Cpu zeb;
  uint8_t korval;
  const char* name;
};
const Target Targets[] = {
    {zeb::Cpu::M6800, Cpu6800, "6800"},
    {zeb::Cpu::M6801, Cpu6801, "6801"},
    {zeb::Cpu::M68HC11, Cpu68HC11, "68hc11"},
};

struct Step {
  bool legal;
  unsigned cycles;
};

// Runs `bytes` at 1000 on a fresh korval machine: one instruction by the
// exact step (WAI and STOP report their wait and return).
Step korval_step(uint8_t cpu, const std::vector<uint8_t>& bytes) {
  static Core core;
  machine_reset_state(core);
  if (allocate_ram(core) != 1) std::abort();
  select_cpu_variant(core, cpu, false);
  for (uint32_t a = 0; a < 0x10000; ++a) write_memory(core, uint16_t(a), 0);
  std::vector<uint8_t> code = bytes;
  code.resize(6, 0x10);  // operand bytes for the opcodes alone
  for (size_t i = 0; i < code.size(); ++i) write_memory(core, uint16_t(0x1000 + i), code[i]);
  MachineState& m = core.machine;
  m.PC = 0x1000;
  m.SP = 0x0800;
  m.X = m.Y = 0x0100;
  uint64_t before = m.CycleCount;
  unsigned stops = step_instruction(core);
  return {(stops & StopIllegal) == 0, unsigned(m.CycleCount - before)};
}

// korval's own trap opcodes, which no CPU has: zeb writes them with FCB.
bool is_trap(uint8_t op) { return op == 0x00 || op == 0x41 || op == 0x51; }

}  // namespace

TEST(CpuTables, EveryOpcodeAsKorvalRunsIt) {
  const uint8_t prefixes[] = {0x00, 0x18, 0x1A, 0xCD};
  for (const Target& t : Targets) {
    for (uint8_t prefix : prefixes) {
      bool pages = t.korval == Cpu68HC11;
      for (int op = 0; op < 256; ++op) {
        if (is_trap(uint8_t(op)) || (prefix && !pages)) continue;
        if (!prefix && pages && (op == 0x18 || op == 0x1A || op == 0xCD)) continue;
        std::vector<uint8_t> bytes;
        if (prefix) bytes.push_back(prefix);
        bytes.push_back(uint8_t(op));
        Step k = korval_step(t.korval, bytes);
        unsigned z = zeb::cpu_cycles(t.zeb, prefix, uint8_t(op));
        char where[32];
        std::snprintf(where, sizeof where, "%s %02X %02X", t.name, prefix, op);
        EXPECT_EQ(z != 0, k.legal) << where;
        if (k.legal) {
          EXPECT_EQ(z, k.cycles) << where;
        }
      }
    }
  }
}

namespace {

// The operand forms of an instruction class, written as a user would.
std::vector<std::string> operand_forms(zeb::InstructionClass cls) {
  using enum zeb::InstructionClass;
  switch (cls) {
    case Inherent:
    case InherentPage18: return {""};
    case Branch: return {"*"};
    case MemoryOnly: return {"$1234", "1,x", "1,y"};
    case BitSetClear: return {"$10 $01", "1,x $01", "1,y $01"};
    case BitBranch: return {"$10 $01 *", "1,x $01 *", "1,y $01 *"};
    case GeneralStore:
    case StoreX:
    case StoreY: return {"$10", "$1234", "1,x", "1,y"};
    default: return {"#1", "$10", "$1234", "1,x", "1,y"};
  }
}

struct Listed {
  std::vector<uint8_t> bytes;
  int cycles = -1;       // the cycle column, -1 when empty
  bool refused = false;  // "Not a ... instruction"
};

// Assembles `line` for the CPU with the cycle column on; the listing line
// of the instruction (the source's third line).
Listed assemble_line(const char* cpu, const std::string& line) {
  std::string source = std::string(" opt c\n cpu ") + cpu + "\n" + line + "\n";
  zeb::OutFile object, listing;
  FILE* quiet = std::fopen("/dev/null", "w");
  long errors = zeb::assemble_memory(source.data(), source.size(), &object, &listing, quiet);
  std::fclose(quiet);
  std::string text(listing.buf ? listing.buf : "", listing.len);
  std::free(object.buf);
  std::free(listing.buf);
  Listed l;
  l.refused = errors > 0 && text.find(": Not a ") != std::string::npos;
  if (errors) return l;
  size_t at = text.find(line + "\r\n");
  size_t start = text.rfind("\r\n", at) + 2;
  std::string row = text.substr(start, at - start);
  for (int i = 0; i < 6 && row[5 + 3 * size_t(i)] != ' '; ++i)
    l.bytes.push_back(uint8_t(std::stoi(row.substr(5 + 3 * size_t(i), 2), nullptr, 16)));
  if (row[24] == '[') l.cycles = std::stoi(row.substr(25, 2));
  return l;
}

}  // namespace

TEST(CpuTables, ListingCyclesAndRefusalsOfEveryInstructionForm) {
  size_t count = 0;
  const zeb::Mnemonic* table = zeb::instruction_table(&count);
  for (const Target& t : Targets) {
    for (size_t i = 0; i < count; ++i) {
      const zeb::Mnemonic& m = table[i];
      for (const std::string& operand : operand_forms(m.cls)) {
        std::string line = std::string(" ") + m.name + " " + operand;
        Listed l = assemble_line(t.name, line);
        std::string where = std::string(t.name) + ":" + line;
        if (l.refused) {
          // what zeb refuses, korval does not run either
          Listed any = assemble_line("68hc11", line);
          ASSERT_FALSE(any.bytes.empty()) << where;
          EXPECT_FALSE(korval_step(t.korval, any.bytes).legal) << where;
          continue;
        }
        ASSERT_FALSE(l.bytes.empty()) << where;
        Step k = korval_step(t.korval, l.bytes);
        EXPECT_TRUE(k.legal) << where;
        EXPECT_EQ(l.cycles, int(k.cycles)) << where;
      }
    }
  }
}
