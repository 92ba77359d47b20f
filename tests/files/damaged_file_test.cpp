// Thousands of randomly damaged S-record files, seeded: the loader must end
// on each, and everything it prints must be one of its own message lines.
#include <random>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "debugger/commands.h"
#include "files_support.h"

using namespace files_test;

namespace {

// Every record here has a valid checksum: in S10400405566, 04+00+40+55 is 99 and its complement is
// 66. So a complaint from the loader comes from the damage. The blank line, the indented record
// and its bare line feed put uneven layout into each starting text.
const std::string Base =
    "S00600004844521B\r\n"
    "S1131000101112131415161718191A1B1C1D1E1F64\r\n"
    "S1071010AABBCCDDCA\r\n"
    "\r\n"
    "  S10400405566\n"
    "S9030000FC\r\n";

// clang-format off
const std::set<std::string> KnownLines = {
    "",
    "Loading: PROG.M68 (S) with offset 0000",
    "Loading: PROG.M68 (B) at offset 0000",
    "PROG.M68 is empty.",
    "ERROR: S-record expected",
    " but not found.",
    "WARNING: File continues after",
    " last record (S9)",
    "WARNING: S0 (header) record",
    " found after first S-record",
    "ERROR: Unsuppoted S-record",
    "ERROR: illegal character",
    " in file",
    " only 16-bit addresses load",
    "loaded as binary: the file looks like text",
    "ERROR: data missing",
    "ERROR: checksum corrupted.",
    "WARNING: checksum error",
    "WARNING: S9 not found",
    "ERROR: no S1 (data)",
    " records found",
};
// clang-format on

// A line that fills one of the messages with a type, an address or a count.
bool filled_in(const std::string& line) {
  const std::regex patterns[] = {
      std::regex(R"( \(viz\. S.?\) found\.)"),
      std::regex(R"((WARNING|ERROR): S[0-9]-record too short)"),
      std::regex(R"(ERROR: S[2378] record at address [0-9A-F]{6,8}:)"),
      std::regex(R"(WARNING: S[56] record counts [0-9]+ data)"),
      std::regex(R"( records, [0-9]+ were read)"),
      std::regex(R"(PC set to the start address [0-9A-F]{4})"),
  };
  // regex_match has to cover the whole line, so a known message with stray characters before or
  // after it still counts as unknown.
  for (const std::regex& p : patterns)
    if (std::regex_match(line, p)) return true;
  return false;
}

bool known(const std::string& line) { return KnownLines.count(line) || filled_in(line); }

// Works on its own copy and makes one to four edits, each on the result of the one before. Adding,
// removing or reordering rng draws changes every later file of the seeded sequence.
std::string damage(std::string s, std::mt19937& rng) {
  const char pieces[] = "S019 \r\n\t0F9AaGg\x1A";
  int edits = 1 + rng() % 4;
  for (int e = 0; e < edits; ++e) {
    size_t at = s.empty() ? 0 : rng() % s.size();
    switch (rng() % 6) {
      case 0:
        if (!s.empty()) s[at] = static_cast<char>(rng());
        break;
      // sizeof counts the closing NUL of pieces, so the minus 1 keeps the index on the 16 listed
      // characters.
      case 1: s.insert(at, 1, pieces[rng() % (sizeof pieces - 1)]); break;
      case 2:
        if (!s.empty()) s.erase(at, 1 + rng() % 8);
        break;
      // Cuts the text off at the chosen place; at 0 it leaves an empty file, which later edits can
      // only fill by inserting.
      case 3: s.resize(at); break;
      case 4: s.insert(at, std::string(1 + rng() % 300, "0S1"[rng() % 3])); break;
      default:
        if (!s.empty()) s[at] = pieces[rng() % (sizeof pieces - 1)];
        break;
    }
  }
  return s;
}

TEST_F(FilesTest, DamagedFilesNeverBreakTheLoader) {
  std::mt19937 rng(20261222);
  int srecord_loads = 0;
  for (int round = 0; round < 3000; ++round) {
    // Damage starts from the intact Base each round and does not pile up.
    std::string file = damage(Base, rng);
    write_file("PROG.M68", file);
    // Clears the last round's messages, since screen_lines() below must see this load alone.
    plat::video_reset();
    use_test_ram(round % 2 ? 0xFFFF : 0x0FFF);
    CommandLine.arg1 = "PROG.M68";
    CommandLine.arg2 = "";
    load_object_file();
    std::vector<std::string> lines = screen_lines();
    // Must stay an ASSERT: lines[0] is read next.
    ASSERT_FALSE(lines.empty()) << "round " << round;
    if (lines[0] == "Loading: PROG.M68 (S) with offset 0000") ++srecord_loads;
    for (const std::string& line : lines)
      ASSERT_TRUE(known(line)) << "round " << round << ": \"" << line << "\"\nfile: " << file;
  }
  // Most damaged files still start like S-record files, so the reader, not
  // only the detection, was exercised.
  EXPECT_GT(srecord_loads, 2000);
}

}  // namespace
