// Simulated instructions per second through fetch_instruction and
// dispatch_instruction, with the register panel's field refresh on (as in a
// G run), for three small programs that loop for ever.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <vector>
#include <initializer_list>

#include "cpu/instruction_cycle.h"
#include "cpu/machine.h"
#include "cpu/memory.h"
#include "platform/headless.h"

namespace {

void load(uint16_t at, std::initializer_list<uint8_t> bytes) {
  for (uint8_t b : bytes) write_memory(at++, b);
}

void start(uint8_t variant) {
  plat::headless_reset();
  machine_reset_state();
  allocate_ram();
  select_cpu_variant(variant, false);
  Machine.PC = 0x1000;
  Machine.SP = 0x0FF0;
}

void run(benchmark::State& state) {
  constexpr int Batch = 100000;
  for (auto _ : state) {
    for (int i = 0; i < Batch; ++i) {
      fetch_instruction();
      dispatch_instruction(Machine.CurrentOpcode);
    }
  }
  state.SetItemsProcessed(state.iterations() * Batch);
  benchmark::DoNotOptimize(Machine.CycleCount);
}

// LDX #$FFFF; loop: DEX; BNE loop; BRA to the LDX.
void tight_loop(benchmark::State& state) {
  start(static_cast<uint8_t>(state.range(0)));
  load(0x1000, {0xCE, 0xFF, 0xFF, 0x09, 0x26, 0xFD, 0x20, 0xF8});
  run(state);
}

// LDX #$2000; loop: LDAA 0,X; STAA $80,X; INX; CPX #$3000; BNE loop;
// BRA to the LDX.
void block_copy(benchmark::State& state) {
  start(static_cast<uint8_t>(state.range(0)));
  load(0x1000, {0xCE, 0x20, 0x00, 0xA6, 0x00, 0xA7, 0x80, 0x08, 0x8C, 0x30, 0x00, 0x26, 0xF6,
                0x20, 0xF1});
  run(state);
}

// LDX #$0100; loop: LDAA #$12; ADDA $90; SUBA #$05; ASLA; CMPA #$40;
// BHI skip; JSR sub; skip: RORB; DEX; BNE loop; BRA to the LDX.
// sub: LDAB $80; ADDB #$01; STAB $80; RTS.
void mixed_arithmetic(benchmark::State& state) {
  start(static_cast<uint8_t>(state.range(0)));
  load(0x1000, {0xCE, 0x01, 0x00,        // 1000 LDX #$0100
                0x86, 0x12,              // 1003 LDAA #$12
                0x9B, 0x90,              // 1005 ADDA $90
                0x80, 0x05,              // 1007 SUBA #$05
                0x48,                    // 1009 ASLA
                0x81, 0x40,              // 100A CMPA #$40
                0x22, 0x03,              // 100C BHI 1011
                0xBD, 0x11, 0x00,        // 100E JSR $1100
                0x56,                    // 1011 RORB
                0x09,                    // 1012 DEX
                0x26, 0xEE,              // 1013 BNE 1003
                0x20, 0xE9});            // 1015 BRA 1000
  load(0x1100, {0xD6, 0x80, 0xCB, 0x01, 0xD7, 0x80, 0x39});
  write_memory(0x0090, 0x07);
  run(state);
}

// Five repetitions each, reported with their median and their maximum (of
// each column: the items_per_second of the max row is the fastest run): on
// a shared host, a virtual machine whose cores are hyperthreads of busy
// physical cores, runs of the same code differ by a factor of up to two.
void repeat(benchmark::internal::Benchmark* b) {
  b->Arg(Cpu6800)->Arg(Cpu68HC11)->Repetitions(5)->ReportAggregatesOnly(true);
  b->ComputeStatistics("max", [](const std::vector<double>& v) { return *std::max_element(v.begin(), v.end()); });
}

}  // namespace

BENCHMARK(tight_loop)->Apply(repeat);
BENCHMARK(block_copy)->Apply(repeat);
BENCHMARK(mixed_arithmetic)->Apply(repeat);
