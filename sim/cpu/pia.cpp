// The PIA's register reads and writes, RESET, the switch keys and the tick.
#include "cpu/pia.h"

#include <initializer_list>

#include "cpu/memory.h"

namespace {

// Offsets from pia_physical_base. pia_register_address adds them and register_of recovers them, so
// their order is the register layout in memory.
enum : int { RegOra = 0, RegCra = 1, RegOrb = 2, RegCrb = 3 };

// After every change: the copy of the registers in RAM, and the IRQ output.
void publish(Core& core) {
  const PiaState& pia = core.pia;
  core.memory[pia_register_address(core, RegOra)] = pia.side[PortA].output;
  core.memory[pia_register_address(core, RegCra)] = pia.side[PortA].control;
  core.memory[pia_register_address(core, RegOrb)] = pia.side[PortB].output;
  core.memory[pia_register_address(core, RegCrb)] = pia.side[PortB].control;
  // Comes from the control registers as they now stand, so a caller must finish its changes before
  // publishing.
  core.pia.irq = pia_irq_asserted(pia);
}

// Bit i of the data lines: an output line shows ORx, an input line its
// switch.
void redraw_data_lines(PiaState& pia, int port) {
  PiaSide& s = pia.side[port];
  // With ddr 0xF0, output 0xA5 and switch levels 0x3C, the high half comes from output and the low
  // half from the switches: 0xAC.
  s.lines = static_cast<uint8_t>((s.output & s.ddr) | (pia_switch_levels(pia, port) & ~s.ddr));
}

uint8_t read_port(PiaState& pia, int port) {
  PiaSide& s = pia.side[port];
  uint8_t& cr = s.control;
  // While the control register selects the direction register, a read returns it and leaves flags
  // and C2 alone.
  if (!output_register_selected(cr)) return s.ddr;
  // Reading the port acknowledges both interrupt flags; 0xC5 becomes 0x05. The caller's publish
  // then recomputes the IRQ output.
  cr &= 0x3F;
  // Reading port A strobes CA2; port B's CB2 moves on writes instead.
  if (port == PortA && c2_strobe_mode(cr)) s.c2_line = false;
  const uint8_t value =
      static_cast<uint8_t>((s.output & s.ddr) | (pia_switch_levels(pia, port) & ~s.ddr));
  if (port == PortA && c2_pulse_mode(cr)) s.c2_line = true;
  return value;
}

void write_port(PiaState& pia, int port, uint8_t value) {
  PiaSide& s = pia.side[port];
  const uint8_t cr = s.control;
  if (!output_register_selected(cr)) {
    s.ddr = value;
    return;
  }
  if (port == PortB && c2_strobe_mode(cr)) s.c2_line = false;
  s.output = value & s.ddr;
  redraw_data_lines(pia, port);
  if (port == PortB && c2_pulse_mode(cr)) s.c2_line = true;
}

// The flags (bits 7-6) belong to the PIA: a program write keeps them.
void write_control(PiaSide& s, uint8_t value) {
  uint8_t& cr = s.control;
  // With 0x85 in the register, writing 0x3E gives 0xBE: bit 7 survives and the low six bits are
  // replaced.
  cr = static_cast<uint8_t>((cr & 0xC0) | (value & 0x3F));
  if (c2_set_mode(cr))
    s.c2_line = (value & pia_cr::C2Bit3) != 0;
  else if (c2_strobe_mode(cr))
    s.c2_line = true;
}

int register_of(const Core& core, uint16_t reduced) {
  const uint32_t size = core.top_of_ram + 1u;
  // Adding size before subtracting keeps the unsigned difference from going below zero when the
  // registers wrap past the top of RAM. With top_of_ram 0x7FFF and base 0x7FFE, address 0 gives 2,
  // RegOrb.
  return static_cast<int>((reduced + size - core.pia_physical_base) % size);
}

PiaSwitch pressed(PiaSwitch old, bool ctrl) {
  // Ctrl releases the switch from any position; a plain press turns On to Off, and both Off and
  // Released to On.
  if (ctrl) return PiaSwitch::Released;
  return old == PiaSwitch::On ? PiaSwitch::Off : PiaSwitch::On;
}

// Only the level after the press is compared with the active edge.
void c1_switch(PiaSide& s, bool high) {
  uint8_t& cr = s.control;
  // A flag still pending swallows further edges, C2 handshake included, until a read of the port's
  // output register clears it.
  if (c1_flag(cr)) return;
  if (high != c1_low_to_high(cr)) return;
  cr |= pia_cr::C1Flag;
  if (c2_handshake_mode(cr)) s.c2_line = true;
}

void c2_switch(PiaSide& s, bool high) {
  uint8_t& cr = s.control;
  // As an output, C2 is driven by the PIA, so the switch may change neither the line nor the flag.
  if (c2_is_output(cr)) return;
  if (high == c2_low_to_high(cr)) cr |= pia_cr::C2Flag;
  s.c2_line = high;
}

}  // namespace

