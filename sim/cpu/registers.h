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

inline void set_A(uint8_t v) {
  if (v != Machine.A) {
    Machine.A = v;
    refresh_register_field(FieldA);
  }
}
inline void set_B(uint8_t v) {
  if (v != Machine.B) {
    Machine.B = v;
    refresh_register_field(FieldB);
  }
}
inline void set_D(uint16_t d) {
  set_A(static_cast<uint8_t>(d >> 8));
  set_B(static_cast<uint8_t>(d));
}
inline void set_X(uint16_t v) {
  if (v != Machine.X) {
    Machine.X = v;
    refresh_register_field(FieldIX);
  }
}
inline void set_Y(uint16_t v) {
  if (v != Machine.Y) {
    Machine.Y = v;
    refresh_register_field(FieldIY);
  }
}
// Every SP change goes through here: the SP refresh also runs the
// stack-limit watch.
inline void set_SP(uint16_t v) {
  if (v != Machine.SP) {
    Machine.SP = v;
    refresh_register_field(FieldSP);
  }
}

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
