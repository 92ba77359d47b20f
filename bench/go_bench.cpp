// Simulated instructions per second of a G run as the debugger runs it:
// run_until_stop in slices between polls, the register fields and the PIA
// panel drawn at every poll, the keyboard and timer hooks installed (the
// tick moves the PIA's port arrow), on the DEX/BNE loop ended by a 00 stop.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <initializer_list>

#include "debugger/commands.h"
#include "debugger/korval_core.h"
#include "debugger/run_control.h"
#include "debugger/screen.h"
#include "platform/headless.h"

namespace {

void go_loop(benchmark::State& state) {
  plat::headless_reset();
  machine_reset_state();
  allocate_ram();
  select_cpu_variant(static_cast<uint8_t>(state.range(0)), false);
  draw_fixed_screen();
  draw_register_panel();
  install_startup_hooks();
  // 1000 LDX #$FFFF / 1003 DEX / 1004 BNE 1003 / 1006 00
  uint16_t at = 0x1000;
  for (uint8_t b : {0xCE, 0xFF, 0xFF, 0x09, 0x26, 0xFD, 0x00}) write_memory(at++, b);
  constexpr int64_t PerRun = 2 + 2 * 0xFFFF;
  for (auto _ : state) {
    Machine.PC = 0x1000;
    StopRequest = 0;
    run_until_stop();
  }
  state.SetItemsProcessed(state.iterations() * PerRun);
  remove_interrupt_handlers();
}

}  // namespace

BENCHMARK(go_loop)->Arg(Cpu6800)->Arg(Cpu68HC11)->Repetitions(5)->ReportAggregatesOnly(true);
