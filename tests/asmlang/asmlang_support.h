// Set-up for the disassembler tests: a 64 KB test RAM and the headless
// screen.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <initializer_list>

#include "debugger/cpu_bytes.h"
#include "debugger/korval_core.h"
#include "platform/headless.h"
#include "platform/video.h"

namespace asmlang_test {

inline uint8_t* const TestRam = SimMemory;

inline void use_test_ram(uint16_t top = 0xFFFF) {
  free_ram();
  TopOfRam = top;
  rebuild_page_flags();
  std::memset(TestRam, 0x01, 0x10000);  // NOPs
}

inline void poke(uint16_t address, std::initializer_list<uint8_t> bytes) {
  for (uint8_t b : bytes) TestRam[address++] = b;
}

}  // namespace asmlang_test
