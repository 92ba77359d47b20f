// Read-modify-write instructions on A, B and memory.
#include <gtest/gtest.h>

#include "cpu_fixture.h"

namespace {
// clang-format off
const std::vector<Vector> Rmw = {
    {"NEGA", ALL, "40", "A=01", "A=FF CC=C9 ~=2"},
    {"NEGA 80", ALL, "40", "A=80", "A=80 CC=CB ~=2"},
    {"NEGB 00", ALL, "50", "B=00 CC=C9", "CC=C4 ~=2"},
    {"COMA", ALL, "43", "A=00 CC=C2", "A=FF CC=C9 ~=2"},
    {"COM ext", ALL, "73 20 00", "[2000]=FF", "[2000]=00 CC=C5 ~=6"},
    {"LSRA", ALL, "44", "A=01 CC=C8", "A=00 CC=C7 ~=2"},
    {"LSRB", ALL, "54", "B=82", "B=41 CC=C0 ~=2"},
    {"RORA C in", ALL, "46", "A=01 CC=C1", "A=80 CC=C9 ~=2"},
    {"ROR ind", M00, "66 00", "X=2000 [2000]=02", "[2000]=01 ~=7"},
    {"ASRA", ALL, "47", "A=81", "A=C0 CC=C9 ~=2"},
    {"ASR ext 01", ALL, "77 20 00", "[2000]=01", "[2000]=00 CC=C7 ~=6"},
    {"ASLA", ALL, "48", "A=C0", "A=80 CC=C9 ~=2"},
    {"ASL ext 40", ALL, "78 20 00", "[2000]=40", "[2000]=80 CC=CA ~=6"},
    {"ASL ind", M00, "68 00", "X=2000 [2000]=40", "[2000]=80 CC=CA ~=7"},
    {"ASL ind", M01UP, "68 00", "X=2000 [2000]=40", "[2000]=80 CC=CA ~=6"},
    {"ASL ind Y", M11, "18 68 00", "Y=2000 [2000]=40", "[2000]=80 CC=CA ~=7"},
    {"ROLB", ALL, "59", "B=80", "B=00 CC=C7 ~=2"},
    {"ROLA C in", ALL, "49", "A=01 CC=C1", "A=03 CC=C0 ~=2"},
    {"DECA 80", ALL, "4A", "A=80", "A=7F CC=C2 ~=2"},
    {"DECB 00 C kept", ALL, "5A", "B=00 CC=C1", "B=FF CC=C9 ~=2"},
    {"DEC ind Y", M11, "18 6A 00", "Y=2000 [2000]=01", "[2000]=00 CC=C4 ~=7"},
    // INC keeps C on every CPU
    {"INCA 7F", ALL, "4C", "A=7F", "A=80 CC=CA ~=2"},
    {"INCA FF C clear", ALL, "4C", "A=FF", "A=00 CC=C4 ~=2"},
    {"INCA FF C set", ALL, "4C", "A=FF CC=C1", "A=00 CC=C5 ~=2"},
    {"INCB C kept", ALL, "5C", "B=10 CC=C1", "B=11 CC=C1 ~=2"},
    {"INC ext", ALL, "7C 20 00", "[2000]=FF CC=C1", "[2000]=00 CC=C5 ~=6"},
    {"TSTA", ALL, "4D", "A=80 CC=C3", "CC=C8 ~=2"},
    {"TST ind", M00, "6D 00", "X=2000 [2000]=00", "CC=C4 ~=7"},
    {"TST ext", ALL, "7D 20 00", "[2000]=01 CC=CF", "CC=C0 ~=6"},
    {"CLRA", ALL, "4F", "A=55 CC=CB", "A=00 CC=C4 ~=2"},
    {"CLR ext", ALL, "7F 20 00", "[2000]=55 CC=CB", "[2000]=00 CC=C4 ~=6"},
    {"CLR ind", M01UP, "6F 05", "X=2000 [2005]=55", "[2005]=00 CC=C4 ~=6"},
    {"NEG ind Y", M11, "18 60 00", "Y=2000 [2000]=01", "[2000]=FF CC=C9 ~=7"},
};
// clang-format on

TEST(RmwVectors, EveryCaseOnEveryCpu) {
  // Each string that run_vectors returns becomes its own non-fatal failure, so one bad row doesn't
  // hide the rows after it, and an empty result passes the test. A row gives the code bytes, the
  // state before and the state expected after, all in hex. In "ROLA C in", for example, A=01 with
  // CC=C1 has carry set: the shift makes 02, the old carry fills bit 0 to give 03, and the 0
  // leaving bit 7 clears carry, hence CC=C0. A new case needs only a new row in Rmw.
  for (const std::string& failure : run_vectors(Rmw)) ADD_FAILURE() << failure;
}
}  // namespace
