// The opcode table and the one-instruction step: interrupt sampling, fetch
// with the 68HC11 page prefixes, dispatch, operand access and interrupt entry.
#pragma once
#include <bit>
#include <cstdint>
#include <cstring>

#include "cpu/interrupt_line.h"
#include "cpu/machine.h"
#include "cpu/memory_access.h"
#include "debugger/register_fields.h"

using Handler = void (*)();
extern Handler OpcodeTable[256];

// BaseCycles by page (1 none, 2-4 the 68HC11 prefixes), by the low two bits
// of CpuVariant (every value but Cpu68HC11 has the 6800 rows) and by opcode.
struct BaseCycleGrid {
  uint8_t value[5][4][256];
};
extern const BaseCycleGrid BaseCycleTable;
// Page 1 alone: the rows of the variants differ only at 1C-1F, which are
// undefined on the 6800 and the 6801/6803 (their handler is
// illegal_instruction, which reads no BaseCycles), so the 68HC11 row serves
// every variant and the dispatch needs no variant test.
inline const uint8_t (&Page1BaseCycles)[256] = BaseCycleTable.value[1][Cpu68HC11];

// The 68HC11's page prefixes, 18, 1A and CD: a table, so the common case
// costs the fetch one test of a byte it looks up anyway on every CPU.
struct PrefixSet {
  bool is[256] = {};
  constexpr PrefixSet() { is[0x18] = is[0x1A] = is[0xCD] = true; }
  constexpr bool operator[](uint8_t op) const { return is[op]; }
};
inline constexpr PrefixSet PrefixOpcode;

// The fetch's rare paths, out of line: a pending interrupt (the whole fetch,
// interrupt entry included) and a 68HC11 prefix (the page and the opcode
// after it).
[[gnu::cold]] uint16_t fetch_with_interrupt_sample();
[[gnu::cold]] void fetch_after_prefix(uint8_t prefix);

// One interrupt sample and the fetch of one opcode: CodePage 1, RecentPc
// moved on, CurrentOpcode the byte at PC, PC past it (and past a 68HC11
// prefix). Returns the address of the instruction's first byte. Inline: it
// runs once per simulated instruction.
inline uint16_t fetch_instruction() {
  MachineState& m = Machine;
  if (m.NmiRequest || (!(m.CCR & ccr::I) && pia_irq_line())) [[unlikely]]
    return fetch_with_interrupt_sample();
  // PC and RecentPc[1] are each read with a 16-bit load of their own: a
  // wider load that the compiler might make of neighbouring fields would
  // find its parts in different stores (the handler's PC store, the previous
  // fetch's) and have to wait until both have reached the cache.
  uint16_t pc = *static_cast<volatile uint16_t*>(&m.PC);
  uint16_t newer = *static_cast<volatile uint16_t*>(&m.RecentPc[1]);
  uint8_t op = mem_read(pc);
  // RecentPc: the older entry takes the newer one, the newer one takes PC,
  // as one 32-bit store. PC + 1 is a store of its own: the handler reads PC
  // back at once, and a 16-bit load is forwarded quickest from a 16-bit
  // store.
  uint32_t recent = std::endian::native == std::endian::little ? newer | uint32_t{pc} << 16 : uint32_t{newer} << 16 | pc;
  std::memcpy(m.RecentPc, &recent, sizeof recent);
  m.PC = static_cast<uint16_t>(pc + 1);
  if (PrefixOpcode[op] && CpuVariant == Cpu68HC11) [[unlikely]] {
    fetch_after_prefix(op);
  } else {
    m.CodePage = 1;
    m.CurrentOpcode = op;
  }
  // The PC field is rewritten by dispatch_instruction, which always follows;
  // the handlers that wait or print before returning rewrite it first.
  return pc;
}

// The dispatch of an opcode after a 68HC11 prefix (CodePage 2-4).
void dispatch_prefixed(uint8_t op);

// Sets BaseCycles, runs the handler, refreshes PC. Inline: it runs once per
// simulated instruction, and the unprefixed case is three loads and a call.
inline void dispatch_instruction(uint8_t op) {
  if (Machine.CodePage == 1) [[likely]] {
    Machine.BaseCycles = Page1BaseCycles[op];
    OpcodeTable[op]();
  } else {
    dispatch_prefixed(op);
  }
  refresh_register_field(FieldPC);
}
uint8_t base_cycles(uint8_t op);

uint16_t operand_address();
uint8_t fetch_operand8();
uint16_t fetch_operand16();

void take_interrupt(uint16_t vector);
void stack_registers();
bool pia_irq_asserted();

// Adds cycles by the standard rule: BaseCycles, less 1 when the CPU is not
// the 6800 and the operand is indexed.
void add_standard_cycles();

// The handler of undefined opcodes (reports, and stops a run when
// IllegalOpcodeHalt is on).
void illegal_instruction();
