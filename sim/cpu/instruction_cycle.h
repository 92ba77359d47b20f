// The opcode table and the one-instruction step: interrupt sampling, fetch
// with the 68HC11 page prefixes, dispatch, operand access and interrupt entry.
#pragma once
#include <cstdint>

#include "cpu/machine.h"
#include "debugger/register_fields.h"

using Handler = void (*)();
extern Handler OpcodeTable[256];

// BaseCycles by page (1 none, 2-4 the 68HC11 prefixes), by the low two bits
// of CpuVariant (so picking the row needs no comparison; every value but
// Cpu68HC11 has the 6800 rows) and by opcode.
struct BaseCycleGrid {
  uint8_t value[5][4][256];
};
extern const BaseCycleGrid BaseCycleTable;

uint16_t fetch_instruction();  // returns the instruction's first address

// The dispatch of an opcode after a 68HC11 prefix (CodePage 2-4).
void dispatch_prefixed(uint8_t op);

// Sets BaseCycles, runs the handler, refreshes PC. Inline: it runs once per
// simulated instruction, and the unprefixed case is three loads and a call.
inline void dispatch_instruction(uint8_t op) {
  if (Machine.CodePage == 1) [[likely]] {
    Machine.BaseCycles = BaseCycleTable.value[1][CpuVariant & 3][op];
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