uint16_t pia_register_address(const Core& core, int r) {
  return reduce_address(core, static_cast<uint16_t>(core.pia_physical_base + r));
}

uint8_t pia_switch_levels(const PiaState& pia, int port) {
  uint8_t levels = 0;
  for (int bit = 0; bit < 8; ++bit)
    if (switch_high(pia.side[port].data[bit])) levels |= static_cast<uint8_t>(1u << bit);
  return levels;
}

void pia_power_on(Core& core) { core.pia = PiaState{}; }

void attach_pia(Core& core) {
  PiaState& pia = core.pia;
  // Only output and control are taken from the RAM copy that publish keeps; direction, lines and
  // switches stay as they are in PiaState.
  pia.side[PortA].output = core.memory[pia_register_address(core, RegOra)];
  pia.side[PortA].control = core.memory[pia_register_address(core, RegCra)];
  pia.side[PortB].output = core.memory[pia_register_address(core, RegOrb)];
  pia.side[PortB].control = core.memory[pia_register_address(core, RegCrb)];
  pia.irq = pia_irq_asserted(pia);
  MemoryDevice d;
  d.first = core.pia_physical_base;
  d.count = 4;
  d.read = pia_read;
  d.write = pia_write;
  set_memory_device(core, 0, &d);
}

void place_pia(Core& core, uint16_t base, uint16_t physical) {
  // Both bases must be set before attach_pia, which works out the register addresses and the
  // device range from pia_physical_base.
  core.pia_base = base;
  core.pia_physical_base = physical;
  attach_pia(core);
}

uint8_t pia_read(Core& core, uint16_t reduced) {
  PiaState& pia = core.pia;
  uint8_t value;
  switch (register_of(core, reduced)) {
    case RegOra: value = read_port(pia, PortA); break;
    case RegCra: value = pia.side[PortA].control; break;
    case RegOrb: value = read_port(pia, PortB); break;
    default: value = pia.side[PortB].control; break;
  }
  // Needed after reads too, since reading a port can clear flags and so change the control copy
  // and the IRQ output.
  publish(core);
  return value;
}

bool pia_write(Core& core, uint16_t reduced, uint8_t value) {
  PiaState& pia = core.pia;
  switch (register_of(core, reduced)) {
    case RegOra: write_port(pia, PortA, value); break;
    case RegCra: write_control(pia.side[PortA], value); break;
    case RegOrb: write_port(pia, PortB, value); break;
    default: write_control(pia.side[PortB], value); break;
  }
  publish(core);
  return true;
}

void reset_pia(Core& core) {
  PiaState& pia = core.pia;
  for (int port : {PortA, PortB}) {
    pia.side[port].ddr = 0;
    pia.side[port].control = 0;
  }
  for (int port : {PortA, PortB}) {
    write_port(pia, port, 0);
    // With ddr at 0 every line is an input, so the data lines take the switch levels.
    redraw_data_lines(pia, port);
    pia.side[port].c2_line = switch_high(pia.side[port].c2);
  }
  publish(core);
}

void pia_switch_key(Core& core, int port, int key, bool ctrl) {
  PiaSide& s = core.pia.side[port];
  if (key < 8) {
    // Keys run from the high bit down: key 0 is bit 7, key 2 is bit 5 (mask 0x20), key 7 is bit 0.
    const int bit = 7 - key;
    s.data[bit] = pressed(s.data[bit], ctrl);
    const uint8_t mask = static_cast<uint8_t>(1u << bit);
    // On an output line the new switch position is remembered but does not show. No register has
    // changed, so publish can be skipped.
    if (s.ddr & mask) return;
    s.lines = static_cast<uint8_t>(switch_high(s.data[bit]) ? s.lines | mask : s.lines & ~mask);
  } else if (key == 8) {
    s.c1 = pressed(s.c1, ctrl);
    c1_switch(s, switch_high(s.c1));
  } else if (key == 9) {
    s.c2 = pressed(s.c2, ctrl);
    c2_switch(s, switch_high(s.c2));
  }
  publish(core);
}

void pia_tick(PiaState& pia, bool scroll_lock) { pia.arrow = scroll_lock ? PortB : PortA; }

bool pia_irq_asserted(const PiaState& pia) {
  // The two sides share one IRQ output, so it stays asserted until neither control register
  // requests it.
  return irq_output(pia.side[PortA].control) || irq_output(pia.side[PortB].control);
}
