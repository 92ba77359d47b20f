// The Parameters screen and the parameter text of the P command.
#include "debugger/screens/parameters.h"

#include <cctype>
#include <string>

#include "debugger/command.h"
#include "debugger/commands.h"
#include "debugger/exec_state.h"
#include "debugger/korval_core.h"
#include "debugger/program_symbols.h"
#include "debugger/screen.h"
#include "debugger/screens/parameter_rules.h"
#include "debugger/screens/popup.h"
#include "files/load_type.h"
#include "platform/system.h"
#include "platform/video.h"

namespace {

// Parameters are changed in two ways: the pop-up takes a letter, lets a number be typed and
// redraws that field, while the P command's text is scanned letter by letter. Both use the same
// stepping functions and set_pia_base, so the PIA check holds for either. In the pop-up a typed
// number stays in a local variable until ENTER accepts it.
constexpr int KeyEnter = 13, KeyEsc = 27, KeyBackspace = 8, KeyDelete = 127;

// Value fields of the screen: column and row in the pop-up's text area.
struct Field {
  int col, row;
};
// These positions must match the texts show_parameter_list prints: "(P)IA base address :   $" is
// 24 characters long, so its value starts in column 25.
constexpr Field PiaField{25, 2}, DelayField{24, 3}, CpuField{20, 4}, HaltField{26, 5},
    LoadField{20, 6}, StackField{25, 7};
constexpr int EditColumn = 28;  // the cursor while a number is typed
constexpr int MessageRow = 10;  // the PIA refusal, rows 10-13

void write_at(Field f, const char* text) {
  plat::goto_xy(f.col, f.row);
  plat::put_string(text);
}

void show_pia() {
  plat::goto_xy(PiaField.col, PiaField.row);
  // Printing the physical address again also wipes out a symbol typed over this part of the row.
  plat::print("%04X        (PHYSICAL = $%04X)", PiaBase, PiaPhysicalBase);
}
void show_delay(uint16_t value) {
  plat::goto_xy(DelayField.col, DelayField.row);
  plat::print("%5u", value);
}
void show_hex(Field f, uint16_t value) {
  plat::goto_xy(f.col, f.row);
  plat::print("%04X", value);
}
void show_cpu() {
  plat::goto_xy(CpuField.col, CpuField.row);
  // The fixed width lets a short name cover a longer one.
  plat::print("%9s", CpuName);
}
void show_halt() { write_at(HaltField, IllegalOpcodeHalt ? " ON" : "OFF"); }
// The remainder keeps the index within the three labels whatever number is stored.
void show_load_type() { write_at(LoadField, FileLoadTypeLabel[FileLoadType % 3]); }

// Types a number into a field: digits append by the rule of `hex`,
// backspace or delete take the last one off, ENTER gives true with the
// value, ESC (or the end of the program) false. An address field also takes
// a symbol (NAME, NAME+hex, NAME-hex, .NAME), shown as typed; one that names
// no symbol changes nothing.
constexpr size_t SymbolRoom = 15;

bool is_symbol_key(int key) {
  return std::isalnum(key) || key == '_' || key == '.' || key == '+' || key == '-';
}

bool type_number(Field f, bool hex, uint16_t shown, uint16_t& value) {
  value = 0;
  std::string typed;  // an address field's keys: hexadecimal digits or a symbol
  // The first pass shows the current setting, but value is already 0, so typing starts a new
  // number instead of extending the old one. ENTER with nothing typed gives 0.
  for (uint16_t v = shown;; v = value) {
    if (hex && !typed.empty() && !is_whole_hex(typed)) {
      plat::goto_xy(f.col, f.row);
      // Padded to the full symbol width, so that a character taken off by backspace disappears
      // from the screen.
      plat::print("%-*s", int(SymbolRoom), typed.c_str());
      plat::goto_xy(f.col + int(typed.size()), f.row);
    } else {
      if (hex)
        show_hex(f, v);
      else
        show_delay(v);
      plat::goto_xy(EditColumn, f.row);
    }
    const int key = read_key();
    if (plat::exit_requested() || key == KeyEsc) return false;
    if (key == KeyEnter) {
      // Decimal and plain hexadecimal input has been built up in value key by key; only a symbol
      // still has to be looked up.
      if (!hex || typed.empty() || is_whole_hex(typed)) return true;
      const std::string name = typed;
      typed.clear();
      return resolve_symbol_argument(name, value);
    }
    if (key == KeyBackspace || key == KeyDelete) {
      if (!hex) {
        // Drops the last decimal digit: 123 becomes 12.
        value = static_cast<uint16_t>(value / 10);
      } else if (!typed.empty()) {
        typed.pop_back();
        // The value is built again from the keys that are left. Taking the last key off "12_"
        // gives 12 hexadecimal again; while the rest is still a symbol the value stays 0.
        value = 0;
        if (is_whole_hex(typed))
          for (char c : typed) append_hex_digit(value, hex_digit_value(c));
      } else {
        value = static_cast<uint16_t>(value >> 4);
      }
    } else if (!hex) {
      if (decimal_digit(key) >= 0) append_decimal_digit(value, decimal_digit(key));
    } else if (hex_digit_value(key) >= 0 && (typed.empty() || is_whole_hex(typed))) {
      // The key is kept only if its digit fitted, so text and value stay in step: after 1234 a
      // further 5 is ignored.
      if (append_hex_digit(value, hex_digit_value(key))) typed += static_cast<char>(key);
    } else if (is_symbol_key(key) && typed.size() < SymbolRoom) {
      typed += static_cast<char>(std::toupper(key));
    }
  }
}

void refuse_pia_base() {
  plat::goto_xy(5, MessageRow);
  plat::high_video();
  plat::note_error();
  // All four registers must fit below the top: with top 7FFF the highest base is 7FFC, which is
  // less than 7FFD.
  plat::print("PIA base address must be less than $%04X ", static_cast<uint16_t>(TopOfRam - 2));
  if (TopOfRam < 0xFFFC) plat::print("or greater than $%04X\r\n", TopOfRam);
  plat::low_video();
  plat::put_string("\r\n   Press any key to continue");
  read_key();
  plat::goto_xy(1, MessageRow);
  // Deleting a line pulls up those below it, so the cursor stays on the same row for all four.
  for (int i = 0; i < 4; ++i) plat::delete_line();
}

// Each case redraws its field from the stored parameter, not from what was typed, so after ESC or
// a refusal the old setting is shown again.
void edit_parameter(int key) {
  uint16_t value = 0;
  switch (key) {
    case 'D':
      if (type_number(DelayField, false, InstructionDelay, value)) InstructionDelay = value;
      show_delay(InstructionDelay);
      break;
    case 'T':
      if (type_number(StackField, true, StackLimit, value)) StackLimit = value;
      show_hex(StackField, StackLimit);
      break;
    case 'P':
      // The base is tried only after type_number accepts the input, so ESC brings no refusal
      // message.
      if (type_number(PiaField, true, PiaBase, value) && !set_pia_base(value)) refuse_pia_base();
      show_pia();
      break;
    case 'I':
      step_instruction_set();
      show_cpu();
      break;
    case 'H':
      toggle_illegal_halt();
      show_halt();
      break;
    case 'L':
      step_file_load_type();
      show_load_type();
      break;
    default: break;
  }
}

// A letter in high intensity between texts in normal intensity.
void letter(char c) {
  plat::high_video();
  plat::put_char(static_cast<uint8_t>(c));
  plat::low_video();
}

// Printed once when the pop-up opens; later changes rewrite just the value fields.
void show_parameter_list() {
  plat::goto_xy(2, 1);
  plat::print("Coreleft %luK bytes\r\n", static_cast<unsigned long>(plat::free_memory() / 1024));
  plat::put_string("(");
  letter('P');
  plat::print(")IA base address :   $%04X        (PHYSICAL = $%04X)\r\n Instruction (", PiaBase,
              PiaPhysicalBase);
  letter('D');
  plat::print(")elay : %5u ms\r\n(", InstructionDelay);
  letter('I');
  plat::print(")nstruction Set: %9s\r\n Illegal opcode (", CpuName);
  letter('H');
  plat::print(")alt:  %s\r\n File (", IllegalOpcodeHalt ? " ON" : "OFF");
  letter('L');
  plat::print(")oad type: %s\r\n S(", FileLoadTypeLabel[FileLoadType % 3]);
  letter('T');
  plat::print(")ack Limit:        $%04X\r\n", StackLimit);
}

// The digits of one kind from `i` on, every one of them read, those past the
// value's limit skipped.
uint16_t read_number(const std::string& text, size_t& i, bool hex) {
  uint16_t value = 0;
  // The position is the caller's own, and it is left on the first character that is no digit,
  // which is then read as the next parameter letter. After T or P a D is still a digit: "P8004D10"
  // gives 8004 and skips D10, while "D10P8004" sets both.
  for (; i < text.size(); ++i) {
    const int digit = hex ? hex_digit_value(text[i]) : decimal_digit(text[i]);
    if (digit < 0) break;
    if (hex)
      append_hex_digit(value, digit);
    else
      append_decimal_digit(value, digit);
  }
  return value;
}

}  // namespace

