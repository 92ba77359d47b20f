// Branches, jumps, subroutines, returns, SWI, the stack instructions and the
// 68HC11 bit instructions.
#include <gtest/gtest.h>

#include <deque>
#include <string>

#include "cpu_fixture.h"

namespace {

// Each branch with a CCR that takes it and one that does not, on each CPU
// (4 cycles on the 6800, 3 on the later ones, taken or not).
struct BranchCase {
  const char* name;
  // Hex text of the opcode byte alone; the test appends the offset byte.
  const char* opcode;
  // Hex text of a CCR that satisfies the condition. For BGE it is CA, where N and V are both set
  // and so agree.
  const char* taken;
  // Hex text of a CCR that fails the condition, such as C8 for BGE, where N is set and V is clear.
  // It is null for BRA, which no CCR can stop.
  const char* not_taken;
};
// clang-format off
const BranchCase Branches[] = {
    {"BRA", "20", "C0", nullptr},  {"BHI", "22", "C0", "C1"}, {"BLS", "23", "C4", "C0"},
    {"BCC", "24", "CE", "C1"},     {"BCS", "25", "C1", "C0"}, {"BNE", "26", "CB", "C4"},
    {"BEQ", "27", "C4", "C0"},     {"BVC", "28", "C0", "C2"}, {"BVS", "29", "C2", "C0"},
    {"BPL", "2A", "C7", "C8"},     {"BMI", "2B", "C8", "C0"}, {"BGE", "2C", "CA", "C8"},
    {"BLT", "2D", "C2", "CA"},     {"BGT", "2E", "C0", "C4"}, {"BLE", "2F", "C8", "CA"},
};
// clang-format on

TEST(ControlVectors, ConditionalBranches) {
  // Owns the strings whose character pointers go into the vectors. A deque keeps its elements in
  // place on push_back; a std::vector could move them when it grows, and the pointers to short
  // strings would then dangle. It must also stay alive until run_vectors has returned.
  std::deque<std::string> text;
  std::vector<Vector> vectors;
  auto add = [&](const char* name, unsigned cpus, std::string code, std::string before,
                 std::string after) {
    // Each pointer is taken from back() straight after its own push, before the next push makes
    // another string the last one.
    text.push_back(code);
    const char* c = text.back().c_str();
    text.push_back(before);
    const char* b = text.back().c_str();
    text.push_back(after);
    vectors.push_back({name, cpus, c, b, text.back().c_str()});
  };
  for (const BranchCase& br : Branches) {
    // The offset is 10 hex, counted from the end of the two-byte instruction, so a taken branch
    // from 1000 lands on 1000 + 2 + 10 = 1012.
    std::string code = std::string(br.opcode) + " 10";
    // The explicit unsigned gives both pairs the same type, which the braced list needs for its
    // element type to be deduced.
    for (auto [cpus, n] : {std::pair{unsigned{M00}, "4"}, std::pair{unsigned{M01UP}, "3"}}) {
      // For BEQ on the 6800 this builds code "27 10", before "CC=C4" and after "PC=1012 ~=4".
      add(br.name, cpus, code, std::string("CC=") + br.taken, std::string("PC=1012 ~=") + n);
      // The null check must come first, as a null pointer cannot be appended to a std::string.
      // With 15 branches on two CPU groups, and only BRA lacking this case, the table yields 30
      // taken and 28 untaken vectors.
      if (br.not_taken)
        add(br.name, cpus, code, std::string("CC=") + br.not_taken, std::string("~=") + n);
    }
  }
  for (const std::string& failure : run_vectors(vectors)) ADD_FAILURE() << failure;
}

// clang-format off
const std::vector<Vector> Control = {
    {"BEQ to itself", ALL & ~M00, "27 FE", "CC=C4", "PC=1000 ~=3"},
    {"BEQ back 128", M00, "27 80", "CC=C4", "PC=0F82 ~=4"},
    {"BRA forward wraps", M01UP, "20 7F", "PC=FFA0", "PC=0021 ~=3"},
    {"BRN", M01UP, "21 10", "", "~=3"},
    {"BSR", M00, "8D 10", "SP=0200", "SP=01FE [01FF]=10,02 PC=1012 ~=8"},
    {"BSR", M01UP, "8D 10", "SP=0200", "SP=01FE [01FF]=10,02 PC=1012 ~=6"},
    {"JMP ext", ALL, "7E 20 00", "", "PC=2000 ~=3"},
    {"JMP ind", M00, "6E 10", "X=2000", "PC=2010 ~=4"},
    {"JMP ind", M01UP, "6E 10", "X=2000", "PC=2010 ~=3"},
    {"JMP ind Y", M11, "18 6E 10", "Y=3000", "PC=3010 ~=4"},
    {"JSR ext", M00, "BD 30 00", "PC=2000", "SP=01FE [01FF]=20,03 PC=3000 ~=9"},
    {"JSR ext", M01UP, "BD 30 00", "PC=2000", "SP=01FE [01FF]=20,03 PC=3000 ~=6"},
    {"JSR ind", M00, "AD 05", "X=3000", "SP=01FE [01FF]=10,02 PC=3005 ~=8"},
    {"JSR ind", M01UP, "AD 05", "X=3000", "SP=01FE [01FF]=10,02 PC=3005 ~=6"},
    {"JSR dir", M01UP, "9D 40", "", "SP=01FE [01FF]=10,02 PC=0040 ~=5"},
    {"JSR ind Y", M11, "18 AD 05", "PC=2000 Y=3000", "SP=01FE [01FF]=20,03 PC=3005 ~=7"},
    {"RTS", ALL, "39", "SP=01FE [01FF]=12,34", "SP=0200 PC=1234 ~=5"},
    {"RTI", NOT11, "3B", "SP=01F8 [01F9]=C5,22,11,33,44,55,66",
     "SP=01FF CC=C5 B=22 A=11 X=3344 PC=5566 ~=10"},
    {"RTI forces bits 6-7", NOT11, "3B", "SP=01F8 [01F9]=05,00,00,00,00,10,00", "SP=01FF CC=C5 PC=1000 ~=10"},
    {"RTI 9 bytes", M11, "3B", "SP=01F6 [01F7]=C5,22,11,33,44,77,88,55,66",
     "SP=01FF CC=C5 B=22 A=11 X=3344 Y=7788 PC=5566 ~=12"},
    {"RTI clears X", M11, "3B", "CC=C0 SP=01F6 [01F7]=84,00,00,00,00,00,00,10,00", "SP=01FF CC=84 PC=1000 ~=12"},
    {"RTI cannot set X", M11, "3B", "CC=00 SP=01F6 [01F7]=C0,00,00,00,00,00,00,10,00", "SP=01FF CC=80 PC=1000 ~=12"},
    {"SWI", NOT11, "3F", "A=11 B=22 X=3344 SP=0200 [FFFA]=20,00",
     "SP=01F9 [01FA]=C0,22,11,33,44,10,01 CC=D0 PC=2000 ~=12"},
    {"SWI sets I only", M11, "3F", "A=11 B=22 X=3344 Y=5566 CC=00 SP=0200 [FFF6]=20,00",
     "SP=01F7 [01F8]=00,22,11,33,44,55,66,10,01 CC=10 PC=2000 ~=14"},
    // stack
    {"PSHA", M00, "36", "A=AB", "SP=01FF [0200]=AB ~=4"},
    {"PSHB", M01UP, "37", "B=AB", "SP=01FF [0200]=AB ~=3"},
    {"PULA", ALL, "32", "SP=01FF [0200]=AB", "SP=0200 A=AB ~=4"},
    {"PULB", ALL, "33", "SP=FFFF [0000]=AB", "SP=0000 B=AB ~=4"},
    {"PSHX", M01UP, "3C", "X=1234", "SP=01FE [01FF]=12,34 ~=4"},
    {"PULX", M01UP, "38", "SP=01FE [01FF]=12,34", "SP=0200 X=1234 ~=5"},
    {"PSHY", M11, "18 3C", "Y=1234", "SP=01FE [01FF]=12,34 ~=5"},
    {"PULY", M11, "18 38", "SP=01FE [01FF]=12,34", "SP=0200 Y=1234 ~=6"},
    {"TSX", M00, "30", "SP=01FF", "X=0200 ~=4"},
    {"TSX", M01UP, "30", "SP=01FF", "X=0200 ~=3"},
    {"TSY", M11, "18 30", "SP=FFFF", "Y=0000 ~=4"},
    {"TXS", M00, "35", "X=0200", "SP=01FF ~=4"},
    {"TYS", M11, "18 35", "Y=0000", "SP=FFFF ~=4"},
    {"INS", M01UP, "31", "SP=FFFF", "SP=0000 ~=3"},
    {"DES", M00, "34", "SP=0000", "SP=FFFF ~=4"},
    // 68HC11 bit instructions
    {"BSET dir", M11, "14 40 81", "[0040]=02 CC=C6", "[0040]=83 CC=C8 ~=6"},
    {"BSET ind X", M11, "1C 05 01", "X=2000 [2005]=00", "[2005]=01 ~=7"},
    {"BSET ind Y", M11, "18 1C 05 01", "Y=2000 [2005]=80", "[2005]=81 CC=C8 ~=8"},
    {"BCLR dir", M11, "15 40 FF", "[0040]=FF", "[0040]=00 CC=C4 ~=6"},
    {"BCLR ind X", M11, "1D 00 0F", "X=2000 [2000]=FF", "[2000]=F0 CC=C8 ~=7"},
    {"BCLR ind Y", M11, "18 1D 00 01", "Y=2000 [2000]=03", "[2000]=02 ~=8"},
    {"BRSET dir taken", M11, "12 40 03 10", "[0040]=07", "PC=1014 ~=6"},
    {"BRSET dir not taken", M11, "12 40 03 10", "[0040]=05", "~=6"},
    {"BRCLR ind X taken", M11, "1F 05 80 F0", "X=2000 [2005]=7F", "PC=0FF4 ~=7"},
    {"BRCLR ind X not taken", M11, "1F 05 80 F0", "X=2000 [2005]=80", "~=7"},
    {"BRSET ind Y taken", M11, "18 1E 05 01 02", "Y=3000 [3005]=01", "PC=1007 ~=8"},
    {"BRCLR ind Y not taken", M11, "18 1F 05 01 02", "Y=3000 [3005]=01", "~=8"},
    {"BRCLR dir taken", M11, "13 40 01 02", "[0040]=FE CC=CF", "PC=1006 ~=6"},
    {"BRSET ind X taken", M11, "1E 00 00 7F", "X=2000", "PC=1083 ~=7"},
};
// clang-format on

TEST(ControlVectors, JumpsStackAndBitInstructions) {
  // Expected targets count from the end of the instruction and wrap in 16 bits: BRA at FFA0 with
  // 7F gives FFA2 + 7F = 0021, and the four-byte BRCLR at 1000 with F0 gives 1004 - 10 = 0FF4. SP
  // points at the next free byte, so BSR from SP=0200 leaves the return address 1002 at 01FF and
  // 0200 and SP at 01FE. On the 68HC11, RTI can clear CCR bit 40 but not set it: a pulled C0 over
  // CC=00 ends as 80. BRSET with mask 00 tests no bits, so it branches whatever the memory holds.
  for (const std::string& failure : run_vectors(Control)) ADD_FAILURE() << failure;
}
}  // namespace
