// The keyboard and timer hooks (the PC's keyboard and timer interrupts):
// they raise NMI/XIRQ, ABORT and RESET from the keyboard and carry out a
// pending ABORT or RESET on the next tick.
#pragma once
#include <cstdint>

#include "platform/keyboard.h"

// The PIA's base address as set (default 8004); PiaPhysicalBase is where the
// registers are after the address wrap.
extern uint16_t PiaBase;

// Takes Ctrl+A, Ctrl+R and Ctrl+N (returns true: swallowed); passes every
// other key on.
bool keyboard_hook(const plat::KeyEvent& key);
// One timer tick: the pending ABORT, then the pending RESET.
void timer_hook();
