// 16-bit instructions, with the CPD, CPY, LDY and STY page forms carried by
// the SUBD, CPX, LDX and STX handlers.
#include <gtest/gtest.h>

#include "cpu_fixture.h"

namespace {
// clang-format off
const std::vector<Vector> Alu16 = {
    {"ADDD #", M01UP, "C3 00 01", "A=FF B=FF", "A=00 B=00 CC=C5 ~=4"},
    {"ADDD # overflow", M01UP, "C3 00 01", "A=7F B=FF", "A=80 B=00 CC=CA ~=4"},
    {"ADDD ind", M01UP, "E3 00", "A=01 B=02 X=2000 [2000]=10,20", "A=11 B=22 ~=6"},
    {"ADDD ind Y", M11, "18 E3 00", "A=01 B=02 Y=2000 [2000]=10,20", "A=11 B=22 ~=7"},
    {"SUBD # borrow", M01UP, "83 00 01", "", "A=FF B=FF CC=C9 ~=4"},
    {"SUBD dir", M01UP, "93 40", "A=12 B=34 [0040]=02,04", "A=10 B=30 ~=5"},
    {"SUBD ext", M01UP, "B3 20 00", "A=80 B=00 [2000]=00,01", "A=7F B=FF CC=C2 ~=6"},
    {"SUBD ind Y", M11, "18 A3 00", "B=03 Y=2000 [2000]=00,01", "B=02 ~=7"},
    {"CPD #", M11, "1A 83 12 34", "A=12 B=34", "CC=C4 ~=5"},
    {"CPD dir", M11, "1A 93 40", "A=00 B=00 [0040]=00,01", "CC=C9 ~=6"},
    {"CPD ind X", M11, "1A A3 00", "A=12 B=34 X=2000 [2000]=12,35", "CC=C9 ~=7"},
    {"CPD ext", M11, "1A B3 20 00", "A=12 B=34 [2000]=12,34", "CC=C4 ~=7"},
    {"CPD ind Y", M11, "CD A3 00", "A=12 B=34 Y=2000 [2000]=12,34", "CC=C4 ~=7"},
    // CPX on the 6800: N, Z and V from the 16-bit X - M, C left as it was
    {"CPX # AA00-AA55", M00, "8C AA 55", "X=AA00", "CC=C8 ~=3"},
    {"CPX # AA00-AA55 C kept", M00, "8C AA 55", "X=AA00 CC=C1", "CC=C9 ~=3"},
    {"CPX # 8000-0001", M00, "8C 00 01", "X=8000", "CC=C2 ~=3"},
    {"CPX # 8000-0001 C kept", M00, "8C 00 01", "X=8000 CC=C1", "CC=C3 ~=3"},
    {"CPX # 7FFF-FFFF", M00, "8C FF FF", "X=7FFF", "CC=CA ~=3"},
    {"CPX # 7FFF-FFFF C kept", M00, "8C FF FF", "X=7FFF CC=C1", "CC=CB ~=3"},
    {"CPX # 1234-1234", M00, "8C 12 34", "X=1234", "CC=C4 ~=3"},
    {"CPX # 1234-1234 C kept", M00, "8C 12 34", "X=1234 CC=C1", "CC=C5 ~=3"},
    {"CPX # 0000-0001", M00, "8C 00 01", "X=0000", "CC=C8 ~=3"},
    {"CPX # 0000-0001 C kept", M00, "8C 00 01", "X=0000 CC=C1", "CC=C9 ~=3"},
    {"CPX # borrow", M01UP, "8C 00 01", "X=0000", "CC=C9 ~=4"},
    {"CPX # no borrow", M01UP, "8C 00 01", "X=0005 CC=C1", "CC=C0 ~=4"},
    {"CPX ind", M00, "AC 00", "X=2000 [2000]=20,00", "CC=C4 ~=6"},
    {"CPX ind", M01UP, "AC 00", "X=2000 [2000]=20,00", "CC=C4 ~=6"},
    {"CPX ext", M00, "BC 20 00", "X=8000 [2000]=00,01", "CC=C2 ~=5"},
    {"CPX ext", M01UP, "BC 20 00", "X=8000 [2000]=00,01", "CC=C2 ~=6"},
    {"CPX ind Y", M11, "CD AC 00", "X=1234 Y=2000 [2000]=12,34", "CC=C4 ~=7"},
    {"CPY #", M11, "18 8C 00 01", "Y=0000", "CC=C9 ~=5"},
    {"CPY dir", M11, "18 9C 40", "Y=4000 [0040]=40,00", "CC=C4 ~=6"},
    {"CPY ext", M11, "18 BC 20 00", "Y=4000 [2000]=40,00", "CC=C4 ~=7"},
    {"CPY ind Y", M11, "18 AC 00", "Y=2000 [2000]=20,00", "CC=C4 ~=7"},
    {"CPY ind X", M11, "1A AC 00", "Y=1234 X=2000 [2000]=12,34", "CC=C4 ~=7"},
    {"LDD #", M01UP, "CC 80 00", "CC=C2", "A=80 B=00 CC=C8 ~=3"},
    {"LDD ind", M01UP, "EC 00", "X=2000 [2000]=00,00", "CC=C4 ~=5"},
    {"LDD ind Y", M11, "18 EC 00", "Y=2000 [2000]=12,34", "A=12 B=34 ~=6"},
    {"STD dir", M01UP, "DD 40", "A=12 B=34", "[0040]=12,34 ~=4"},
    {"STD ext", M01UP, "FD 20 00", "A=80", "[2000]=80,00 CC=C8 ~=5"},
    {"STD ind Y", M11, "18 ED 00", "A=12 B=34 Y=2000", "[2000]=12,34 ~=6"},
    {"LDS #", ALL, "8E 12 34", "", "SP=1234 ~=3"},
    {"LDS ind", M00, "AE 00", "X=2000 [2000]=80,00", "SP=8000 CC=C8 ~=6"},
    {"LDS ind", M01UP, "AE 00", "X=2000 [2000]=80,00", "SP=8000 CC=C8 ~=5"},
    {"LDS ind Y", M11, "18 AE 00", "Y=2000 [2000]=00,00", "SP=0000 CC=C4 ~=6"},
    {"STS dir", M00, "9F 40", "SP=0200", "[0040]=02,00 ~=5"},
    {"STS dir", M01UP, "9F 40", "SP=0200", "[0040]=02,00 ~=4"},
    {"STS ext", M00, "BF 20 00", "SP=0200", "[2000]=02,00 ~=6"},
    {"STS ext", M01UP, "BF 20 00", "SP=0200", "[2000]=02,00 ~=5"},
    {"STS ind", M00, "AF 00", "X=2000 SP=0200", "[2000]=02,00 ~=7"},
    {"STS ind Y", M11, "18 AF 00", "Y=2000 SP=0200", "[2000]=02,00 ~=6"},
    {"LDX #", ALL, "CE 00 00", "X=1234", "X=0000 CC=C4 ~=3"},
    {"LDX ind", M00, "EE 00", "X=2000 [2000]=30,00", "X=3000 ~=6"},
    {"LDX ind", M01UP, "EE 00", "X=2000 [2000]=30,00", "X=3000 ~=5"},
    {"LDX ind Y", M11, "CD EE 00", "Y=2000 [2000]=30,00", "X=3000 ~=6"},
    {"STX dir", M00, "DF 40", "X=8001", "[0040]=80,01 CC=C8 ~=5"},
    {"STX dir", M01UP, "DF 40", "X=8001", "[0040]=80,01 CC=C8 ~=4"},
    {"STX ind Y", M11, "CD EF 00", "X=1234 Y=2000", "[2000]=12,34 ~=6"},
    {"LDY #", M11, "18 CE 12 34", "", "Y=1234 ~=4"},
    {"LDY dir", M11, "18 DE 40", "[0040]=80,00", "Y=8000 CC=C8 ~=5"},
    {"LDY ind Y", M11, "18 EE 00", "Y=2000 [2000]=30,00", "Y=3000 ~=6"},
    {"LDY ext", M11, "18 FE 20 00", "[2000]=30,00", "Y=3000 ~=6"},
    {"LDY ind X", M11, "1A EE 00", "X=2000 [2000]=30,00", "Y=3000 ~=6"},
    {"STY dir", M11, "18 DF 40", "Y=1234", "[0040]=12,34 ~=5"},
    {"STY ext", M11, "18 FF 20 00", "Y=1234", "[2000]=12,34 ~=6"},
    {"STY ind Y", M11, "18 EF 00", "Y=2000", "[2000]=20,00 ~=6"},
    {"STY ind X", M11, "1A EF 00", "Y=1234 X=2000", "[2000]=12,34 ~=6"},
};
// clang-format on

TEST(Alu16Vectors, EveryCaseOnEveryCpu) {
  // Each returned string becomes its own non-fatal failure, so one bad vector does not hide the
  // others. A row gives the code bytes, the state before and the state expected after, with ~ as
  // the cycle count. For example, SUBD ext takes 0001 from 8000 and gets 7FFF: the sign flips, so
  // V is set and CC is C2. CPX of 0000 with 0001 gives FFFF on both CPU groups, but CC is C8 under
  // M00, where C stays clear, and C9 under M01UP, where the borrow sets it. Rows that differ by
  // CPU must therefore keep separate masks.
  for (const std::string& failure : run_vectors(Alu16)) ADD_FAILURE() << failure;
}
}  // namespace
