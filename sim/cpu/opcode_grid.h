// The instruction database: for each CPU and opcode page, the mnemonic,
// the addressing mode and the cycles of every opcode, written as 16x16
// grids to be read against the Motorola opcode maps (row = high digit,
// column = low digit). The length follows from the mode (and the prefix).
// Which opcode exists on which CPU, what it is called, how its operand is
// written and how long it takes is stated here and nowhere else: the core's
// handlers, the opcode tables, the disassembler, the line assembler and the
// lists of illegal opcodes are all made from these tables.
#pragma once
#include <array>
#include <cstdint>

#include "cpu/form.h"
#include "cpu/machine.h"
#include "cpu/mnemonics.h"

namespace grid {
// clang-format off
namespace names {
using enum Mn;
// The grids are indexed straight by the opcode, so a cell's place is its meaning: BD is row B,
// column D, which is JSR in the three page 1 grids. Each row must keep its 16 cells. One cell too
// many in a grid does not compile, but one too few compiles: the cells after the gap move down one
// opcode and the last one is filled with value 0, which is Illegal as well. The same
// three-character name is declared again in modes and cycles with the type those grids need, so an
// empty cell looks alike in all three.
inline constexpr Mn ___ = Mn::Illegal;

// ___ is no instruction. The simulator's own SSTOP, DISP and INKEY stand at
// 00, 41 and 51 on every CPU and page.
// The 6800.
inline constexpr Mn Names6800[256] = {
//      0      1      2      3      4      5      6      7      8      9      A      B      C      D      E      F
/* 0 */ SSTOP, NOP,   ___,   ___,   ___,   ___,   TAP,   TPA,   INX,   DEX,   CLV,   SEV,   CLC,   SEC,   CLI,   SEI,
/* 1 */ SBA,   CBA,   ___,   ___,   ___,   ___,   TAB,   TBA,   ___,   DAA,   ___,   ABA,   ___,   ___,   ___,   ___,
/* 2 */ BRA,   ___,   BHI,   BLS,   BCC,   BCS,   BNE,   BEQ,   BVC,   BVS,   BPL,   BMI,   BGE,   BLT,   BGT,   BLE,
/* 3 */ TSX,   INS,   PULA,  PULB,  DES,   TXS,   PSHA,  PSHB,  ___,   RTS,   ___,   RTI,   ___,   ___,   WAI,   SWI,
/* 4 */ NEGA,  DISP,  ___,   COMA,  LSRA,  ___,   RORA,  ASRA,  ASLA,  ROLA,  DECA,  ___,   INCA,  TSTA,  ___,   CLRA,
/* 5 */ NEGB,  INKEY, ___,   COMB,  LSRB,  ___,   RORB,  ASRB,  ASLB,  ROLB,  DECB,  ___,   INCB,  TSTB,  ___,   CLRB,
/* 6 */ NEG,   ___,   ___,   COM,   LSR,   ___,   ROR,   ASR,   ASL,   ROL,   DEC,   ___,   INC,   TST,   JMP,   CLR,
/* 7 */ NEG,   ___,   ___,   COM,   LSR,   ___,   ROR,   ASR,   ASL,   ROL,   DEC,   ___,   INC,   TST,   JMP,   CLR,
/* 8 */ SUBA,  CMPA,  SBCA,  ___,   ANDA,  BITA,  LDAA,  ___,   EORA,  ADCA,  ORAA,  ADDA,  CPX,   BSR,   LDS,   ___,
/* 9 */ SUBA,  CMPA,  SBCA,  ___,   ANDA,  BITA,  LDAA,  STAA,  EORA,  ADCA,  ORAA,  ADDA,  CPX,   ___,   LDS,   STS,
/* A */ SUBA,  CMPA,  SBCA,  ___,   ANDA,  BITA,  LDAA,  STAA,  EORA,  ADCA,  ORAA,  ADDA,  CPX,   JSR,   LDS,   STS,
/* B */ SUBA,  CMPA,  SBCA,  ___,   ANDA,  BITA,  LDAA,  STAA,  EORA,  ADCA,  ORAA,  ADDA,  CPX,   JSR,   LDS,   STS,
/* C */ SUBB,  CMPB,  SBCB,  ___,   ANDB,  BITB,  LDAB,  ___,   EORB,  ADCB,  ORAB,  ADDB,  ___,   ___,   LDX,   ___,
/* D */ SUBB,  CMPB,  SBCB,  ___,   ANDB,  BITB,  LDAB,  STAB,  EORB,  ADCB,  ORAB,  ADDB,  ___,   ___,   LDX,   STX,
/* E */ SUBB,  CMPB,  SBCB,  ___,   ANDB,  BITB,  LDAB,  STAB,  EORB,  ADCB,  ORAB,  ADDB,  ___,   ___,   LDX,   STX,
/* F */ SUBB,  CMPB,  SBCB,  ___,   ANDB,  BITB,  LDAB,  STAB,  EORB,  ADCB,  ORAB,  ADDB,  ___,   ___,   LDX,   STX,
};

// The 6801/6803.
inline constexpr Mn Names6801[256] = {
//      0      1      2      3      4      5      6      7      8      9      A      B      C      D      E      F
/* 0 */ SSTOP, NOP,   ___,   ___,   LSRD,  ASLD,  TAP,   TPA,   INX,   DEX,   CLV,   SEV,   CLC,   SEC,   CLI,   SEI,
/* 1 */ SBA,   CBA,   ___,   ___,   ___,   ___,   TAB,   TBA,   ___,   DAA,   ___,   ABA,   ___,   ___,   ___,   ___,
/* 2 */ BRA,   BRN,   BHI,   BLS,   BCC,   BCS,   BNE,   BEQ,   BVC,   BVS,   BPL,   BMI,   BGE,   BLT,   BGT,   BLE,
/* 3 */ TSX,   INS,   PULA,  PULB,  DES,   TXS,   PSHA,  PSHB,  PULX,  RTS,   ABX,   RTI,   PSHX,  MUL,   WAI,   SWI,
/* 4 */ NEGA,  DISP,  ___,   COMA,  LSRA,  ___,   RORA,  ASRA,  ASLA,  ROLA,  DECA,  ___,   INCA,  TSTA,  ___,   CLRA,
/* 5 */ NEGB,  INKEY, ___,   COMB,  LSRB,  ___,   RORB,  ASRB,  ASLB,  ROLB,  DECB,  ___,   INCB,  TSTB,  ___,   CLRB,
/* 6 */ NEG,   ___,   ___,   COM,   LSR,   ___,   ROR,   ASR,   ASL,   ROL,   DEC,   ___,   INC,   TST,   JMP,   CLR,
/* 7 */ NEG,   ___,   ___,   COM,   LSR,   ___,   ROR,   ASR,   ASL,   ROL,   DEC,   ___,   INC,   TST,   JMP,   CLR,
/* 8 */ SUBA,  CMPA,  SBCA,  SUBD,  ANDA,  BITA,  LDAA,  ___,   EORA,  ADCA,  ORAA,  ADDA,  CPX,   BSR,   LDS,   ___,
/* 9 */ SUBA,  CMPA,  SBCA,  SUBD,  ANDA,  BITA,  LDAA,  STAA,  EORA,  ADCA,  ORAA,  ADDA,  CPX,   JSR,   LDS,   STS,
/* A */ SUBA,  CMPA,  SBCA,  SUBD,  ANDA,  BITA,  LDAA,  STAA,  EORA,  ADCA,  ORAA,  ADDA,  CPX,   JSR,   LDS,   STS,
/* B */ SUBA,  CMPA,  SBCA,  SUBD,  ANDA,  BITA,  LDAA,  STAA,  EORA,  ADCA,  ORAA,  ADDA,  CPX,   JSR,   LDS,   STS,
/* C */ SUBB,  CMPB,  SBCB,  ADDD,  ANDB,  BITB,  LDAB,  ___,   EORB,  ADCB,  ORAB,  ADDB,  LDD,   ___,   LDX,   ___,
/* D */ SUBB,  CMPB,  SBCB,  ADDD,  ANDB,  BITB,  LDAB,  STAB,  EORB,  ADCB,  ORAB,  ADDB,  LDD,   STD,   LDX,   STX,
/* E */ SUBB,  CMPB,  SBCB,  ADDD,  ANDB,  BITB,  LDAB,  STAB,  EORB,  ADCB,  ORAB,  ADDB,  LDD,   STD,   LDX,   STX,
/* F */ SUBB,  CMPB,  SBCB,  ADDD,  ANDB,  BITB,  LDAB,  STAB,  EORB,  ADCB,  ORAB,  ADDB,  LDD,   STD,   LDX,   STX,
};

// The 68HC11, no prefix.
inline constexpr Mn Names68HC11[256] = {
//      0      1      2      3      4      5      6      7      8      9      A      B      C      D      E      F
/* 0 */ SSTOP, NOP,   IDIV,  FDIV,  LSRD,  ASLD,  TAP,   TPA,   INX,   DEX,   CLV,   SEV,   CLC,   SEC,   CLI,   SEI,
/* 1 */ SBA,   CBA,   BRSET, BRCLR, BSET,  BCLR,  TAB,   TBA,   ___,   DAA,   ___,   ABA,   BSET,  BCLR,  BRSET, BRCLR,
/* 2 */ BRA,   BRN,   BHI,   BLS,   BCC,   BCS,   BNE,   BEQ,   BVC,   BVS,   BPL,   BMI,   BGE,   BLT,   BGT,   BLE,
/* 3 */ TSX,   INS,   PULA,  PULB,  DES,   TXS,   PSHA,  PSHB,  PULX,  RTS,   ABX,   RTI,   PSHX,  MUL,   WAI,   SWI,
/* 4 */ NEGA,  DISP,  ___,   COMA,  LSRA,  ___,   RORA,  ASRA,  ASLA,  ROLA,  DECA,  ___,   INCA,  TSTA,  ___,   CLRA,
/* 5 */ NEGB,  INKEY, ___,   COMB,  LSRB,  ___,   RORB,  ASRB,  ASLB,  ROLB,  DECB,  ___,   INCB,  TSTB,  ___,   CLRB,
/* 6 */ NEG,   ___,   ___,   COM,   LSR,   ___,   ROR,   ASR,   ASL,   ROL,   DEC,   ___,   INC,   TST,   JMP,   CLR,
/* 7 */ NEG,   ___,   ___,   COM,   LSR,   ___,   ROR,   ASR,   ASL,   ROL,   DEC,   ___,   INC,   TST,   JMP,   CLR,
/* 8 */ SUBA,  CMPA,  SBCA,  SUBD,  ANDA,  BITA,  LDAA,  ___,   EORA,  ADCA,  ORAA,  ADDA,  CPX,   BSR,   LDS,   XGDX,
/* 9 */ SUBA,  CMPA,  SBCA,  SUBD,  ANDA,  BITA,  LDAA,  STAA,  EORA,  ADCA,  ORAA,  ADDA,  CPX,   JSR,   LDS,   STS,
/* A */ SUBA,  CMPA,  SBCA,  SUBD,  ANDA,  BITA,  LDAA,  STAA,  EORA,  ADCA,  ORAA,  ADDA,  CPX,   JSR,   LDS,   STS,
/* B */ SUBA,  CMPA,  SBCA,  SUBD,  ANDA,  BITA,  LDAA,  STAA,  EORA,  ADCA,  ORAA,  ADDA,  CPX,   JSR,   LDS,   STS,
/* C */ SUBB,  CMPB,  SBCB,  ADDD,  ANDB,  BITB,  LDAB,  ___,   EORB,  ADCB,  ORAB,  ADDB,  LDD,   ___,   LDX,   STOP,
/* D */ SUBB,  CMPB,  SBCB,  ADDD,  ANDB,  BITB,  LDAB,  STAB,  EORB,  ADCB,  ORAB,  ADDB,  LDD,   STD,   LDX,   STX,
/* E */ SUBB,  CMPB,  SBCB,  ADDD,  ANDB,  BITB,  LDAB,  STAB,  EORB,  ADCB,  ORAB,  ADDB,  LDD,   STD,   LDX,   STX,
/* F */ SUBB,  CMPB,  SBCB,  ADDD,  ANDB,  BITB,  LDAB,  STAB,  EORB,  ADCB,  ORAB,  ADDB,  LDD,   STD,   LDX,   STX,
};

// The 68HC11 after the prefix 18: the Y forms.
inline constexpr Mn Names68HC11Page2[256] = {
//      0      1      2      3      4      5      6      7      8      9      A      B      C      D      E      F
/* 0 */ SSTOP, ___,   ___,   ___,   ___,   ___,   ___,   ___,   INY,   DEY,   ___,   ___,   ___,   ___,   ___,   ___,
/* 1 */ ___,   ___,   ___,   ___,   ___,   ___,   ___,   ___,   ___,   ___,   ___,   ___,   BSET,  BCLR,  BRSET, BRCLR,
/* 2 */ ___,   ___,   ___,   ___,   ___,   ___,   ___,   ___,   ___,   ___,   ___,   ___,   ___,   ___,   ___,   ___,
/* 3 */ TSY,   ___,   ___,   ___,   ___,   TYS,   ___,   ___,   PULY,  ___,   ABY,   ___,   PSHY,  ___,   ___,   ___,
/* 4 */ ___,   DISP,  ___,   ___,   ___,   ___,   ___,   ___,   ___,   ___,   ___,   ___,   ___,   ___,   ___,   ___,
/* 5 */ ___,   INKEY, ___,   ___,   ___,   ___,   ___,   ___,   ___,   ___,   ___,   ___,   ___,   ___,   ___,   ___,
/* 6 */ NEG,   ___,   ___,   COM,   LSR,   ___,   ROR,   ASR,   ASL,   ROL,   DEC,   ___,   INC,   TST,   JMP,   CLR,
/* 7 */ ___,   ___,   ___,   ___,   ___,   ___,   ___,   ___,   ___,   ___,   ___,   ___,   ___,   ___,   ___,   ___,
/* 8 */ ___,   ___,   ___,   ___,   ___,   ___,   ___,   ___,   ___,   ___,   ___,   ___,   CPY,   ___,   ___,   XGDY,
/* 9 */ ___,   ___,   ___,   ___,   ___,   ___,   ___,   ___,   ___,   ___,   ___,   ___,   CPY,   ___,   ___,   ___,
/* A */ SUBA,  CMPA,  SBCA,  SUBD,  ANDA,  BITA,  LDAA,  STAA,  EORA,  ADCA,  ORAA,  ADDA,  CPY,   JSR,   LDS,   STS,
/* B */ ___,   ___,   ___,   ___,   ___,   ___,   ___,   ___,   ___,   ___,   ___,   ___,   CPY,   ___,   ___,   ___,
/* C */ ___,   ___,   ___,   ___,   ___,   ___,   ___,   ___,   ___,   ___,   ___,   ___,   ___,   ___,   LDY,   ___,
/* D */ ___,   ___,   ___,   ___,   ___,   ___,   ___,   ___,   ___,   ___,   ___,   ___,   ___,   ___,   LDY,   STY,
/* E */ SUBB,  CMPB,  SBCB,  ADDD,  ANDB,  BITB,  LDAB,  STAB,  EORB,  ADCB,  ORAB,  ADDB,  LDD,   STD,   LDY,   STY,
/* F */ ___,   ___,   ___,   ___,   ___,   ___,   ___,   ___,   ___,   ___,   ___,   ___,   ___,   ___,   LDY,   STY,
};

// The 68HC11 after the prefix 1A: CPD, and the Y register indexed by X.
inline constexpr Mn Names68HC11Page3[256] = {
//      0      1      2      3      4      5      6      7      8      9      A      B      C      D      E      F
/* 0 */ SSTOP, ___,   ___,   ___,   ___,   ___,   ___,   ___,   ___,   ___,   ___,   ___,   ___,   ___,   ___,   ___,
/* 1 */ ___,   ___,   ___,   ___,   ___,   ___,   ___,   ___,   ___,   ___,   ___,   ___,   ___,   ___,   ___,   ___,
/* 2 */ ___,   ___,   ___,   ___,   ___,   ___,   ___,   ___,   ___,   ___,   ___,   ___,   ___,   ___,   ___,   ___,
/* 3 */ ___,   ___,   ___,   ___,   ___,   ___,   ___,   ___,   ___,   ___,   ___,   ___,   ___,   ___,   ___,   ___,
/* 4 */ ___,   DISP,  ___,   ___,   ___,   ___,   ___,   ___,   ___,   ___,   ___,   ___,   ___,   ___,   ___,   ___,
/* 5 */ ___,   INKEY, ___,   ___,   ___,   ___,   ___,   ___,   ___,   ___,   ___,   ___,   ___,   ___,   ___,   ___,
/* 6 */ ___,   ___,   ___,   ___,   ___,   ___,   ___,   ___,   ___,   ___,   ___,   ___,   ___,   ___,   ___,   ___,
/* 7 */ ___,   ___,   ___,   ___,   ___,   ___,   ___,   ___,   ___,   ___,   ___,   ___,   ___,   ___,   ___,   ___,
/* 8 */ ___,   ___,   ___,   CPD,   ___,   ___,   ___,   ___,   ___,   ___,   ___,   ___,   ___,   ___,   ___,   ___,
/* 9 */ ___,   ___,   ___,   CPD,   ___,   ___,   ___,   ___,   ___,   ___,   ___,   ___,   ___,   ___,   ___,   ___,
/* A */ ___,   ___,   ___,   CPD,   ___,   ___,   ___,   ___,   ___,   ___,   ___,   ___,   CPY,   ___,   ___,   ___,
/* B */ ___,   ___,   ___,   CPD,   ___,   ___,   ___,   ___,   ___,   ___,   ___,   ___,   ___,   ___,   ___,   ___,
/* C */ ___,   ___,   ___,   ___,   ___,   ___,   ___,   ___,   ___,   ___,   ___,   ___,   ___,   ___,   ___,   ___,
/* D */ ___,   ___,   ___,   ___,   ___,   ___,   ___,   ___,   ___,   ___,   ___,   ___,   ___,   ___,   ___,   ___,
/* E */ ___,   ___,   ___,   ___,   ___,   ___,   ___,   ___,   ___,   ___,   ___,   ___,   ___,   ___,   LDY,   STY,
/* F */ ___,   ___,   ___,   ___,   ___,   ___,   ___,   ___,   ___,   ___,   ___,   ___,   ___,   ___,   ___,   ___,
};

// The 68HC11 after the prefix CD: CPD, and the X register indexed by Y.
inline constexpr Mn Names68HC11Page4[256] = {
//      0      1      2      3      4      5      6      7      8      9      A      B      C      D      E      F
/* 0 */ SSTOP, ___,   ___,   ___,   ___,   ___,   ___,   ___,   ___,   ___,   ___,   ___,   ___,   ___,   ___,   ___,
/* 1 */ ___,   ___,   ___,   ___,   ___,   ___,   ___,   ___,   ___,   ___,   ___,   ___,   ___,   ___,   ___,   ___,
/* 2 */ ___,   ___,   ___,   ___,   ___,   ___,   ___,   ___,   ___,   ___,   ___,   ___,   ___,   ___,   ___,   ___,
/* 3 */ ___,   ___,   ___,   ___,   ___,   ___,   ___,   ___,   ___,   ___,   ___,   ___,   ___,   ___,   ___,   ___,
/* 4 */ ___,   DISP,  ___,   ___,   ___,   ___,   ___,   ___,   ___,   ___,   ___,   ___,   ___,   ___,   ___,   ___,
/* 5 */ ___,   INKEY, ___,   ___,   ___,   ___,   ___,   ___,   ___,   ___,   ___,   ___,   ___,   ___,   ___,   ___,
/* 6 */ ___,   ___,   ___,   ___,   ___,   ___,   ___,   ___,   ___,   ___,   ___,   ___,   ___,   ___,   ___,   ___,
/* 7 */ ___,   ___,   ___,   ___,   ___,   ___,   ___,   ___,   ___,   ___,   ___,   ___,   ___,   ___,   ___,   ___,
/* 8 */ ___,   ___,   ___,   ___,   ___,   ___,   ___,   ___,   ___,   ___,   ___,   ___,   ___,   ___,   ___,   ___,
/* 9 */ ___,   ___,   ___,   ___,   ___,   ___,   ___,   ___,   ___,   ___,   ___,   ___,   ___,   ___,   ___,   ___,
/* A */ ___,   ___,   ___,   CPD,   ___,   ___,   ___,   ___,   ___,   ___,   ___,   ___,   CPX,   ___,   ___,   ___,
/* B */ ___,   ___,   ___,   ___,   ___,   ___,   ___,   ___,   ___,   ___,   ___,   ___,   ___,   ___,   ___,   ___,
/* C */ ___,   ___,   ___,   ___,   ___,   ___,   ___,   ___,   ___,   ___,   ___,   ___,   ___,   ___,   ___,   ___,
/* D */ ___,   ___,   ___,   ___,   ___,   ___,   ___,   ___,   ___,   ___,   ___,   ___,   ___,   ___,   ___,   ___,
/* E */ ___,   ___,   ___,   ___,   ___,   ___,   ___,   ___,   ___,   ___,   ___,   ___,   ___,   ___,   LDX,   STX,
/* F */ ___,   ___,   ___,   ___,   ___,   ___,   ___,   ___,   ___,   ___,   ___,   ___,   ___,   ___,   ___,   ___,
};

}  // namespace names

// An opcode's addressing mode is the same on every CPU that has it, so page
// 1 has one grid of modes for the three CPUs.
namespace modes {
// A filled mode cell does not mean that the opcode exists. Page 1 is shared by three CPUs, so it
// carries the mode of any opcode that one of them has: 12 is RDI for the 68HC11's BRSET although
// the 6800 and 6801 define nothing there, and row 9 is DIR throughout although 9D is no
// instruction on the 6800. The names grid decides whether an opcode exists, and instruction_at
// asks it first. An opcode given a name on some CPU needs its mode here too, or it would be looked
// up with Mode::None.
inline constexpr Mode ___ = Mode::None, INH = Mode::Inherent, IM1 = Mode::Immediate8,
                      IM2 = Mode::Immediate16, DIR = Mode::Direct, EXT = Mode::Extended,
                      IDX = Mode::IndexedX, IDY = Mode::IndexedY, REL = Mode::Relative,
                      BDI = Mode::BitDirect, BIX = Mode::BitIndexedX, BIY = Mode::BitIndexedY,
                      RDI = Mode::BitBranchDirect, RIX = Mode::BitBranchIndexedX,
                      RIY = Mode::BitBranchIndexedY;

// No prefix, on every CPU that has the opcode.
inline constexpr Mode ModesPage1[256] = {
//      0    1    2    3    4    5    6    7    8    9    A    B    C    D    E    F
/* 0 */ INH, INH, INH, INH, INH, INH, INH, INH, INH, INH, INH, INH, INH, INH, INH, INH,
/* 1 */ INH, INH, RDI, RDI, BDI, BDI, INH, INH, ___, INH, ___, INH, BIX, BIX, RIX, RIX,
/* 2 */ REL, REL, REL, REL, REL, REL, REL, REL, REL, REL, REL, REL, REL, REL, REL, REL,
/* 3 */ INH, INH, INH, INH, INH, INH, INH, INH, INH, INH, INH, INH, INH, INH, INH, INH,
/* 4 */ INH, INH, ___, INH, INH, ___, INH, INH, INH, INH, INH, ___, INH, INH, ___, INH,
/* 5 */ INH, INH, ___, INH, INH, ___, INH, INH, INH, INH, INH, ___, INH, INH, ___, INH,
/* 6 */ IDX, ___, ___, IDX, IDX, ___, IDX, IDX, IDX, IDX, IDX, ___, IDX, IDX, IDX, IDX,
/* 7 */ EXT, ___, ___, EXT, EXT, ___, EXT, EXT, EXT, EXT, EXT, ___, EXT, EXT, EXT, EXT,
/* 8 */ IM1, IM1, IM1, IM2, IM1, IM1, IM1, ___, IM1, IM1, IM1, IM1, IM2, REL, IM2, INH,
/* 9 */ DIR, DIR, DIR, DIR, DIR, DIR, DIR, DIR, DIR, DIR, DIR, DIR, DIR, DIR, DIR, DIR,
/* A */ IDX, IDX, IDX, IDX, IDX, IDX, IDX, IDX, IDX, IDX, IDX, IDX, IDX, IDX, IDX, IDX,
/* B */ EXT, EXT, EXT, EXT, EXT, EXT, EXT, EXT, EXT, EXT, EXT, EXT, EXT, EXT, EXT, EXT,
/* C */ IM1, IM1, IM1, IM2, IM1, IM1, IM1, ___, IM1, IM1, IM1, IM1, IM2, ___, IM2, INH,
/* D */ DIR, DIR, DIR, DIR, DIR, DIR, DIR, DIR, DIR, DIR, DIR, DIR, DIR, DIR, DIR, DIR,
/* E */ IDX, IDX, IDX, IDX, IDX, IDX, IDX, IDX, IDX, IDX, IDX, IDX, IDX, IDX, IDX, IDX,
/* F */ EXT, EXT, EXT, EXT, EXT, EXT, EXT, EXT, EXT, EXT, EXT, EXT, EXT, EXT, EXT, EXT,
};

// Prefix 18.
inline constexpr Mode ModesPage2[256] = {
//      0    1    2    3    4    5    6    7    8    9    A    B    C    D    E    F
/* 0 */ INH, ___, ___, ___, ___, ___, ___, ___, INH, INH, ___, ___, ___, ___, ___, ___,
/* 1 */ ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, BIY, BIY, RIY, RIY,
/* 2 */ ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___,
/* 3 */ INH, ___, ___, ___, ___, INH, ___, ___, INH, ___, INH, ___, INH, ___, ___, ___,
/* 4 */ ___, INH, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___,
/* 5 */ ___, INH, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___,
/* 6 */ IDY, ___, ___, IDY, IDY, ___, IDY, IDY, IDY, IDY, IDY, ___, IDY, IDY, IDY, IDY,
/* 7 */ ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___,
/* 8 */ ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, IM2, ___, ___, INH,
/* 9 */ ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, DIR, ___, ___, ___,
/* A */ IDY, IDY, IDY, IDY, IDY, IDY, IDY, IDY, IDY, IDY, IDY, IDY, IDY, IDY, IDY, IDY,
/* B */ ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, EXT, ___, ___, ___,
/* C */ ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, IM2, ___,
/* D */ ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, DIR, DIR,
/* E */ IDY, IDY, IDY, IDY, IDY, IDY, IDY, IDY, IDY, IDY, IDY, IDY, IDY, IDY, IDY, IDY,
/* F */ ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, EXT, EXT,
};

// Prefix 1A.
inline constexpr Mode ModesPage3[256] = {
//      0    1    2    3    4    5    6    7    8    9    A    B    C    D    E    F
/* 0 */ INH, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___,
/* 1 */ ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___,
/* 2 */ ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___,
/* 3 */ ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___,
/* 4 */ ___, INH, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___,
/* 5 */ ___, INH, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___,
/* 6 */ ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___,
/* 7 */ ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___,
/* 8 */ ___, ___, ___, IM2, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___,
/* 9 */ ___, ___, ___, DIR, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___,
/* A */ ___, ___, ___, IDX, ___, ___, ___, ___, ___, ___, ___, ___, IDX, ___, ___, ___,
/* B */ ___, ___, ___, EXT, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___,
/* C */ ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___,
/* D */ ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___,
/* E */ ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, IDX, IDX,
/* F */ ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___,
};

// Prefix CD.
inline constexpr Mode ModesPage4[256] = {
//      0    1    2    3    4    5    6    7    8    9    A    B    C    D    E    F
/* 0 */ INH, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___,
/* 1 */ ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___,
/* 2 */ ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___,
/* 3 */ ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___,
/* 4 */ ___, INH, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___,
/* 5 */ ___, INH, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___,
/* 6 */ ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___,
/* 7 */ ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___,
/* 8 */ ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___,
/* 9 */ ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___,
/* A */ ___, ___, ___, IDY, ___, ___, ___, ___, ___, ___, ___, ___, IDY, ___, ___, ___,
/* B */ ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___,
/* C */ ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___,
/* D */ ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___,
/* E */ ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, IDY, IDY,
/* F */ ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___,
};

}  // namespace modes

// Machine cycles of each instruction (the simulator's own instructions take
// none). An interrupt entry's 12 (14 on the 68HC11) are counted by the
// entry, not here.
namespace cycles {
// A count of 0 is ambiguous: it stands in the empty cells and also at SSTOP, DISP and INKEY, so it
// can't be used to test whether an opcode is defined. Unlike the modes, the cycles differ between
// CPUs on page 1, hence a grid for each: JSR extended (BD) takes 9 on the 6800 and 6 on the other
// two. On the prefixed pages the count is for the whole instruction, prefix included: INX (08)
// takes 3 and INY (18 08) takes 4. The largest count is 41, for IDIV and FDIV, well within a byte.
inline constexpr uint8_t ___ = 0;

// The 6800.
inline constexpr uint8_t Cycles6800[256] = {
//      0    1    2    3    4    5    6    7    8    9    A    B    C    D    E    F
/* 0 */ 0,   2,   ___, ___, ___, ___, 2,   2,   4,   4,   2,   2,   2,   2,   2,   2,
/* 1 */ 2,   2,   ___, ___, ___, ___, 2,   2,   ___, 2,   ___, 2,   ___, ___, ___, ___,
/* 2 */ 4,   ___, 4,   4,   4,   4,   4,   4,   4,   4,   4,   4,   4,   4,   4,   4,
/* 3 */ 4,   4,   4,   4,   4,   4,   4,   4,   ___, 5,   ___, 10,  ___, ___, 12,  12,
/* 4 */ 2,   0,   ___, 2,   2,   ___, 2,   2,   2,   2,   2,   ___, 2,   2,   ___, 2,
/* 5 */ 2,   0,   ___, 2,   2,   ___, 2,   2,   2,   2,   2,   ___, 2,   2,   ___, 2,
/* 6 */ 7,   ___, ___, 7,   7,   ___, 7,   7,   7,   7,   7,   ___, 7,   7,   4,   7,
/* 7 */ 6,   ___, ___, 6,   6,   ___, 6,   6,   6,   6,   6,   ___, 6,   6,   3,   6,
/* 8 */ 2,   2,   2,   ___, 2,   2,   2,   ___, 2,   2,   2,   2,   3,   8,   3,   ___,
/* 9 */ 3,   3,   3,   ___, 3,   3,   3,   4,   3,   3,   3,   3,   4,   ___, 4,   5,
/* A */ 5,   5,   5,   ___, 5,   5,   5,   6,   5,   5,   5,   5,   6,   8,   6,   7,
/* B */ 4,   4,   4,   ___, 4,   4,   4,   5,   4,   4,   4,   4,   5,   9,   5,   6,
/* C */ 2,   2,   2,   ___, 2,   2,   2,   ___, 2,   2,   2,   2,   ___, ___, 3,   ___,
/* D */ 3,   3,   3,   ___, 3,   3,   3,   4,   3,   3,   3,   3,   ___, ___, 4,   5,
/* E */ 5,   5,   5,   ___, 5,   5,   5,   6,   5,   5,   5,   5,   ___, ___, 6,   7,
/* F */ 4,   4,   4,   ___, 4,   4,   4,   5,   4,   4,   4,   4,   ___, ___, 5,   6,
};

// The 6801/6803.
inline constexpr uint8_t Cycles6801[256] = {
//      0    1    2    3    4    5    6    7    8    9    A    B    C    D    E    F
/* 0 */ 0,   2,   ___, ___, 3,   3,   2,   2,   3,   3,   2,   2,   2,   2,   2,   2,
/* 1 */ 2,   2,   ___, ___, ___, ___, 2,   2,   ___, 2,   ___, 2,   ___, ___, ___, ___,
/* 2 */ 3,   3,   3,   3,   3,   3,   3,   3,   3,   3,   3,   3,   3,   3,   3,   3,
/* 3 */ 3,   3,   4,   4,   3,   3,   3,   3,   5,   5,   3,   10,  4,   10,  12,  12,
/* 4 */ 2,   0,   ___, 2,   2,   ___, 2,   2,   2,   2,   2,   ___, 2,   2,   ___, 2,
/* 5 */ 2,   0,   ___, 2,   2,   ___, 2,   2,   2,   2,   2,   ___, 2,   2,   ___, 2,
/* 6 */ 6,   ___, ___, 6,   6,   ___, 6,   6,   6,   6,   6,   ___, 6,   6,   3,   6,
/* 7 */ 6,   ___, ___, 6,   6,   ___, 6,   6,   6,   6,   6,   ___, 6,   6,   3,   6,
/* 8 */ 2,   2,   2,   4,   2,   2,   2,   ___, 2,   2,   2,   2,   4,   6,   3,   ___,
/* 9 */ 3,   3,   3,   5,   3,   3,   3,   3,   3,   3,   3,   3,   5,   5,   4,   4,
/* A */ 4,   4,   4,   6,   4,   4,   4,   4,   4,   4,   4,   4,   6,   6,   5,   5,
/* B */ 4,   4,   4,   6,   4,   4,   4,   4,   4,   4,   4,   4,   6,   6,   5,   5,
/* C */ 2,   2,   2,   4,   2,   2,   2,   ___, 2,   2,   2,   2,   3,   ___, 3,   ___,
/* D */ 3,   3,   3,   5,   3,   3,   3,   3,   3,   3,   3,   3,   4,   4,   4,   4,
/* E */ 4,   4,   4,   6,   4,   4,   4,   4,   4,   4,   4,   4,   5,   5,   5,   5,
/* F */ 4,   4,   4,   6,   4,   4,   4,   4,   4,   4,   4,   4,   5,   5,   5,   5,
};

// The 68HC11, no prefix.
inline constexpr uint8_t Cycles68HC11[256] = {
//      0    1    2    3    4    5    6    7    8    9    A    B    C    D    E    F
/* 0 */ 0,   2,   41,  41,  3,   3,   2,   2,   3,   3,   2,   2,   2,   2,   2,   2,
/* 1 */ 2,   2,   6,   6,   6,   6,   2,   2,   ___, 2,   ___, 2,   7,   7,   7,   7,
/* 2 */ 3,   3,   3,   3,   3,   3,   3,   3,   3,   3,   3,   3,   3,   3,   3,   3,
/* 3 */ 3,   3,   4,   4,   3,   3,   3,   3,   5,   5,   3,   12,  4,   10,  14,  14,
/* 4 */ 2,   0,   ___, 2,   2,   ___, 2,   2,   2,   2,   2,   ___, 2,   2,   ___, 2,
/* 5 */ 2,   0,   ___, 2,   2,   ___, 2,   2,   2,   2,   2,   ___, 2,   2,   ___, 2,
/* 6 */ 6,   ___, ___, 6,   6,   ___, 6,   6,   6,   6,   6,   ___, 6,   6,   3,   6,
/* 7 */ 6,   ___, ___, 6,   6,   ___, 6,   6,   6,   6,   6,   ___, 6,   6,   3,   6,
/* 8 */ 2,   2,   2,   4,   2,   2,   2,   ___, 2,   2,   2,   2,   4,   6,   3,   3,
/* 9 */ 3,   3,   3,   5,   3,   3,   3,   3,   3,   3,   3,   3,   5,   5,   4,   4,
/* A */ 4,   4,   4,   6,   4,   4,   4,   4,   4,   4,   4,   4,   6,   6,   5,   5,
/* B */ 4,   4,   4,   6,   4,   4,   4,   4,   4,   4,   4,   4,   6,   6,   5,   5,
/* C */ 2,   2,   2,   4,   2,   2,   2,   ___, 2,   2,   2,   2,   3,   ___, 3,   2,
/* D */ 3,   3,   3,   5,   3,   3,   3,   3,   3,   3,   3,   3,   4,   4,   4,   4,
/* E */ 4,   4,   4,   6,   4,   4,   4,   4,   4,   4,   4,   4,   5,   5,   5,   5,
/* F */ 4,   4,   4,   6,   4,   4,   4,   4,   4,   4,   4,   4,   5,   5,   5,   5,
};

// Prefix 18.
inline constexpr uint8_t Cycles68HC11Page2[256] = {
//      0    1    2    3    4    5    6    7    8    9    A    B    C    D    E    F
/* 0 */ 0,   ___, ___, ___, ___, ___, ___, ___, 4,   4,   ___, ___, ___, ___, ___, ___,
/* 1 */ ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, 8,   8,   8,   8,
/* 2 */ ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___,
/* 3 */ 4,   ___, ___, ___, ___, 4,   ___, ___, 6,   ___, 4,   ___, 5,   ___, ___, ___,
/* 4 */ ___, 0,   ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___,
/* 5 */ ___, 0,   ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___,
/* 6 */ 7,   ___, ___, 7,   7,   ___, 7,   7,   7,   7,   7,   ___, 7,   7,   4,   7,
/* 7 */ ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___,
/* 8 */ ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, 5,   ___, ___, 4,
/* 9 */ ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, 6,   ___, ___, ___,
/* A */ 5,   5,   5,   7,   5,   5,   5,   5,   5,   5,   5,   5,   7,   7,   6,   6,
/* B */ ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, 7,   ___, ___, ___,
/* C */ ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, 4,   ___,
/* D */ ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, 5,   5,
/* E */ 5,   5,   5,   7,   5,   5,   5,   5,   5,   5,   5,   5,   6,   6,   6,   6,
/* F */ ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, 6,   6,
};

// Prefix 1A.
inline constexpr uint8_t Cycles68HC11Page3[256] = {
//      0    1    2    3    4    5    6    7    8    9    A    B    C    D    E    F
/* 0 */ 0,   ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___,
/* 1 */ ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___,
/* 2 */ ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___,
/* 3 */ ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___,
/* 4 */ ___, 0,   ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___,
/* 5 */ ___, 0,   ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___,
/* 6 */ ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___,
/* 7 */ ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___,
/* 8 */ ___, ___, ___, 5,   ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___,
/* 9 */ ___, ___, ___, 6,   ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___,
/* A */ ___, ___, ___, 7,   ___, ___, ___, ___, ___, ___, ___, ___, 7,   ___, ___, ___,
/* B */ ___, ___, ___, 7,   ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___,
/* C */ ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___,
/* D */ ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___,
/* E */ ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, 6,   6,
/* F */ ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___,
};

// Prefix CD.
inline constexpr uint8_t Cycles68HC11Page4[256] = {
//      0    1    2    3    4    5    6    7    8    9    A    B    C    D    E    F
/* 0 */ 0,   ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___,
/* 1 */ ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___,
/* 2 */ ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___,
/* 3 */ ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___,
/* 4 */ ___, 0,   ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___,
/* 5 */ ___, 0,   ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___,
/* 6 */ ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___,
/* 7 */ ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___,
/* 8 */ ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___,
/* 9 */ ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___,
/* A */ ___, ___, ___, 7,   ___, ___, ___, ___, ___, ___, ___, ___, 7,   ___, ___, ___,
/* B */ ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___,
/* C */ ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___,
/* D */ ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___,
/* E */ ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, 6,   6,
/* F */ ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___, ___,
};

}  // namespace cycles
// clang-format on

struct OpcodeMap {
  // Points to the first of 256 names. The pointer carries no length, so the index must be a full
  // opcode byte and nothing wider; every lookup here uses a uint8_t, which can't leave the table.
  // This grid is the one that tells whether an opcode exists.
  const Mn* names;
  // Indexed by the same opcode as names. The first three maps point to the same page 1 grid, so a
  // change to one of its cells reaches the 6800, the 6801/6803 and the 68HC11 together.
  const Mode* modes;
  // Indexed by the same opcode again, and separate for each of the six maps. The three pointers
  // have different types, so a grid put in the wrong column of Maps does not compile; a grid of
  // the right type in the wrong row does, and would give one CPU another's values.
  const uint8_t* cycles;
};
// The 6800, the 6801/6803, and the 68HC11's pages 1 to 4.
inline constexpr OpcodeMap Maps[6] = {
    {names::Names6800, modes::ModesPage1, cycles::Cycles6800},
    {names::Names6801, modes::ModesPage1, cycles::Cycles6801},
    {names::Names68HC11, modes::ModesPage1, cycles::Cycles68HC11},
    {names::Names68HC11Page2, modes::ModesPage2, cycles::Cycles68HC11Page2},
    {names::Names68HC11Page3, modes::ModesPage3, cycles::Cycles68HC11Page3},
    {names::Names68HC11Page4, modes::ModesPage4, cycles::Cycles68HC11Page4},
};
// The map of a CPU's page; -1 where the CPU has no such page.
constexpr int map_index(uint8_t variant, uint8_t page) {
  // The 68HC11's pages follow one another in Maps from index 2, so page 1 gives 2 and page 4 gives
  // 5. This ties the sum to the order of the table: a map inserted ahead of them would shift every
  // page. Page 0 and pages above 4 give -1 rather than an index outside the table.
  if (variant == Cpu68HC11) return page >= 1 && page <= 4 ? 1 + page : -1;
  // The 6800 and the 6801/6803 have no prefixed pages, so page 2 on a 6801 is refused here.
  // Without this test the next line would ignore the page and answer with the page 1 map.
  if (page != 1) return -1;
  // Any variant that is neither the 6801 nor the 68HC11 is taken as the 6800, the same rule
  // select_cpu_variant applies. The value 2, which the variant enum leaves out, therefore reads
  // the 6800's grids instead of failing.
  return variant == Cpu6801 ? 1 : 0;
}
}  // namespace grid

