// The instruction handlers of the opcode table. Each takes no arguments and
// reads the opcode, the code page and BaseCycles (the addressing mode) from
// Machine. One handler serves every opcode of its mnemonic; the 68HC11 page
// forms (INY, CPY, LDY, ...) are carried by the handler of the page-1
// opcode.
#pragma once

namespace op {
// Inherent
void NOP(), IDIV(), FDIV(), LSRD(), ASLD(), TAP(), TPA(), INX(), DEX();
void CLV(), SEV(), CLC(), SEC(), CLI(), SEI(), SBA(), CBA(), TAB(), TBA();
void DAA(), ABA(), ABX(), MUL(), XGDX();
// 68HC11 bit instructions
void BSET(), BCLR(), BRSET(), BRCLR();
// Relative branches
void BRA(), BRN(), BHI(), BLS(), BCC(), BCS(), BNE(), BEQ();
void BVC(), BVS(), BPL(), BMI(), BGE(), BLT(), BGT(), BLE(), BSR();
// Stack
void TSX(), INS(), PULA(), PULB(), DES(), TXS(), PSHA(), PSHB(), PULX(), PSHX();
// Jumps, returns, interrupts and waits
void JMP(), JSR(), RTS(), RTI(), SWI(), WAI(), STOP();
// Read-modify-write on A (4x), B (5x) or memory (6x, 7x)
void NEG(), COM(), LSR(), ROR(), ASR(), ASL(), ROL(), DEC(), INC(), TST(), CLR();
// 8-bit accumulator instructions
void SUBA(), CMPA(), SBCA(), ANDA(), BITA(), LDAA(), STAA(), EORA(), ADCA(), ORAA(), ADDA();
void SUBB(), CMPB(), SBCB(), ANDB(), BITB(), LDAB(), STAB(), EORB(), ADCB(), ORAB(), ADDB();
// 16-bit instructions
void SUBD(), ADDD(), CPX(), LDS(), STS(), LDX(), STX(), LDD(), STD();
}  // namespace op

// The simulator's own instructions: $00 stop, $41 display, $51 key input.
void simulator_stop();
void simulator_display();
void simulator_inkey();
