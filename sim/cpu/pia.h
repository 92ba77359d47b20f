// The MC6821 PIA: two 8-bit ports with their control lines, and the
// switches that drive its inputs. Its registers, the switches, the levels
// the panel shows and its IRQ output are the PIA's own state; the four
// register addresses pia_physical_base .. + 3 of the simulated RAM hold a copy
// of ORA, CRA, ORB and CRB, which the PIA keeps up to date, so that the
// memory listings show them. Nothing here draws: the debugger paints the
// panel from this state.
#pragma once
#include <cstdint>

struct Core;

// Control register bits (the same layout for CRA and CRB).
namespace pia_cr {
inline constexpr uint8_t C1Flag = 0x80, C2Flag = 0x40, C2Output = 0x20, C2Bit4 = 0x10,
                         C2Bit3 = 0x08, OutputSelect = 0x04, C1Rising = 0x02, C1Enable = 0x01;
}

inline constexpr bool c1_flag(uint8_t cr) { return cr & pia_cr::C1Flag; }
inline constexpr bool c2_flag(uint8_t cr) { return cr & pia_cr::C2Flag; }
inline constexpr bool c2_is_output(uint8_t cr) { return cr & pia_cr::C2Output; }
// The data address reaches the port (ORx) rather than DDRx.
inline constexpr bool output_register_selected(uint8_t cr) { return cr & pia_cr::OutputSelect; }
inline constexpr bool c1_low_to_high(uint8_t cr) { return cr & pia_cr::C1Rising; }
inline constexpr bool c1_irq_enabled(uint8_t cr) { return cr & pia_cr::C1Enable; }
// C2 as an input: bit 4 picks the active edge, bit 3 enables its interrupt.
inline constexpr bool c2_low_to_high(uint8_t cr) { return cr & pia_cr::C2Bit4; }
inline constexpr bool c2_irq_enabled(uint8_t cr) {
  return !c2_is_output(cr) && (cr & pia_cr::C2Bit3);
}
// C2 as an output: set mode (bit 4 1, the level is bit 3) or strobe mode
// (bit 4 0), whose strobe is a pulse (bit 3 1) or a handshake (bit 3 0).
inline constexpr bool c2_set_mode(uint8_t cr) { return (cr & 0x30) == 0x30; }
inline constexpr bool c2_strobe_mode(uint8_t cr) { return (cr & 0x30) == 0x20; }
inline constexpr bool c2_pulse_mode(uint8_t cr) { return (cr & 0x38) == 0x28; }
inline constexpr bool c2_handshake_mode(uint8_t cr) { return (cr & 0x38) == 0x20; }
// The port's interrupt output: a C1 flag with its interrupt enabled, or a
// C2 flag with C2 an input and its interrupt enabled.
inline constexpr bool irq_output(uint8_t cr) {
  return (c1_flag(cr) && c1_irq_enabled(cr)) || (c2_flag(cr) && c2_irq_enabled(cr));
}

enum PiaPort : int { PortA = 0, PortB = 1 };

// A switch cell: off (blank, reads 0), on or released (both read 1).
enum class PiaSwitch : uint8_t { Off, On, Released };

struct PiaSide {
  uint8_t output = 0;   // ORA / ORB
  uint8_t control = 0;  // CRA / CRB
  uint8_t ddr = 0;
  // The data-line cells showing the high character, bit 7 leftmost.
  uint8_t lines = 0xFF;
  // The C2 line cell showing the high character.
  bool c2_line = true;
  PiaSwitch data[8] = {PiaSwitch::Released, PiaSwitch::Released, PiaSwitch::Released,
                       PiaSwitch::Released, PiaSwitch::Released, PiaSwitch::Released,
                       PiaSwitch::Released, PiaSwitch::Released};
  PiaSwitch c1 = PiaSwitch::Released;
  PiaSwitch c2 = PiaSwitch::Released;
};

inline constexpr int PiaNoArrow = -1;

struct PiaState {
  PiaSide side[2];
  // The port the selector arrow stands at (PiaNoArrow until the first tick).
  int arrow = PiaNoArrow;
  // The IRQ output of the two ports, updated whenever a control register
  // or a line changes.
  bool irq = false;
};

inline constexpr bool switch_high(PiaSwitch s) { return s != PiaSwitch::Off; }
// The levels of a port's eight input switches (bit i from switch i).
uint8_t pia_switch_levels(const PiaState& pia, int port);

// The state of a freshly started simulator: registers and DDRs 0, every
// line high, every switch released, no arrow. The RAM is not touched.
void pia_power_on(Core& core);
// Registers the PIA as device slot 0 at pia_physical_base (again after the
// base moved): ORA, CRA, ORB and CRB take the bytes at those addresses, the
// DDRs and switches are kept.
void attach_pia(Core& core);
// Moves the PIA: its base address as set and where its four registers lie
// in RAM (the caller has checked that they fit below the top).
void place_pia(Core& core, uint16_t base, uint16_t physical);

// Register address of ORA (0), CRA (1), ORB (2) or CRB (3), after the RAM
// wrap: a group that runs past the top of RAM goes on at 0000, so the PIA
// never touches a byte outside the simulated RAM.
uint16_t pia_register_address(const Core& core, int reg);

// The program's accesses (reduced addresses, one of the four registers).
uint8_t pia_read(Core& core, uint16_t reduced);
// Always true: a control-register write may raise or drop the IRQ output.
bool pia_write(Core& core, uint16_t reduced, uint8_t value);

// RESET: DDRs and control registers 0, the data lines and C2 cells redrawn
// from the switches.
void reset_pia(Core& core);

// F1-F10 on `port`: `key` 0-7 is the switch of data bit 7-0, 8 the C1
// switch, 9 the C2 switch. With Ctrl the switch becomes released; without,
// it toggles (on goes off, off or released goes on).
void pia_switch_key(Core& core, int port, int key, bool ctrl);
// The timer tick: the selector arrow follows Scroll Lock (port B when on).
void pia_tick(PiaState& pia, bool scroll_lock);

// The IRQ level the two ports drive.
bool pia_irq_asserted(const PiaState& pia);
