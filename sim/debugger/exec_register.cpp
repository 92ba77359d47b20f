// R register value: changes one register or condition-code flag.
#include "debugger/exec_register.h"

#include "debugger/command.h"
#include "debugger/commands.h"
#include "debugger/korval_core.h"
#include "platform/system.h"
#include "platform/video.h"

namespace {

// Carries out the R command by looking the name up in a table whose rows say how the value is
// stored: through a pointer into Machine, through set_D or write_ccr, or as a single CCR bit. The
// name is checked before the value is parsed, and Machine changes only when both are accepted.
// Nothing is redrawn here, because dispatch_command draws the register panel after the action.
enum class Target { Word, Accumulator, Double, WholeCcr, Flag, Hc11Flag };

// The target decides which of the other fields is used. A Word row needs word and an Accumulator
// row needs byte, since set_register_command follows that pointer without a null test.
struct RegisterName {
  const char* name;
  Target target;
  uint16_t* word;  // Word targets
  uint8_t* byte;   // Accumulator targets
  uint8_t bit;     // Flag targets: the CCR bit mask
};

// clang-format off
const RegisterName RegisterNames[] = {
    {"PC", Target::Word, &Machine.PC, nullptr, 0},
    {"IX", Target::Word, &Machine.X, nullptr, 0},
    {"IY", Target::Word, &Machine.Y, nullptr, 0},  // also where the CPU has no IY
    {"SP", Target::Word, &Machine.SP, nullptr, 0},
    {"A", Target::Accumulator, nullptr, &Machine.A, 0},
    {"B", Target::Accumulator, nullptr, &Machine.B, 0},
    {"D", Target::Double, nullptr, nullptr, 0},
    {"CCR", Target::WholeCcr, nullptr, nullptr, 0},
    {"C", Target::Flag, nullptr, nullptr, ccr::C},
    {"V", Target::Flag, nullptr, nullptr, ccr::V},
    {"Z", Target::Flag, nullptr, nullptr, ccr::Z},
    {"N", Target::Flag, nullptr, nullptr, ccr::N},
    {"I", Target::Flag, nullptr, nullptr, ccr::I},
    {"H", Target::Flag, nullptr, nullptr, ccr::H},
    {"X", Target::Hc11Flag, nullptr, nullptr, ccr::X},
    {"S", Target::Hc11Flag, nullptr, nullptr, ccr::S},
};
// clang-format on

const RegisterName* find_register(const std::string& name) {
  for (const RegisterName& r : RegisterNames)
    if (name == r.name) return &r;
  return nullptr;
}

// Any non-zero value sets the flag, so 10 acts like 1; the other CCR bits keep their state.
void set_flag(uint8_t mask, uint16_t value) {
  if (value != 0)
    Machine.CCR = static_cast<uint16_t>(Machine.CCR | mask);
  else
    Machine.CCR = static_cast<uint16_t>(Machine.CCR & ~mask);
}

}  // namespace

bool is_register_name(const std::string& name) { return find_register(name) != nullptr; }

void set_register_command() {
  const RegisterName* reg = find_register(CommandLine.arg1);
  if (!reg) {
    plat::note_error();
    plat::print("  Unknown register name - %s.\r\n", CommandLine.arg1.c_str());
    return;
  }
  uint16_t value = 0;
  // An empty answer leaves the register as it is.
  if (parse_hex_argument(CommandLine.arg2, value, MsgValue) <= 0) return;
  switch (reg->target) {
    case Target::Word: *reg->word = value; break;
    // Only the low byte is kept: 1234 stores 34.
    case Target::Accumulator: *reg->byte = static_cast<uint8_t>(value); break;
    case Target::Double: Machine.set_D(value); break;
    case Target::WholeCcr: write_ccr(static_cast<uint8_t>(value)); break;
    case Target::Flag: set_flag(reg->bit, value); break;
    case Target::Hc11Flag:
      // X and S are refused on other CPUs before CCR is touched.
      if (CpuVariant != Cpu68HC11) {
        print_command_message(MsgFlag);
        return;
      }
      set_flag(reg->bit, value);
      break;
  }
}
