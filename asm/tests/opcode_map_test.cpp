// Every mnemonic in every addressing mode it accepts, against opcode bytes and
// cycle counts copied from the MC68HC11 opcode map and instruction timing
// tables (pages 1-4: no prefix, $18, $1A, $CD). The rows are written out as
// the data sheet gives them, not derived from a base opcode.
#include <gtest/gtest.h>

#include <set>
#include <sstream>

#include "harness.h"
#include "zeb.h"

using namespace zebtest;

namespace {

// Opcode bytes for immediate, direct, extended, indexed X, indexed Y ("" when
// the mode does not exist), then the cycles of each form.
struct GeneralRow {
  // Lower case, as the instruction table spells it, since the names are compared exactly at the
  // end of the test. Aliases such as ldaa and lda need a row each.
  const char* name;
  // Picks a two-byte immediate operand (#$1234) over a one-byte one (#$12). It says nothing about
  // register width: std and stx are false because they have no immediate form.
  bool imm16;
  // Indexed by the mode number m of expected_lines(), so the column order must match its switch. A
  // prefix is written before the opcode with one blank between, as in the listing: "18 A9" plus
  // the operand " 12" gives "18 A9 12".
  const char* op[5];
  // Parallel to op. A 0 stands where op is empty and is not read, because that mode is skipped.
  int cycles[5];
};

// clang-format off
const GeneralRow General[] = {
    {"adca", false, {"89", "99", "B9", "A9", "18 A9"}, {2, 3, 4, 4, 5}},
    {"adcb", false, {"C9", "D9", "F9", "E9", "18 E9"}, {2, 3, 4, 4, 5}},
    {"adda", false, {"8B", "9B", "BB", "AB", "18 AB"}, {2, 3, 4, 4, 5}},
    {"addb", false, {"CB", "DB", "FB", "EB", "18 EB"}, {2, 3, 4, 4, 5}},
    {"anda", false, {"84", "94", "B4", "A4", "18 A4"}, {2, 3, 4, 4, 5}},
    {"andb", false, {"C4", "D4", "F4", "E4", "18 E4"}, {2, 3, 4, 4, 5}},
    {"bita", false, {"85", "95", "B5", "A5", "18 A5"}, {2, 3, 4, 4, 5}},
    {"bitb", false, {"C5", "D5", "F5", "E5", "18 E5"}, {2, 3, 4, 4, 5}},
    {"cmpa", false, {"81", "91", "B1", "A1", "18 A1"}, {2, 3, 4, 4, 5}},
    {"cmpb", false, {"C1", "D1", "F1", "E1", "18 E1"}, {2, 3, 4, 4, 5}},
    {"eora", false, {"88", "98", "B8", "A8", "18 A8"}, {2, 3, 4, 4, 5}},
    {"eorb", false, {"C8", "D8", "F8", "E8", "18 E8"}, {2, 3, 4, 4, 5}},
    {"ldaa", false, {"86", "96", "B6", "A6", "18 A6"}, {2, 3, 4, 4, 5}},
    {"lda", false, {"86", "96", "B6", "A6", "18 A6"}, {2, 3, 4, 4, 5}},
    {"ldab", false, {"C6", "D6", "F6", "E6", "18 E6"}, {2, 3, 4, 4, 5}},
    {"ldb", false, {"C6", "D6", "F6", "E6", "18 E6"}, {2, 3, 4, 4, 5}},
    {"oraa", false, {"8A", "9A", "BA", "AA", "18 AA"}, {2, 3, 4, 4, 5}},
    {"ora", false, {"8A", "9A", "BA", "AA", "18 AA"}, {2, 3, 4, 4, 5}},
    {"orab", false, {"CA", "DA", "FA", "EA", "18 EA"}, {2, 3, 4, 4, 5}},
    {"orb", false, {"CA", "DA", "FA", "EA", "18 EA"}, {2, 3, 4, 4, 5}},
    {"sbca", false, {"82", "92", "B2", "A2", "18 A2"}, {2, 3, 4, 4, 5}},
    {"sbcb", false, {"C2", "D2", "F2", "E2", "18 E2"}, {2, 3, 4, 4, 5}},
    {"suba", false, {"80", "90", "B0", "A0", "18 A0"}, {2, 3, 4, 4, 5}},
    {"subb", false, {"C0", "D0", "F0", "E0", "18 E0"}, {2, 3, 4, 4, 5}},
    {"staa", false, {"", "97", "B7", "A7", "18 A7"}, {0, 3, 4, 4, 5}},
    {"sta", false, {"", "97", "B7", "A7", "18 A7"}, {0, 3, 4, 4, 5}},
    {"stab", false, {"", "D7", "F7", "E7", "18 E7"}, {0, 3, 4, 4, 5}},
    {"stb", false, {"", "D7", "F7", "E7", "18 E7"}, {0, 3, 4, 4, 5}},
    {"std", false, {"", "DD", "FD", "ED", "18 ED"}, {0, 4, 5, 5, 6}},
    {"stad", false, {"", "DD", "FD", "ED", "18 ED"}, {0, 4, 5, 5, 6}},
    {"sts", false, {"", "9F", "BF", "AF", "18 AF"}, {0, 4, 5, 5, 6}},
    {"jsr", false, {"", "9D", "BD", "AD", "18 AD"}, {0, 5, 6, 6, 7}},
    {"ldd", true, {"CC", "DC", "FC", "EC", "18 EC"}, {3, 4, 5, 5, 6}},
    {"ldad", true, {"CC", "DC", "FC", "EC", "18 EC"}, {3, 4, 5, 5, 6}},
    {"lds", true, {"8E", "9E", "BE", "AE", "18 AE"}, {3, 4, 5, 5, 6}},
    {"addd", true, {"C3", "D3", "F3", "E3", "18 E3"}, {4, 5, 6, 6, 7}},
    {"subd", true, {"83", "93", "B3", "A3", "18 A3"}, {4, 5, 6, 6, 7}},
    {"cpd", true, {"1A 83", "1A 93", "1A B3", "1A A3", "CD A3"}, {5, 6, 7, 7, 7}},
    {"cmpd", true, {"1A 83", "1A 93", "1A B3", "1A A3", "CD A3"}, {5, 6, 7, 7, 7}},
    {"ldx", true, {"CE", "DE", "FE", "EE", "CD EE"}, {3, 4, 5, 5, 6}},
    {"cpx", true, {"8C", "9C", "BC", "AC", "CD AC"}, {4, 5, 6, 6, 7}},
    {"cmpx", true, {"8C", "9C", "BC", "AC", "CD AC"}, {4, 5, 6, 6, 7}},
    {"stx", false, {"", "DF", "FF", "EF", "CD EF"}, {0, 4, 5, 5, 6}},
    {"ldy", true, {"18 CE", "18 DE", "18 FE", "1A EE", "18 EE"}, {4, 5, 6, 6, 6}},
    {"cpy", true, {"18 8C", "18 9C", "18 BC", "1A AC", "18 AC"}, {5, 6, 7, 7, 7}},
    {"cmpy", true, {"18 8C", "18 9C", "18 BC", "1A AC", "18 AC"}, {5, 6, 7, 7, 7}},
    {"sty", false, {"", "18 DF", "18 FF", "1A EF", "18 EF"}, {0, 5, 6, 6, 6}},
    // read-modify-write and JMP: extended, indexed X, indexed Y only
    {"asl", false, {"", "", "78", "68", "18 68"}, {0, 0, 6, 6, 7}},
    {"lsl", false, {"", "", "78", "68", "18 68"}, {0, 0, 6, 6, 7}},
    {"asr", false, {"", "", "77", "67", "18 67"}, {0, 0, 6, 6, 7}},
    {"clr", false, {"", "", "7F", "6F", "18 6F"}, {0, 0, 6, 6, 7}},
    {"com", false, {"", "", "73", "63", "18 63"}, {0, 0, 6, 6, 7}},
    {"dec", false, {"", "", "7A", "6A", "18 6A"}, {0, 0, 6, 6, 7}},
    {"inc", false, {"", "", "7C", "6C", "18 6C"}, {0, 0, 6, 6, 7}},
    {"lsr", false, {"", "", "74", "64", "18 64"}, {0, 0, 6, 6, 7}},
    {"neg", false, {"", "", "70", "60", "18 60"}, {0, 0, 6, 6, 7}},
    {"rol", false, {"", "", "79", "69", "18 69"}, {0, 0, 6, 6, 7}},
    {"ror", false, {"", "", "76", "66", "18 66"}, {0, 0, 6, 6, 7}},
    {"tst", false, {"", "", "7D", "6D", "18 6D"}, {0, 0, 6, 6, 7}},
    {"jmp", false, {"", "", "7E", "6E", "18 6E"}, {0, 0, 3, 3, 4}},
    // bit instructions: direct, indexed X, indexed Y (in the dir/X/Y columns)
    {"bset", false, {"", "14", "", "1C", "18 1C"}, {0, 6, 0, 7, 8}},
    {"bclr", false, {"", "15", "", "1D", "18 1D"}, {0, 6, 0, 7, 8}},
    {"brset", false, {"", "12", "", "1E", "18 1E"}, {0, 6, 0, 7, 8}},
    {"brclr", false, {"", "13", "", "1F", "18 1F"}, {0, 6, 0, 7, 8}},
};
// clang-format on

struct SimpleRow {
  const char* name;
  const char* bytes;  // inherent: the whole instruction; branch: the opcode
  // Compared with the two-character cycle field of the listing, so a value has to stay below 100;
  // the largest here is 41.
  int cycles;
};

// clang-format off
const SimpleRow Inherent[] = {
    {"aba", "1B", 2},    {"abx", "3A", 3},    {"aby", "18 3A", 4}, {"asla", "48", 2},
    {"aslb", "58", 2},   {"asld", "05", 3},   {"asra", "47", 2},   {"asrb", "57", 2},
    {"cba", "11", 2},    {"clc", "0C", 2},    {"cli", "0E", 2},    {"clra", "4F", 2},
    {"clrb", "5F", 2},   {"clv", "0A", 2},    {"coma", "43", 2},   {"comb", "53", 2},
    {"daa", "19", 2},    {"deca", "4A", 2},   {"decb", "5A", 2},   {"des", "34", 3},
    {"dex", "09", 3},    {"dey", "18 09", 4}, {"fdiv", "03", 41},  {"idiv", "02", 41},
    {"inca", "4C", 2},   {"incb", "5C", 2},   {"ins", "31", 3},    {"inx", "08", 3},
    {"iny", "18 08", 4}, {"lsla", "48", 2},   {"lslb", "58", 2},   {"lsld", "05", 3},
    {"lsra", "44", 2},   {"lsrb", "54", 2},   {"lsrd", "04", 3},   {"mul", "3D", 10},
    {"nega", "40", 2},   {"negb", "50", 2},   {"nop", "01", 2},    {"psha", "36", 3},
    {"pshb", "37", 3},   {"pshx", "3C", 4},   {"pshy", "18 3C", 5}, {"pula", "32", 4},
    {"pulb", "33", 4},   {"pulx", "38", 5},   {"puly", "18 38", 6}, {"rola", "49", 2},
    {"rolb", "59", 2},   {"rora", "46", 2},   {"rorb", "56", 2},   {"rti", "3B", 12},
    {"rts", "39", 5},    {"sba", "10", 2},    {"sec", "0D", 2},    {"sei", "0F", 2},
    {"sev", "0B", 2},    {"stop", "CF", 2},   {"swi", "3F", 14},   {"tab", "16", 2},
    {"tap", "06", 2},    {"tba", "17", 2},    {"tpa", "07", 2},    {"tsta", "4D", 2},
    {"tstb", "5D", 2},   {"tsx", "30", 3},    {"tsy", "18 30", 4}, {"txs", "35", 3},
    {"tys", "18 35", 4}, {"wai", "3E", 14},   {"xgdx", "8F", 3},   {"xgdy", "18 8F", 4},
};
// clang-format on

// clang-format off
const SimpleRow Branches[] = {
    {"bra", "20", 3}, {"brn", "21", 3}, {"bhi", "22", 3}, {"bls", "23", 3}, {"bcc", "24", 3},
    {"bhs", "24", 3}, {"bcs", "25", 3}, {"blo", "25", 3}, {"bne", "26", 3}, {"beq", "27", 3},
    {"bvc", "28", 3}, {"bvs", "29", 3}, {"bpl", "2A", 3}, {"bmi", "2B", 3}, {"bge", "2C", 3},
    {"blt", "2D", 3}, {"bgt", "2E", 3}, {"ble", "2F", 3}, {"bsr", "8D", 6},
};
// clang-format on

struct Expected {
  // One source line with its leading blank, which keeps the mnemonic out of the label column. It
  // is also the key by which the line is found again in the listing.
  std::string source;
  // The whole instruction as two-digit hex bytes with single blanks between and none at the end,
  // the form left after the listing columns are trimmed.
  std::string bytes;
  int cycles;
};

// These four take a mask after the address, so they need a longer operand than the other rows of
// General.
bool is_bit_op(const std::string& n) {
  return n == "bset" || n == "bclr" || n == "brset" || n == "brclr";
}

// Turns the three tables into source lines with the bytes and cycles they must give. The order of
// the result matters: the test assembles the lines in this order and searches the listing forward
// only.
std::vector<Expected> expected_lines() {
  std::vector<Expected> out;
  for (const GeneralRow& r : General) {
    std::string n = r.name;
    bool bit = is_bit_op(n);
    bool branch = n == "brset" || n == "brclr";
    for (int m = 0; m < 5; ++m) {
      // An empty opcode means the mode does not exist; assembling it would put an error message
      // into a run that must have none.
      if (!*r.op[m]) continue;
      std::string operand, tail;
      switch (m) {
        case 0:
          operand = r.imm16 ? "#$1234" : "#$12";
          tail = r.imm16 ? " 12 34" : " 12";
          break;
        case 1:
          // The value fits one byte, which selects the direct form; $1234 in the next case does
          // not, which selects the extended form.
          operand = "$12";
          tail = " 12";
          break;
        case 2:
          operand = "$1234";
          tail = " 12 34";
          break;
        case 3:
          operand = "$12,x";
          tail = " 12";
          break;
        case 4:
          // Upper case here and lower case x above, so index registers are tried in both
          // spellings.
          operand = "$12,Y";
          tail = " 12";
          break;
      }
      if (bit) {
        // The mask $34 follows the address, separated by a blank in the source and as one more
        // byte in the code.
        operand += " $34";
        tail += " 34";
        if (branch) {  // a branch to its own first byte
          operand += " *";
          // The offset counts from the end of the instruction. Opcode, address, mask and offset
          // are 4 bytes, so reaching the first byte takes -4, or FC; the indexed Y form has a
          // prefix and is 5 bytes long, which gives -5, or FB.
          tail += m == 4 ? " FB" : " FC";
        }
      }
      out.push_back({" " + n + " " + operand, std::string(r.op[m]) + tail, r.cycles[m]});
    }
  }
  for (const SimpleRow& r : Inherent) out.push_back({std::string(" ") + r.name, r.bytes, r.cycles});
  // A branch to itself is 2 bytes long, so its offset is -2, or FE, at whatever address the line
  // lands.
  for (const SimpleRow& r : Branches)
    out.push_back({std::string(" ") + r.name + " *", std::string(r.bytes) + " FE", r.cycles});
  return out;
}

}  // namespace

