// The instructions of the three CPUs by name, as the opcode grids use them.
// One handler template in namespace op serves each name on every page and
// CPU; the 68HC11 page forms (INY, CPY, LDY, ...) are carried by the name of
// the page-1 opcode. SSTOP, DISP and INKEY are the simulator's own $00, $41
// and $51.
#pragma once
#include <cstdint>

#include "cpu/machine.h"

// clang-format off
#define KORVAL_MNEMONICS(X) \
  X(NOP) X(IDIV) X(FDIV) X(LSRD) X(ASLD) X(TAP) X(TPA) X(INX) X(DEX) X(CLV) X(SEV) X(CLC) X(SEC) \
  X(CLI) X(SEI) X(SBA) X(CBA) X(TAB) X(TBA) X(DAA) X(ABA) X(ABX) X(MUL) X(XGDX) \
  X(BSET) X(BCLR) X(BRSET) X(BRCLR) \
  X(BRA) X(BRN) X(BHI) X(BLS) X(BCC) X(BCS) X(BNE) X(BEQ) X(BVC) X(BVS) X(BPL) X(BMI) X(BGE) \
  X(BLT) X(BGT) X(BLE) X(BSR) \
  X(TSX) X(INS) X(PULA) X(PULB) X(DES) X(TXS) X(PSHA) X(PSHB) X(PULX) X(PSHX) \
  X(JMP) X(JSR) X(RTS) X(RTI) X(SWI) X(WAI) X(STOP) \
  X(NEG) X(COM) X(LSR) X(ROR) X(ASR) X(ASL) X(ROL) X(DEC) X(INC) X(TST) X(CLR) \
  X(SUBA) X(CMPA) X(SBCA) X(ANDA) X(BITA) X(LDAA) X(STAA) X(EORA) X(ADCA) X(ORAA) X(ADDA) \
  X(SUBB) X(CMPB) X(SBCB) X(ANDB) X(BITB) X(LDAB) X(STAB) X(EORB) X(ADCB) X(ORAB) X(ADDB) \
  X(SUBD) X(ADDD) X(CPX) X(LDS) X(STS) X(LDX) X(STX) X(LDD) X(STD) \
  X(SSTOP) X(DISP) X(INKEY)
// clang-format on

#define KORVAL_MNEMONIC_ENUM(name) name,
enum class Mn : uint8_t { Illegal, KORVAL_MNEMONICS(KORVAL_MNEMONIC_ENUM) };
#undef KORVAL_MNEMONIC_ENUM

// One opcode as a handler sees it, fixed when the handler is made: the
// code page (1 none, 2-4 the 68HC11 prefixes 18, 1A, CD), the opcode,
// BaseCycles (2 immediate or accumulator A, 3 direct or accumulator B,
// 4 extended, 5 indexed by X, 6 indexed by Y) and the CPU.
// `in_loop`: made for the run loop, which has checked the opcode's page
// before the handler runs (operand bytes on the same page then need no
// second look at the page flags).
struct Form {
  uint8_t page;
  uint8_t code;
  uint8_t base;
  uint8_t variant;
  bool in_loop = false;
};
