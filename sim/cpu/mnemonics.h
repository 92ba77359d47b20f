// The instructions of the three CPUs by their Motorola names: the names the
// opcode grids hold, the disassembler shows and the line assembler reads.
// Each name has one handler template in namespace op; a name that stands on
// several pages (LDAA indexed by X or by Y) is one handler made for each
// opcode's Form. SSTOP, DISP and INKEY are the simulator's own $00, $41 and
// $51. This is the one place where the names are written as text.
#pragma once
#include <cstdint>
#include <string_view>

// clang-format off
#define KORVAL_MNEMONICS(X) \
  X(NOP) X(IDIV) X(FDIV) X(LSRD) X(ASLD) X(TAP) X(TPA) X(INX) X(DEX) X(CLV) X(SEV) X(CLC) X(SEC) \
  X(CLI) X(SEI) X(SBA) X(CBA) X(TAB) X(TBA) X(DAA) X(ABA) X(ABX) X(MUL) X(XGDX) \
  X(BSET) X(BCLR) X(BRSET) X(BRCLR) \
  X(BRA) X(BRN) X(BHI) X(BLS) X(BCC) X(BCS) X(BNE) X(BEQ) X(BVC) X(BVS) X(BPL) X(BMI) X(BGE) \
  X(BLT) X(BGT) X(BLE) X(BSR) \
  X(TSX) X(INS) X(PULA) X(PULB) X(DES) X(TXS) X(PSHA) X(PSHB) X(PULX) X(PSHX) \
  X(JMP) X(JSR) X(RTS) X(RTI) X(SWI) X(WAI) X(STOP) \
  X(NEGA) X(COMA) X(LSRA) X(RORA) X(ASRA) X(ASLA) X(ROLA) X(DECA) X(INCA) X(TSTA) X(CLRA) \
  X(NEGB) X(COMB) X(LSRB) X(RORB) X(ASRB) X(ASLB) X(ROLB) X(DECB) X(INCB) X(TSTB) X(CLRB) \
  X(NEG) X(COM) X(LSR) X(ROR) X(ASR) X(ASL) X(ROL) X(DEC) X(INC) X(TST) X(CLR) \
  X(SUBA) X(CMPA) X(SBCA) X(ANDA) X(BITA) X(LDAA) X(STAA) X(EORA) X(ADCA) X(ORAA) X(ADDA) \
  X(SUBB) X(CMPB) X(SBCB) X(ANDB) X(BITB) X(LDAB) X(STAB) X(EORB) X(ADCB) X(ORAB) X(ADDB) \
  X(SUBD) X(ADDD) X(CPX) X(LDS) X(STS) X(LDX) X(STX) X(LDD) X(STD) \
  X(INY) X(DEY) X(ABY) X(XGDY) X(TSY) X(TYS) X(PSHY) X(PULY) X(CPY) X(LDY) X(STY) X(CPD) \
  X(SSTOP) X(DISP) X(INKEY)

// The other names the line assembler accepts for an instruction: the
// logical-shift names of ASL and the unsigned branch names of BCC and BCS.
#define KORVAL_MNEMONIC_ALIASES(X) \
  X(LSL, ASL) X(LSLA, ASLA) X(LSLB, ASLB) X(LSLD, ASLD) X(BHS, BCC) X(BLO, BCS)
// clang-format on

#define KORVAL_MNEMONIC_ENUM(name) name,
enum class Mn : uint8_t { Illegal, KORVAL_MNEMONICS(KORVAL_MNEMONIC_ENUM) };
#undef KORVAL_MNEMONIC_ENUM

#define KORVAL_MNEMONIC_COUNT(name) +1
inline constexpr int MnemonicCount = 0 KORVAL_MNEMONICS(KORVAL_MNEMONIC_COUNT);
#undef KORVAL_MNEMONIC_COUNT

// The name as text ("" for Illegal).
constexpr std::string_view mnemonic_text(Mn m) {
#define KORVAL_MNEMONIC_TEXT(name) #name,
  constexpr std::string_view Texts[] = {"", KORVAL_MNEMONICS(KORVAL_MNEMONIC_TEXT)};
#undef KORVAL_MNEMONIC_TEXT
  return Texts[static_cast<uint8_t>(m)];
}

// The instruction a typed name stands for, the aliases included (exact,
// upper case); Illegal for any other text.
constexpr Mn find_mnemonic(std::string_view text) {
  for (int i = 1; i <= MnemonicCount; ++i)
    if (mnemonic_text(static_cast<Mn>(i)) == text) return static_cast<Mn>(i);
#define KORVAL_MNEMONIC_ALIAS(alias, name) \
  if (text == #alias) return Mn::name;
  KORVAL_MNEMONIC_ALIASES(KORVAL_MNEMONIC_ALIAS)
#undef KORVAL_MNEMONIC_ALIAS
  return Mn::Illegal;
}

// The simulator's own instructions.
constexpr bool is_trap(Mn m) { return m == Mn::SSTOP || m == Mn::DISP || m == Mn::INKEY; }
