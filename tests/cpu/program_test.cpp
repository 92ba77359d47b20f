// Small programs run to their stop trap on every CPU: instructions working
// together (carries across bytes, BCD, subroutines, the stack, SWI/RTI).
#include <gtest/gtest.h>

#include "cpu_fixture.h"
#include "debugger/korval_core.h"
#include "debugger/run_control.h"

namespace {

// Runs from 1000 until the stop trap; false if it never stops.
bool run_to_stop(int limit = 10000) {
  Machine.PC = 0x1000;
  for (int i = 0; i < limit; ++i) {
    step();
    if (StopRequest) return true;
  }
  return false;
}

TEST(Programs, SixteenBitSumOfATable) {
  for (auto [cpu, cycles] :
       {std::pair{Cpu6800, 295u}, std::pair{Cpu6801, 263u}, std::pair{Cpu68HC11, 263u}}) {
    fresh_machine(cpu);
    // LDX #$2000; CLRA; CLRB; loop: ADDB 0,X; ADCA #0; INX; CPX #$2010; BNE loop; stop
    poke_hex(0x1000, "CE 20 00 4F 5F EB 00 89 00 08 8C 20 10 26 F6 00");
    for (uint16_t a = 0x2000; a < 0x2010; ++a) write_memory(a, 0xFF);
    ASSERT_TRUE(run_to_stop());
    EXPECT_EQ(Machine.D(), 0x0FF0) << cpu_label(cpu);
    EXPECT_EQ(Machine.X, 0x2010);
    EXPECT_EQ(Machine.PC, 0x1010);
    EXPECT_EQ(Machine.CycleCount, cycles) << cpu_label(cpu);
  }
}

TEST(Programs, BcdAdditionCarriesIntoTheNextByte) {
  for (uint8_t cpu : {Cpu6800, Cpu6801, Cpu68HC11}) {
    fresh_machine(cpu);
    // LDAA #$99; ADDA #$01; DAA; LDAB #0; ADCB #0; stop
    poke_hex(0x1000, "86 99 8B 01 19 C6 00 C9 00 00");
    ASSERT_TRUE(run_to_stop());
    EXPECT_EQ(Machine.A, 0x00) << cpu_label(cpu);
    EXPECT_EQ(Machine.B, 0x01) << cpu_label(cpu);
  }
}

TEST(Programs, SubroutineAndStack) {
  for (uint8_t cpu : {Cpu6800, Cpu6801, Cpu68HC11}) {
    fresh_machine(cpu);
    // LDS #$01FF; LDAA #5; BSR sub; PSHA; PULB; stop; ...; sub: ASLA; RTS
    poke_hex(0x1000, "8E 01 FF 86 05 8D 05 36 33 00 01 01 48 39");
    ASSERT_TRUE(run_to_stop());
    EXPECT_EQ(Machine.A, 0x0A) << cpu_label(cpu);
    EXPECT_EQ(Machine.B, 0x0A) << cpu_label(cpu);
    EXPECT_EQ(Machine.SP, 0x01FF) << cpu_label(cpu);
    EXPECT_EQ(read_memory(0x01FE), 0x10);  // the return address 1007 once pushed
    EXPECT_EQ(read_memory(0x01FF), 0x0A);  // then overwritten by PSHA
  }
}

// SWI and RTI are mirror images: every register comes back.
TEST(Programs, SwiThenRtiRestoresEveryRegister) {
  for (uint8_t cpu : {Cpu6800, Cpu6801, Cpu68HC11}) {
    fresh_machine(cpu);
    uint16_t vector = cpu == Cpu68HC11 ? 0xFFF6 : 0xFFFA;
    poke_hex(vector, "20 00");
    poke_hex(0x1000, "3F 00");
    // handler: LDAA #$42; LDAB #$43; LDX #$4444; SEC; RTI
    poke_hex(0x2000, "86 42 C6 43 CE 44 44 0D 3B");
    if (cpu == Cpu68HC11) poke_hex(0x2008, "18 CE 55 55 3B");  // LDY #$5555; RTI
    Machine.A = 0x11;
    Machine.B = 0x22;
    Machine.X = 0x3333;
    Machine.Y = 0x6666;
    Machine.SP = 0x0200;
    Machine.CCR = 0xC0;
    ASSERT_TRUE(run_to_stop());
    EXPECT_EQ(Machine.A, 0x11) << cpu_label(cpu);
    EXPECT_EQ(Machine.B, 0x22);
    EXPECT_EQ(Machine.X, 0x3333);
    EXPECT_EQ(Machine.Y, 0x6666);
    EXPECT_EQ(Machine.SP, 0x0200);
    EXPECT_EQ(Machine.CCR, 0xC0);
    EXPECT_EQ(Machine.PC, 0x1002);
  }
}

}  // namespace
