// The keyboard and timer hooks. The platform calls keyboard_hook for every
// decoded key before the key queue sees it, and timer_hook once per due tick
// (about 18.2 a second) between two instructions or inside a wait.
#include "cpu/pia_hooks.h"

#include "cpu/machine.h"
#include "debugger/commands.h"

uint16_t PiaBase = 0x8004;

namespace {

constexpr uint8_t ScanA = 0x1E, ScanN = 0x31, ScanR = 0x13;

// Set while a tick's work runs: the ABORT and RESET banners wait 600 ms and
// poll while they wait, which must not start the tick's work again.
bool InTick = false;

}  // namespace

bool keyboard_hook(const plat::KeyEvent& key) {
  // The PIA's switch keys F1-F10 are taken here once the PIA panel is live.
  if (!key.ctrl) return false;
  switch (key.scan) {
    case ScanA: Machine.AbortRequest = 1; return true;
    case ScanR: Machine.ResetRequest = 1; return true;
    case ScanN: Machine.NmiRequest = 1; return true;
    default: return false;
  }
}

void timer_hook() {
  if (InTick) return;
  InTick = true;
  // The PIA's port selector arrow is moved here once the PIA panel is live.
  if (Machine.AbortRequest) abort_run();
  if (Machine.ResetRequest) reset_cpu();
  InTick = false;
}
