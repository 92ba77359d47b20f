// Line feeds per second through the DISPLAY trap: all 64 KB of memory hold
// 0A, so one DISPLAY prints 65,536 line feeds into the output window, each
// scrolling it (and the text the window keeps), with the polls a text that
// long makes while it prints; on the PC's screen and on the largest.
#include <benchmark/benchmark.h>

#include "cpu/stop_reason.h"
#include "debugger/commands.h"
#include "debugger/korval_core.h"
#include "debugger/run_control.h"
#include "debugger/screen.h"
#include "platform/headless.h"
#include "platform/video.h"

namespace {

void display_line_feeds(benchmark::State& state) {
  plat::headless_reset();
  plat::set_screen_size(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  start_screen_layout();
  machine_reset_state();
  allocate_ram();
  reset_regions();
  draw_fixed_screen();
  draw_register_panel();
  install_startup_hooks();
  for (uint32_t a = 0; a < 0x10000; ++a) write_memory(static_cast<uint16_t>(a), 0x0A);
  for (auto _ : state) {
    Machine.X = 0;
    StopRequest = 0;
    serve_stops(StopDisplay);
  }
  state.SetItemsProcessed(state.iterations() * 0x10000);
  remove_interrupt_handlers();
}

}  // namespace

BENCHMARK(display_line_feeds)
    ->Args({80, 25})
    ->Args({200, 80})
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
