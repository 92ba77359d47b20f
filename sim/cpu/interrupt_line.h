// The level of the PIA's interrupt output (inline: the instruction fetch
// samples it at every step while I is 0). The PIA keeps the flag up to date
// whenever a control register or a line changes.
#pragma once
#include "cpu/core.h"

inline bool pia_irq_line(const Core& core) { return core.pia.irq; }