// Assembles all the rows as one source, reads bytes and cycles back from the listing, then
// compares the row names with the assembler's own table so that a mnemonic without a row fails
// too.
TEST(OpcodeMap, EveryMnemonicInEveryMode) {
  std::vector<Expected> rows = expected_lines();
  std::string source = " opt c\n";
  for (const Expected& e : rows) source += e.source + "\n";
  Assembly a = assemble(source);
  // One refused row would leave a message here; stopping prints the console instead of a run of
  // follow-on failures.
  ASSERT_TRUE(a.messages.empty()) << a.console;

  // listing line: address, six byte columns, two blanks, "[cc - total]  ", text
  std::vector<std::string> lines = lines_of(a.listing);
  // Not reset between rows: each search goes on from the last match, so the lines must also appear
  // in source order. Lines shorter than 40 characters are passed over first, since substr(40)
  // throws when the line ends before that position.
  size_t at = 0;
  for (const Expected& e : rows) {
    while (at < lines.size() && (lines[at].size() < 40 || lines[at].substr(40) != e.source)) ++at;
    // Has to be an ASSERT, because the next statement would index past the end when the row was
    // not found.
    ASSERT_LT(at, lines.size()) << "not listed: " << e.source;
    const std::string& l = lines[at];
    // Four address digits and a blank put the first byte at 5; six two-digit columns with five
    // blanks between are 17 characters. The longest row has 5 bytes ("18 1E 12 34 FB"), so no row
    // needs a continuation line.
    std::string bytes = l.substr(5, 17);
    while (!bytes.empty() && bytes.back() == ' ') bytes.pop_back();
    EXPECT_EQ(bytes, e.bytes) << e.source;
    EXPECT_EQ(l.substr(24, 1), "[") << e.source;
    // stoi skips leading blanks and reads decimal, so a padded one-digit count compares correctly.
    EXPECT_EQ(std::stoi(l.substr(25, 2)), e.cycles) << e.source;
  }

  // the rows cover the whole instruction table, and nothing else
  std::set<std::string> covered;
  for (const GeneralRow& r : General) covered.insert(r.name);
  for (const SimpleRow& r : Inherent) covered.insert(r.name);
  for (const SimpleRow& r : Branches) covered.insert(r.name);
  size_t n = 0;
  const zeb::Mnemonic* table = zeb::instruction_table(&n);
  std::set<std::string> names;
  for (size_t i = 0; i < n; ++i) names.insert(table[i].name);
  // 64 general, 72 inherent and 19 branch rows make 155. The count is needed beside the set
  // comparison because a set would hide a name listed twice. A new mnemonic needs a row above and
  // a new count here and in the next test.
  EXPECT_EQ(n, 155u);
  EXPECT_EQ(names, covered);
}

// Names must rise strictly, which also rules out duplicates within a table. They are compared as
// std::string, because comparing the char pointers would compare addresses.
TEST(OpcodeMap, TablesAreSortedForTheSearch) {
  for (int which = 0; which < 2; ++which) {
    size_t n = 0;
    const zeb::Mnemonic* t = which ? zeb::pseudo_table(&n) : zeb::instruction_table(&n);
    EXPECT_EQ(n, which ? 19u : 155u);  // the pseudo-operations with CPU
    for (size_t i = 0; i < n; ++i) {
      if (i) {
        EXPECT_LT(std::string(t[i - 1].name), std::string(t[i].name));
      }
      // The search must return this very entry, not just an equal name; a name present in both
      // tables would fail for one of them.
      EXPECT_EQ(zeb::find_mnemonic(t[i].name), &t[i]) << t[i].name;
    }
  }
  EXPECT_EQ(zeb::find_mnemonic("LDAA"), nullptr);  // names are matched exactly, lower case
  // "ld" begins ldaa, ldab and others, so this shows that a prefix does not match.
  EXPECT_EQ(zeb::find_mnemonic("ld"), nullptr);
}
