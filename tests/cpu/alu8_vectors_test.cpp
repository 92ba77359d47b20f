// 8-bit accumulator instructions: flags, addressing modes and cycles.
#include <gtest/gtest.h>

#include "cpu_fixture.h"

namespace {
// CC bits: H 20, I 10, N 08, Z 04, V 02, C 01 (the 6800's bits 6-7 are C0).
// clang-format off
const std::vector<Vector> Alu8 = {
    // ADD: the carry, half carry and overflow cases
    {"ADDA #", ALL, "8B 01", "A=7F", "A=80 CC=EA ~=2"},
    {"ADDA # carry out", ALL, "8B 01", "A=FF", "A=00 CC=E5 ~=2"},
    {"ADDA dir", ALL, "9B 40", "A=01 [0040]=02", "A=03 ~=3"},
    {"ADDA ind", M00, "AB 05", "A=01 X=2000 [2005]=02", "A=03 ~=5"},
    {"ADDA ind", M01UP, "AB 05", "A=01 X=2000 [2005]=02", "A=03 ~=4"},
    {"ADDA ext", ALL, "BB 20 00", "A=01 [2000]=10", "A=11 ~=4"},
    {"ADDA ind Y", M11, "18 AB 05", "A=01 Y=3000 [3005]=02 X=2000 [2005]=40", "A=03 ~=5"},
    {"ADDB #", ALL, "CB 80", "B=80", "B=00 CC=C7 ~=2"},
    {"ADDB ind Y", M11, "18 EB 00", "B=01 Y=3000 [3000]=01", "B=02 ~=5"},
    // ADC: the carry in counts, flags from the final result
    {"ADCA # C in", ALL, "89 00", "A=FF CC=C1", "A=00 CC=E5 ~=2"},
    {"ADCA # C in to sign", ALL, "89 00", "A=7F CC=C1", "A=80 CC=EA ~=2"},
    {"ADCB dir", ALL, "D9 40", "B=10 [0040]=20 CC=C1", "B=31 CC=C0 ~=3"},
    // SUB, SBC, CMP: borrow and overflow
    {"SUBA #", ALL, "80 01", "A=00", "A=FF CC=C9 ~=2"},
    {"SUBB #", ALL, "C0 01", "B=80", "B=7F CC=C2 ~=2"},
    {"SBCA # FF with C", ALL, "82 FF", "A=10 CC=C1", "A=10 CC=C1 ~=2"},
    {"SBCA # 7F from FF with C", ALL, "82 7F", "A=FF CC=C1", "A=7F CC=C2 ~=2"},
    {"SBCA # 7F from 00 with C", ALL, "82 7F", "A=00 CC=C1", "A=80 CC=C9 ~=2"},
    {"SBCA # plain", ALL, "82 05", "A=10 CC=C1", "A=0A CC=C0 ~=2"},
    {"SBCB ext", ALL, "F2 20 00", "B=00 [2000]=00 CC=C1", "B=FF CC=C9 ~=4"},
    {"CMPA #", ALL, "81 01", "A=80", "CC=C2 ~=2"},
    {"CMPB # equal", ALL, "C1 42", "B=42 CC=C9", "CC=C4 ~=2"},
    {"CMPA ind Y", M11, "18 A1 02", "A=05 Y=3000 [3002]=06", "CC=C9 ~=5"},
    // logic: V cleared, C kept
    {"ANDA #", ALL, "84 8F", "A=F0 CC=C3", "A=80 CC=C9 ~=2"},
    {"ANDB dir", ALL, "D4 40", "B=0F [0040]=F0", "B=00 CC=C4 ~=3"},
    {"BITA # not stored", ALL, "85 F0", "A=0F CC=C2", "CC=C4 ~=2"},
    {"BITA ind Y", M11, "18 A5 01", "A=FF Y=3000 [3001]=80", "CC=C8 ~=5"},
    {"BITB ext", ALL, "F5 20 00", "B=01 [2000]=03", "CC=C0 ~=4"},
    {"EORA #", ALL, "88 FF", "A=FF", "A=00 CC=C4 ~=2"},
    {"EORB #", ALL, "C8 0F", "B=F0", "B=FF CC=C8 ~=2"},
    {"ORAA #", ALL, "8A 80", "A=01 CC=C6", "A=81 CC=C8 ~=2"},
    {"ORAB ind", M00, "EA 00", "B=00 X=2000 [2000]=00", "CC=C4 ~=5"},
    // loads: V cleared, C kept; indexed address wraps in 16 bits
    {"LDAA #", ALL, "86 00", "A=55 CC=C3", "A=00 CC=C5 ~=2"},
    {"LDAA ind wraps", M00, "A6 02", "X=FFFF [0001]=5A", "A=5A ~=5"},
    {"LDAA ind wraps", M01UP, "A6 02", "X=FFFF [0001]=5A", "A=5A ~=4"},
    {"LDAA ind Y", M11, "18 A6 10", "Y=2000 [2010]=80", "A=80 CC=C8 ~=5"},
    {"LDAB ext", ALL, "F6 20 00", "[2000]=7F CC=C2", "B=7F CC=C0 ~=4"},
    // stores: 4/5/6 on the 6800; a load's count on the later CPUs
    {"STAA dir", M00, "97 40", "A=80", "[0040]=80 CC=C8 ~=4"},
    {"STAA dir", M01UP, "97 40", "A=80", "[0040]=80 CC=C8 ~=3"},
    {"STAA ext", M00, "B7 20 00", "A=00 CC=C2", "[2000]=00 CC=C4 ~=5"},
    {"STAA ext", M01UP, "B7 20 00", "A=00 CC=C2", "[2000]=00 CC=C4 ~=4"},
    {"STAA ind", M00, "A7 05", "A=12 X=2000", "[2005]=12 ~=6"},
    {"STAA ind", M01UP, "A7 05", "A=12 X=2000", "[2005]=12 ~=4"},
    {"STAA ind Y", M11, "18 A7 05", "A=12 Y=3000", "[3005]=12 ~=5"},
    {"STAB dir", M00, "D7 40", "B=01", "[0040]=01 ~=4"},
    {"STAB dir", M01UP, "D7 40", "B=01", "[0040]=01 ~=3"},
    {"STAB ind Y", M11, "18 E7 FF", "B=FE Y=3000", "[30FF]=FE CC=C8 ~=5"},
};
// clang-format on

TEST(Alu8Vectors, EveryCaseOnEveryCpu) {
  for (const std::string& failure : run_vectors(Alu8)) ADD_FAILURE() << failure;
}
}  // namespace
