// Simulated instructions per second for three small programs that loop for
// ever: through the G command's loop (slices of instructions between two
// polls, the register fields drawn from the state at every poll, as the
// panel is live during a run), through the exact single step that T uses,
// and as korval --run runs (one long run, nothing polled or drawn).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "debugger/korval_core.h"
#include "debugger/observers.h"
#include "debugger/register_fields.h"
#include "debugger/run_control.h"
#include "platform/clock.h"
#include "platform/headless.h"

namespace {

enum RunMode { Go, Step, Run };
RunMode Mode = Go;

void load(uint16_t at, std::initializer_list<uint8_t> bytes) {
  for (uint8_t b : bytes) write_memory(at++, b);
}

void start(uint8_t variant, RunMode mode) {
  Mode = mode;
  plat::headless_reset();
  reset_observers();
  machine_reset_state();
  allocate_ram();
  select_cpu_variant(variant, false);
  Machine.PC = 0x1000;
  Machine.SP = 0x0FF0;
}

// The programs never stop, so every slice runs to its bound.
void run(benchmark::State& state) {
  constexpr uint32_t Batch = 100000;
  uint64_t total = 0;
  for (auto _ : state) {
    uint32_t done = 0;
    if (Mode == Step) {
      for (; done < Batch; ++done) step_instruction();
    } else if (Mode == Run) {
      while (done < Batch) done += run_instructions(Batch - done).executed;
    } else {
      while (done < Batch) {
        RunResult r = run_instructions(plat::PollCountdown);
        done += r.executed;
        if (plat::count_instructions(r.executed)) {
          draw_live_state();
          plat::poll();
        }
      }
    }
    total += done;
  }
  state.SetItemsProcessed(static_cast<int64_t>(total));
  benchmark::DoNotOptimize(Machine.CycleCount);
}

// LDX #$FFFF; loop: DEX; BNE loop; BRA to the LDX.
void load_tight_loop() { load(0x1000, {0xCE, 0xFF, 0xFF, 0x09, 0x26, 0xFD, 0x20, 0xF8}); }

// LDX #$2000; loop: LDAA 0,X; STAA $80,X; INX; CPX #$3000; BNE loop;
// BRA to the LDX.
void load_block_copy() {
  load(0x1000,
       {0xCE, 0x20, 0x00, 0xA6, 0x00, 0xA7, 0x80, 0x08, 0x8C, 0x30, 0x00, 0x26, 0xF6, 0x20, 0xF1});
}

// LDX #$0100; loop: LDAA #$12; ADDA $90; SUBA #$05; ASLA; CMPA #$40;
// BHI skip; JSR sub; skip: RORB; DEX; BNE loop; BRA to the LDX.
// sub: LDAB $80; ADDB #$01; STAB $80; RTS.
void load_mixed_arithmetic() {
  load(0x1000, {0xCE, 0x01, 0x00,  // 1000 LDX #$0100
                0x86, 0x12,        // 1003 LDAA #$12
                0x9B, 0x90,        // 1005 ADDA $90
                0x80, 0x05,        // 1007 SUBA #$05
                0x48,              // 1009 ASLA
                0x81, 0x40,        // 100A CMPA #$40
                0x22, 0x03,        // 100C BHI 1011
                0xBD, 0x11, 0x00,  // 100E JSR $1100
                0x56,              // 1011 RORB
                0x09,              // 1012 DEX
                0x26, 0xEE,        // 1013 BNE 1003
                0x20, 0xE9});      // 1015 BRA 1000
  load(0x1100, {0xD6, 0x80, 0xCB, 0x01, 0xD7, 0x80, 0x39});
  write_memory(0x0090, 0x07);
}

// The program on the CPU and in the mode of the arguments.
template <void (*Load)()>
void program(benchmark::State& state) {
  start(static_cast<uint8_t>(state.range(0)), static_cast<RunMode>(state.range(1)));
  Load();
  run(state);
}
void tight_loop(benchmark::State& state) { program<load_tight_loop>(state); }
void block_copy(benchmark::State& state) { program<load_block_copy>(state); }
void mixed_arithmetic(benchmark::State& state) { program<load_mixed_arithmetic>(state); }

// The program under G on the 6800 with one observer line drawn at every
// poll: 1 follows IX, 2 shows the 16 bytes from 0080 (which the mixed loop
// writes).
template <void (*Load)()>
void observed(benchmark::State& state) {
  start(Cpu6800, Go);
  Load();
  if (state.range(0) == 1)
    open_observer(ObserveIX, 0);
  else
    open_observer(ObserveFixed, 0x0080);
  run(state);
  reset_observers();
}
void tight_loop_observed(benchmark::State& state) { observed<load_tight_loop>(state); }
void block_copy_observed(benchmark::State& state) { observed<load_block_copy>(state); }
void mixed_arithmetic_observed(benchmark::State& state) { observed<load_mixed_arithmetic>(state); }

// Five repetitions each, reported with their median and their maximum (of
// each column: the items_per_second of the max row is the fastest run): on
// a shared host, a virtual machine whose cores are hyperthreads of busy
// physical cores, runs of the same code differ by a factor of up to two.
void repeat(benchmark::internal::Benchmark* b) {
  b->ArgNames({"cpu", "mode"});  // mode 0 G, 1 the single step, 2 --run
  for (int mode : {Go, Step, Run})
    for (int cpu : {Cpu6800, Cpu68HC11}) b->Args({cpu, mode});
  b->Repetitions(5)->ReportAggregatesOnly(true);
  b->ComputeStatistics(
      "max", [](const std::vector<double>& v) { return *std::max_element(v.begin(), v.end()); });
}

void repeat_observed(benchmark::internal::Benchmark* b) {
  b->ArgNames({"observer"});
  for (int which : {1, 2}) b->Args({which});
  b->Repetitions(5)->ReportAggregatesOnly(true);
  b->ComputeStatistics(
      "max", [](const std::vector<double>& v) { return *std::max_element(v.begin(), v.end()); });
}

}  // namespace

BENCHMARK(tight_loop)->Apply(repeat);
BENCHMARK(block_copy)->Apply(repeat);
BENCHMARK(mixed_arithmetic)->Apply(repeat);
BENCHMARK(tight_loop_observed)->Apply(repeat_observed);
BENCHMARK(block_copy_observed)->Apply(repeat_observed);
BENCHMARK(mixed_arithmetic_observed)->Apply(repeat_observed);