// The prefix byte of a 68HC11 page (0 for page 1), and the page a first
// byte opens on a CPU (1 for every byte that is not a prefix).
constexpr uint8_t prefix_byte(uint8_t page) {
  // The 0 means that there is no prefix and is not a byte to be written or matched: 00 is itself
  // an opcode, SSTOP. A page outside 1 to 4 also gives 0, so the result does not show whether a
  // page number is valid; map_index does that.
  return page == 2 ? 0x18 : page == 3 ? 0x1A : page == 4 ? 0xCD : 0;
}
// On the 68HC11 this undoes prefix_byte for pages 2 to 4: page 3 gives 1A, and 1A gives page 3
// again. The two functions spell out the same three bytes separately, so a change to one must be
// made in the other. The result is the page in which the following byte is to be looked up; when
// it is 1, the first byte is the opcode itself.
constexpr uint8_t prefix_page(uint8_t variant, uint8_t first_byte) {
  // On the other CPUs 18, 1A and CD open nothing. They are answered as plain page 1 bytes, and
  // since their cells in both names grids are empty, a lookup then finds them undefined.
  if (variant != Cpu68HC11) return 1;
  // The three prefixes have empty cells in the 68HC11's own page 1 grid as well. Code that decodes
  // a first byte must therefore ask for the page before it looks up the name, or it would take 18
  // for an undefined opcode.
  return first_byte == 0x18 ? 2 : first_byte == 0x1A ? 3 : first_byte == 0xCD ? 4 : 1;
}

