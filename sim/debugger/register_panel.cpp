// The register panel (region 3): the full redraw after each command, and the
// single-field refresh that the instruction handlers call on every register
// change. The refresh writes characters straight into screen memory and
// leaves the attributes as the redraw set them.
#include "cpu/machine.h"
#include "debugger/commands.h"
#include "debugger/screen.h"
#include "platform/video.h"

namespace {

// The stack-limit check remembers the SP it last reported so that the
// message comes once per distinct SP value below the limit. A separate flag
// (not SP 0 meaning "none") lets SP 0000 be reported too.
bool StackReported = false;
uint16_t LastReportedSp = 0;

}  // namespace

void panel::check_stack_limit(uint16_t sp) {
  if (sp < StackLimit) {
    if (!StackReported || sp != LastReportedSp) {
      StackReported = true;
      LastReportedSp = sp;
      report_stack_limit();
    }
  } else {
    StackReported = false;
    LastReportedSp = 0;
  }
}

namespace {

void label(int x, int y, const char* text) {
  plat::goto_xy(x, y);
  plat::put_string(text);
}

}  // namespace

uint16_t StackLimit = 0;

void (*ObserverRegisterHook)(int field) = nullptr;

void reset_stack_limit_check() {
  StackReported = false;
  LastReportedSp = 0;
}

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
  plat::print("%10lu", static_cast<unsigned long>(Machine.CycleCount));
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
