// The instruction table (MC68HC11 set with its 6800/6801 subsets and some
// alias names) and the pseudo-operation table. Entries are written grouped by
// instruction class, as in the opcode documentation; the instruction table is
// sorted by name once, and both are entered in a hash table for the lookup.
//
// Opcode column: the immediate-mode opcode for the general classes (General8,
// GeneralStore, General16, CompareD, LoadX, StoreX, LoadY, StoreY), the
// indexed opcode for MemoryOnly, BitBranch and BitSetClear, the opcode itself
// for Inherent, InherentPage18 and Branch. Cycle column: the count of that form.
#include <algorithm>
#include <array>
#include <cstring>
#include <iterator>

#include "mnemonics.h"

namespace zeb {

namespace {

using enum InstructionClass;

// clang-format off
Mnemonic Instructions[] = {
    // Inherent: one byte
    {"aba", Inherent, 0x1B, 2}, {"asla", Inherent, 0x48, 2}, {"aslb", Inherent, 0x58, 2},
    {"asra", Inherent, 0x47, 2}, {"asrb", Inherent, 0x57, 2}, {"cba", Inherent, 0x11, 2},
    {"clc", Inherent, 0x0C, 2}, {"cli", Inherent, 0x0E, 2}, {"clra", Inherent, 0x4F, 2},
    {"clrb", Inherent, 0x5F, 2}, {"clv", Inherent, 0x0A, 2}, {"coma", Inherent, 0x43, 2},
    {"comb", Inherent, 0x53, 2}, {"daa", Inherent, 0x19, 2}, {"deca", Inherent, 0x4A, 2},
    {"decb", Inherent, 0x5A, 2}, {"inca", Inherent, 0x4C, 2}, {"incb", Inherent, 0x5C, 2},
    {"lsla", Inherent, 0x48, 2}, {"lslb", Inherent, 0x58, 2}, {"lsra", Inherent, 0x44, 2},
    {"lsrb", Inherent, 0x54, 2}, {"nega", Inherent, 0x40, 2}, {"negb", Inherent, 0x50, 2},
    {"nop", Inherent, 0x01, 2}, {"rola", Inherent, 0x49, 2}, {"rolb", Inherent, 0x59, 2},
    {"rora", Inherent, 0x46, 2}, {"rorb", Inherent, 0x56, 2}, {"sba", Inherent, 0x10, 2},
    {"sec", Inherent, 0x0D, 2}, {"sei", Inherent, 0x0F, 2}, {"sev", Inherent, 0x0B, 2},
    {"stop", Inherent, 0xCF, 2}, {"tab", Inherent, 0x16, 2}, {"tap", Inherent, 0x06, 2},
    {"tba", Inherent, 0x17, 2}, {"tpa", Inherent, 0x07, 2}, {"tsta", Inherent, 0x4D, 2},
    {"tstb", Inherent, 0x5D, 2}, {"abx", Inherent, 0x3A, 3}, {"asld", Inherent, 0x05, 3},
    {"des", Inherent, 0x34, 3}, {"dex", Inherent, 0x09, 3}, {"ins", Inherent, 0x31, 3},
    {"inx", Inherent, 0x08, 3}, {"lsld", Inherent, 0x05, 3}, {"lsrd", Inherent, 0x04, 3},
    {"psha", Inherent, 0x36, 3}, {"pshb", Inherent, 0x37, 3}, {"tsx", Inherent, 0x30, 3},
    {"txs", Inherent, 0x35, 3}, {"xgdx", Inherent, 0x8F, 3}, {"pshx", Inherent, 0x3C, 4},
    {"pula", Inherent, 0x32, 4}, {"pulb", Inherent, 0x33, 4}, {"pulx", Inherent, 0x38, 5},
    {"rts", Inherent, 0x39, 5}, {"mul", Inherent, 0x3D, 10}, {"rti", Inherent, 0x3B, 12},
    {"swi", Inherent, 0x3F, 14}, {"wai", Inherent, 0x3E, 14}, {"fdiv", Inherent, 0x03, 41},
    {"idiv", Inherent, 0x02, 41},
    // InherentPage18: prefix $18, then the opcode
    {"aby", InherentPage18, 0x3A, 4}, {"dey", InherentPage18, 0x09, 4},
    {"iny", InherentPage18, 0x08, 4}, {"tsy", InherentPage18, 0x30, 4},
    {"tys", InherentPage18, 0x35, 4}, {"xgdy", InherentPage18, 0x8F, 4},
    {"pshy", InherentPage18, 0x3C, 5}, {"puly", InherentPage18, 0x38, 6},
    // General8: 8-bit immediate
    {"adca", General8, 0x89, 2}, {"adcb", General8, 0xC9, 2}, {"adda", General8, 0x8B, 2},
    {"addb", General8, 0xCB, 2}, {"anda", General8, 0x84, 2}, {"andb", General8, 0xC4, 2},
    {"bita", General8, 0x85, 2}, {"bitb", General8, 0xC5, 2}, {"cmpa", General8, 0x81, 2},
    {"cmpb", General8, 0xC1, 2}, {"eora", General8, 0x88, 2}, {"eorb", General8, 0xC8, 2},
    {"lda", General8, 0x86, 2}, {"ldaa", General8, 0x86, 2}, {"ldab", General8, 0xC6, 2},
    {"ldb", General8, 0xC6, 2}, {"ora", General8, 0x8A, 2}, {"oraa", General8, 0x8A, 2},
    {"orab", General8, 0xCA, 2}, {"orb", General8, 0xCA, 2}, {"sbca", General8, 0x82, 2},
    {"sbcb", General8, 0xC2, 2}, {"suba", General8, 0x80, 2}, {"subb", General8, 0xC0, 2},
    // GeneralStore: no immediate
    {"sta", GeneralStore, 0x87, 2}, {"staa", GeneralStore, 0x87, 2},
    {"stab", GeneralStore, 0xC7, 2}, {"stb", GeneralStore, 0xC7, 2},
    {"stad", GeneralStore, 0xCD, 3}, {"std", GeneralStore, 0xCD, 3}, {"sts", GeneralStore, 0x8F, 3},
    {"jsr", GeneralStore, 0x8D, 4},
    // General16: 16-bit immediate
    {"ldad", General16, 0xCC, 3}, {"ldd", General16, 0xCC, 3}, {"lds", General16, 0x8E, 3},
    {"addd", General16, 0xC3, 4}, {"subd", General16, 0x83, 4},
    // CompareD: prefix $1A, indexed Y with $CD
    {"cmpd", CompareD, 0x83, 5}, {"cpd", CompareD, 0x83, 5},
    // LoadX: 16-bit immediate, indexed Y with $CD; StoreX the same without immediate
    {"ldx", LoadX, 0xCE, 3}, {"cmpx", LoadX, 0x8C, 4}, {"cpx", LoadX, 0x8C, 4},
    {"stx", StoreX, 0xCF, 3},
    // LoadY: prefix $18, indexed X with $1A; StoreY the same without immediate
    {"ldy", LoadY, 0xCE, 4}, {"cmpy", LoadY, 0x8C, 5}, {"cpy", LoadY, 0x8C, 5},
    {"sty", StoreY, 0xCF, 4},
    // MemoryOnly: indexed or extended
    {"jmp", MemoryOnly, 0x6E, 3}, {"asl", MemoryOnly, 0x68, 6}, {"asr", MemoryOnly, 0x67, 6},
    {"clr", MemoryOnly, 0x6F, 6}, {"com", MemoryOnly, 0x63, 6}, {"dec", MemoryOnly, 0x6A, 6},
    {"inc", MemoryOnly, 0x6C, 6}, {"lsl", MemoryOnly, 0x68, 6}, {"lsr", MemoryOnly, 0x64, 6},
    {"neg", MemoryOnly, 0x60, 6}, {"rol", MemoryOnly, 0x69, 6}, {"ror", MemoryOnly, 0x66, 6},
    {"tst", MemoryOnly, 0x6D, 6},
    // Branch: relative
    {"bcc", Branch, 0x24, 3}, {"bcs", Branch, 0x25, 3}, {"beq", Branch, 0x27, 3},
    {"bge", Branch, 0x2C, 3}, {"bgt", Branch, 0x2E, 3}, {"bhi", Branch, 0x22, 3},
    {"bhs", Branch, 0x24, 3}, {"ble", Branch, 0x2F, 3}, {"blo", Branch, 0x25, 3},
    {"bls", Branch, 0x23, 3}, {"blt", Branch, 0x2D, 3}, {"bmi", Branch, 0x2B, 3},
    {"bne", Branch, 0x26, 3}, {"bpl", Branch, 0x2A, 3}, {"bra", Branch, 0x20, 3},
    {"brn", Branch, 0x21, 3}, {"bvc", Branch, 0x28, 3}, {"bvs", Branch, 0x29, 3},
    {"bsr", Branch, 0x8D, 6},
    // BitBranch: bit test and branch; BitSetClear: bit set or clear
    {"brclr", BitBranch, 0x1F, 6}, {"brset", BitBranch, 0x1E, 6}, {"bclr", BitSetClear, 0x1D, 6},
    {"bset", BitSetClear, 0x1C, 6},
};
// clang-format on

// pseudo-operation codes
// clang-format off
Mnemonic PseudoOps[] = {
    {"bsz", Pseudo, 6, 0},  {"cpu", Pseudo, 11, 0}, {"end", Pseudo, 10, 0}, {"equ", Pseudo, 5, 0},
    {"fcb", Pseudo, 1, 0},  {"fcc", Pseudo, 3, 0},  {"fdb", Pseudo, 2, 0},
    {"fill", Pseudo, 7, 0}, {"nam", Pseudo, 10, 0}, {"name", Pseudo, 10, 0},
    {"opt", Pseudo, 8, 0},  {"org", Pseudo, 4, 0},  {"pag", Pseudo, 10, 0},
    {"page", Pseudo, 10, 0}, {"rmb", Pseudo, 0, 0}, {"spc", Pseudo, 10, 0},
    {"ttl", Pseudo, 10, 0}, {"use", Pseudo, 9, 0},  {"zmb", Pseudo, 6, 0},
};

// the directives of conditional assembly and of macros
Mnemonic Directives[] = {
    {"ifeq", Pseudo, DirIfeq, 0},   {"ifne", Pseudo, DirIfne, 0},   {"iflt", Pseudo, DirIflt, 0},
    {"ifle", Pseudo, DirIfle, 0},   {"ifgt", Pseudo, DirIfgt, 0},   {"ifge", Pseudo, DirIfge, 0},
    {"ifdef", Pseudo, DirIfdef, 0}, {"ifndef", Pseudo, DirIfndef, 0},
    {"else", Pseudo, DirElse, 0},   {"endc", Pseudo, DirEndc, 0},   {"endif", Pseudo, DirEndc, 0},
    {"macro", Pseudo, DirMacro, 0}, {"macr", Pseudo, DirMacro, 0},  {"endm", Pseudo, DirEndm, 0},
    {"mexit", Pseudo, DirMexit, 0},
};
// clang-format on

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
  *key = i == 0 ? 0 : k << (8 * (KeyChars - i));  // (a shift by 64 is undefined)
  return true;
}

// Both tables in one open-addressed hash table of packed names: a name is
// found with one multiplication and, nearly always, one probe. Instruction
// names are entered first, so they win over a pseudo-operation of the same
// name (there is none).
constexpr size_t SlotBits = 10;
constexpr size_t Slots = size_t(1) << SlotBits;  // more than 5 times the names

struct Slot {
  uint64_t key;
  const Mnemonic* entry;
};
Slot Lookup[Slots];

size_t slot_of(uint64_t key) { return size_t((key * 0x9E3779B97F4A7C15ull) >> (64 - SlotBits)); }

void enter(const Mnemonic& m) {
  uint64_t key = 0;
  pack(m.name, &key);
  size_t i = slot_of(key);
  while (Lookup[i].entry && Lookup[i].key != key) i = (i + 1) & (Slots - 1);
  if (!Lookup[i].entry) Lookup[i] = {key, &m};
}

struct SortOnce {
  SortOnce() {
    std::sort(std::begin(Instructions), std::end(Instructions), by_name);
    for (const Mnemonic& m : Instructions) enter(m);
    for (const Mnemonic& m : PseudoOps) enter(m);
    for (const Mnemonic& m : Directives) enter(m);
  }
} sort_once;

}  // namespace

const Mnemonic* find_mnemonic(const char* name) {
  uint64_t key;
  if (!name[0] || !pack(name, &key)) return nullptr;  // the table's names are 1 to 6 characters
  for (size_t i = slot_of(key); Lookup[i].entry; i = (i + 1) & (Slots - 1))
    if (Lookup[i].key == key) return Lookup[i].entry;
  return nullptr;
}

const Mnemonic* instruction_table(size_t* count) {
  *count = std::size(Instructions);
  return Instructions;
}

const Mnemonic* pseudo_table(size_t* count) {
  *count = std::size(PseudoOps);
  return PseudoOps;
}

int directive_code(const char* name) {
  // the directives' names packed once, compared as numbers
  static const auto Keys = [] {
    std::array<uint64_t, std::size(Directives)> keys{};
    for (size_t i = 0; i < keys.size(); ++i) pack(Directives[i].name, &keys[i]);
    return keys;
  }();
  uint64_t key = 0;
  if (!pack(name, &key)) return 0;
  for (size_t i = 0; i < Keys.size(); ++i)
    if (Keys[i] == key) return Directives[i].opcode;
  return 0;
}

const Mnemonic* directive_table(size_t* count) {
  *count = std::size(Directives);
  return Directives;
}

}  // namespace zeb
