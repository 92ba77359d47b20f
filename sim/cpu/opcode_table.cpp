// The opcode table in layers, written as 16x16 grids to be read against the
// Motorola opcode maps (row = high digit, column = low digit). ___ marks an
// entry the layer leaves alone (in the 6800 layer: an illegal opcode).
#include "cpu/opcode_table.h"

#include "cpu/handlers.h"

Handler OpcodeTable[256];

namespace {
using namespace op;
constexpr Handler ___ = nullptr;

// clang-format off
constexpr Handler Layer6800[256] = {
//        0     1     2     3     4     5     6     7     8     9     A     B     C     D     E     F
/* 0 */ ___,  NOP,  ___,  ___,  ___,  ___,  TAP,  TPA,  INX,  DEX,  CLV,  SEV,  CLC,  SEC,  CLI,  SEI,
/* 1 */ SBA,  CBA,  ___,  ___,  ___,  ___,  TAB,  TBA,  ___,  DAA,  ___,  ABA,  ___,  ___,  ___,  ___,
/* 2 */ BRA,  ___,  BHI,  BLS,  BCC,  BCS,  BNE,  BEQ,  BVC,  BVS,  BPL,  BMI,  BGE,  BLT,  BGT,  BLE,
/* 3 */ TSX,  INS,  PULA, PULB, DES,  TXS,  PSHA, PSHB, ___,  RTS,  ___,  RTI,  ___,  ___,  WAI,  SWI,
/* 4 */ NEG,  ___,  ___,  COM,  LSR,  ___,  ROR,  ASR,  ASL,  ROL,  DEC,  ___,  INC,  TST,  ___,  CLR,
/* 5 */ NEG,  ___,  ___,  COM,  LSR,  ___,  ROR,  ASR,  ASL,  ROL,  DEC,  ___,  INC,  TST,  ___,  CLR,
/* 6 */ NEG,  ___,  ___,  COM,  LSR,  ___,  ROR,  ASR,  ASL,  ROL,  DEC,  ___,  INC,  TST,  JMP,  CLR,
/* 7 */ NEG,  ___,  ___,  COM,  LSR,  ___,  ROR,  ASR,  ASL,  ROL,  DEC,  ___,  INC,  TST,  JMP,  CLR,
/* 8 */ SUBA, CMPA, SBCA, ___,  ANDA, BITA, LDAA, ___,  EORA, ADCA, ORAA, ADDA, CPX,  BSR,  LDS,  ___,
/* 9 */ SUBA, CMPA, SBCA, ___,  ANDA, BITA, LDAA, STAA, EORA, ADCA, ORAA, ADDA, CPX,  ___,  LDS,  STS,
/* A */ SUBA, CMPA, SBCA, ___,  ANDA, BITA, LDAA, STAA, EORA, ADCA, ORAA, ADDA, CPX,  JSR,  LDS,  STS,
/* B */ SUBA, CMPA, SBCA, ___,  ANDA, BITA, LDAA, STAA, EORA, ADCA, ORAA, ADDA, CPX,  JSR,  LDS,  STS,
/* C */ SUBB, CMPB, SBCB, ___,  ANDB, BITB, LDAB, ___,  EORB, ADCB, ORAB, ADDB, ___,  ___,  LDX,  ___,
/* D */ SUBB, CMPB, SBCB, ___,  ANDB, BITB, LDAB, STAB, EORB, ADCB, ORAB, ADDB, ___,  ___,  LDX,  STX,
/* E */ SUBB, CMPB, SBCB, ___,  ANDB, BITB, LDAB, STAB, EORB, ADCB, ORAB, ADDB, ___,  ___,  LDX,  STX,
/* F */ SUBB, CMPB, SBCB, ___,  ANDB, BITB, LDAB, STAB, EORB, ADCB, ORAB, ADDB, ___,  ___,  LDX,  STX,
};

// What the 6801/6803 adds to the 6800 (23 entries).
constexpr Handler Layer6801[256] = {
//        0     1     2     3     4     5     6     7     8     9     A     B     C     D     E     F
/* 0 */ ___,  ___,  ___,  ___,  LSRD, ASLD, ___,  ___,  ___,  ___,  ___,  ___,  ___,  ___,  ___,  ___,
/* 1 */ ___,  ___,  ___,  ___,  ___,  ___,  ___,  ___,  ___,  ___,  ___,  ___,  ___,  ___,  ___,  ___,
/* 2 */ ___,  BRN,  ___,  ___,  ___,  ___,  ___,  ___,  ___,  ___,  ___,  ___,  ___,  ___,  ___,  ___,
/* 3 */ ___,  ___,  ___,  ___,  ___,  ___,  ___,  ___,  PULX, ___,  ABX,  ___,  PSHX, MUL,  ___,  ___,
/* 4 */ ___,  ___,  ___,  ___,  ___,  ___,  ___,  ___,  ___,  ___,  ___,  ___,  ___,  ___,  ___,  ___,
/* 5 */ ___,  ___,  ___,  ___,  ___,  ___,  ___,  ___,  ___,  ___,  ___,  ___,  ___,  ___,  ___,  ___,
/* 6 */ ___,  ___,  ___,  ___,  ___,  ___,  ___,  ___,  ___,  ___,  ___,  ___,  ___,  ___,  ___,  ___,
/* 7 */ ___,  ___,  ___,  ___,  ___,  ___,  ___,  ___,  ___,  ___,  ___,  ___,  ___,  ___,  ___,  ___,
/* 8 */ ___,  ___,  ___,  SUBD, ___,  ___,  ___,  ___,  ___,  ___,  ___,  ___,  ___,  ___,  ___,  ___,
/* 9 */ ___,  ___,  ___,  SUBD, ___,  ___,  ___,  ___,  ___,  ___,  ___,  ___,  ___,  JSR,  ___,  ___,
/* A */ ___,  ___,  ___,  SUBD, ___,  ___,  ___,  ___,  ___,  ___,  ___,  ___,  ___,  ___,  ___,  ___,
/* B */ ___,  ___,  ___,  SUBD, ___,  ___,  ___,  ___,  ___,  ___,  ___,  ___,  ___,  ___,  ___,  ___,
/* C */ ___,  ___,  ___,  ADDD, ___,  ___,  ___,  ___,  ___,  ___,  ___,  ___,  LDD,  ___,  ___,  ___,
/* D */ ___,  ___,  ___,  ADDD, ___,  ___,  ___,  ___,  ___,  ___,  ___,  ___,  LDD,  STD,  ___,  ___,
/* E */ ___,  ___,  ___,  ADDD, ___,  ___,  ___,  ___,  ___,  ___,  ___,  ___,  LDD,  STD,  ___,  ___,
/* F */ ___,  ___,  ___,  ADDD, ___,  ___,  ___,  ___,  ___,  ___,  ___,  ___,  LDD,  STD,  ___,  ___,
};

// What the 68HC11 adds to the 6801/6803 (12 entries).
constexpr Handler Layer68HC11[256] = {
//        0     1     2     3     4     5     6     7     8     9     A     B     C     D     E     F
/* 0 */ ___,  ___,  IDIV, FDIV, ___,  ___,  ___,  ___,  ___,  ___,  ___,  ___,  ___,  ___,  ___,  ___,
/* 1 */ ___,  ___,  BRSET,BRCLR,BSET, BCLR, ___,  ___,  ___,  ___,  ___,  ___,  BSET, BCLR, BRSET,BRCLR,
/* 2 */ ___,  ___,  ___,  ___,  ___,  ___,  ___,  ___,  ___,  ___,  ___,  ___,  ___,  ___,  ___,  ___,
/* 3 */ ___,  ___,  ___,  ___,  ___,  ___,  ___,  ___,  ___,  ___,  ___,  ___,  ___,  ___,  ___,  ___,
/* 4 */ ___,  ___,  ___,  ___,  ___,  ___,  ___,  ___,  ___,  ___,  ___,  ___,  ___,  ___,  ___,  ___,
/* 5 */ ___,  ___,  ___,  ___,  ___,  ___,  ___,  ___,  ___,  ___,  ___,  ___,  ___,  ___,  ___,  ___,
/* 6 */ ___,  ___,  ___,  ___,  ___,  ___,  ___,  ___,  ___,  ___,  ___,  ___,  ___,  ___,  ___,  ___,
/* 7 */ ___,  ___,  ___,  ___,  ___,  ___,  ___,  ___,  ___,  ___,  ___,  ___,  ___,  ___,  ___,  ___,
/* 8 */ ___,  ___,  ___,  ___,  ___,  ___,  ___,  ___,  ___,  ___,  ___,  ___,  ___,  ___,  ___,  XGDX,
/* 9 */ ___,  ___,  ___,  ___,  ___,  ___,  ___,  ___,  ___,  ___,  ___,  ___,  ___,  ___,  ___,  ___,
/* A */ ___,  ___,  ___,  ___,  ___,  ___,  ___,  ___,  ___,  ___,  ___,  ___,  ___,  ___,  ___,  ___,
/* B */ ___,  ___,  ___,  ___,  ___,  ___,  ___,  ___,  ___,  ___,  ___,  ___,  ___,  ___,  ___,  ___,
/* C */ ___,  ___,  ___,  ___,  ___,  ___,  ___,  ___,  ___,  ___,  ___,  ___,  ___,  ___,  ___,  STOP,
/* D */ ___,  ___,  ___,  ___,  ___,  ___,  ___,  ___,  ___,  ___,  ___,  ___,  ___,  ___,  ___,  ___,
/* E */ ___,  ___,  ___,  ___,  ___,  ___,  ___,  ___,  ___,  ___,  ___,  ___,  ___,  ___,  ___,  ___,
/* F */ ___,  ___,  ___,  ___,  ___,  ___,  ___,  ___,  ___,  ___,  ___,  ___,  ___,  ___,  ___,  ___,
};
// clang-format on

// Entries of `layer` on or, when off, back to the 6800 layer's.
void apply_layer(const Handler* layer, bool on) {
  for (int op = 0; op < 256; ++op) {
    if (layer[op] == nullptr) continue;
    Handler base = Layer6800[op];
    OpcodeTable[op] = on ? layer[op] : (base ? base : illegal_instruction);
  }
}
}  // namespace

