// One instruction by its Form: the handler of the name the opcode grid
// gives, instantiated for the opcode's page, addressing mode and CPU.
#pragma once
#include "cpu/alu16.h"
#include "cpu/alu8.h"
#include "cpu/bit_ops.h"
#include "cpu/branches.h"
#include "cpu/inherent.h"
#include "cpu/jumps.h"
#include "cpu/opcode_grid.h"
#include "cpu/rmw.h"
#include "cpu/stack_ops.h"
#include "cpu/traps.h"
#include "cpu/waits.h"

// Undefined opcodes and page combinations change nothing.
inline unsigned illegal_form(Cpu&) { return StopIllegal; }

template <Form F>
KORVAL_INLINE unsigned execute(Cpu& s) {
  constexpr Mn name = mnemonic_at(F.variant, F.page, F.code);
#define KORVAL_EXECUTE(n)      \
  if constexpr (name == Mn::n) \
    return op::n<F>(s);        \
  else
  KORVAL_MNEMONICS(KORVAL_EXECUTE)
#undef KORVAL_EXECUTE
  return illegal_form(s);
}

template <uint8_t Variant, uint8_t Page, uint8_t Code>
inline constexpr Form FormOf = form_of(Variant, Page, Code);
