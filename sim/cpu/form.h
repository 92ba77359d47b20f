// The addressing modes of the instruction set, and one opcode as a handler
// sees it.
#pragma once
#include <cstdint>

// What follows an opcode (after any prefix). The bit modes are the 68HC11's
// BSET/BCLR (address or offset, then the mask) and BRSET/BRCLR (address or
// offset, the mask, then a branch offset counted from the end of the
// instruction).
enum class Mode : uint8_t {
  None,  // no instruction
  Inherent,
  Immediate8,
  Immediate16,
  Direct,
  Extended,
  IndexedX,
  IndexedY,
  Relative,
  BitDirect,
  BitIndexedX,
  BitIndexedY,
  BitBranchDirect,
  BitBranchIndexedX,
  BitBranchIndexedY,
};

// The operand bytes of a mode.
constexpr int operand_bytes(Mode m) {
  switch (m) {
    case Mode::Immediate8:
    case Mode::Direct:
    case Mode::IndexedX:
    case Mode::IndexedY:
    case Mode::Relative: return 1;
    case Mode::Immediate16:
    case Mode::Extended:
    case Mode::BitDirect:
    case Mode::BitIndexedX:
    case Mode::BitIndexedY: return 2;
    case Mode::BitBranchDirect:
    case Mode::BitBranchIndexedX:
    case Mode::BitBranchIndexedY: return 3;
    default: return 0;
  }
}

// How the first operand byte(s) of a mode give a memory address: Direct,
// Extended, IndexedX or IndexedY (None for the modes without an address).
constexpr Mode address_mode(Mode m) {
  switch (m) {
    case Mode::Direct:
    case Mode::BitDirect:
    case Mode::BitBranchDirect: return Mode::Direct;
    case Mode::Extended: return Mode::Extended;
    case Mode::IndexedX:
    case Mode::BitIndexedX:
    case Mode::BitBranchIndexedX: return Mode::IndexedX;
    case Mode::IndexedY:
    case Mode::BitIndexedY:
    case Mode::BitBranchIndexedY: return Mode::IndexedY;
    default: return Mode::None;
  }
}

constexpr bool is_immediate(Mode m) { return m == Mode::Immediate8 || m == Mode::Immediate16; }

// One opcode as a handler sees it, fixed when the handler is made: the
// code page (1 none, 2-4 the 68HC11 prefixes 18, 1A, CD), the opcode, its
// addressing mode and cycles from the instruction database, and the CPU.
// `in_loop`: made for the run loop, which has checked the opcode's page
// before the handler runs (operand bytes on the same page then need no
// second look at the page flags).
struct Form {
  uint8_t page;
  uint8_t code;
  Mode mode;
  uint8_t cycles;
  uint8_t variant;
  bool in_loop = false;
};
