// The PIA panel's live cells, painted from the PIA's state: the data lines,
// the C2 line, the port selector arrow and the switches of both ports. The
// characters go straight into screen memory; the attributes stay as the
// fixed screen drew them.
#include "debugger/pia_panel.h"

#include "debugger/korval_core.h"
#include "debugger/layout.h"
#include "platform/video.h"

namespace {

constexpr uint8_t Blank = ' ', HighA = 0xDF, HighB = 0xDC, SwitchOn = 0xDB, SwitchReleased = 0xB0,
                  Arrow = 0x1A;
constexpr int PortRow[2] = {10, 12};
constexpr int DataCol = 34, C2LineCol = 57, ArrowCol = 61, SwitchCol = 63, C1SwitchCol = 74,
              C2SwitchCol = 77;

uint8_t switch_char(PiaSwitch s) {
  switch (s) {
    case PiaSwitch::On: return SwitchOn;
    case PiaSwitch::Released: return SwitchReleased;
    default: return Blank;
  }
}

void draw_port(int port) {
  const PiaSide& s = Pia.side[port];
  const int row = PortRow[port] + Layout.shift;
  const uint8_t high = port == PortA ? HighA : HighB;
  for (int bit = 7; bit >= 0; --bit) {
    const int left = 7 - bit;
    plat::put_char_cell(DataCol + 2 * left, row, (s.lines >> bit) & 1 ? high : Blank);
    plat::put_char_cell(SwitchCol + left, row, switch_char(s.data[bit]));
  }
  plat::put_char_cell(C2LineCol, row, s.c2_line ? high : Blank);
  plat::put_char_cell(C1SwitchCol, row, switch_char(s.c1));
  plat::put_char_cell(C2SwitchCol, row, switch_char(s.c2));
  if (Pia.arrow != PiaNoArrow)
    plat::put_char_cell(ArrowCol, row, Pia.arrow == port ? Arrow : Blank);
}

}  // namespace

void draw_pia_panel() {
  draw_port(PortA);
  draw_port(PortB);
}
