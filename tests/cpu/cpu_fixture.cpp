/*
 * Builds simulated machines for the CPU tests and checks instruction vectors on them. The machine
 * helpers, the two-argument poke_hex and step work on the debugger's shared core, so a test sets
 * that up first, then pokes code and steps. run_vectors leaves that core alone: for each CPU bit
 * in a vector's mask, run_one parses the two state texts, loads a separate static core, executes
 * one instruction and compares registers, cycles and RAM. A mismatch comes back as text, so one
 * run can report many failures.
 */
#include "cpu_fixture.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "debugger/korval_core.h"
#include "debugger/run_control.h"
#include "debugger/screen.h"
#include "platform/headless.h"
#include "platform/video.h"

// Expects a single mask bit. A combined mask such as M01UP matches neither test and would give
// Cpu68HC11.
uint8_t cpu_of_bit(unsigned bit) { return bit == M00 ? Cpu6800 : bit == M01 ? Cpu6801 : Cpu68HC11; }
const char* cpu_label(uint8_t cpu) {
  return cpu == Cpu6800 ? "6800" : cpu == Cpu6801 ? "6801/6803" : "68HC11";
}

static void refresh_all_fields() {
  for (int f : {FieldPC, FieldIX, FieldIY, FieldSP, FieldA, FieldB, FieldCCR})
    refresh_register_field(f);
}

void core_machine(uint8_t cpu) {
  reset_stack_watch();
  machine_reset_state();
  if (allocate_ram() != 1) std::abort();
  select_cpu_variant(cpu, false);
}

void fresh_machine(uint8_t cpu) {
  plat::headless_reset();
  plat::video_reset();
  reset_stack_watch();
  reset_regions();
  machine_reset_state();
  reset_run_requests();
  if (allocate_ram() != 1) std::abort();
  select_cpu_variant(cpu, false);
  // Drawn last, so the fields show the registers as the reset and the CPU choice left them.
  refresh_all_fields();
}

int poke_hex(Core& core, uint16_t address, const char* hex) {
  int n = 0;
  while (*hex) {
    char* end;
    long v = std::strtol(hex, &end, 16);
    // strtol consumed nothing: only blanks or non-hex text remain, so trailing blanks add no byte.
    if (end == hex) break;
    // The cast wraps the address, so the byte after FFFF lands at 0000.
    write_memory(core, static_cast<uint16_t>(address + n++), static_cast<uint8_t>(v));
    hex = end;
  }
  return n;
}

int poke_hex(uint16_t address, const char* hex) { return poke_hex(KorvalCore, address, hex); }

// An interrupt taken in the step changes the result: the address returned is then that of the
// routine's first instruction.
uint16_t step() { return trace_instruction(); }

std::string output_window_text() {
  std::string text;
  for (int row = 15; row <= 25; ++row) {
    std::string line = plat::row_text(row);
    while (!line.empty() && (line.back() == ' ' || line.back() == '\0')) line.pop_back();
    // Blank rows vanish even between two texts, so a gap on the screen can't be seen in the
    // result.
    if (line.empty()) continue;
    if (!text.empty()) text += '\n';
    text += line;
  }
  return text;
}

