// An instruction line: the byte columns and the 20-character text that the
// disassembler builds, on the screen in inverse video or in the listing file.
#include <cstdarg>
#include <cstdio>
#include <string>

#include "asmlang/disassembler.h"
#include "debugger/command.h"
#include "debugger/commands.h"
#include "debugger/commands/listing_output.h"
#include "debugger/cpu_bytes.h"
#include "debugger/korval_core.h"
#include "debugger/symbol_display.h"
#include "platform/video.h"

bool ListingToFile = false;
std::FILE* ListingFile = nullptr;
// Set when a write in listing_print fails and left set by later writes that succeed, so one lost
// line still shows at the end.
bool ListingWriteFailed = false;

void listing_print(const char* fmt, ...) {
  char buf[256];
  va_list ap;
  va_start(ap, fmt);
  // Output longer than 255 characters is cut here, for the file as well as the screen.
  std::vsnprintf(buf, sizeof buf, fmt, ap);
  va_end(ap);
  // The flag alone is not enough: with no open file the text goes to the screen.
  if (ListingToFile && ListingFile) {
    if (std::fputs(buf, ListingFile) == EOF) ListingWriteFailed = true;
  } else
    plat::put_string(buf);
}

void print_instruction_line(uint16_t address, int length, const char* text,
                            const std::string& after) {
  std::string columns;
  // The columns are built before any output, so a refused length leaves no half-printed line.
  if (!instruction_byte_columns(CpuVariant, cpu_bytes(), address, length, columns)) {
    print_command_message(MsgInternal);
    return;
  }
  if (ListingToFile && ListingFile) {
    listing_print("%s%s%s\n", columns.c_str(), text, after.c_str());
    return;
  }
  plat::put_string(columns.c_str());
  plat::set_text_attr(0x70);
  plat::put_string(text);
  // Put back before the label, so that only the instruction text is inverse.
  plat::set_text_attr(0x07);
  print_in_room(after);
  plat::put_string("\r\n");
}
