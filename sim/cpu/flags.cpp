/*
 * Writes the core's whole CCR by the rules of its current variant.
 */
#include "cpu/flags.h"

#include "cpu/core.h"

void write_ccr(Core& core, uint8_t value) {
  core.machine.CCR = flag::written_ccr(core.variant, core.machine.CCR, value);
}
