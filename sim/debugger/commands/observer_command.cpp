// O [address | IX | IY | SP]: opens an observer line on a fixed address or
// on a register's address; O alone closes the most recently opened one.
#include "debugger/command.h"
#include "debugger/commands.h"
#include "debugger/korval_core.h"
#include "debugger/observers.h"
#include "debugger/screen.h"
#include "platform/system.h"
#include "platform/video.h"

namespace {

struct RegisterObserverName {
  const char* name;
  ObserverKind kind;
  bool hc11_only;
};
// clang-format off
const RegisterObserverName RegisterNames[] = {
    {"IX", ObserveIX, false},
    {"IY", ObserveIY, true},
    {"SP", ObserveSP, false},
};
// clang-format on

const RegisterObserverName* find_register(const std::string& name) {
  for (const RegisterObserverName& r : RegisterNames)
    if (name == r.name && (!r.hc11_only || CpuVariant == Cpu68HC11)) return &r;
  return nullptr;
}

}  // namespace

void observer_command() {
  const std::string& arg = CommandLine.arg1;
  if (arg.empty()) {
    if (!close_last_observer()) {
      plat::note_error();
      plat::print("  no observer open\n\r");
    }
    return;
  }
  if (OpenObserverCount >= ObserverSlots) {
    plat::note_error();
    plat::print("  only 2 observers allowed\r\n");
    return;
  }
  uint16_t address = 0;
  if (parse_hex_argument(arg, address, -1) > 0) {
    open_observer(ObserveFixed, address);
    return;
  }
  const RegisterObserverName* reg = find_register(arg);
  if (!reg) {
    plat::note_error();
    plat::print("  invalid address or register\r\n");
    return;
  }
  open_observer(reg->kind, 0);
}
