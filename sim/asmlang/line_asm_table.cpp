/*
 * Holds the instructions as rows of mnemonic, encoding type and base opcode, and answers two
 * lookups for the line assembler. A binary search finds a mnemonic's row, which works only while
 * the rows stay in ascending string order, a shorter name before its extensions (ASL, ASLA, ASLB).
 * For the types with immediate, direct, indexed and extended columns, the row's type then leads to
 * the prefix bytes that go before the opcode. Both lookups read constant data and keep no state.
 */
#include "asmlang/line_asm_table.h"

#include <algorithm>
#include <iterator>

// clang-format off
const LineAsmEntry LineAsmTable[LineAsmEntryCount] = {
    {"ABA", 0, 0x1B}, {"ABX", 0, 0x3A}, {"ABY", 5, 0x3A}, {"ADCA", 1, 0x89},
    {"ADCB", 1, 0xC9}, {"ADDA", 1, 0x8B}, {"ADDB", 1, 0xCB}, {"ADDD", 7, 0xC3},
    {"ANDA", 1, 0x84}, {"ANDB", 1, 0xC4}, {"ASL", 6, 0x68}, {"ASLA", 0, 0x48},
    {"ASLB", 0, 0x58}, {"ASLD", 0, 0x05}, {"ASR", 6, 0x67}, {"ASRA", 0, 0x47},
    {"ASRB", 0, 0x57}, {"BCC", 3, 0x24}, {"BCLR", 9, 0x1D}, {"BCS", 3, 0x25},
    {"BEQ", 3, 0x27}, {"BGE", 3, 0x2C}, {"BGT", 3, 0x2E}, {"BHI", 3, 0x22},
    {"BHS", 3, 0x24}, {"BITA", 1, 0x85}, {"BITB", 1, 0xC5}, {"BLE", 3, 0x2F},
    {"BLO", 3, 0x25}, {"BLS", 3, 0x23}, {"BLT", 3, 0x2D}, {"BMI", 3, 0x2B},
    {"BNE", 3, 0x26}, {"BPL", 3, 0x2A}, {"BRA", 3, 0x20}, {"BRCLR", 8, 0x1F},
    {"BRN", 3, 0x21}, {"BRSET", 8, 0x1E}, {"BSET", 9, 0x1C}, {"BSR", 3, 0x8D},
    {"BVC", 3, 0x28}, {"BVS", 3, 0x29}, {"CBA", 0, 0x11}, {"CLC", 0, 0x0C},
    {"CLI", 0, 0x0E}, {"CLR", 6, 0x6F}, {"CLRA", 0, 0x4F}, {"CLRB", 0, 0x5F},
    {"CLV", 0, 0x0A}, {"CMPA", 1, 0x81}, {"CMPB", 1, 0xC1}, {"COM", 6, 0x63},
    {"COMA", 0, 0x43}, {"COMB", 0, 0x53}, {"CPD", 10, 0x83}, {"CPX", 11, 0x8C},
    {"CPY", 13, 0x8C}, {"DAA", 0, 0x19}, {"DEC", 6, 0x6A}, {"DECA", 0, 0x4A},
    {"DECB", 0, 0x5A}, {"DES", 0, 0x34}, {"DEX", 0, 0x09}, {"DEY", 5, 0x09},
    {"EORA", 1, 0x88}, {"EORB", 1, 0xC8}, {"FDIV", 0, 0x03}, {"IDIV", 0, 0x02},
    {"INC", 6, 0x6C}, {"INCA", 0, 0x4C}, {"INCB", 0, 0x5C}, {"INS", 0, 0x31},
    {"INX", 0, 0x08}, {"INY", 5, 0x08}, {"JMP", 6, 0x6E}, {"JSR", 4, 0x8D},
    {"LDAA", 1, 0x86}, {"LDAB", 1, 0xC6}, {"LDD", 7, 0xCC}, {"LDS", 7, 0x8E},
    {"LDX", 11, 0xCE}, {"LDY", 13, 0xCE}, {"LSL", 6, 0x68}, {"LSLA", 0, 0x48},
    {"LSLB", 0, 0x58}, {"LSLD", 0, 0x05}, {"LSR", 6, 0x64}, {"LSRA", 0, 0x44},
    {"LSRB", 0, 0x54}, {"LSRD", 0, 0x04}, {"MUL", 0, 0x3D}, {"NEG", 6, 0x60},
    {"NEGA", 0, 0x40}, {"NEGB", 0, 0x50}, {"NOP", 0, 0x01}, {"ORAA", 1, 0x8A},
    {"ORAB", 1, 0xCA}, {"PSHA", 0, 0x36}, {"PSHB", 0, 0x37}, {"PSHX", 0, 0x3C},
    {"PSHY", 5, 0x3C}, {"PULA", 0, 0x32}, {"PULB", 0, 0x33}, {"PULX", 0, 0x38},
    {"PULY", 5, 0x38}, {"ROL", 6, 0x69}, {"ROLA", 0, 0x49}, {"ROLB", 0, 0x59},
    {"ROR", 6, 0x66}, {"RORA", 0, 0x46}, {"RORB", 0, 0x56}, {"RTI", 0, 0x3B},
    {"RTS", 0, 0x39}, {"SBA", 0, 0x10}, {"SBCA", 1, 0x82}, {"SBCB", 1, 0xC2},
    {"SEC", 0, 0x0D}, {"SEI", 0, 0x0F}, {"SEV", 0, 0x0B}, {"STAA", 4, 0x87},
    {"STAB", 4, 0xC7}, {"STD", 4, 0xCD}, {"STOP", 0, 0xCF}, {"STS", 4, 0x8F},
    {"STX", 12, 0xCF}, {"STY", 14, 0xCF}, {"SUBA", 1, 0x80}, {"SUBB", 1, 0xC0},
    {"SUBD", 7, 0x83}, {"SWI", 0, 0x3F}, {"TAB", 0, 0x16}, {"TAP", 0, 0x06},
    {"TBA", 0, 0x17}, {"TPA", 0, 0x07}, {"TST", 6, 0x6D}, {"TSTA", 0, 0x4D},
    {"TSTB", 0, 0x5D}, {"TSX", 0, 0x30}, {"TSY", 5, 0x30}, {"TXS", 0, 0x35},
    {"TYS", 5, 0x35}, {"WAI", 0, 0x3E}, {"XGDX", 0, 0x8F}, {"XGDY", 5, 0x8F},
};
// clang-format on

