// The after-instruction display of the run commands and the I command. Both
// format the instruction from memory as it is at the moment of the display.
#include "debugger/breakpoint.h"
#include "debugger/commands.h"
#include "debugger/cpu_bytes.h"
#include "debugger/korval_core.h"
#include "debugger/screen.h"
#include "debugger/symbol_display.h"
#include "platform/video.h"

static int ccr_bit(int bit) { return (Machine.CCR >> bit) & 1; }

// Memory holds the program's own bytes also while breakpoints are armed, so
// the instruction is shown as the program has it.
void show_after_instruction(uint16_t address) {
  select_region(RegionOutput);
  char text[32];
  const int length = format_cpu_instruction(address, text);
  plat::print("\r\n Address: %04X  Instruction: ", address);
  print_instruction_line(address, length, text, label_suffix(address));
  print_source_line(address, " ");
  plat::print("PC: %04X  ACCA: %02X    ACCB: %02X    ", Machine.PC, Machine.A, Machine.B);
  const unsigned ccr = Machine.CCR & 0xFF;
  if (CpuVariant == Cpu68HC11) {
    plat::print(
        "          SXHINZVC\r\nCCR:  %02X    IX: %04X    IY: %04X  SP: %04X  "
        "%d%d%d%d%d%d%d%d\r\n\n",
        ccr, Machine.X, Machine.Y, Machine.SP, ccr_bit(7), ccr_bit(6), ccr_bit(5), ccr_bit(4),
        ccr_bit(3), ccr_bit(2), ccr_bit(1), ccr_bit(0));
  } else {
    plat::print("HINZVC\r\nCCR:  %02X    IX: %04X    SP: %04X  %d%d%d%d%d%d\r\n\n", ccr, Machine.X,
                Machine.SP, ccr_bit(5), ccr_bit(4), ccr_bit(3), ccr_bit(2), ccr_bit(1), ccr_bit(0));
  }
}

// I: the two instructions fetched last, older first, in the command window.
void show_previous_instructions() {
  char text[32];
  plat::print(" Previous instructions:\r\n%04X ", Machine.RecentPc[0]);
  print_instruction_line(Machine.RecentPc[0], format_cpu_instruction(Machine.RecentPc[0], text),
                         text, label_suffix(Machine.RecentPc[0]));
  plat::print("%04X ", Machine.RecentPc[1]);
  print_instruction_line(Machine.RecentPc[1], format_cpu_instruction(Machine.RecentPc[1], text),
                         text, label_suffix(Machine.RecentPc[1]));
}
