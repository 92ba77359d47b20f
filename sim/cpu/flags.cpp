/*
 * Replaces the global machine's whole CCR under the current CPU's rules.
 */
#include "cpu/flags.h"

void write_ccr(uint8_t value) { Machine.CCR = flag::written_ccr(CpuVariant, Machine.CCR, value); }