namespace {

// One general type with its prefixes in the order p1, p2, p3. LDY has base CE and prefixes 18, 1A,
// 18: its immediate form starts 18 CE, indexed by X 1A EE, indexed by Y 18 EE.
struct TypePrefixes {
  uint8_t type;
  GeneralPrefixes prefixes;
};
// clang-format off
constexpr TypePrefixes GeneralTypes[] = {
    {AsmGeneral8, {0x00, 0x00, 0x18}},  {AsmGeneralStore, {0x00, 0x00, 0x18}},
    {AsmGeneral16, {0x00, 0x00, 0x18}}, {AsmCompareD, {0x1A, 0x1A, 0xCD}},
    {AsmXRegister, {0x00, 0x00, 0xCD}}, {AsmXStore, {0x00, 0x00, 0xCD}},
    {AsmYRegister, {0x18, 0x1A, 0x18}}, {AsmYStore, {0x18, 0x1A, 0x18}},
};
// clang-format on

}  // namespace

const LineAsmEntry* find_line_asm_entry(std::string_view mnemonic) {
  const LineAsmEntry* end = std::end(LineAsmTable);
  const LineAsmEntry* it = std::lower_bound(
      std::begin(LineAsmTable), end, mnemonic,
      [](const LineAsmEntry& e, std::string_view name) { return std::string_view(e.name) < name; });
  // An absent name lands on the next row or on the end: LDA stops at LDAA. The end must be tested
  // first, since there is no row to read there.
  if (it == end || std::string_view(it->name) != mnemonic) return nullptr;
  return it;
}

// Searches the short list in sequence; a type that is not in it leaves `prefixes` as the caller
// set it. A new general type needs a row here as well as a case in build_instruction, which does
// not look at the returned flag.
bool general_prefixes(uint8_t type, GeneralPrefixes& prefixes) {
  for (const TypePrefixes& t : GeneralTypes)
    if (t.type == type) {
      prefixes = t.prefixes;
      return true;
    }
  return false;
}