// The simulator's stop instruction SSTOP, the same byte on every CPU: the
// byte a break address holds.
inline constexpr uint8_t StopOpcode = [] {
  // The byte is searched for in the grid instead of being written out again, so it follows if
  // SSTOP is moved. The search runs at compile time, and with SSTOP in the first cell it ends at
  // once with 0. If the grid held no SSTOP, op would wrap from 255 to 0 and the loop would never
  // end, which the compiler rejects in a constant expression; the index can't run past the table
  // in either case.
  uint8_t op = 0;
  while (grid::names::Names6800[op] != Mn::SSTOP) ++op;
  // Just the 6800's grid is searched, so the result holds for the other CPUs and pages because all
  // six grids have SSTOP in the same cell. Moving it in one means moving it in all. Its presence
  // on pages 2 to 4 matters too: a break address on the byte after a prefix is still looked up as
  // SSTOP. As the value is 00, RAM that allocate_ram_block has just cleared reads as a run of this
  // opcode.
  return op;
}();

// One opcode of the database. `name` is Illegal where the CPU or page
// defines nothing; the length counts the prefix, the opcode and the operand.
struct Instruction {
  // The default makes an empty Instruction an undefined one, and instruction_at relies on this
  // when it returns {}. The order of the four members matters as well, since instruction_at fills
  // them by position.
  Mn name = Mn::Illegal;
  // Stays None for an undefined opcode even where the shared page 1 grid has a mode in that cell,
  // because the lookup returns before it reads the mode.
  Mode mode = Mode::None;
  // An undefined opcode keeps a length of 1, so code that steps through memory by this length
  // still moves on by a byte. That 1 does not include a prefix: an undefined opcode on page 2 also
  // reports 1, not 2.
  uint8_t length = 1;
  // Both this and length are uint8_t, so exchanging them in a braced list would compile without
  // complaint. A 0 here stands for an undefined opcode or for one of the simulator's own
  // instructions.
  uint8_t cycles = 0;
  // True for SSTOP, DISP and INKEY as well, because they have names in the grids. Code that wants
  // the real CPU's instructions alone must also leave out is_trap, as is_illegal_opcode does.
  bool defined() const { return name != Mn::Illegal; }
};

