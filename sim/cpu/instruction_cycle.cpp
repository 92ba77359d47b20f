// One instruction step: interrupt sampling, the opcode fetch with the
// 68HC11 page prefixes, and the dispatch through the opcode table.
#include "cpu/instruction_cycle.h"

#include <bit>
#include <cstring>

#include "cpu/cycle_formulas.h"
#include "cpu/flags.h"
#include "cpu/interrupt_line.h"
#include "cpu/memory_access.h"
#include "cpu/opcode_table.h"
#include "cpu/operands.h"
#include "cpu/registers.h"

namespace {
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
    case 4:
      return b == 5 ? 6 : b;
    default:
      return b;
  }
}

constexpr BaseCycleGrid make_grid() {
  BaseCycleGrid g{};
  for (int variant = 0; variant < 4; ++variant)
    for (int page = 1; page <= 4; ++page)
      for (int op = 0; op < 256; ++op)
        g.value[page][variant][op] =
            base_cycles_of(static_cast<uint8_t>(op), static_cast<uint8_t>(page), variant == Cpu68HC11);
  return g;
}
}  // namespace
constexpr BaseCycleGrid BaseCycleTable = make_grid();

uint8_t base_cycles(uint8_t op) {
  uint8_t page = Machine.CodePage >= 1 && Machine.CodePage <= 4 ? Machine.CodePage : 1;
  return base_cycles_of(op, page, CpuVariant == Cpu68HC11);
}

namespace {
// Steps 3 and 4 of the fetch, out of the hot path: the NMI (XIRQ on the
// 68HC11, masked by X: the request then waits, untouched, until X is 0),
// then the PIA's IRQ, a level taken at every step while I is 0. After an
// NMI entry I is 1, so one step enters one interrupt at most.
[[gnu::noinline, gnu::cold]] void sample_interrupts() {
  MachineState& m = Machine;
  bool hc11 = CpuVariant == Cpu68HC11;
  if (m.NmiRequest && (!hc11 || !(m.CCR & ccr::X))) {
    take_interrupt(hc11 ? 0xFFF4 : 0xFFFC);
    if (hc11) update_ccr(ccr::X, ccr::X);
    m.NmiRequest = 0;
  }
  if (!(m.CCR & ccr::I) && pia_irq_line()) take_interrupt(hc11 ? 0xFFF2 : 0xFFF8);
}

}  // namespace

// A 68HC11 prefix selects the page of the next byte, which is the opcode;
// a second prefix is an opcode of that page (and illegal there).
void fetch_after_prefix(uint8_t prefix) {
  MachineState& m = Machine;
  m.CodePage = prefix == 0x18 ? 2 : prefix == 0x1A ? 3 : 4;
  m.CurrentOpcode = next_byte();
}

// The fetch as its steps go, for a step that meets a pending NMI/XIRQ or an
// IRQ level: RecentPc takes the interrupted PC, the entry moves PC to the
// vector's target, and the opcode there is fetched.
uint16_t fetch_with_interrupt_sample() {
  MachineState& m = Machine;
  m.CodePage = 1;
  m.RecentPc[0] = m.RecentPc[1];
  m.RecentPc[1] = m.PC;
  sample_interrupts();
  uint16_t address = m.PC;
  uint8_t op = next_byte();
  if (PrefixOpcode[op] && CpuVariant == Cpu68HC11)
    fetch_after_prefix(op);
  else
    m.CurrentOpcode = op;
  return address;
}

// Pages 2-4 share the page-1 table; a second byte its page does not define
// is illegal before the handler could touch anything.
void dispatch_prefixed(uint8_t op) {
  MachineState& m = Machine;
  uint8_t page = m.CodePage;
  if (page > 4) page = 1;
  m.BaseCycles = BaseCycleTable.value[page][CpuVariant & 3][op];
  if (page_form_defined(page, op))
    OpcodeTable[op]();
  else
    illegal_instruction();
}

uint16_t operand_address() { return operand_ea(); }
uint8_t fetch_operand8() { return operand8(); }
uint16_t fetch_operand16() { return operand16(); }

void add_standard_cycles() { add_cycles(cycles::standard(Machine.BaseCycles, CpuVariant)); }
