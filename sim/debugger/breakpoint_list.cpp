// The breakpoint list and the B and B C commands.
#include "debugger/breakpoint.h"

#include <new>

#include "debugger/command.h"
#include "debugger/commands.h"
#include "debugger/korval_core.h"
#include "debugger/symbol_display.h"
#include "platform/system.h"
#include "platform/video.h"

Breakpoint* BreakpointList = nullptr;
bool BreakpointsArmed = false;

Breakpoint* find_breakpoint(uint16_t address) {
  for (Breakpoint* bp = BreakpointList; bp; bp = bp->next)
    if (bp->address == address) return bp;
  return nullptr;
}

Breakpoint* find_breakpoint_at_byte(uint16_t address) {
  // Both sides are reduced because different addresses can name the same byte. If two entries do,
  // the one set first is returned.
  const uint16_t byte = reduce_address(address);
  for (Breakpoint* bp = BreakpointList; bp; bp = bp->next)
    if (reduce_address(bp->address) == byte) return bp;
  return nullptr;
}

bool set_breakpoint(uint16_t address, uint8_t pass_count) {
  // An exact match is reused, so setting a breakpoint again keeps its place in the list and
  // restarts its counts.
  Breakpoint* bp = find_breakpoint(address);
  if (!bp) {
    bp = new (std::nothrow) Breakpoint;
    if (!bp) {
      plat::note_error();
      plat::print(" Not enough memory.");
      plat::print("\r\n");
      return false;
    }
    // Following the links themselves, not the nodes, lets an empty list and a filled one take the
    // new entry the same way.
    Breakpoint** tail = &BreakpointList;
    while (*tail) tail = &(*tail)->next;
    *tail = bp;
  }
  bp->address = address;
  bp->pass_count = pass_count;
  bp->passes_so_far = 0;
  return true;
}

void remove_breakpoints_at(uint16_t address) {
  Breakpoint** link = &BreakpointList;
  while (*link) {
    Breakpoint* bp = *link;
    if (bp->address == address) {
      *link = bp->next;
      // The link already points past the deleted entry and must not advance, or the entry after it
      // would be skipped.
      delete bp;
    } else {
      link = &bp->next;
    }
  }
}

static void free_all_breakpoints() {
  while (BreakpointList) {
    Breakpoint* bp = BreakpointList;
    // The head moves on before the delete, since the next pointer is lost with the entry.
    BreakpointList = bp->next;
    delete bp;
  }
}

// Start-up: the list of an earlier session in the same process goes, and its
// memory is new, so nothing is patched.
void clear_breakpoint_list() {
  free_all_breakpoints();
  BreakpointsArmed = false;
  ReturnStop = ReturnStopState{};
}

static void list_breakpoints() {
  if (!BreakpointList) {
    plat::print("  No breakpoints set.\r\n");
    return;
  }
  plat::print("  BP address \xB3 pass count \xB3 passes so far\r\n");
  for (const Breakpoint* bp = BreakpointList; bp; bp = bp->next) {
    // The pass count shown is what remains: set to 3, it reads 2 with 1 pass so far after one hit.
    plat::print("    %04X     \xB3   %3d      \xB3    %3d", bp->address, bp->pass_count,
                bp->passes_so_far);
    print_in_room(label_suffix(bp->address));
    plat::put_string("\r\n");
  }
}

// B [address [pass count]]: the pass count is taken modulo 256.
void set_or_list_breakpoints() {
  uint16_t address = 0;
  const int has_address = parse_hex_argument(CommandLine.arg1, address, MsgAddress);
  if (has_address < 0) return;
  if (has_address == 0) {
    list_breakpoints();
    return;
  }
  uint32_t passes = 0;
  // A missing count returns 0 and leaves passes at 0, so the first hit stops the run.
  if (parse_decimal_argument(CommandLine.arg2, passes, MsgPassCount) < 0) return;
  // A count of 256 becomes 0 and 258 becomes 2. Only the list changes here; break addresses are
  // set when the breakpoints are armed.
  set_breakpoint(address, static_cast<uint8_t>(passes));
}

// B C [address]: the address is in the second field, the first holds "C".
void remove_breakpoints() {
  uint16_t address = 0;
  const int has_address = parse_hex_argument(CommandLine.arg2, address, MsgAddress);
  // An unreadable address must end the command here, because only an empty field may clear the
  // whole list.
  if (has_address < 0) return;
  if (has_address == 0)
    free_all_breakpoints();
  else
    remove_breakpoints_at(address);
}
