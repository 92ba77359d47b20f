// Seeded random sources: damaged text must never crash or hang the assembler,
// and random well-formed programs must size every line alike in both passes.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <random>

#include "harness.h"
#include "zeb.h"

using namespace zebtest;

namespace {

struct Quiet {
  Quiet() : console(std::fopen("/dev/null", "w")) {}
  ~Quiet() { std::fclose(console); }
  FILE* console;
};

bool object_well_formed(const std::string& object) {
  std::vector<std::string> lines = lines_of(object);
  if (lines.empty() || lines.back() != "S9030000FC") return false;
  for (size_t i = 0; i + 1 < lines.size(); ++i) {
    const std::string& l = lines[i];
    if (l.size() < 12 || l.compare(0, 2, "S1") != 0) return false;
    unsigned count = unsigned(std::stoi(l.substr(2, 2), nullptr, 16));
    if (count < 4 || count > 0x23 || l.size() != 4 + 2 * count) return false;
    unsigned sum = 0;
    for (size_t k = 2; k < l.size(); k += 2)
      sum += unsigned(std::stoi(l.substr(k, 2), nullptr, 16));
    if ((sum & 0xFF) != 0xFF) return false;
  }
  return true;
}

long assemble_text(FILE* console, const std::string& text, std::string* object,
                   std::string* listing) {
  zeb::OutFile obj, lst;
  long errors = zeb::assemble_memory(text.data(), text.size(), &obj, &lst, console);
  object->assign(obj.buf ? obj.buf : "", obj.len);
  listing->assign(lst.buf ? lst.buf : "", lst.len);
  std::free(obj.buf);
  std::free(lst.buf);
  return errors;
}

// Error lines of a listing: "N: text" or "(I)N: text", warnings not counted.
// Listed source lines begin with an address or blanks, never "N:".
long counted_error_lines(const std::string& listing) {
  long n = 0;
  for (const std::string& line : lines_of(listing)) {
    size_t at = line.rfind("(I)", 0) == 0 ? 3 : 0;
    size_t digits = at;
    while (digits < line.size() && std::isdigit(static_cast<unsigned char>(line[digits]))) ++digits;
    if (digits == at || line.compare(digits, 2, ": ") != 0) continue;
    if (line.compare(digits + 2, 12, "Warning --- ") != 0) ++n;
  }
  return n;
}

const char* const Fragments[] = {
    " ldaa ", " staa ", " ldx ",  " ldy ", " brset ", " bset ", " bra ", " jsr ", " fcb ",
    " fdb ",  " fcc ",  " fill ", " bsz ", " rmb ",   " org ",  " equ ", " opt ", " use ",
    " end",   "LBL",    "X",      "#",     "$",       "%",      "@",     "'",     ",",
    ",x",     ",y",     "<",      ">",     "*",       "/",      "-",     "+",     "\\",
    "\n",     "\r\n",   "\t",     " ",     "9",       "0",      "FFFF",  "65535", "/AB/",
    "\"",     ":",      "c",      "nol",   "\x1A",    "\x80",   "\xff",  "\x00"};

}  // namespace

TEST(RandomSources, DamagedTextNeverCrashes) {
  Quiet quiet;
  setenv("SOURCE_DATE_EPOCH", "0", 1);  // the two runs of a text share their header
  std::mt19937 rng(20261222);
  for (int round = 0; round < 3000; ++round) {
    std::string text;
    size_t pieces = rng() % 200;
    for (size_t i = 0; i < pieces; ++i) {
      if (rng() % 8 == 0) {
        text += char(rng() % 256);
      } else {
        const char* f = Fragments[rng() % (sizeof Fragments / sizeof *Fragments)];
        text.append(f, f[0] ? std::char_traits<char>::length(f) : 1);
      }
    }
    if (rng() % 10 == 0) text += std::string(300 + rng() % 300, 'A');
    std::string object, listing;
    long errors = assemble_text(quiet.console, text, &object, &listing);
    // every counted error stands once in the listing, above its line
    ASSERT_EQ(errors, counted_error_lines(listing)) << "round " << round << "\n" << listing;
    // and a second run of the same text gives the same, byte for byte
    std::string object2, listing2;
    ASSERT_EQ(assemble_text(quiet.console, text, &object2, &listing2), errors) << "round " << round;
    ASSERT_EQ(object2, object) << "round " << round;
    ASSERT_EQ(listing2, listing) << "round " << round;
    ASSERT_TRUE(object_well_formed(object)) << "round " << round << "\n" << object;
    // pass 2 runs only after an error-free pass 1; without it only the end record
    bool pass2 = listing.find("\r\nErrors: ") != std::string::npos;
    if (!pass2) {
      EXPECT_GT(errors, 0);
      EXPECT_EQ(object, "S9030000FC\r\n");
    }
  }
  unsetenv("SOURCE_DATE_EPOCH");
}

TEST(RandomSources, WellFormedProgramsKeepTheirSizes) {
  Quiet quiet;
  std::mt19937 rng(6800);
  const char* const ops[] = {"ldaa", "ldab", "staa", "ldx", "ldd", "stx", "ldy",
                             "sty",  "cpd",  "jsr",  "jmp", "clr", "tst", "adda"};
  for (int round = 0; round < 60; ++round) {
    int labels = 20 + int(rng() % 40);
    std::string text;
    for (int i = 0; i < labels; ++i) {
      // a label every line; operands refer to labels before and after, some
      // of them below $100, in every addressing form
      text += "L" + std::to_string(i) + " ";
      std::string target = "L" + std::to_string(rng() % unsigned(labels));
      switch (rng() % 7) {
        case 0: text += " bsz " + std::to_string(rng() % 20); break;
        case 1: text += " fdb " + target + "," + target + "+1"; break;
        case 2: text += " " + std::string(ops[rng() % 14]) + " " + target + ",x"; break;
        case 3: text += " " + std::string(ops[rng() % 14]) + " " + target + ",y"; break;
        case 4: text += " bset " + target + " $01"; break;
        case 5: text += " brclr " + target + ",x $01 L" + std::to_string(i); break;
        default: text += " " + std::string(ops[rng() % 14]) + " " + target; break;
      }
      text += "\n";
      if (rng() % 25 == 0) text += " org $" + std::to_string(rng() % 8) + "00\n";
    }
    std::string object, listing;
    long errors = assemble_text(quiet.console, text, &object, &listing);
    EXPECT_EQ(errors, 0) << text << listing;
    EXPECT_EQ(listing.find("Phasing Error"), std::string::npos) << text;
    EXPECT_TRUE(object_well_formed(object));
  }
}
