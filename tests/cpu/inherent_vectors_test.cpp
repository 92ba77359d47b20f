// Inherent instructions: transfers, CCR, DAA, MUL, IDIV, FDIV, exchanges.
#include <gtest/gtest.h>

#include "cpu_fixture.h"

namespace {
// clang-format off
const std::vector<Vector> Inherent = {
    {"NOP", ALL, "01", "", "~=2"},
    {"TAP", NOT11, "06", "A=00", "CC=C0 ~=2"},
    {"TAP all bits", NOT11, "06", "A=FF CC=C0", "CC=FF ~=2"},
    {"TAP keeps X", M11, "06", "A=40 CC=C0", "CC=40 ~=2"},
    {"TAP clears X", M11, "06", "A=00 CC=C0", "CC=00 ~=2"},
    {"TAP cannot set X", M11, "06", "A=40 CC=00", "CC=00 ~=2"},
    {"TAP sets S", M11, "06", "A=80 CC=00", "CC=80 ~=2"},
    {"TPA", ALL, "07", "CC=C5", "A=C5 ~=2"},
    {"INX to 0", M00, "08", "X=FFFF", "X=0000 CC=C4 ~=4"},
    {"INX", M01UP, "08", "X=0001 CC=C4", "X=0002 CC=C0 ~=3"},
    {"INY", M11, "18 08", "Y=FFFF", "Y=0000 CC=C4 ~=4"},
    {"DEX to 0", M00, "09", "X=0001", "X=0000 CC=C4 ~=4"},
    {"DEX", M01UP, "09", "X=0000", "X=FFFF ~=3"},
    {"DEY", M11, "18 09", "Y=0001", "Y=0000 CC=C4 ~=4"},
    {"CLV", ALL, "0A", "CC=C2", "CC=C0 ~=2"},
    {"SEV", ALL, "0B", "", "CC=C2 ~=2"},
    {"CLC", ALL, "0C", "CC=C1", "CC=C0 ~=2"},
    {"SEC", ALL, "0D", "", "CC=C1 ~=2"},
    {"CLI", ALL, "0E", "CC=D0", "CC=C0 ~=2"},
    {"SEI", ALL, "0F", "", "CC=D0 ~=2"},
    {"SBA", ALL, "10", "A=00 B=01", "A=FF CC=C9 ~=2"},
    {"CBA", ALL, "11", "A=42 B=42", "CC=C4 ~=2"},
    {"TAB", ALL, "16", "A=80 CC=C2", "B=80 CC=C8 ~=2"},
    {"TBA", ALL, "17", "A=80 B=00", "A=00 CC=C4 ~=2"},
    {"ABA", ALL, "1B", "A=7F B=01", "A=80 CC=EA ~=2"},
    // DAA rows
    {"DAA 15+27", ALL, "19", "A=3C", "A=42 ~=2"},
    {"DAA 99+01", ALL, "19", "A=9A", "A=00 CC=C5 ~=2"},
    {"DAA H, low 0-3", ALL, "19", "A=12 CC=E0", "A=18 ~=2"},
    {"DAA C, high 0-2", ALL, "19", "A=12 CC=C1", "A=72 ~=2"},
    {"DAA C and H", ALL, "19", "A=33 CC=E1", "A=99 CC=E9 ~=2"},
    {"DAA high A-F", ALL, "19", "A=A5", "A=05 CC=C1 ~=2"},
    {"DAA high 9, low A-F", ALL, "19", "A=9B", "A=01 CC=C1 ~=2"},
    {"DAA no row", ALL, "19", "A=A4 CC=E2", "CC=EA ~=2"},
    // 6801/6803 and later
    {"LSRD", M01UP, "04", "A=00 B=01", "B=00 CC=C7 ~=3"},
    {"LSRD", M01UP, "04", "A=80 B=00 CC=C8", "A=40 CC=C0 ~=3"},
    {"ASLD", M01UP, "05", "A=80 B=00", "A=00 CC=C7 ~=3"},
    {"ASLD", M01UP, "05", "A=40 B=80", "A=81 B=00 CC=CA ~=3"},
    {"ABX", M01UP, "3A", "X=00FF B=FF", "X=01FE ~=3"},
    {"ABY", M11, "18 3A", "Y=FFFF B=02", "Y=0001 ~=4"},
    {"MUL", M01UP, "3D", "A=80 B=02 CC=C1", "A=01 B=00 CC=C0 ~=10"},
    {"MUL C", M01UP, "3D", "A=0F B=0F", "A=00 B=E1 CC=C1 ~=10"},
    // 68HC11
    {"IDIV", M11, "02", "A=00 B=07 X=0002 CC=C7", "X=0003 B=01 CC=C0 ~=41"},
    {"IDIV quotient 0", M11, "02", "A=00 B=01 X=0002", "X=0000 CC=C4 ~=41"},
    {"IDIV by 0", M11, "02", "A=12 B=34 X=0000 CC=C6", "X=FFFF A=00 B=00 CC=C1 ~=41"},
    {"FDIV", M11, "03", "A=00 B=01 X=0003", "X=5555 B=01 ~=41"},
    {"FDIV half", M11, "03", "A=40 B=00 X=8000", "A=00 X=8000 ~=41"},
    {"FDIV overflow", M11, "03", "A=80 B=00 X=8000", "A=00 X=FFFF CC=C2 ~=41"},
    {"FDIV by 0", M11, "03", "A=00 B=05 X=0000", "B=00 X=FFFF CC=C3 ~=41"},
    {"XGDX", M11, "8F", "A=12 B=34 X=5678", "A=56 B=78 X=1234 ~=3"},
    {"XGDY", M11, "18 8F", "A=12 B=34 Y=5678 X=1111", "A=56 B=78 Y=1234 ~=4"},
};
// clang-format on

TEST(InherentVectors, EveryCaseOnEveryCpu) {
  // run_vectors runs once, before the loop, and ADD_FAILURE does not end the test, so one run
  // reports every failing vector on every CPU. Some instructions have separate rows because timing
  // differs: INX takes 4 cycles on the 6800 and 3 on the later CPUs. Worked values: DAA turns 3C
  // (15+27) into 42 by adding 06, and 33 with C and H set into 99 by adding 66. MUL copies bit 7
  // of the low byte into C, so 0F times 0F = 00E1 sets it and 80 times 02 = 0100 clears it. FDIV
  // of 1 by 3 divides 10000 hex by 3, giving 5555 remainder 1.
  for (const std::string& failure : run_vectors(Inherent)) ADD_FAILURE() << failure;
}
}  // namespace
