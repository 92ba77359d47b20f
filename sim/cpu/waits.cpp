// WAI and STOP: the CPU waits for an interrupt. The wait polls the platform
// (keyboard hook, timer tick, screen), so Ctrl+N, the PIA keys, ABORT and
// RESET end it; leaving the program ends it too.
#include "cpu/flags.h"
#include "cpu/handlers.h"
#include "cpu/instruction_cycle.h"
#include "cpu/operands.h"
#include "cpu/registers.h"
#include "debugger/screen.h"
#include "platform/clock.h"
#include "platform/system.h"
#include "platform/video.h"

namespace {
using namespace ccr;

bool hc11() { return CpuVariant == Cpu68HC11; }
uint16_t nmi_vector() { return hc11() ? 0xFFF4 : 0xFFFC; }
uint16_t irq_vector() { return hc11() ? 0xFFF2 : 0xFFF8; }

// The flags are set from the keyboard hook and the timer tick: read them
// afresh at every pass.
bool nmi_pending() { return *static_cast<volatile uint8_t*>(&Machine.NmiRequest) != 0; }
bool stop_pending() { return *static_cast<volatile uint16_t*>(&Machine.StopRequest) != 0; }
bool abort_pending() { return *static_cast<volatile uint16_t*>(&Machine.AbortFlag) != 0; }

// Waits until an interrupt may end the wait or the run is stopped. An XIRQ
// masked by X ends the wait only when `masked_nmi_ends` (STOP).
void wait_for_interrupt(bool masked_nmi_ends) {
  plat::flush_screen();
  for (;;) {
    if (nmi_pending() && (masked_nmi_ends || !hc11() || !ccr_bit(X))) return;
    if (stop_pending()) return;
    if (!ccr_bit(I) && pia_irq_asserted()) return;
    if (plat::exit_requested() || abort_pending()) {
      Machine.StopRequest = 1;
      return;
    }
    plat::delay_ms(1);
  }
}

void print_state(const char* text) {
  select_region(RegionOutput);
  plat::high_video();
  plat::print("%s", text);
  plat::print("\r\n");
  plat::low_video();
  select_region(RegionCommand);
}

// Interrupt entry after the wait (the registers are already stacked): XIRQ
// sets X on the 68HC11, an IRQ sets I alone. A masked request is not
// entered: an XIRQ while X = 1, an IRQ while I was 1 when the wait began.
void enter_after_wait(bool nmi_allowed, bool irq_allowed) {
  MachineState& m = Machine;
  if (nmi_allowed && nmi_pending()) {
    m.NmiRequest = 0;
    if (hc11()) update_ccr(X, X);
    m.PC = mem_read16(nmi_vector());
    add_cycles(4);
  } else if (irq_allowed && pia_irq_asserted()) {
    m.PC = mem_read16(irq_vector());
    add_cycles(4);
  }
}
}  // namespace

namespace op {
// On the 68HC11 an XIRQ request while X = 1 neither ends the wait nor is
// lost: it stays pending, as it does at an instruction fetch.
void WAI() {
  stack_registers();
  show_pc();
  print_state("Waiting for interrupt");
  add_cycles(4);
  bool irq_allowed = !ccr_bit(I);
  wait_for_interrupt(false);
  if (!stop_pending()) update_ccr(I, I);
  enter_after_wait(!hc11() || !ccr_bit(X), irq_allowed);
  refresh_register_field(FieldCCR);
}

// With S = 1 STOP is a no-op. An XIRQ while X = 1 ends the stop without an
// interrupt and stays pending. A stop request ends the stop with nothing
// stacked and no interrupt entered (a pending request is taken at a later
// fetch).
void STOP() {
  if (ccr_bit(S)) {
    add_cycles(2);
    return;
  }
  print_state("CPU in \"STOPPED\" state");
  wait_for_interrupt(true);
  if (nmi_pending() && ccr_bit(X)) return;
  if (stop_pending()) {
    refresh_register_field(FieldCCR);
    return;
  }
  bool irq_allowed = !ccr_bit(I);
  stack_registers();
  update_ccr(I, I);
  enter_after_wait(true, irq_allowed);
  refresh_register_field(FieldCCR);
}
}  // namespace op
