#include "cpu/flags.h"

void write_ccr(uint8_t value) {
  uint16_t next = flag::written_ccr(CpuVariant, Machine.CCR, value);
  if (next != Machine.CCR) {
    Machine.CCR = next;
    refresh_register_field(FieldCCR);
  }
}