namespace {

struct State {
  uint8_t A = 0, B = 0;
  uint16_t X = 0, Y = 0, SP = 0x0200, PC = 0x1000, CC = 0xC0;
  bool named[7] = {};  // A B X Y SP PC CC named in the text
  // -1 means no ~= token was given, which run_one rejects in `after`.
  long cycles = -1;
  std::vector<std::pair<uint16_t, std::string>> memory;
};

// Indexes into State::named, in the order given there.
enum { kA, kB, kX, kY, kSP, kPC, kCC };

// Tokens are separated by blanks; memory bytes by commas: [0040]=12,34.
bool parse_state(const char* text, State& s, std::string& error) {
  std::string t(text);
  size_t i = 0;
  while (i < t.size()) {
    if (t[i] == ' ') {
      ++i;
      continue;
    }
    size_t end = t.find(' ', i);
    if (end == std::string::npos) end = t.size();
    std::string token = t.substr(i, end - i);
    i = end;
    size_t eq = token.find('=');
    if (eq == std::string::npos) {
      error = "no '=' in " + token;
      return false;
    }
    std::string key = token.substr(0, eq), value = token.substr(eq + 1);
    if (key[0] == '[') {
      // Parsing starts after the '[' and stops at the ']', so [0040] gives 0x40.
      uint16_t address = static_cast<uint16_t>(std::strtoul(key.c_str() + 1, nullptr, 16));
      for (char& c : value)
        if (c == ',') c = ' ';
      s.memory.emplace_back(address, value);
      continue;
    }
    // Cycle counts are decimal and the rest is hex: ~=12 is twelve cycles, SP=12 is 0x12.
    unsigned long v = std::strtoul(value.c_str(), nullptr, key == "~" ? 10 : 16);
    if (key == "A")
      s.A = static_cast<uint8_t>(v), s.named[kA] = true;
    else if (key == "B")
      s.B = static_cast<uint8_t>(v), s.named[kB] = true;
    else if (key == "X")
      s.X = static_cast<uint16_t>(v), s.named[kX] = true;
    else if (key == "Y")
      s.Y = static_cast<uint16_t>(v), s.named[kY] = true;
    else if (key == "SP")
      s.SP = static_cast<uint16_t>(v), s.named[kSP] = true;
    else if (key == "PC")
      s.PC = static_cast<uint16_t>(v), s.named[kPC] = true;
    else if (key == "CC")
      s.CC = static_cast<uint16_t>(v), s.named[kCC] = true;
    else if (key == "~")
      s.cycles = static_cast<long>(v);
    else {
      error = "unknown key " + key;
      return false;
    }
  }
  return true;
}

// `digits` is a minimum width: 0x5 with 2 gives 05, while 0x123 with 2 stays 123.
std::string hex(unsigned v, int digits) {
  char buf[8];
  std::snprintf(buf, sizeof buf, "%0*X", digits, v);
  return buf;
}

std::string run_one(const Vector& v, uint8_t cpu) {
  std::string head = std::string("[") + cpu_label(cpu) + "] " + v.what + " (" + v.code +
                     ") from {" + v.before + "}: ";
  State before, after;
  std::string error;
  if (!parse_state(v.before, before, error) || !parse_state(v.after, after, error))
    return head + "bad vector: " + error;
  if (after.cycles < 0) return head + "bad vector: no ~= cycle count";

  // A core of the vectors' own: nothing of the debugger's is touched.
  static Core core;
  // The core is static and still holds the previous vector's state, so it is reset before the
  // registers are loaded.
  machine_reset_state(core);
  core.stack = StackWatch{};
  if (allocate_ram(core) != 1) std::abort();
  select_cpu_variant(core, cpu, false);
  MachineState& m = core.machine;
  m.A = before.A;
  m.B = before.B;
  m.X = before.X;
  m.Y = before.Y;
  m.SP = before.SP;
  m.PC = before.PC;
  m.CCR = before.CC;
  for (auto& [address, bytes] : before.memory) poke_hex(core, address, bytes.c_str());
  // Poked after the memory of `before`, so the code wins where they overlap. The length gives the
  // default expected PC.
  int length = poke_hex(core, before.PC, v.code);
  // Copied before the step, so a byte that `after` doesn't name must keep its value.
  std::vector<uint8_t> expected(core.memory, core.memory + core.top_of_ram + 1);
  for (auto& [address, bytes] : after.memory) {
    const char* p = bytes.c_str();
    for (uint16_t a = address;; ++a) {
      char* end;
      long b = std::strtol(p, &end, 16);
      if (end == p) break;
      expected[a] = static_cast<uint8_t>(b);
      p = end;
    }
  }

  const unsigned stops = step_instruction(core);

  std::string diff;
  auto check = [&](const char* name, bool named, unsigned want_named, unsigned want_before,
                   unsigned got, int digits) {
    unsigned want = named ? want_named : want_before;
    if (got != want)
      diff += std::string(name) + " got " + hex(got, digits) + " want " + hex(want, digits) + "; ";
  };
  check("A", after.named[kA], after.A, before.A, m.A, 2);
  check("B", after.named[kB], after.B, before.B, m.B, 2);
  check("X", after.named[kX], after.X, before.X, m.X, 4);
  check("Y", after.named[kY], after.Y, before.Y, m.Y, 4);
  check("SP", after.named[kSP], after.SP, before.SP, m.SP, 4);
  // Code 8B 01 at 1000 must leave PC at 1002 unless `after` names another, as a taken branch
  // would.
  check("PC", after.named[kPC], after.PC, static_cast<uint16_t>(before.PC + length), m.PC, 4);
  check("CC", after.named[kCC], after.CC, before.CC, m.CCR, 2);
  if (m.CycleCount != static_cast<uint32_t>(after.cycles))
    diff += "cycles got " + std::to_string(m.CycleCount) + " want " + std::to_string(after.cycles) +
            "; ";
  // The counter is wider than an address: with the top at FFFF, a 16-bit one would wrap to 0 and
  // the loop would not end.
  for (uint32_t a = 0; a <= core.top_of_ram; ++a) {
    if (core.memory[a] != expected[a]) {
      diff += "[" + hex(a, 4) + "] got " + hex(core.memory[a], 2) + " want " + hex(expected[a], 2) +
              "; ";
      // One differing byte is enough to fail, so only the lowest address is reported.
      break;
    }
  }
  if (stops & StopServices) diff += "stopped (bits " + hex(stops, 3) + "); ";
  return diff.empty() ? std::string() : head + diff;
}

}  // namespace

std::vector<std::string> run_vectors(const std::vector<Vector>& vectors) {
  std::vector<std::string> failures;
  for (const Vector& v : vectors)
    for (unsigned bit : {M00, M01, M11})
      if (v.cpus & bit) {
        std::string f = run_one(v, cpu_of_bit(bit));
        if (!f.empty()) failures.push_back(f);
      }
  return failures;
}

void set_pia_control(int port, uint8_t value) {
  // Stored directly because a program's write through write_memory keeps the flag bits already
  // there, so it could not set them.
  SimMemory[pia_register_address(port == 0 ? 1 : 3)] = value;
  attach_pia();  // the PIA takes its registers from those bytes
}
