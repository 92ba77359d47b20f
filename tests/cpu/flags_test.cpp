// The flag equations with their edge values, and the whole-CCR rule.
#include <gtest/gtest.h>

#include "cpu/flags.h"

namespace {
using namespace ccr;

// The equations get no carry argument: a carry or borrow in shows only through the 8-bit result r.
// So FF+01 and FF+00+C both pass r = 00 and expect the same flags. For 7F+01 = 80 the low digit
// carries (H), bit 7 is set (N) and two positives give a negative (V), but the sum stays below 100
// hex, so there is no C. The sub8 rows never expect H, even for 00-01, where the low digit
// borrows.
TEST(Flags, EightBitEquations) {
  struct Case {
    const char* what;
    uint8_t (*f)(unsigned, unsigned, unsigned);
    unsigned a, m, r;
    uint8_t bits;
  };
  // clang-format off
  const Case cases[] = {
      {"7F+01", flag::add8, 0x7F, 0x01, 0x80, H | N | V},
      {"FF+01", flag::add8, 0xFF, 0x01, 0x00, H | Z | C},
      {"FF+00+C", flag::add8, 0xFF, 0x00, 0x00, H | Z | C},
      {"80+80", flag::add8, 0x80, 0x80, 0x00, Z | V | C},
      {"08+08", flag::add8, 0x08, 0x08, 0x10, H},
      {"0F+00+C", flag::add8, 0x0F, 0x00, 0x10, H},
      {"80-01", flag::sub8, 0x80, 0x01, 0x7F, V},
      {"00-01", flag::sub8, 0x00, 0x01, 0xFF, N | C},
      {"7F-FF", flag::sub8, 0x7F, 0xFF, 0x80, N | V | C},
      {"FF-7F-C", flag::sub8, 0xFF, 0x7F, 0x7F, V},
      {"10-FF-C", flag::sub8, 0x10, 0xFF, 0x10, C},
      {"42-42", flag::sub8, 0x42, 0x42, 0x00, Z},
  };
  // clang-format on
  for (const Case& c : cases) EXPECT_EQ(c.f(c.a, c.m, c.r), c.bits) << c.what;
}

// The handlers' table forms give what the equations give, for every
// operand pair with and without the carry (borrow) in.
TEST(Flags, TableFormsEqualTheEquations) {
  // Mismatches are counted and checked once at the end, since the first loop alone covers 131072
  // cases and a broken table could flood the log.
  int wrong = 0;
  for (unsigned a = 0; a < 256; ++a)
    for (unsigned m = 0; m < 256; ++m)
      for (unsigned c = 0; c < 2; ++c) {
        // Both stay unreduced for the table forms, which take the carry or borrow from above bit
        // 7; 00-01 wraps to FFFFFFFF. The equations get the same value cut to 8 bits.
        unsigned sum = a + m + c, diff = a - m - c;
        wrong += flag::add8_fast(a, m, sum) != flag::add8(a, m, sum & 0xFF);
        // The mask limits the comparison to these four flags; other bits sub8_fast may return are
        // not checked.
        wrong += (flag::sub8_fast(a, m, diff) & (N | Z | V | C)) != flag::sub8(a, m, diff & 0xFF);
      }
  for (unsigned r = 0; r < 256; ++r) {
    wrong += flag::nz8_fast(r) != flag::nz8(r);
    wrong += flag::shift8_fast(r, true) != flag::shift8(r, true);
    wrong += flag::shift8_fast(r, false) != flag::shift8(r, false);
  }
  // 16 bits: every high-byte pair with low bytes at the edges and between.
  for (unsigned ah = 0; ah < 256; ++ah)
    for (unsigned mh = 0; mh < 256; ++mh)
      for (unsigned al : {0x00u, 0x01u, 0x7Fu, 0x80u, 0xFFu})
        for (unsigned ml : {0x00u, 0x01u, 0x80u, 0xFFu}) {
          // For example ah = 7F with al = FF gives 7FFF, the edge where adding 0001 overflows. No
          // carry in is tried here.
          unsigned a = ah << 8 | al, m = mh << 8 | ml;
          wrong += flag::add16_fast(a, m, a + m) != flag::add16(a, m, (a + m) & 0xFFFF);
          wrong += flag::sub16_fast(a, m, a - m) != flag::sub16(a, m, (a - m) & 0xFFFF);
        }
  EXPECT_EQ(wrong, 0);
}

TEST(Flags, SixteenBitEquations) {
  EXPECT_EQ(flag::add16(0x7FFF, 0x0001, 0x8000), N | V);
  EXPECT_EQ(flag::add16(0xFFFF, 0x0001, 0x0000), Z | C);
  EXPECT_EQ(flag::add16(0x00FF, 0x0001, 0x0100), 0);  // no half carry in 16 bits
  EXPECT_EQ(flag::sub16(0x0000, 0x0001, 0xFFFF), N | C);
  EXPECT_EQ(flag::sub16(0x8000, 0x0001, 0x7FFF), V);
  // Bit 7 is set, but the 16-bit N comes from bit 15, so no flag is expected.
  EXPECT_EQ(flag::nz16(0x0080), 0);
  EXPECT_EQ(flag::nz8(0x100), Z);  // only the low 8 bits count
}

// V is N exclusive-or C: 80 without carry has only N, so V is set; 00 with carry has only C, so V
// is set; 81 with carry has both, so V is clear.
TEST(Flags, ShiftsSetVFromNAndC) {
  EXPECT_EQ(flag::shift8(0x80, false), N | V);
  EXPECT_EQ(flag::shift8(0x00, true), Z | C | V);
  EXPECT_EQ(flag::shift8(0x81, true), N | C);
  EXPECT_EQ(flag::shift16(0x8000, true), N | C);
}

// On the 6800 and 6801 the old value does not matter and bits 6-7 end up set: 15 becomes D5. On
// the 68HC11 bit 6 survives only if it was already set: writing 40 over C0 gives 40, but over 00
// gives 00.
TEST(Flags, WholeCcrPerCpu) {
  struct Case {
    uint8_t cpu;
    uint16_t old;
    uint8_t v;
    uint16_t result;
  };
  // clang-format off
  const Case cases[] = {
      {Cpu6800, 0xC0, 0x00, 0xC0}, {Cpu6801, 0x00, 0x3F, 0xFF}, {Cpu6800, 0xFF, 0x15, 0xD5},
      {Cpu68HC11, 0xC0, 0x40, 0x40}, {Cpu68HC11, 0xC0, 0x00, 0x00}, {Cpu68HC11, 0x00, 0x40, 0x00},
      {Cpu68HC11, 0x40, 0xFF, 0xFF}, {Cpu68HC11, 0x00, 0xBF, 0xBF},
  };
  // clang-format on
  for (const Case& c : cases)
    EXPECT_EQ(flag::written_ccr(c.cpu, c.old, c.v), c.result)
        << int(c.cpu) << " " << std::hex << c.old << " " << int(c.v);
}

}  // namespace
