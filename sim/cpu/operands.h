// Operand access for the handlers, with the addressing mode fixed by the
// handler's Form. Each moves PC past the operand bytes it reads. All
// address arithmetic wraps in 16 bits.
#pragma once
#include <cstdint>

#include "cpu/form.h"
#include "cpu/machine.h"
#include "cpu/memory_access.h"
#include "cpu/stack_watch.h"

KORVAL_INLINE uint8_t next_byte(Cpu& s) {
  uint16_t pc = s.PC;
  s.PC = static_cast<uint16_t>(pc + 1);
  return mem_read(s.core, pc);
}
KORVAL_INLINE uint16_t next_word(Cpu& s) {
  uint16_t pc = s.PC;
  s.PC = static_cast<uint16_t>(pc + 2);
  uint8_t high = mem_read(s.core, pc);
  return static_cast<uint16_t>(high << 8 | mem_read(s.core, static_cast<uint16_t>(pc + 1)));
}

// The operand bytes after the opcode. In the run loop the opcode's page is
// known to be plain RAM, so a byte on that page is read straight from the
// RAM block. An instruction is at most four bytes long, so a byte at least
// three bytes into its page lies on the opcode's own page; the first three
// bytes of a page (where an instruction begun on the page before may reach)
// take the full path.
template <Form F>
KORVAL_INLINE uint8_t next_byte(Cpu& s) {
  if constexpr (F.in_loop) {
    uint16_t pc = s.PC;
    s.PC = static_cast<uint16_t>(pc + 1);
    if ((pc & 0xFF) < 3) [[unlikely]]
      return mem_read(s.core, pc);
    return s.core.memory[pc];
  } else {
    return next_byte(s);
  }
}
template <Form F>
KORVAL_INLINE uint16_t next_word(Cpu& s) {
  if constexpr (F.in_loop) {
    uint16_t pc = s.PC;
    if (static_cast<uint8_t>(pc + 1) <= 3) [[unlikely]]
      return next_word(s);
    s.PC = static_cast<uint16_t>(pc + 2);
    return static_cast<uint16_t>(s.core.memory[pc] << 8 | s.core.memory[pc + 1]);
  } else {
    return next_word(s);
  }
}

template <Form F>
KORVAL_INLINE uint16_t operand_ea(Cpu& s) {
  constexpr Mode m = address_mode(F.mode);
  static_assert(m != Mode::None, "the mode has no address");
  if constexpr (m == Mode::Direct)
    return next_byte<F>(s);
  else if constexpr (m == Mode::Extended)
    return next_word<F>(s);
  else if constexpr (m == Mode::IndexedX)
    return static_cast<uint16_t>(s.X + next_byte<F>(s));
  else
    return static_cast<uint16_t>(s.Y + next_byte<F>(s));
}
template <Form F>
KORVAL_INLINE uint8_t operand8(Cpu& s) {
  if constexpr (F.mode == Mode::Immediate8)
    return next_byte<F>(s);
  else
    return mem_read(s.core, operand_ea<F>(s));
}
template <Form F>
KORVAL_INLINE uint16_t operand16(Cpu& s) {
  if constexpr (F.mode == Mode::Immediate16)
    return next_word<F>(s);
  else
    return mem_read16(s.core, operand_ea<F>(s));
}

template <Form F>
KORVAL_INLINE constexpr bool on_6800() {
  return F.variant == Cpu6800;
}
template <Form F>
KORVAL_INLINE constexpr bool on_68hc11() {
  return F.variant == Cpu68HC11;
}

// Adds to the 32-bit cycle count (it wraps at 2^32).
KORVAL_INLINE void add_cycles(Cpu& s, unsigned n) { s.CycleCount += n; }
// Adds the instruction's own cycles, as the database gives them.
template <Form F>
KORVAL_INLINE void count_cycles(Cpu& s) {
  add_cycles(s, F.cycles);
}

KORVAL_INLINE uint16_t get_D(const Cpu& s) { return static_cast<uint16_t>(s.A << 8 | s.B); }
KORVAL_INLINE void set_D(Cpu& s, uint16_t d) {
  s.A = static_cast<uint8_t>(d >> 8);
  s.B = static_cast<uint8_t>(d);
}
// Every SP change goes through here, for the stack-limit watch.
KORVAL_INLINE unsigned set_SP(Cpu& s, uint16_t v) {
  s.SP = v;
  return check_stack_limit(s.core.stack, v);
}

// Pushes and pulls move a local SP one byte at a time (push: store, then
// decrement; pull: increment, then read); the caller ends with set_SP.
KORVAL_INLINE unsigned push_byte(Cpu& s, uint16_t& sp, uint8_t v) {
  unsigned stops = mem_write(s.core, sp, v);
  sp = static_cast<uint16_t>(sp - 1);
  return stops;
}
KORVAL_INLINE uint8_t pull_byte(Cpu& s, uint16_t& sp) {
  sp = static_cast<uint16_t>(sp + 1);
  return mem_read(s.core, sp);
}
// Pushes a 16-bit value low byte first, so it lies big-endian in memory.
KORVAL_INLINE unsigned push_word(Cpu& s, uint16_t& sp, uint16_t v) {
  unsigned stops = push_byte(s, sp, static_cast<uint8_t>(v));
  return stops | push_byte(s, sp, static_cast<uint8_t>(v >> 8));
}
KORVAL_INLINE uint16_t pull_word(Cpu& s, uint16_t& sp) {
  uint8_t high = pull_byte(s, sp);
  return static_cast<uint16_t>(high << 8 | pull_byte(s, sp));
}
