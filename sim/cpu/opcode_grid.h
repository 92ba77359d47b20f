// The opcode maps as data: the layers of each CPU written as 16x16 grids,
// to be read against the Motorola opcode maps (row = high digit, column =
// low digit), the second bytes each 68HC11 prefix page defines, and the
// BaseCycles of every opcode. ___ marks an entry the layer leaves alone (in
// the 6800 layer: an illegal opcode). Which opcodes exist on which CPU is
// stated here and nowhere else.
#pragma once
#include <array>
#include <cstdint>

#include "cpu/machine.h"
#include "cpu/mnemonics.h"

namespace grid {
using enum Mn;
inline constexpr Mn ___ = Mn::Illegal;

// clang-format off
inline constexpr Mn Layer6800[256] = {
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
inline constexpr Mn Layer6801[256] = {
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

// What the 68HC11 adds to the 6801/6803 (12 entries). Its page prefixes
// 18, 1A and CD are taken by the fetch before the table is consulted.
inline constexpr Mn Layer68HC11[256] = {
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

// The 68HC11 prefix pages. 2: 18 (Y forms), 3: 1A (CPD, and the Y
// registers indexed by X), 4: CD (X registers indexed by Y). T: the three
// simulator instructions, which run on any page.
inline constexpr uint8_t P2 = 1 << 2, P3 = 1 << 3, P4 = 1 << 4, T = P2 | P3 | P4;
// clang-format off
inline constexpr uint8_t PageForms[256] = {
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

// The whole page-1 map of a CPU: its layers, and the simulator's three
// instructions, which exist on every CPU.
constexpr std::array<Mn, 256> page1_map(uint8_t variant) {
  std::array<Mn, 256> map{};
  for (int op = 0; op < 256; ++op) {
    Mn m = Layer6800[op];
    if (variant != Cpu6800 && Layer6801[op] != ___) m = Layer6801[op];
    if (variant == Cpu68HC11 && Layer68HC11[op] != ___) m = Layer68HC11[op];
    map[op] = m;
  }
  map[0x00] = SSTOP;
  map[0x41] = DISP;
  map[0x51] = INKEY;
  return map;
}
inline constexpr std::array<Mn, 256> Map6800 = page1_map(Cpu6800);
inline constexpr std::array<Mn, 256> Map6801 = page1_map(Cpu6801);
inline constexpr std::array<Mn, 256> Map68HC11 = page1_map(Cpu68HC11);
}  // namespace grid

// Which second bytes each 68HC11 prefix page defines (page 1 is the map
// itself).
constexpr bool page_form_defined(uint8_t page, uint8_t op) {
  return (grid::PageForms[op] >> page) & 1u;
}

// The instruction an opcode is on a page of a CPU (Illegal where none).
constexpr Mn mnemonic_at(uint8_t variant, uint8_t page, uint8_t op) {
  const std::array<Mn, 256>& map = variant == Cpu68HC11 ? grid::Map68HC11
                                   : variant == Cpu6801 ? grid::Map6801
                                                        : grid::Map6800;
  if (page == 1) return map[op];
  if (variant != Cpu68HC11 || !page_form_defined(page, op)) return Mn::Illegal;
  return map[op];
}

// BaseCycles by opcode: bits 5-4 give the column of the Motorola map
// (immediate 2, direct 3, indexed 5, extended 4; for 40-7F accumulator A 2,
// accumulator B 3, indexed 5, extended 4). The 68HC11 moves the bit
// instructions (12-15 direct, 1C-1F indexed) and makes the prefix-18 and
// prefix-CD indexed forms indexed by Y.
constexpr uint8_t base_cycles_of(uint8_t op, uint8_t page, bool hc11) {
  constexpr uint8_t column[4] = {2, 3, 5, 4};
  uint8_t b = column[(op >> 4) & 3];
  if (!hc11) return b;
  bool bit_indexed = op >= 0x1C && op <= 0x1F;
  switch (page) {
    case 1:
      if (bit_indexed) return 5;
      if (op >= 0x12 && op <= 0x15) return 3;
      return b;
    case 2:
      if (bit_indexed) return 6;
      return b == 5 ? 6 : b;
    case 4: return b == 5 ? 6 : b;
    default: return b;
  }
}

// The handler's fixed view of an opcode.
constexpr Form form_of(uint8_t variant, uint8_t page, uint8_t op) {
  return Form{page, op, base_cycles_of(op, page, variant == Cpu68HC11), variant};
}
