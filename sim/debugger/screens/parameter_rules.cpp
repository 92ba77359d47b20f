// Pure rules of the run-time parameters.
#include "debugger/screens/parameter_rules.h"

// These rules work on their arguments alone, so the pop-up and the P command's text share the same
// limits. A refused value leaves the caller's variable as it was.
int place_pia_registers(uint16_t base, uint16_t top, uint16_t& physical) {
  const uint32_t ram = static_cast<uint32_t>(top) + 1;
  uint32_t at = base;
  // With top 7FFF, base 8010 lands at 0010.
  if (at > top) at %= ram;
  if (at + 3 > top) return -1;  // in 32 bits: FFFD + 3 must not wrap to 0
  physical = static_cast<uint16_t>(at);
  return 1;
}

bool append_decimal_digit(uint16_t& value, int digit) {
  // Worked out in 32 bits: 6553 then 5 gives 65535, while 6 would give 65536 and is refused.
  const uint32_t next = value * 10u + static_cast<uint32_t>(digit);
  if (next > 0xFFFF) return false;
  value = static_cast<uint16_t>(next);
  return true;
}

bool append_hex_digit(uint16_t& value, int digit) {
  // The top hex digit must still be free, or the shift would push it out.
  if (value > 0xFFF) return false;
  value = static_cast<uint16_t>(value << 4 | digit);
  return true;
}

int decimal_digit(int key) { return key >= '0' && key <= '9' ? key - '0' : -1; }

int hex_digit_value(int key) {
  if (key >= '0' && key <= '9') return key - '0';
  if (key >= 'A' && key <= 'F') return key - 'A' + 10;
  if (key >= 'a' && key <= 'f') return key - 'a' + 10;
  return -1;
}

uint8_t next_cpu_variant(uint8_t variant) {
  switch (variant) {
    case 0: return 1;
    case 1: return 3;
    // Variant 3 and any number not listed go back to 0.
    default: return 0;
  }
}

uint8_t next_load_type(uint8_t type) { return static_cast<uint8_t>((type + 1) % 3); }
