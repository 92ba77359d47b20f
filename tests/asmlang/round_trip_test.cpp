// Line assembler against disassembler: for every mnemonic, every operand
// form the line assembler accepts on a CPU variant, the disassembly of the
// stored bytes names the same instruction (alias names aside) with the same
// operand values, and its length is the number of bytes stored.
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "asmlang/disassembler.h"
#include "asmlang/line_assembler.h"
#include "asmlang_support.h"
#include "cpu/opcode_grid.h"

using namespace asmlang_test;

namespace {

constexpr uint16_t At = 0x1000;

// An operand as both sides write it, reduced to what it means.
struct Meaning {
  bool immediate = false;
  char index = 0;  // 'X', 'Y' or 0
  std::vector<uint16_t> values;
  bool operator==(const Meaning&) const = default;
};

std::string show(const Meaning& m) {
  std::string s = m.immediate ? "#" : "";
  if (m.index) s += std::string(1, m.index) + ":";
  for (uint16_t v : m.values) s += " " + std::to_string(v);
  return s;
}

// The operand forms tried on every entry, with what each means (branch
// targets are absolute addresses on both sides).
struct Trial {
  std::string text;
  Meaning meaning;
};

std::vector<Trial> trials() {
  return {
      {"", {}},
      {"#$12", {true, 0, {0x12}}},
      {"#$1234", {true, 0, {0x1234}}},
      {"$40", {false, 0, {0x40}}},
      {"$1234", {false, 0, {0x1234}}},
      {"$1020", {false, 0, {0x1020}}},
      {"X", {false, 'X', {0}}},
      {"$05,X", {false, 'X', {5}}},
      {"Y", {false, 'Y', {0}}},
      {"$05,y", {false, 'Y', {5}}},
      {"$10 $01", {false, 0, {0x10, 0x01}}},
      {"$05,X $80", {false, 'X', {5, 0x80}}},
      {"$05,Y $80", {false, 'Y', {5, 0x80}}},
      {"$10 $01 $1020", {false, 0, {0x10, 0x01, 0x1020}}},
      {"$05,X $80 $0FF0", {false, 'X', {5, 0x80, 0x0FF0}}},
      {"$05,Y $80 $1020", {false, 'Y', {5, 0x80, 0x1020}}},
  };
}

uint16_t hex(const std::string& s) { return static_cast<uint16_t>(std::stoul(s, nullptr, 16)); }

// The mnemonic and the operand meaning of a disassembly text.
std::string read_back(const std::string& text, Meaning& m) {
  std::string body = text;
  // A branch shows its offset and then "(=$target)": the target stands for
  // the offset.
  std::string target;
  if (size_t t = body.find("(=$"); t != std::string::npos) {
    target = body.substr(t + 3, 4);
    body = body.substr(0, t);
  }
  if (size_t c = body.find("(= '"); c != std::string::npos) body = body.substr(0, c);
  std::istringstream in(body);
  std::string mnemonic, token;
  in >> mnemonic;
  std::vector<std::string> tokens;
  while (in >> token) tokens.push_back(token);
  if (!target.empty() && !tokens.empty()) tokens.back() = "$" + target;
  for (std::string tok : tokens) {
    if (tok[0] == '#') {
      m.immediate = true;
      tok = tok.substr(1);
    }
    if (tok == "X" || tok == "Y") {
      m.index = tok[0];
      m.values.push_back(0);
      continue;
    }
    if (size_t comma = tok.find(','); comma != std::string::npos) {
      m.index = tok[comma + 1];
      tok = tok.substr(0, comma);
    }
    m.values.push_back(hex(tok.substr(1)));
  }
  return mnemonic;
}

// Every name the line assembler reads, with the name the disassembler shows
// for it (the alias names stand for another instruction).
std::vector<std::pair<std::string, std::string>> typed_names() {
  std::vector<std::pair<std::string, std::string>> names;
  for (int i = 1; i <= MnemonicCount; ++i) {
    Mn m = static_cast<Mn>(i);
    if (!is_trap(m)) names.emplace_back(mnemonic_text(m), mnemonic_text(m));
  }
#define ALIAS(alias, name) names.emplace_back(#alias, #name);
  KORVAL_MNEMONIC_ALIASES(ALIAS)
#undef ALIAS
  return names;
}

// An instruction without an operand (on any page of the 68HC11).
bool is_inherent(const std::string& name) {
  Mn m = find_mnemonic(name);
  for (int page = 1; page <= 4; ++page)
    for (int op = 0; op < 256; ++op) {
      Instruction in =
          instruction_at(Cpu68HC11, static_cast<uint8_t>(page), static_cast<uint8_t>(op));
      if (in.name == m && in.mode == Mode::Inherent) return true;
    }
  return false;
}

TEST(RoundTrip, EveryAcceptedFormOnEveryVariant) {
  const uint8_t variants[3] = {Cpu6800, Cpu6801, Cpu68HC11};
  const char* names[3] = {"6800", "6801/6803", "68HC11"};
  for (int v = 0; v < 3; ++v) {
    for (const auto& [typed, shown] : typed_names()) {
      bool any = false;
      const bool inherent = is_inherent(typed);
      for (const Trial& t : trials()) {
        // An inherent instruction ignores an operand; only the bare form
        // says something about the operand.
        if (inherent && !t.text.empty()) continue;
        const std::string line = typed + " " + t.text;
        LineAsmResult r = assemble_line(line, At, variants[v]);
        if (r.length == 0) continue;
        any = true;
        const auto read = [&](uint16_t a) {
          int i = a - At;
          return i >= 0 && i < r.length ? r.bytes[i] : uint8_t{0x01};
        };
        char text[InstructionTextMax + 1];
        int length = format_instruction(variants[v], byte_reader(read), At, text);
        const std::string where = line + " on " + names[v] + " -> " + text;
        EXPECT_EQ(length, r.length) << where;
        Meaning back;
        EXPECT_EQ(read_back(text, back), shown) << where;
        // BRN shows no operand; JSR and the memory-only instructions may
        // take a direct address as the extended one (same value).
        if (typed != "BRN") {
          EXPECT_EQ(show(back), show(t.meaning)) << where;
        }
      }
      // On the 68HC11 every entry has at least one form.
      if (variants[v] == Cpu68HC11) {
        EXPECT_TRUE(any) << typed;
      }
    }
  }
}

}  // namespace
