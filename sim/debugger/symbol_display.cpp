/*
 * Looks up labels and source lines in ProgramSymbols. print_source_line builds its whole line
 * first and leaves the cutting to print_in_room, which works from the window's bounds and the
 * cursor's column.
 */
#include "debugger/symbol_display.h"

#include "debugger/program_symbols.h"
#include "platform/files.h"
#include "platform/video.h"

std::string label_suffix(uint16_t address) {
  std::string label = label_text(ProgramSymbols, address);
  return label.empty() ? label : "  " + label;
}

void print_in_room(const std::string& text) {
  int left, top, right, bottom;
  plat::get_window(left, top, right, bottom);
  // With the cursor in column 1 of an 80-column window this gives 80 - 1 = 79.
  const int room = (right - left + 1) - plat::where_x();
  if (room <= 0 || text.empty()) return;
  plat::put_string(text.substr(0, size_t(room)).c_str());
}

void print_source_line(uint16_t address, const char* indent) {
  const LineRecord* r = line_for(ProgramSymbols, address);
  if (!r) return;
  std::string text = indent;
  text += plat::path_file_name(ProgramSymbols.files[r->file].path);
  text += ':' + std::to_string(r->line);
  if (const std::string* source = source_line(ProgramSymbols, r->file, r->line)) {
    text += "  ";
    // control characters would move the cursor: shown as blanks
    for (char c : *source) text += (static_cast<unsigned char>(c) < 0x20) ? ' ' : c;
  }
  // Back to the first column, so that the room is counted from there.
  plat::put_char('\r');
  print_in_room(text);
  plat::put_string("\r\n");
}