void build_6800_table() {
  for (int op = 0; op < 256; ++op) OpcodeTable[op] = Layer6800[op] ? Layer6800[op] : illegal_instruction;
}

// The simulator's three instructions exist on every CPU.
void install_trap_opcodes() {
  OpcodeTable[0x00] = simulator_stop;
  OpcodeTable[0x41] = simulator_display;
  OpcodeTable[0x51] = simulator_inkey;
}

void enable_6801_opcodes(bool on) { apply_layer(Layer6801, on); }
void enable_68hc11_opcodes(bool on) { apply_layer(Layer68HC11, on); }

namespace {
constexpr uint8_t P2 = 1 << 2, P3 = 1 << 3, P4 = 1 << 4, T = P2 | P3 | P4;
}

// The 68HC11 prefix pages. 2: 18 (Y forms), 3: 1A (CPD, and the Y
// registers indexed by X), 4: CD (X registers indexed by Y). T: the three
// simulator instructions, which run on any page.
// clang-format off
const uint8_t PageForms[256] = {
//        0      1      2      3      4      5      6      7      8      9      A      B      C      D      E      F
/* 0 */ T,     0,     0,     0,     0,     0,     0,     0,     P2,    P2,    0,     0,     0,     0,     0,     0,
/* 1 */ 0,     0,     0,     0,     0,     0,     0,     0,     0,     0,     0,     0,     P2,    P2,    P2,    P2,
/* 2 */ 0,     0,     0,     0,     0,     0,     0,     0,     0,     0,     0,     0,     0,     0,     0,     0,
/* 3 */ P2,    0,     0,     0,     0,     P2,    0,     0,     P2,    0,     P2,    0,     P2,    0,     0,     0,
/* 4 */ 0,     T,     0,     0,     0,     0,     0,     0,     0,     0,     0,     0,     0,     0,     0,     0,
/* 5 */ 0,     T,     0,     0,     0,     0,     0,     0,     0,     0,     0,     0,     0,     0,     0,     0,
/* 6 */ P2,    0,     0,     P2,    P2,    0,     P2,    P2,    P2,    P2,    P2,    0,     P2,    P2,    P2,    P2,
/* 7 */ 0,     0,     0,     0,     0,     0,     0,     0,     0,     0,     0,     0,     0,     0,     0,     0,
/* 8 */ 0,     0,     0,     P3,    0,     0,     0,     0,     0,     0,     0,     0,     P2,    0,     0,     P2,
/* 9 */ 0,     0,     0,     P3,    0,     0,     0,     0,     0,     0,     0,     0,     P2,    0,     0,     0,
/* A */ P2,    P2,    P2,    P2|P3|P4, P2, P2,    P2,    P2,    P2,    P2,    P2,    P2,    P2|P3|P4, P2, P2,  P2,
/* B */ 0,     0,     0,     P3,    0,     0,     0,     0,     0,     0,     0,     0,     P2,    0,     0,     0,
/* C */ 0,     0,     0,     0,     0,     0,     0,     0,     0,     0,     0,     0,     0,     0,     P2,    0,
/* D */ 0,     0,     0,     0,     0,     0,     0,     0,     0,     0,     0,     0,     0,     0,     P2,    P2,
/* E */ P2,    P2,    P2,    P2,    P2,    P2,    P2,    P2,    P2,    P2,    P2,    P2,    P2,    P2,    P2|P3|P4, P2|P3|P4,
/* F */ 0,     0,     0,     0,     0,     0,     0,     0,     0,     0,     0,     0,     0,     0,     P2,    P2,
};
// clang-format on
