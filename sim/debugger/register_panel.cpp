// The register panel (region 3): the full redraw after each command, and the
// value fields drawn from the machine state. The fields write characters
// straight into screen memory and leave the attributes as the redraw set
// them.
#include "debugger/commands.h"
#include "debugger/korval_core.h"
#include "debugger/screen.h"
#include "platform/video.h"

namespace {

// The panel's top-left cell: (x, y) within the panel is screen column
// Left + x, row Top + y.
constexpr int Left = 54;
constexpr int Top = 1;

void put(int x, int y, uint8_t ch) { plat::put_char_cell(Left + x, Top + y, ch); }
void hex(int x, int y, unsigned value, int digits) {
  constexpr char Digits[] = "0123456789ABCDEF";
  for (int i = 0; i < digits; ++i) put(x + i, y, Digits[(value >> (4 * (digits - 1 - i))) & 15]);
}
void binary(int x, int y, uint8_t value) {
  for (int i = 0; i < 8; ++i) put(x + i, y, (value >> (7 - i)) & 1 ? '1' : '0');
}
// The character of A or B inside the parentheses: the byte itself when
// printable, else the block character.
uint8_t shown_character(uint8_t v) { return v >= 0x20 && v <= 0x7E ? v : 0xFE; }

}  // namespace

void refresh_register_field(int field) {
  const MachineState& m = Machine;
  switch (field) {
    case FieldPC: hex(21, 5, m.PC, 4); break;
    case FieldIX: hex(7, 4, m.X, 4); break;
    case FieldIY: hex(21, 4, m.Y, 4); break;
    case FieldSP: hex(7, 5, m.SP, 4); break;
    case FieldA:
      put(6, 2, shown_character(m.A));
      hex(9, 2, m.A, 2);
      binary(3, 3, m.A);
      break;
    case FieldB:
      put(20, 2, shown_character(m.B));
      hex(23, 2, m.B, 2);
      binary(17, 3, m.B);
      break;
    case FieldCCR:
      hex(7, 6, static_cast<uint8_t>(m.CCR), 2);
      binary(17, 6, static_cast<uint8_t>(m.CCR));
      break;
    default: break;
  }
}

void draw_register_fields() {
  for (int f : {FieldA, FieldB, FieldIX, FieldSP, FieldPC, FieldCCR}) refresh_register_field(f);
  if (CpuVariant == Cpu68HC11) refresh_register_field(FieldIY);
}

namespace {

void label(int x, int y, const char* text) {
  plat::goto_xy(x, y);
  plat::put_string(text);
}

}  // namespace

void draw_register_panel() {
  if (CurrentRegion != RegionRegisters) select_region(RegionRegisters);
  plat::set_text_attr(7);
  plat::clear_window();

  plat::set_text_attr(0x70);
  plat::goto_xy(7, 1);
  plat::print("CPU: %s", CpuName);

  const bool hc11 = CpuVariant == Cpu68HC11;
  plat::set_text_attr(0x0B);
  label(2, 2, "A: ( )");
  label(16, 2, "B: ( )");
  label(2, 3, "%");
  label(16, 3, "%");
  refresh_register_field(FieldA);
  refresh_register_field(FieldB);

  label(2, 4, "IX:");
  refresh_register_field(FieldIX);
  if (hc11) {
    label(16, 4, "IY:");
    refresh_register_field(FieldIY);
  }

  label(2, 5, "SP:");
  refresh_register_field(FieldSP);
  label(16, 5, "PC:");
  refresh_register_field(FieldPC);

  label(2, 6, "CCR:");
  label(9, 6, "-------%");
  refresh_register_field(FieldCCR);

  plat::set_text_attr(0x05);
  plat::goto_xy(16, 7);
  plat::put_char(0xB3);
  plat::set_text_attr(0x0B);
  plat::put_string(hc11 ? "SXHINZVC" : "  HINZVC");

  label(2, 7, "[");
  plat::set_text_attr(7);
  plat::print("%10lu", static_cast<unsigned long>(static_cast<uint32_t>(Machine.CycleCount)));
  plat::set_text_attr(0x0B);
  plat::put_string("]mc");

  select_region(RegionCommand);
}

void show_run_indicator(bool on) {
  select_region(RegionRegisters);
  plat::goto_xy(24, 1);
  if (on) {
    plat::set_text_attr(0x8D);
    plat::put_char(0xFE);
    plat::set_text_attr(7);
  } else {
    plat::set_text_attr(7);
    plat::put_char(' ');
  }
  select_region(RegionCommand);
}
