// The opcode table and the one-instruction step: interrupt sampling, fetch
// with the 68HC11 page prefixes, dispatch, operand access and interrupt entry.
#pragma once
#include <cstdint>

using Handler = void (*)();
extern Handler OpcodeTable[256];

uint16_t fetch_instruction();          // returns the instruction's first address
void dispatch_instruction(uint8_t op); // sets BaseCycles, runs the handler, refreshes PC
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
