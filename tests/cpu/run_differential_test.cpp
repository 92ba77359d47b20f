// The run loop against the exact single step: the same programs run by
// run_instructions and by step_instruction (with the same cycle-limit test
// before each instruction and the same end after any service stop) must
// leave the same registers, memory, cycle count, RecentPc, CurrentOpcode
// and stop bits at every stop. No screen is involved.
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "cpu/core.h"
#include "cpu/instruction_cycle.h"
#include "cpu/machine.h"
#include "cpu/memory.h"
#include "cpu/opcode_grid.h"
#include "cpu/run.h"
#include "cpu/waits.h"

namespace {

// The core the tests set up and the run loop runs; the reference runs on a
// copy of it.
Core core;
Core stepped;

// What run_instructions promises, one exact step at a time.
RunResult reference_run(Core& c, uint32_t bound) {
  RunResult r;
  r.last = c.machine.PC;
  for (; r.executed < bound;) {
    if (c.cycle_limit != 0 && c.machine.CycleCount > c.cycle_limit) {
      r.stops |= StopCycleLimit;
      return r;
    }
    uint16_t at = 0;
    unsigned stops = step_instruction(c, &at);
    ++r.executed;
    r.last = at;
    if (stops & StopServices) {
      r.stops |= stops & StopServices;
      return r;
    }
  }
  r.stops |= StopCount;
  return r;
}

std::string differences(const Core& a, const RunResult& ra, const Core& b, const RunResult& rb) {
  std::string d;
  auto field = [&](const char* name, uint64_t x, uint64_t y) {
    if (x != y) d += std::string(name) + " " + std::to_string(x) + "/" + std::to_string(y) + "; ";
  };
  const MachineState &ma = a.machine, &mb = b.machine;
  field("stops", ra.stops, rb.stops);
  field("executed", ra.executed, rb.executed);
  field("last", ra.last, rb.last);
  field("A", ma.A, mb.A);
  field("B", ma.B, mb.B);
  field("X", ma.X, mb.X);
  field("Y", ma.Y, mb.Y);
  field("SP", ma.SP, mb.SP);
  field("PC", ma.PC, mb.PC);
  field("CCR", ma.CCR, mb.CCR);
  field("cycles", ma.CycleCount, mb.CycleCount);
  field("recent0", ma.RecentPc[0], mb.RecentPc[0]);
  field("recent1", ma.RecentPc[1], mb.RecentPc[1]);
  field("opcode", ma.CurrentOpcode, mb.CurrentOpcode);
  field("page", ma.CodePage, mb.CodePage);
  field("nmi", ma.NmiRequest, mb.NmiRequest);
  field("waiting", ma.Waiting, mb.Waiting);
  field("stack reports", a.stack.pending, b.stack.pending);
  field("stack reported", a.stack.reported, b.stack.reported);
  field("stack last", a.stack.last_reported, b.stack.last_reported);
  field("pia irq", a.pia.irq, b.pia.irq);
  // Any other field of the state (one the loop would fail to hand back).
  if (d.empty() && !(ma == mb)) d += "machine state; ";
  for (uint32_t i = 0; i < 0x10000; ++i)
    if (a.memory[i] != b.memory[i]) {
      field("memory at", i, i);
      break;
    }
  return d;
}

// Runs `bound` instructions both ways from the present state of `core`:
// the exact steps on a copy, the run loop on `core` itself, which it leaves
// as the run loop left it. Returns what differed.
std::string compare_once(uint32_t bound, RunResult* out = nullptr) {
  stepped = core;
  RunResult ref = reference_run(stepped, bound);
  RunResult got = run_instructions(core, bound);
  if (out) *out = got;
  return differences(stepped, ref, core, got);
}

// A new machine on `cpu` over memory filled with random bytes once per
// CPU (what earlier cases wrote stays: both ways start from the same bytes);
// the code area and the registers are new for every case.
void fresh(uint8_t cpu, std::mt19937& rng) {
  static uint8_t filled_for = 0xFF;
  machine_reset_state(core);
  core.stack = StackWatch{};
  select_cpu_variant(core, cpu, false);
  if (filled_for != cpu) {
    ASSERT_EQ(allocate_ram(core), 1);
    for (uint32_t i = 0; i < 0x10000; ++i) core.memory[i] = static_cast<uint8_t>(rng());
    filled_for = cpu;
  }
  for (uint32_t i = 0x1000; i < 0x1100; ++i) core.memory[i] = static_cast<uint8_t>(rng());
  // The PIA's control registers start quiet, so that an IRQ is raised only
  // where a case asks for it.
  core.memory[0x8005] = core.memory[0x8007] = 0;
  MachineState& m = core.machine;
  m.A = static_cast<uint8_t>(rng());
  m.B = static_cast<uint8_t>(rng());
  m.X = static_cast<uint16_t>(rng());
  m.Y = static_cast<uint16_t>(rng());
  m.SP = static_cast<uint16_t>(0x4000 + (rng() & 0x0FFF));
  m.CCR = static_cast<uint16_t>(cpu == Cpu68HC11 ? (rng() & 0x3F) : (0xC0 | (rng() & 0x3F)));
  m.PC = 0x1000;
}

// Every opcode of every CPU (and every prefixed second byte of the
// 68HC11), with random operands, registers and flags, for one to three
// instructions.
TEST(RunDifferential, EveryOpcodeOfEachCpu) {
  std::mt19937 rng(1);
  for (uint8_t cpu : {Cpu6800, Cpu6801, Cpu68HC11}) {
    for (int prefix : {-1, 0x18, 0x1A, 0xCD}) {
      if (prefix >= 0 && cpu != Cpu68HC11) continue;
      for (int op = 0; op < 256; ++op) {
        for (int round = 0; round < 3; ++round) {
          fresh(cpu, rng);
          uint16_t at = 0x1000;
          if (prefix >= 0) core.memory[at++] = static_cast<uint8_t>(prefix);
          core.memory[at] = static_cast<uint8_t>(op);
          uint32_t bound = 1 + round;
          std::string d = compare_once(bound);
          ASSERT_EQ(d, "") << "cpu " << int(cpu) << " prefix " << prefix << " opcode " << op
                           << " round " << round;
        }
      }
    }
  }
}

// An instruction that runs across a page boundary into a device's page
// reads its operand bytes from the device (the fast loop reads operands
// straight from RAM only on the page it checked at the fetch).
TEST(RunDifferential, OperandsAcrossAPageBoundaryIntoADevice) {
  std::mt19937 rng(11);
  MemoryDevice device;
  device.first = 0x1100;
  device.count = 0x100;
  device.read = [](Core&, uint16_t) -> uint8_t { return 0x5A; };
  for (uint8_t cpu : {Cpu6800, Cpu6801, Cpu68HC11}) {
    for (int op = 0; op < 256; ++op) {
      for (uint16_t at : {0x10FC, 0x10FD, 0x10FE, 0x10FF}) {
        fresh(cpu, rng);
        set_memory_device(core, 1, &device);
        core.memory[at] = static_cast<uint8_t>(op);
        core.machine.PC = at;
        std::string d = compare_once(1);
        set_memory_device(core, 1, nullptr);
        ASSERT_EQ(d, "") << "cpu " << int(cpu) << " opcode " << op << " at " << at;
      }
    }
  }
}

// Seeded random programs: legal opcodes biased towards branches, stack
// instructions and calls, run in random slices with an NMI requested, an
// IRQ raised through the PIA's control register, a cycle limit, WAI and the
// trap instructions on the way; both ways must agree at every stop.
TEST(RunDifferential, RandomProgramsInSlices) {
  std::mt19937 rng(7);
  uint64_t executed = 0;
  for (uint8_t cpu : {Cpu6800, Cpu6801, Cpu68HC11}) {
    // Opcodes the CPU defines (the trap instructions and WAI now and then),
    // so that the programs run long stretches.
    std::vector<uint8_t> legal, common;
    for (int op = 0; op < 256; ++op) {
      Mn name = mnemonic_at(cpu, 1, static_cast<uint8_t>(op));
      if (name == Mn::Illegal || name == Mn::STOP) continue;
      legal.push_back(static_cast<uint8_t>(op));
      if (name != Mn::SSTOP && name != Mn::DISP && name != Mn::INKEY && name != Mn::WAI &&
          name != Mn::SWI)
        common.push_back(static_cast<uint8_t>(op));
    }
    for (int program = 0; program < 60; ++program) {
      fresh(cpu, rng);
      for (uint32_t a = 0x1000; a < 0x1100; ++a) {
        const std::vector<uint8_t>& from = rng() % 40 == 0 ? legal : common;
        core.memory[a] = from[rng() % from.size()];
      }
      // Indexed operands land in the program's own page or the stack area.
      core.machine.X = static_cast<uint16_t>(0x1000 + (rng() & 0xFF));
      core.machine.Y = static_cast<uint16_t>(0x4000 + (rng() & 0xFF));
      // Vectors into the program area, so interrupts land in code.
      for (uint32_t v = 0xFFF2; v < 0xFFFE; v += 2) {
        core.memory[v] = 0x10;
        core.memory[v + 1] = static_cast<uint8_t>(rng() & 0xFF);
      }
      core.memory[0xFFFE] = 0x10;
      core.memory[0xFFFF] = 0x00;
      if (program % 3 == 0) core.cycle_limit = 200 + (rng() % 3000);
      if (program % 4 == 1)
        core.stack.limit = static_cast<uint16_t>(core.machine.SP - (rng() % 64));
      for (int slice = 0; slice < 40; ++slice) {
        if (rng() % 8 == 0) core.machine.NmiRequest = 1;
        if (rng() % 10 == 0) write_memory(core, 0x8005, 0x81);  // CA1 flag with its IRQ enabled
        if (rng() % 10 == 0) write_memory(core, 0x8005, 0x00);
        uint32_t bound = 1 + rng() % (slice % 5 == 0 ? 3 : 600);
        RunResult got;
        std::string d = compare_once(bound, &got);
        ASSERT_EQ(d, "") << "cpu " << int(cpu) << " program " << program << " slice " << slice;
        executed += got.executed;
        if (got.stops & StopCycleLimit) core.cycle_limit = 0;
        if (got.stops & StopWait) {
          finish_wait(core, slice % 2 != 0);
        }
        core.stack.pending = 0;
      }
      core.cycle_limit = 0;
      core.stack.limit = 0;
    }
  }
  EXPECT_GT(executed, 100000u);  // the programs ran, not only stopped
}

// The edges of a run: a breakpoint's 00 at the first instruction, the cycle
// limit passed in the middle of a slice and before the first instruction,
// an interrupt pending at the start, WAI, and a bound of one.
TEST(RunDifferential, EdgesOfARun) {
  std::mt19937 rng(3);
  struct Case {
    const char* what;
    const char* code;
    uint32_t limit;
    bool nmi;
    uint32_t bound;
  };
  // clang-format off
  const Case cases[] = {
      {"stop trap first", "00 01 01", 0, false, 100},
      {"limit in the middle", "01 01 01 01 01 01 01 01 20 F6", 9, false, 100},
      {"limit already passed", "01 01", 1, false, 100},
      {"nmi pending", "01 01 01 20 FB", 0, true, 50},
      {"wai", "01 3E 01", 0, false, 10},
      {"display and inkey", "41 51 01", 0, false, 10},
      {"bound of one", "09 26 FD", 0, false, 1},
  };
  // clang-format on
  for (uint8_t cpu : {Cpu6800, Cpu6801, Cpu68HC11}) {
    for (const Case& c : cases) {
      fresh(cpu, rng);
      core.machine.CycleCount = c.limit == 1 ? 5 : 0;
      uint16_t at = 0x1000;
      for (const char* p = c.code; *p;) {
        char* end;
        core.memory[at++] = static_cast<uint8_t>(std::strtol(p, &end, 16));
        p = end;
      }
      for (uint32_t v = 0xFFF2; v <= 0xFFFE; v += 2) {
        core.memory[v] = 0x10;
        core.memory[v + 1] = 0x00;
      }
      core.cycle_limit = c.limit;
      core.machine.NmiRequest = c.nmi;
      core.machine.CCR &= static_cast<uint16_t>(~ccr::X);
      for (int stop = 0; stop < 4; ++stop) {
        RunResult got;
        std::string d = compare_once(c.bound, &got);
        ASSERT_EQ(d, "") << c.what << " cpu " << int(cpu) << " stop " << stop;
        if (got.stops & StopWait) finish_wait(core, false);
      }
      core.cycle_limit = 0;
    }
  }
}

// The largest limit M takes, 4294967295, is passed too: the count goes on
// past 32 bits instead of wrapping below the limit. Both ways stop at the
// same instruction.
TEST(RunDifferential, TheLargestCycleLimitIsReached) {
  std::mt19937 rng(7);
  for (uint8_t cpu : {Cpu6800, Cpu6801, Cpu68HC11}) {
    fresh(cpu, rng);
    core.memory[0x1000] = 0x20;  // BRA to itself
    core.memory[0x1001] = 0xFE;
    core.cycle_limit = 0xFFFFFFFF;
    core.machine.CycleCount = 0xFFFFF000;
    bool stopped = false;
    for (int slice = 0; slice < 64 && !stopped; ++slice) {
      RunResult got;
      ASSERT_EQ(compare_once(4096, &got), "") << "cpu " << int(cpu) << " slice " << slice;
      stopped = (got.stops & StopCycleLimit) != 0;
    }
    EXPECT_TRUE(stopped) << "cpu " << int(cpu);
    EXPECT_GT(core.machine.CycleCount, uint64_t{0xFFFFFFFF});
    EXPECT_LE(core.machine.CycleCount, uint64_t{0xFFFFFFFF} + 4);
    core.cycle_limit = 0;
  }
}

}  // namespace
