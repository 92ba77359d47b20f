// Register writes for the handlers: each stores the value and rewrites the
// register's field of the register panel when the value changed (the field
// already shows an unchanged value, so a rewrite would be wasted work in the
// instruction loop).
#pragma once
#include <cstdint>

#include "cpu/machine.h"
#include "cpu/memory_access.h"
#include "debugger/screen.h"

inline void show_pc() { refresh_register_field(FieldPC); }

// D as A·256 + B from two byte reads. (Read as one 16-bit word, the load
// would wait for the byte store of A or B that the previous instruction
// usually made.)
inline uint16_t get_D() {
  uint8_t a = *static_cast<const volatile uint8_t*>(&Machine.A);
  uint8_t b = *static_cast<const volatile uint8_t*>(&Machine.B);
  return static_cast<uint16_t>(a << 8 | b);
}

// Stores a register and rewrites its field when the value changed.
template <auto Register, int Field, class Value>
[[gnu::always_inline]] inline void set_register(Value v) {
  if (v != Machine.*Register) {
    Machine.*Register = v;
    refresh_register_field(Field);
  }
}
inline void set_A(uint8_t v) { set_register<&MachineState::A, FieldA>(v); }
inline void set_B(uint8_t v) { set_register<&MachineState::B, FieldB>(v); }
inline void set_D(uint16_t d) {
  set_A(static_cast<uint8_t>(d >> 8));
  set_B(static_cast<uint8_t>(d));
}
inline void set_X(uint16_t v) { set_register<&MachineState::X, FieldIX>(v); }
inline void set_Y(uint16_t v) { set_register<&MachineState::Y, FieldIY>(v); }
// Every SP change goes through here: the SP refresh also runs the
// stack-limit watch.
inline void set_SP(uint16_t v) { set_register<&MachineState::SP, FieldSP>(v); }

// Pushes and pulls move SP one byte at a time (push: store, then
// decrement; pull: increment, then read) without touching the SP field; the
// caller ends with set_SP or show_sp so the field is rewritten once.
inline void push_byte(uint16_t& sp, uint8_t v) {
  mem_write(sp, v);
  sp = static_cast<uint16_t>(sp - 1);
}
inline uint8_t pull_byte(uint16_t& sp) {
  sp = static_cast<uint16_t>(sp + 1);
  return mem_read(sp);
}
// Pushes a 16-bit value low byte first, so it lies big-endian in memory.
inline void push_word(uint16_t& sp, uint16_t v) {
  push_byte(sp, static_cast<uint8_t>(v));
  push_byte(sp, static_cast<uint8_t>(v >> 8));
}
inline uint16_t pull_word(uint16_t& sp) {
  uint8_t high = pull_byte(sp);
  return static_cast<uint16_t>(high << 8 | pull_byte(sp));
}
