// The PIA's register reads and writes, RESET, the switch keys and the tick.
#include "cpu/pia.h"

#include <initializer_list>

#include "cpu/memory.h"

PiaState Pia;

namespace {

enum : int { RegOra = 0, RegCra = 1, RegOrb = 2, RegCrb = 3 };

uint8_t& data_reg(int port) { return Pia.side[port].output; }
uint8_t& control_reg(int port) { return Pia.side[port].control; }

// After every change: the copy of the registers in RAM, and the IRQ output.
void publish() {
  SimMemory[pia_register_address(RegOra)] = Pia.side[PortA].output;
  SimMemory[pia_register_address(RegCra)] = Pia.side[PortA].control;
  SimMemory[pia_register_address(RegOrb)] = Pia.side[PortB].output;
  SimMemory[pia_register_address(RegCrb)] = Pia.side[PortB].control;
  Pia.irq = pia_irq_asserted();
}

// Bit i of the data lines: an output line shows ORx, an input line its
// switch.
void redraw_data_lines(int port) {
  PiaSide& s = Pia.side[port];
  s.lines = static_cast<uint8_t>((data_reg(port) & s.ddr) | (pia_switch_levels(port) & ~s.ddr));
}

uint8_t read_port(int port) {
  PiaSide& s = Pia.side[port];
  uint8_t& cr = control_reg(port);
  if (!output_register_selected(cr)) return s.ddr;
  cr &= 0x3F;
  // Reading port A strobes CA2; port B's CB2 moves on writes instead.
  if (port == PortA && c2_strobe_mode(cr)) s.c2_line = false;
  const uint8_t value =
      static_cast<uint8_t>((data_reg(port) & s.ddr) | (pia_switch_levels(port) & ~s.ddr));
  if (port == PortA && c2_pulse_mode(cr)) s.c2_line = true;
  return value;
}

void write_port(int port, uint8_t value) {
  PiaSide& s = Pia.side[port];
  const uint8_t cr = control_reg(port);
  if (!output_register_selected(cr)) {
    s.ddr = value;
    return;
  }
  if (port == PortB && c2_strobe_mode(cr)) s.c2_line = false;
  data_reg(port) = value & s.ddr;
  redraw_data_lines(port);
  if (port == PortB && c2_pulse_mode(cr)) s.c2_line = true;
}

// The flags (bits 7-6) belong to the PIA: a program write keeps them.
void write_control(int port, uint8_t value) {
  uint8_t& cr = control_reg(port);
  cr = static_cast<uint8_t>((cr & 0xC0) | (value & 0x3F));
  if (c2_set_mode(cr))
    Pia.side[port].c2_line = (value & pia_cr::C2Bit3) != 0;
  else if (c2_strobe_mode(cr))
    Pia.side[port].c2_line = true;
}

int register_of(uint16_t reduced) {
  const uint32_t size = TopOfRam + 1u;
  return static_cast<int>((reduced + size - PiaPhysicalBase) % size);
}

PiaSwitch pressed(PiaSwitch old, bool ctrl) {
  if (ctrl) return PiaSwitch::Released;
  return old == PiaSwitch::On ? PiaSwitch::Off : PiaSwitch::On;
}

// Only the level after the press is compared with the active edge.
void c1_switch(int port, bool high) {
  uint8_t& cr = control_reg(port);
  if (c1_flag(cr)) return;
  if (high != c1_low_to_high(cr)) return;
  cr |= pia_cr::C1Flag;
  if (c2_handshake_mode(cr)) Pia.side[port].c2_line = true;
}

void c2_switch(int port, bool high) {
  uint8_t& cr = control_reg(port);
  if (c2_is_output(cr)) return;
  if (high == c2_low_to_high(cr)) cr |= pia_cr::C2Flag;
  Pia.side[port].c2_line = high;
}

}  // namespace

uint16_t pia_register_address(int r) {
  return reduce_address(static_cast<uint16_t>(PiaPhysicalBase + r));
}

uint8_t pia_switch_levels(int port) {
  uint8_t levels = 0;
  for (int bit = 0; bit < 8; ++bit)
    if (switch_high(Pia.side[port].data[bit])) levels |= static_cast<uint8_t>(1u << bit);
  return levels;
}

uint16_t PiaPhysicalBase = 0x8004;

void pia_power_on() { Pia = PiaState{}; }

void attach_pia() {
  Pia.side[PortA].output = SimMemory[pia_register_address(RegOra)];
  Pia.side[PortA].control = SimMemory[pia_register_address(RegCra)];
  Pia.side[PortB].output = SimMemory[pia_register_address(RegOrb)];
  Pia.side[PortB].control = SimMemory[pia_register_address(RegCrb)];
  Pia.irq = pia_irq_asserted();
  MemoryDevice d;
  d.first = PiaPhysicalBase;
  d.count = 4;
  d.read = pia_read;
  d.write = pia_write;
  set_memory_device(0, &d);
}

void place_pia(uint16_t base, uint16_t physical) {
  PiaBase = base;
  PiaPhysicalBase = physical;
  attach_pia();
}

uint8_t pia_read(uint16_t reduced) {
  uint8_t value;
  switch (register_of(reduced)) {
    case RegOra: value = read_port(PortA); break;
    case RegCra: value = control_reg(PortA); break;
    case RegOrb: value = read_port(PortB); break;
    default: value = control_reg(PortB); break;
  }
  publish();
  return value;
}

bool pia_write(uint16_t reduced, uint8_t value) {
  switch (register_of(reduced)) {
    case RegOra: write_port(PortA, value); break;
    case RegCra: write_control(PortA, value); break;
    case RegOrb: write_port(PortB, value); break;
    default: write_control(PortB, value); break;
  }
  publish();
  return true;
}

void reset_pia() {
  for (int port : {PortA, PortB}) {
    Pia.side[port].ddr = 0;
    control_reg(port) = 0;
  }
  for (int port : {PortA, PortB}) {
    write_port(port, 0);
    redraw_data_lines(port);
    Pia.side[port].c2_line = switch_high(Pia.side[port].c2);
  }
  publish();
}

void pia_switch_key(int port, int key, bool ctrl) {
  PiaSide& s = Pia.side[port];
  if (key < 8) {
    const int bit = 7 - key;
    s.data[bit] = pressed(s.data[bit], ctrl);
    const uint8_t mask = static_cast<uint8_t>(1u << bit);
    if (s.ddr & mask) return;
    s.lines = static_cast<uint8_t>(switch_high(s.data[bit]) ? s.lines | mask : s.lines & ~mask);
  } else if (key == 8) {
    s.c1 = pressed(s.c1, ctrl);
    c1_switch(port, switch_high(s.c1));
  } else if (key == 9) {
    s.c2 = pressed(s.c2, ctrl);
    c2_switch(port, switch_high(s.c2));
  }
  publish();
}

void pia_tick(bool scroll_lock) { Pia.arrow = scroll_lock ? PortB : PortA; }

bool pia_irq_asserted() { return irq_output(control_reg(PortA)) || irq_output(control_reg(PortB)); }
