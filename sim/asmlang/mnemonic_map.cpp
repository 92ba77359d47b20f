#include "asmlang/mnemonic_map.h"

// Row = high digit, column = low digit; "" marks an undecoded opcode.
// 24/25 are BCC/BCS and the shifts use the ASL names.
// clang-format off
const char* const MnemonicMap[256] = {
    //  0       1       2       3       4       5       6       7       8       9       A       B       C       D       E       F
    "",     "NOP",  "IDIV", "FDIV", "LSRD", "ASLD", "TAP",  "TPA",  "INX",  "DEX",  "CLV",  "SEV",  "CLC",  "SEC",  "CLI",  "SEI",   // 0
    "SBA",  "CBA",  "",     "",     "",     "",     "TAB",  "TBA",  "",     "DAA",  "",     "ABA",  "",     "",     "",     "",      // 1
    "BRA",  "BRN",  "BHI",  "BLS",  "BCC",  "BCS",  "BNE",  "BEQ",  "BVC",  "BVS",  "BPL",  "BMI",  "BGE",  "BLT",  "BGT",  "BLE",   // 2
    "TSX",  "INS",  "PULA", "PULB", "DES",  "TXS",  "PSHA", "PSHB", "PULX", "RTS",  "ABX",  "RTI",  "PSHX", "MUL",  "WAI",  "SWI",   // 3
    "NEGA", "",     "",     "COMA", "LSRA", "",     "RORA", "ASRA", "ASLA", "ROLA", "DECA", "",     "INCA", "TSTA", "",     "CLRA",  // 4
    "NEGB", "",     "",     "COMB", "LSRB", "",     "RORB", "ASRB", "ASLB", "ROLB", "DECB", "",     "INCB", "TSTB", "",     "CLRB",  // 5
    "NEG",  "",     "",     "COM",  "LSR",  "",     "ROR",  "ASR",  "ASL",  "ROL",  "DEC",  "",     "INC",  "TST",  "JMP",  "CLR",   // 6
    "NEG",  "",     "",     "COM",  "LSR",  "",     "ROR",  "ASR",  "ASL",  "ROL",  "DEC",  "",     "INC",  "TST",  "JMP",  "CLR",   // 7
    "SUBA", "CMPA", "SBCA", "SUBD", "ANDA", "BITA", "LDAA", "",     "EORA", "ADCA", "ORAA", "ADDA", "CPX",  "BSR",  "LDS",  "",      // 8
    "SUBA", "CMPA", "SBCA", "SUBD", "ANDA", "BITA", "LDAA", "STAA", "EORA", "ADCA", "ORAA", "ADDA", "CPX",  "JSR",  "LDS",  "STS",   // 9
    "SUBA", "CMPA", "SBCA", "SUBD", "ANDA", "BITA", "LDAA", "STAA", "EORA", "ADCA", "ORAA", "ADDA", "CPX",  "JSR",  "LDS",  "STS",   // A
    "SUBA", "CMPA", "SBCA", "SUBD", "ANDA", "BITA", "LDAA", "STAA", "EORA", "ADCA", "ORAA", "ADDA", "CPX",  "JSR",  "LDS",  "STS",   // B
    "SUBB", "CMPB", "SBCB", "ADDD", "ANDB", "BITB", "LDAB", "",     "EORB", "ADCB", "ORAB", "ADDB", "LDD",  "",     "LDX",  "",      // C
    "SUBB", "CMPB", "SBCB", "ADDD", "ANDB", "BITB", "LDAB", "STAB", "EORB", "ADCB", "ORAB", "ADDB", "LDD",  "STD",  "LDX",  "STX",   // D
    "SUBB", "CMPB", "SBCB", "ADDD", "ANDB", "BITB", "LDAB", "STAB", "EORB", "ADCB", "ORAB", "ADDB", "LDD",  "STD",  "LDX",  "STX",   // E
    "SUBB", "CMPB", "SBCB", "ADDD", "ANDB", "BITB", "LDAB", "STAB", "EORB", "ADCB", "ORAB", "ADDB", "LDD",  "STD",  "LDX",  "STX",   // F
};
// clang-format on
