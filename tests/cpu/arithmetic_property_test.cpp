// ADD, ADC, SUB, SBC and CMP on every operand pair and carry, checked
// against the arithmetic itself: the carry is the unsigned result leaving
// 0-255, V the signed result leaving -128..127, H the carry out of the low
// nibble. (The flag equations are the chip's; this is what they must mean.)
#include <gtest/gtest.h>

#include <string>

#include "cpu_fixture.h"
#include "debugger/korval_core.h"

namespace {

struct Op {
  const char* name;
  uint8_t opcode;  // immediate form
  bool add, with_carry, stores;
};
// clang-format off
const Op Ops[] = {
    {"ADDA", 0x8B, true, false, true},  {"ADCA", 0x89, true, true, true},
    {"SUBA", 0x80, false, false, true}, {"SBCA", 0x82, false, true, true},
    {"CMPA", 0x81, false, false, false},
};
// clang-format on

TEST(ArithmeticProperty, EveryOperandPairAndCarry) {
  for (uint8_t cpu : {Cpu6800, Cpu68HC11}) {
    fresh_machine(cpu);
    for (const Op& op : Ops) {
      int failures = 0;
      for (int a = 0; a < 256 && failures < 5; ++a)
        for (int m = 0; m < 256; ++m)
          for (int c = 0; c < 2; ++c) {
            write_memory(0x1000, op.opcode);
            write_memory(0x1001, static_cast<uint8_t>(m));
            Machine.PC = 0x1000;
            Machine.A = static_cast<uint8_t>(a);
            Machine.CCR = static_cast<uint16_t>(0xC0 | c | (a & 1 ? 0x20 : 0));  // H set on odd A
            int cin = op.with_carry ? c : 0;
            int sa = static_cast<int8_t>(a), sm = static_cast<int8_t>(m);
            int r = op.add ? a + m + cin : a - m - cin;
            int sr = op.add ? sa + sm + cin : sa - sm - cin;
            uint8_t want =
                static_cast<uint8_t>(0xC0 | (r & 0x80 ? 8 : 0) | ((r & 0xFF) == 0 ? 4 : 0) |
                                     (sr < -128 || sr > 127 ? 2 : 0) | (r < 0 || r > 255 ? 1 : 0));
            if (op.add)
              want |= ((a & 0xF) + (m & 0xF) + cin) > 15 ? 0x20 : 0;
            else
              want |= a & 1 ? 0x20 : 0;  // H unchanged
            uint8_t want_a = op.stores ? static_cast<uint8_t>(r) : static_cast<uint8_t>(a);
            step();
            if (Machine.A != want_a || Machine.CCR != want) {
              ADD_FAILURE() << cpu_label(cpu) << " " << op.name << " A=" << a << " M=" << m
                            << " C=" << c << ": A " << int(Machine.A) << " want " << int(want_a)
                            << ", CC " << std::hex << Machine.CCR << " want " << int(want);
              ++failures;
            }
          }
    }
  }
}

// ADCA of two BCD bytes and a carry, then DAA: the BCD sum and its carry.
TEST(ArithmeticProperty, DaaAfterEveryBcdAddition) {
  fresh_machine(Cpu6800);
  auto bcd = [](int v) { return static_cast<uint8_t>((v / 10) << 4 | v % 10); };
  int failures = 0;
  for (int x = 0; x < 100 && failures < 5; ++x)
    for (int y = 0; y < 100; ++y)
      for (int c = 0; c < 2; ++c) {
        write_memory(0x1000, 0x89);  // ADCA #y
        write_memory(0x1001, bcd(y));
        write_memory(0x1002, 0x19);  // DAA
        Machine.PC = 0x1000;
        Machine.A = bcd(x);
        Machine.CCR = static_cast<uint16_t>(0xC0 | c);
        step();
        step();
        int sum = x + y + c;
        if (Machine.A != bcd(sum % 100) || (Machine.CCR & 1) != (sum >= 100 ? 1 : 0)) {
          ADD_FAILURE() << x << " + " << y << " + " << c << ": A " << std::hex << int(Machine.A)
                        << " CC " << Machine.CCR;
          ++failures;
        }
      }
}

}  // namespace