void step_instruction_set() { select_cpu_variant(next_cpu_variant(CpuVariant), true); }
void toggle_illegal_halt() { IllegalOpcodeHalt = !IllegalOpcodeHalt; }
void step_file_load_type() { FileLoadType = next_load_type(FileLoadType); }

bool set_pia_base(uint16_t base) {
  uint16_t physical = 0;
  // Checked before anything is stored, so a refused base leaves the old base and physical address
  // in force.
  if (place_pia_registers(base, TopOfRam, physical) < 0) return false;
  place_pia(base, physical);
  return true;
}

void show_parameters_screen() {
  popup_hooks_off();
  open_popup(PopupParameters);
  show_parameter_list();
  for (;;) {
    plat::goto_xy(1, 1);
    const int key = read_key();
    if (plat::exit_requested() || key == KeyEnter || key == KeyEsc) break;
    // Codes from 128 up skip the conversion, as toupper is meant for character codes.
    edit_parameter(key < 128 ? std::toupper(key) : key);
  }
  close_popup();
  popup_hooks_on();
}

// Letters take effect at once from left to right, and a repeated one acts again: "II" moves two
// variants on.
void apply_parameter_text(const std::string& text) {
  size_t i = 0;
  while (i < text.size()) {
    // The unsigned cast is needed because toupper is undefined for negative characters.
    const char c = static_cast<char>(std::toupper(static_cast<unsigned char>(text[i++])));
    switch (c) {
      case 'D': InstructionDelay = read_number(text, i, false); break;
      case 'T': StackLimit = read_number(text, i, true); break;
      case 'P':
        // A refused base is reported and the scan goes on with the next letter.
        if (!set_pia_base(read_number(text, i, true))) {
          plat::note_error();
          plat::put_string("  Error in PIA base address parameter\r\n");
        }
        break;
      case 'I': step_instruction_set(); break;
      case 'H': toggle_illegal_halt(); break;
      case 'L': step_file_load_type(); break;
      default:
        plat::note_error();
        plat::put_string("  Invalid paramter\r\n");
        // An unknown letter ends the scan, but what came before it stays: "HZL" toggles the halt
        // and never reaches L.
        return;
    }
  }
}
