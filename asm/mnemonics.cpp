// The instruction table (MC68HC11 set with its 6800/6801 subsets and some
// alias names) and the pseudo-operation table. Entries are written grouped by
// instruction class, as in the opcode documentation, and sorted by name once
// for the binary search.
//
// Opcode column: the immediate-mode opcode for the general classes (1, 6, 16,
// 19-23), the indexed opcode for classes 15, 17 and 18, the opcode itself for
// classes 0, 3 and 13. Cycle column: the count of that form.
#include <algorithm>
#include <cstring>
#include <iterator>

#include "zeb.h"

namespace zeb {

namespace {

Mnemonic Instructions[] = {
    // class 0: inherent, one byte
    {"aba", 0, 0x1B, 2}, {"asla", 0, 0x48, 2}, {"aslb", 0, 0x58, 2}, {"asra", 0, 0x47, 2},
    {"asrb", 0, 0x57, 2}, {"cba", 0, 0x11, 2}, {"clc", 0, 0x0C, 2}, {"cli", 0, 0x0E, 2},
    {"clra", 0, 0x4F, 2}, {"clrb", 0, 0x5F, 2}, {"clv", 0, 0x0A, 2}, {"coma", 0, 0x43, 2},
    {"comb", 0, 0x53, 2}, {"daa", 0, 0x19, 2}, {"deca", 0, 0x4A, 2}, {"decb", 0, 0x5A, 2},
    {"inca", 0, 0x4C, 2}, {"incb", 0, 0x5C, 2}, {"lsla", 0, 0x48, 2}, {"lslb", 0, 0x58, 2},
    {"lsra", 0, 0x44, 2}, {"lsrb", 0, 0x54, 2}, {"nega", 0, 0x40, 2}, {"negb", 0, 0x50, 2},
    {"nop", 0, 0x01, 2}, {"rola", 0, 0x49, 2}, {"rolb", 0, 0x59, 2}, {"rora", 0, 0x46, 2},
    {"rorb", 0, 0x56, 2}, {"sba", 0, 0x10, 2}, {"sec", 0, 0x0D, 2}, {"sei", 0, 0x0F, 2},
    {"sev", 0, 0x0B, 2}, {"stop", 0, 0xCF, 2}, {"tab", 0, 0x16, 2}, {"tap", 0, 0x06, 2},
    {"tba", 0, 0x17, 2}, {"tpa", 0, 0x07, 2}, {"tsta", 0, 0x4D, 2}, {"tstb", 0, 0x5D, 2},
    {"abx", 0, 0x3A, 3}, {"asld", 0, 0x05, 3}, {"des", 0, 0x34, 3}, {"dex", 0, 0x09, 3},
    {"ins", 0, 0x31, 3}, {"inx", 0, 0x08, 3}, {"lsld", 0, 0x05, 3}, {"lsrd", 0, 0x04, 3},
    {"psha", 0, 0x36, 3}, {"pshb", 0, 0x37, 3}, {"tsx", 0, 0x30, 3}, {"txs", 0, 0x35, 3},
    {"xgdx", 0, 0x8F, 3}, {"pshx", 0, 0x3C, 4}, {"pula", 0, 0x32, 4}, {"pulb", 0, 0x33, 4},
    {"pulx", 0, 0x38, 5}, {"rts", 0, 0x39, 5}, {"mul", 0, 0x3D, 10}, {"rti", 0, 0x3B, 12},
    {"swi", 0, 0x3F, 14}, {"wai", 0, 0x3E, 14}, {"fdiv", 0, 0x03, 41}, {"idiv", 0, 0x02, 41},
    // class 13: inherent with prefix $18
    {"aby", 13, 0x3A, 4}, {"dey", 13, 0x09, 4}, {"iny", 13, 0x08, 4}, {"tsy", 13, 0x30, 4},
    {"tys", 13, 0x35, 4}, {"xgdy", 13, 0x8F, 4}, {"pshy", 13, 0x3C, 5}, {"puly", 13, 0x38, 6},
    // class 1: general, 8-bit immediate
    {"adca", 1, 0x89, 2}, {"adcb", 1, 0xC9, 2}, {"adda", 1, 0x8B, 2}, {"addb", 1, 0xCB, 2},
    {"anda", 1, 0x84, 2}, {"andb", 1, 0xC4, 2}, {"bita", 1, 0x85, 2}, {"bitb", 1, 0xC5, 2},
    {"cmpa", 1, 0x81, 2}, {"cmpb", 1, 0xC1, 2}, {"eora", 1, 0x88, 2}, {"eorb", 1, 0xC8, 2},
    {"lda", 1, 0x86, 2}, {"ldaa", 1, 0x86, 2}, {"ldab", 1, 0xC6, 2}, {"ldb", 1, 0xC6, 2},
    {"ora", 1, 0x8A, 2}, {"oraa", 1, 0x8A, 2}, {"orab", 1, 0xCA, 2}, {"orb", 1, 0xCA, 2},
    {"sbca", 1, 0x82, 2}, {"sbcb", 1, 0xC2, 2}, {"suba", 1, 0x80, 2}, {"subb", 1, 0xC0, 2},
    // class 6: general, no immediate
    {"sta", 6, 0x87, 2}, {"staa", 6, 0x87, 2}, {"stab", 6, 0xC7, 2}, {"stb", 6, 0xC7, 2},
    {"stad", 6, 0xCD, 3}, {"std", 6, 0xCD, 3}, {"sts", 6, 0x8F, 3}, {"jsr", 6, 0x8D, 4},
    // class 16: general, 16-bit immediate
    {"ldad", 16, 0xCC, 3}, {"ldd", 16, 0xCC, 3}, {"lds", 16, 0x8E, 3}, {"addd", 16, 0xC3, 4},
    {"subd", 16, 0x83, 4},
    // class 19: prefix $1A, indexed Y with $CD
    {"cmpd", 19, 0x83, 5}, {"cpd", 19, 0x83, 5},
    // class 20: 16-bit immediate, indexed Y with $CD; class 21 the same without immediate
    {"ldx", 20, 0xCE, 3}, {"cmpx", 20, 0x8C, 4}, {"cpx", 20, 0x8C, 4}, {"stx", 21, 0xCF, 3},
    // class 22: prefix $18, indexed X with $1A; class 23 the same without immediate
    {"ldy", 22, 0xCE, 4}, {"cmpy", 22, 0x8C, 5}, {"cpy", 22, 0x8C, 5}, {"sty", 23, 0xCF, 4},
    // class 15: memory only (indexed or extended)
    {"jmp", 15, 0x6E, 3}, {"asl", 15, 0x68, 6}, {"asr", 15, 0x67, 6}, {"clr", 15, 0x6F, 6},
    {"com", 15, 0x63, 6}, {"dec", 15, 0x6A, 6}, {"inc", 15, 0x6C, 6}, {"lsl", 15, 0x68, 6},
    {"lsr", 15, 0x64, 6}, {"neg", 15, 0x60, 6}, {"rol", 15, 0x69, 6}, {"ror", 15, 0x66, 6},
    {"tst", 15, 0x6D, 6},
    // class 3: relative branch
    {"bcc", 3, 0x24, 3}, {"bcs", 3, 0x25, 3}, {"beq", 3, 0x27, 3}, {"bge", 3, 0x2C, 3},
    {"bgt", 3, 0x2E, 3}, {"bhi", 3, 0x22, 3}, {"bhs", 3, 0x24, 3}, {"ble", 3, 0x2F, 3},
    {"blo", 3, 0x25, 3}, {"bls", 3, 0x23, 3}, {"blt", 3, 0x2D, 3}, {"bmi", 3, 0x2B, 3},
    {"bne", 3, 0x26, 3}, {"bpl", 3, 0x2A, 3}, {"bra", 3, 0x20, 3}, {"brn", 3, 0x21, 3},
    {"bvc", 3, 0x28, 3}, {"bvs", 3, 0x29, 3}, {"bsr", 3, 0x8D, 6},
    // class 17: bit test and branch; class 18: bit set or clear
    {"brclr", 17, 0x1F, 6}, {"brset", 17, 0x1E, 6}, {"bclr", 18, 0x1D, 6}, {"bset", 18, 0x1C, 6},
};

// pseudo-operation codes
Mnemonic PseudoOps[] = {
    {"bsz", PseudoClass, 6, 0},  {"end", PseudoClass, 10, 0}, {"equ", PseudoClass, 5, 0},
    {"fcb", PseudoClass, 1, 0},  {"fcc", PseudoClass, 3, 0},  {"fdb", PseudoClass, 2, 0},
    {"fill", PseudoClass, 7, 0}, {"nam", PseudoClass, 10, 0}, {"name", PseudoClass, 10, 0},
    {"opt", PseudoClass, 8, 0},  {"org", PseudoClass, 4, 0},  {"pag", PseudoClass, 10, 0},
    {"page", PseudoClass, 10, 0}, {"rmb", PseudoClass, 0, 0}, {"spc", PseudoClass, 10, 0},
    {"ttl", PseudoClass, 10, 0}, {"use", PseudoClass, 9, 0},  {"zmb", PseudoClass, 6, 0},
};

bool by_name(const Mnemonic& a, const Mnemonic& b) { return std::strcmp(a.name, b.name) < 0; }

// Names of up to 8 characters packed into one number, first character
// highest, so that the numbers sort as the names do.
constexpr size_t KeyChars = 8;

bool pack(const char* name, uint64_t* key) {
  uint64_t k = 0;
  size_t i = 0;
  for (; name[i]; ++i) {
    if (i == KeyChars) return false;
    k = (k << 8) | static_cast<unsigned char>(name[i]);
  }
  *key = k << (8 * (KeyChars - i));
  return true;
}

uint64_t InstructionKeys[std::size(Instructions)];
uint64_t PseudoKeys[std::size(PseudoOps)];

struct SortOnce {
  SortOnce() {
    std::sort(std::begin(Instructions), std::end(Instructions), by_name);
    for (size_t i = 0; i < std::size(Instructions); ++i) pack(Instructions[i].name, &InstructionKeys[i]);
    for (size_t i = 0; i < std::size(PseudoOps); ++i) pack(PseudoOps[i].name, &PseudoKeys[i]);
  }
} sort_once;

const Mnemonic* search(const Mnemonic* table, const uint64_t* keys, size_t n, uint64_t key) {
  size_t lo = 0, hi = n;
  while (lo < hi) {
    size_t mid = (lo + hi) / 2;
    if (keys[mid] == key) return &table[mid];
    if (key < keys[mid]) hi = mid;
    else lo = mid + 1;
  }
  return nullptr;
}

}  // namespace

const Mnemonic* find_mnemonic(const char* name) {
  uint64_t key;
  if (!name[0] || !pack(name, &key)) return nullptr;  // the table's names are 1 to 5 characters
  if (const Mnemonic* m = search(Instructions, InstructionKeys, std::size(Instructions), key)) return m;
  return search(PseudoOps, PseudoKeys, std::size(PseudoOps), key);
}

const Mnemonic* instruction_table(size_t* count) {
  *count = std::size(Instructions);
  return Instructions;
}

const Mnemonic* pseudo_table(size_t* count) {
  *count = std::size(PseudoOps);
  return PseudoOps;
}

}  // namespace zeb
