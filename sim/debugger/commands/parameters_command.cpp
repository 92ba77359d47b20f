// P: the Parameters screen, or with an argument the parameter text; then the
// PIA panel's address label shows the base address as it now is.
#include "debugger/command.h"
#include "debugger/commands.h"
#include "debugger/korval_core.h"
#include "debugger/layout.h"
#include "debugger/screen.h"
#include "debugger/screens/parameters.h"
#include "platform/video.h"

void parameters_command() {
  if (CommandLine.arg1.empty())
    show_parameters_screen();
  else
    apply_parameter_text(CommandLine.arg1);
  // "[%04X]" at row 4, column 1 of the PIA panel, written into the cells so
  // that the label keeps its colours.
  constexpr int Column = 24;
  const int Row = 13 + Layout.shift;
  static const char Hex[] = "0123456789ABCDEF";
  for (int i = 0; i < 4; ++i)
    plat::put_char_cell(Column + 1 + i, Row,
                        static_cast<uint8_t>(Hex[PiaBase >> (12 - 4 * i) & 0xF]));
  plat::put_char_cell(Column, Row, '[');
  plat::put_char_cell(Column + 5, Row, ']');
  select_region(RegionCommand);
}