// The single lookup that mnemonic_at, form_of and is_illegal_opcode build on: it picks the map for
// the CPU and page, lets the names grid decide whether the opcode exists, and then reads mode and
// cycles from the same cell. `op` is the byte after the prefix, not the prefix. For the 68HC11,
// page 2 and A6 it takes map 3 and gives LDAA, indexed by Y, 3 bytes, 5 cycles. It accepts any
// three byte values and answers with an undefined Instruction where nothing fits. Being constexpr,
// it can also serve to build tables and template arguments.
constexpr Instruction instruction_at(uint8_t variant, uint8_t page, uint8_t op) {
  // Kept as a signed int because -1 is the answer for a page the CPU lacks; in a uint8_t it would
  // become 255 and pass the test below.
  const int index = grid::map_index(variant, page);
  // Must stand before Maps is indexed, since -1 would read in front of the table. A missing page
  // and an empty cell thus give the caller the same result.
  if (index < 0) return {};
  // Holding the one map keeps the three reads below on the same CPU and page, so a name can't be
  // paired with another page's mode or cycles.
  const grid::OpcodeMap& map = grid::Maps[index];
  // This test keeps modes that belong to another CPU from getting out. For 9D on the 6800 the name
  // is Illegal while the shared mode grid says Direct; without the early return the result would
  // be an undefined opcode with a mode and an operand length. The default has Mode::None and
  // length 1 instead.
  if (map.names[op] == Mn::Illegal) return {};
  // Read once and used for both the mode and the length, so the two can't disagree. This is why no
  // grid of lengths is needed.
  Mode mode = map.modes[op];
  // The comparison counts as 1 on a prefixed page and 0 on page 1, and the next 1 is the opcode
  // byte. LDAA immediate (86) gives 0 + 1 + 1 = 2 bytes; CPD immediate (1A 83) gives 1 + 1 + 2 =
  // 4. The sum is an int, and the cast is needed because a braced list does not allow it to be
  // narrowed to uint8_t silently.
  return {map.names[op], mode, static_cast<uint8_t>((page > 1) + 1 + operand_bytes(mode)),
          map.cycles[op]};
}

