// The fixed screen drawn at start-up (and again for a new layout): the
// title box, the three frames and their junctions, the help hint, and the
// fixed texts of the PIA panel. The title box, the PIA panel and the foot
// of the register panel's frame stand Layout.shift rows lower on a taller
// screen.
#include <cstring>

#include "debugger/korval_core.h"
#include "debugger/layout.h"
#include "debugger/screen.h"
#include "platform/video.h"

#ifndef KORVAL_VERSION
#define KORVAL_VERSION "0"
#endif

namespace {

constexpr uint8_t Magenta = 0x05;
constexpr uint8_t LightGrey = 0x07;

// Writes `text` centred in the 20 columns inside the title box.
void title_line(int row, const char* text) {
  const int width = 20;
  int len = static_cast<int>(std::strlen(text));
  if (len > width) len = width;
  plat::goto_xy(2 + (width - len) / 2, row);
  plat::print("%.*s", len, text);
}

void draw_title_box() {
  const int d = Layout.shift;
  plat::set_text_attr(0x0A);
  title_line(10 + d, "KORVAL");
  title_line(11 + d, "6800 family debugger");
  title_line(12 + d, "version " KORVAL_VERSION);
  plat::goto_xy(1, 13 + d);
  plat::print("  Top of RAM : $%04X", TopOfRam);
}

void draw_frames_and_junctions() {
  const int d = Layout.shift;
  draw_double_frame(1, 9 + d, 22, 14 + d, Magenta);
  draw_double_frame(54, 1, 80, 9 + d, Magenta);
  draw_double_frame(23, 9 + d, 80, 14 + d, Magenta);
  // The register panel's divider (its last cell at row 8) reaches down to
  // its foot.
  for (int row = 9; row < 9 + d; ++row) plat::put_cell(70, row, 0xB3, Magenta);
  plat::put_cell(80, 9 + d, 0xB9, Magenta);   // frames 2 and 3 meet on the right
  plat::put_cell(54, 9 + d, 0xCA, Magenta);   // frame 2's corner on frame 3's top
  plat::put_cell(70, 9 + d, 0xCF, Magenta);   // foot of the register panel's divider
  plat::put_cell(27, 9 + d, 0xD1, Magenta);   // top of the box around "PIA"
  plat::put_cell(23, 11 + d, 0xC7, Magenta);  // left end of the line under "PIA"
  plat::set_text_attr(0x0C);
  plat::goto_xy(6, 14 + d);
  plat::put_string("? for help");
}

// One port's row from its data lines on: eight line cells separated by
// blanks, the C2 line, then the eight input switches and the C1 and C2
// switches, all released.
void port_row(uint8_t high) {
  for (int bit = 0; bit < 8; ++bit) {
    if (bit) plat::put_char(' ');
    plat::put_char(high);
  }
  plat::put_string("        ");
  plat::put_char(high);
  plat::put_string("     ");
  for (int bit = 0; bit < 8; ++bit) plat::put_char(0xB0);
  plat::put_string("   ");
  plat::put_char(0xB0);
  plat::put_string("  ");
  plat::put_char(0xB0);
}

// Positions in the PIA panel are given as screen columns and rows.
void at(int col, int row) { plat::goto_xy(col - 23, row - 9); }

void draw_pia_panel_texts() {
  select_region(RegionPia);
  plat::set_text_attr(LightGrey);
  at(24, 10);
  plat::put_string("PIA");
  plat::set_text_attr(Magenta);
  plat::put_char(0xB3);
  plat::set_text_attr(LightGrey);
  plat::put_string("  A   ");
  port_row(0xDF);

  at(34, 11);
  plat::put_string("7 6 5 4 3 2 1 0       C2     76543210  C1  C2");
  plat::set_text_attr(Magenta);
  at(24, 11);
  plat::put_string("\xC4\xC4\xC4\xD9");

  plat::set_text_attr(LightGrey);
  at(30, 12);
  plat::put_string("B   ");
  port_row(0xDC);

  at(24, 13);
  plat::put_char('[');
  plat::set_text_attr(0x09);
  plat::print("%04X", PiaBase);
  plat::set_text_attr(LightGrey);
  plat::put_string("]      data lines        control     switches");
}

}  // namespace

void draw_fixed_screen() {
  select_region(RegionFull);
  draw_title_box();
  draw_frames_and_junctions();
  draw_pia_panel_texts();
  select_region(RegionFull);
}
