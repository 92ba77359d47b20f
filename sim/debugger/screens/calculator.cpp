// The calculator pop-up: prompt, line input, the three answer lines or the
// caret under the place where the expression could not be read on.
#include "debugger/screens/calculator.h"

#include <cstdint>
#include <cstdio>
#include <string>

#include "debugger/program_symbols.h"
#include "debugger/screens/popup.h"
#include "expression/expression.h"
#include "platform/line_input.h"
#include "platform/system.h"
#include "platform/video.h"

namespace {

// Each turn of the loop reads one line, evaluates it against the program's names and prints either
// the value in three bases or a caret under the character where reading stopped. An empty line or
// the end of the program leaves the loop. The hooks go down before the pop-up opens and come back
// after it has closed.
constexpr int LineMax = 59;
constexpr int TextColumn = 3;  // where the typed line starts
constexpr uint8_t AnswerAttr = 0x70, PlainAttr = 0x07;

void show_answer(const char* text, const char* line_end) {
  plat::set_text_attr(AnswerAttr);
  plat::put_string(text);
  plat::set_text_attr(PlainAttr);
  plat::put_string(line_end);
}

void show_answers(uint16_t value) {
  char text[64];
  // The cast makes the decimal answer signed: $FFFF shows as -1 here and as $FFFF on the next
  // line.
  std::snprintf(text, sizeof text, "ANS:             %5d (dec) ", static_cast<int16_t>(value));
  show_answer(text, "\r\n");
  std::snprintf(text, sizeof text, "ANS:             $%04X (hex) ", value);
  show_answer(text, "\r\n");
  std::string bin = "ANS: %";
  for (int bit = 15; bit >= 0; --bit) bin += (value >> bit) & 1 ? '1' : '0';
  show_answer((bin + " (bin) ").c_str(), "\r\n\n");
}

void show_syntax_error(std::size_t stop) {
  // The index counts from 0 and the typed text starts in column 3, so a stop at index 4 puts the
  // caret in column 7.
  plat::goto_xy(static_cast<int>(stop) + TextColumn, plat::where_y());
  plat::high_video();
  plat::note_error();
  plat::put_string("^");
  plat::put_string("\r\n Expression syntax error\r\n\n");
  plat::low_video();
}

}  // namespace

void run_calculator() {
  popup_hooks_off();
  open_popup(PopupCalculator);
  plat::goto_xy(1, 1);
  for (;;) {
    plat::high_video();
    plat::put_string(" Enter expression:\r\n  ");
    plat::low_video();
    std::string line;
    const int length = plat::read_line(line, LineMax);
    plat::put_string("\r\n");
    if (length <= 0) break;  // an empty line, or the program is ending

    std::size_t pos = 0;
    uint16_t value = 0;
    const int result = evaluate_expression(line, pos, value, program_names());
    // A good result is not enough: text left over after a readable beginning is an error too, with
    // the caret at the first character not used.
    if (result < 0 || (pos < line.size() && line[pos] != '\n'))
      show_syntax_error(pos);
    else
      show_answers(value);
  }
  close_popup();
  popup_hooks_on();
}