// For callers that need the name alone. Illegal comes back both for an empty cell and for a page
// the CPU does not have: 3D on page 1 is MUL on the 6801 and Illegal on the 6800, and every opcode
// on page 2 is Illegal for either of them.
constexpr Mn mnemonic_at(uint8_t variant, uint8_t page, uint8_t op) {
  // Goes through the full lookup instead of reading the names grid directly, so that the check for
  // a missing page is not repeated here or forgotten.
  return instruction_at(variant, page, op).name;
}

// The handler's fixed view of an opcode.
constexpr Form form_of(uint8_t variant, uint8_t page, uint8_t op) {
  // The lookup is made with the variant as well as the page and opcode, since the same byte can
  // differ in cycles from CPU to CPU. An undefined opcode is not refused: it yields a Form with
  // Mode::None and 0 cycles, so a caller must check the name itself where that matters.
  Instruction i = instruction_at(variant, page, op);
  // The values go in by position and in another order than this function's parameters, with the
  // variant last. The name is left out because it selects the handler template, while the Form is
  // that template's argument. Its mode and cycles are then compile-time constants in the handler:
  // A6 on the 68HC11 gives indexed by X with 4 cycles on page 1, and indexed by Y with 5 on page
  // 2, both for LDAA.
  return Form{page, op, i.mode, i.cycles, variant};
}

// A first byte that is no instruction of the CPU: an undefined opcode or
// one of the simulator's own (the 68HC11's page prefixes are not in it).
// The disassembler shows such a byte as illegal; the line assembler refuses
// an instruction that would begin with one.
constexpr bool is_illegal_opcode(uint8_t variant, uint8_t byte) {
  // Must come before the lookup: 18, 1A and CD have empty cells on page 1 and would otherwise
  // count as illegal on the 68HC11. On the 6800 and the 6801 prefix_page gives 1 for them, so they
  // go on to the lookup and are found illegal.
  if (prefix_page(variant, byte) != 1) return false;
  // Page 1 is enough because the byte is the first of an instruction. What follows a prefix is not
  // judged here: 18 is accepted even if the next byte is undefined on page 2, which takes a lookup
  // with that page to find out.
  Mn m = mnemonic_at(variant, 1, byte);
  // The empty cell alone would let the simulator's own bytes through, as they are defined in every
  // grid. So 41 (DISP) is illegal on all three CPUs, 01 (NOP) on none, and 02 on the 6800 and 6801
  // but not on the 68HC11, where it is IDIV.
  return m == Mn::Illegal || is_trap(m);
}
