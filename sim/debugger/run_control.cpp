#include "debugger/run_control.h"

#include "debugger/breakpoint.h"
#include "debugger/commands.h"
#include "debugger/exec_state.h"
#include "debugger/execution_counts.h"
#include "debugger/korval_core.h"
#include "debugger/observers.h"
#include "debugger/pia_panel.h"
#include "debugger/screen.h"
#include "platform/backend.h"
#include "platform/clock.h"
#include "platform/keyboard.h"
#include "platform/system.h"
#include "platform/video.h"

uint16_t StopRequest = 0;
uint8_t AbortRequest = 0;
uint8_t ResetRequest = 0;
uint16_t AbortFlag = 0;

void reset_run_requests() {
  StopRequest = 0;
  AbortRequest = 0;
  ResetRequest = 0;
  AbortFlag = 0;
}

namespace {

// Characters a DISPLAY prints between two polls: a text may be 65,536
// characters long, so the keys, the timer tick and the screen are served
// while it prints, not only between instructions. Counted across texts, so
// that many short texts poll as often as one long one.
constexpr unsigned CharsPerPoll = 256;
unsigned CharsSincePoll = 0;

// $41: prints the text at X up to a byte 00 into the output window. 1A
// clears the window; control bytes other than 08, 0A and 0D are skipped.
// A text without 00 ends after one pass through the whole address space.
// ABORT or RESET while it prints (a StopRequest that comes in at a poll),
// or an exit request, ends the text where it is.
void display_text() {
  select_region(RegionOutput);
  plat::high_video();
  const uint8_t stop_before = StopRequest;
  uint16_t at = Machine.X;
  for (uint32_t n = 0; n < 0x10000; ++n, ++at) {
    uint8_t c = read_memory(at);
    if (c == 0) break;
    if (c >= 0x20 || c == 0x08 || c == 0x0A || c == 0x0D)
      plat::put_char(c);
    else if (c == 0x1A)
      plat::clear_window();
    if (++CharsSincePoll >= CharsPerPoll) {
      CharsSincePoll = 0;
      plat::poll();
      if (plat::exit_requested() || (stop_before == 0 && StopRequest != 0)) break;
    }
  }
  plat::low_video();
  select_region(RegionCommand);
}

bool aborted() { return AbortFlag != 0; }

void print_state(const char* text) {
  select_region(RegionOutput);
  plat::high_video();
  plat::print("%s", text);
  plat::print("\r\n");
  plat::low_video();
  select_region(RegionCommand);
}

// $51: waits for a key and puts its code into A (an extended key gives 00,
// then its scan code at the next INKEY). Code 01 stops the run. When the
// program is asked to end, or ABORT comes, during the wait, A is left alone
// and the run stops.
void read_key_for_a() {
  int key = plat::get_program_key(aborted);
  if (key == plat::KeyEndOfInput) {
    print_state("INKEY: end of input");
    StopRequest = 1;
    return;
  }
  if (key < 0 || plat::exit_requested()) {
    StopRequest = 1;
    return;
  }
  Machine.A = static_cast<uint8_t>(key);
  if (Machine.A == 0x01) StopRequest = 1;
}

// WAI and STOP: the wait polls the platform (keyboard hook, timer tick,
// screen), so Ctrl+N, the PIA keys, ABORT and RESET end it; leaving the
// program ends it too, and so does Ctrl+A with the hooks off.
void wait_for_interrupt() {
  print_state(Machine.Waiting == WaitingStop ? "CPU in \"STOPPED\" state"
                                             : "Waiting for interrupt");
  plat::flush_screen();
  for (;;) {
    if (wait_may_end(StopRequest != 0)) break;
    abort_key_without_hooks();
    // Without a keyboard nothing can come to end the wait.
    if (!plat::live_keyboard()) {
      print_state("No interrupt can end the wait: the run stops");
      StopRequest = 1;
      break;
    }
    if (plat::exit_requested() || AbortFlag) {
      StopRequest = 1;
      break;
    }
    plat::delay_ms(1);
    draw_live_state();
  }
  serve_stops(finish_wait(StopRequest != 0));
}

void report_illegal() {
  const MachineState& m = Machine;
  int previous = CurrentRegion;
  select_region(RegionOutput);
  if (m.CodePage == 1) {
    plat::print("Illegal instruction: %02X, Address: %04X\r\n", m.CurrentOpcode,
                static_cast<uint16_t>(m.PC - 1));
  } else {
    uint16_t start = static_cast<uint16_t>(m.PC - 2);
    plat::print("Illegal code page %d instruction: %02X %02X, Address: %04X\r\n", m.CodePage,
                read_memory(start), m.CurrentOpcode, start);
  }
  select_region(previous);
  if (IllegalOpcodeHalt) StopRequest = 1;
}

}  // namespace

void draw_live_state() {
  draw_register_fields();
  draw_pia_panel();
  draw_observers();
}

void serve_stops(unsigned stops) {
  if ((stops & StopServices & ~StopCycleLimit) == 0) return;
  draw_live_state();
  if (stops & StopStackLimit) {
    for (unsigned n = KorvalCore.stack.pending; n != 0; --n) report_stack_limit();
    KorvalCore.stack.pending = 0;
  }
  if (stops & StopTrap) {
    // $00: stops the run; a breakpoint at this byte runs its own steps.
    StopRequest = 1;
    breakpoint_trap(static_cast<uint16_t>(Machine.PC - 1));
  }
  if (stops & StopDisplay) display_text();
  if (stops & StopInkey) read_key_for_a();
  if (stops & StopWait) wait_for_interrupt();
  if (stops & StopIllegal) report_illegal();
}

uint16_t run_until_stop() {
  uint16_t last = Machine.PC;
  // While the executions are counted, one instruction at a time, each with
  // its cycles (those of the services it asked for included).
  const bool counting = recording_executions();
  while (StopRequest == 0 && !cycle_limit_passed()) {
    uint32_t bound = InstructionDelay != 0 || counting ? 1 : plat::PollCountdown;
    const uint64_t cycles_before = Machine.CycleCount;
    RunResult run = run_instructions(bound);
    if (run.executed != 0) last = run.last;
    serve_stops(run.stops);
    // N's stop at the return is made before the instruction there runs.
    if (counting && run.executed != 0 && !(ReturnStop.active && ReturnStop.reached))
      record_instruction(run.last, Machine.CycleCount - cycles_before);
    if (InstructionDelay != 0) {
      draw_live_state();
      plat::delay_ms(InstructionDelay);
      if (plat::exit_requested()) break;
    }
    // An exit request comes in only while the platform polls (a wait inside
    // an instruction that sees one sets StopRequest).
    if (plat::count_instructions(run.executed)) {
      draw_live_state();
      plat::poll();
      if (plat::exit_requested()) break;
    }
  }
  draw_live_state();
  return last;
}

uint16_t trace_instruction() {
  uint16_t at = 0;
  const uint64_t cycles_before = Machine.CycleCount;
  serve_stops(step_instruction(&at));
  if (recording_executions()) record_instruction(at, Machine.CycleCount - cycles_before);
  draw_live_state();
  return at;
}
