// The core the program runs: the debugger owns the one instance, and its
// code (commands, screens, run control) reads and changes it by the names
// below, which stand for its parts, and by the core's functions called on
// it. Tests of the core alone build cores of their own.
#pragma once
#include <cstdint>

#include "cpu/core.h"
#include "cpu/instruction_cycle.h"
#include "cpu/memory.h"
#include "cpu/pia.h"
#include "cpu/run.h"
#include "cpu/stack_watch.h"
#include "cpu/waits.h"

extern Core KorvalCore;

// The machine state, the settings and the memory of the program's core.
inline MachineState& Machine = KorvalCore.machine;
inline uint8_t& CpuVariant = KorvalCore.variant;
inline const char*& CpuName = KorvalCore.cpu_name;
inline uint32_t& CycleLimit = KorvalCore.cycle_limit;
inline bool& IllegalOpcodeHalt = KorvalCore.illegal_halt;
inline uint16_t& TopOfRam = KorvalCore.top_of_ram;
inline uint8_t (&SimMemory)[RamBlockBytes + 256] = KorvalCore.memory;
inline PiaState& Pia = KorvalCore.pia;
inline uint16_t& PiaBase = KorvalCore.pia_base;
inline uint16_t& PiaPhysicalBase = KorvalCore.pia_physical_base;
inline uint16_t& StackLimit = KorvalCore.stack.limit;

// The core's functions on the program's core.
inline uint8_t read_memory(uint16_t address) { return read_memory(KorvalCore, address); }
inline void write_memory(uint16_t address, uint8_t value) {
  write_memory(KorvalCore, address, value);
}
inline uint8_t peek_memory(uint16_t address) { return peek_memory(KorvalCore, address); }
inline uint16_t reduce_address(uint16_t address) { return reduce_address(KorvalCore, address); }
inline void set_memory_device(int slot, const MemoryDevice* device) {
  set_memory_device(KorvalCore, slot, device);
}
inline void rebuild_page_flags() { rebuild_page_flags(KorvalCore); }
inline void set_break_address(uint16_t address) { set_break_address(KorvalCore, address); }
inline void clear_break_addresses() { clear_break_addresses(KorvalCore); }
inline bool is_break_address(uint16_t address) { return is_break_address(KorvalCore, address); }
inline void free_ram() { free_ram(KorvalCore); }
inline int allocate_ram(uint32_t free_bytes = 0x20000) {
  return allocate_ram(KorvalCore, free_bytes);
}
inline void machine_reset_state() { machine_reset_state(KorvalCore); }
inline void select_cpu_variant(uint8_t variant, bool from_parameters) {
  select_cpu_variant(KorvalCore, variant, from_parameters);
}
inline void write_ccr(uint8_t value) { write_ccr(KorvalCore, value); }

inline RunResult run_instructions(uint32_t bound) { return run_instructions(KorvalCore, bound); }
inline unsigned step_instruction(uint16_t* address = nullptr) {
  return step_instruction(KorvalCore, address);
}
inline uint16_t fetch_instruction() { return fetch_instruction(KorvalCore); }
inline unsigned dispatch_instruction(uint8_t op) { return dispatch_instruction(KorvalCore, op); }
inline bool wait_may_end(bool stop_requested) { return wait_may_end(KorvalCore, stop_requested); }
inline unsigned finish_wait(bool stop_requested) { return finish_wait(KorvalCore, stop_requested); }

inline bool stack_report_due(uint16_t sp) { return stack_report_due(KorvalCore.stack, sp); }
// Start-up: no limit, nothing reported.
inline void reset_stack_watch() { KorvalCore.stack = StackWatch{}; }

inline void attach_pia() { attach_pia(KorvalCore); }
inline void place_pia(uint16_t base, uint16_t physical) { place_pia(KorvalCore, base, physical); }
inline uint16_t pia_register_address(int reg) { return pia_register_address(KorvalCore, reg); }
inline uint8_t pia_read(uint16_t reduced) { return pia_read(KorvalCore, reduced); }
inline bool pia_write(uint16_t reduced, uint8_t value) {
  return pia_write(KorvalCore, reduced, value);
}
inline void reset_pia() { reset_pia(KorvalCore); }
inline void pia_switch_key(int port, int key, bool ctrl) {
  pia_switch_key(KorvalCore, port, key, ctrl);
}
inline void pia_tick(bool scroll_lock) { pia_tick(KorvalCore.pia, scroll_lock); }
inline bool pia_irq_asserted() { return pia_irq_asserted(KorvalCore.pia); }
inline uint8_t pia_switch_levels(int port) { return pia_switch_levels(KorvalCore.pia, port); }
