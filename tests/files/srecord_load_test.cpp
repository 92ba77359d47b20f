// L on S-record files: the reader's messages, what reaches memory and what
// does not, one table row per file.
#include <cctype>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "debugger/commands.h"
#include "files/srecord.h"
#include "files_support.h"

using namespace files_test;

namespace {

// 16 bytes 10..1F at 0000.
const std::string R16 = "S1130000101112131415161718191A1B1C1D1E1F74";
// An end record with count 03, start address 0000 and checksum FC, the complement of 03 + 00 + 00.
// Start address 0 leaves PC alone and prints nothing, so rows can end with it and list no message.
// Like R16 it must be defined above Cases: objects at namespace scope are initialised in the order
// of their definitions, and the table builds its file texts from both strings.
const std::string S9 = "S9030000FC";

// One stretch of memory a row expects after the load, with values[i] at address + i.
struct Bytes {
  uint16_t address;
  std::vector<uint8_t> values;
};

// A row lists only what it wants checked: memory that appears in neither stored nor untouched is
// not looked at.
struct LoadCase {
  const char* label;
  std::string file;
  // Goes to the command as typed and, unless empty, unchanged into the expected announcement. It
  // therefore needs four upper-case hex digits: the command prints an offset of 100 as 0100, which
  // a row holding "100" would not match.
  const char* offset;
  uint8_t load_type;
  // Empty when the announcement stands alone. The blank row after the announcement is added by the
  // test, but a blank row between two messages has to be listed here as "". A row announcing a
  // start address also decides which PC the test expects.
  std::vector<std::string> messages;  // screen rows after the announcement
  std::vector<Bytes> stored;
  // Addresses that must still hold Fill, mostly the ones next to the stored data or those of a
  // record that must not load. A stray store of EE would go unnoticed here.
  std::vector<uint16_t> untouched;
};

// Counts up from first and wraps from FF to 00 through the cast; run(0x10, 16) gives 10 to 1F, the
// data of R16.
std::vector<uint8_t> run(uint8_t first, int n) {
  std::vector<uint8_t> v;
  for (int i = 0; i < n; ++i) v.push_back(static_cast<uint8_t>(first + i));
  return v;
}

// clang-format off
const std::vector<LoadCase> Cases = {
    {"assembler output", R16 + "\r\nS1050020ABCD62\r\n" + S9 + "\r\n", "", LoadAutomatic, {},
     {{0x0000, run(0x10, 16)}, {0x0020, {0xAB, 0xCD}}}, {0x0010, 0x0022}},
    {"assembler output under S1-RECORD", R16 + "\r\n" + S9 + "\r\n", "", LoadS1Record, {},
     {{0x0000, run(0x10, 16)}}, {0x0010}},
    {"offset 1000", R16 + "\n" + S9 + "\n", "1000", LoadAutomatic, {},
     {{0x1000, run(0x10, 16)}}, {0x0000, 0x1010}},
    {"offset wraps past FFFF", R16 + "\n" + S9 + "\n", "FFF8", LoadAutomatic, {},
     {{0xFFF8, run(0x10, 8)}, {0x0000, run(0x18, 8)}}, {0xFFF7, 0x0008}},
    {"count 03 holds no data but counts as data record", "S1030000FC\n" + S9 + "\n", "",
     LoadAutomatic, {}, {}, {0x0000}},
    {"lower-case mark in a later line", R16 + "\ns1050020ABCD62\n" + S9 + "\n", "", LoadAutomatic,
     {"ERROR: S-record expected", " but not found.", "", "WARNING: S9 not found"},
     {{0x0000, run(0x10, 16)}}, {0x0020}},
    {"lower-case hex digits", "S1050020abcd62\nS9030000fc\n", "", LoadAutomatic, {},
     {{0x0020, {0xAB, 0xCD}}}, {}},
    {"leading blanks and blank lines", "  S1050020ABCD62\r\n\r\n\t\v\f \r\n   " + S9 + "\r\n", "",
     LoadAutomatic, {}, {{0x0020, {0xAB, 0xCD}}}, {}},
    {"trailing blank after the checksum", "S1050020ABCD62 \n" + S9 + "\n", "", LoadAutomatic,
     {"ERROR: illegal character", " in file"}, {}, {0x0020}},
    {"NUL inside a record", std::string("S1050020AB\0CD62\n", 16) + S9 + "\n", "", LoadAutomatic,
     {"ERROR: illegal character", " in file"}, {}, {0x0020}},
    {"extra digits after the checksum", "S1050020ABCD620123\n" + S9 + "\n", "", LoadAutomatic, {},
     {{0x0020, {0xAB, 0xCD}}}, {}},
    {"bad checksum keeps the data and goes on", "S1050020ABCD63\nS10400405566\n" + S9 + "\n", "",
     LoadAutomatic, {"WARNING: checksum error"}, {{0x0020, {0xAB, 0xCD}}, {0x0040, {0x55}}}, {}},
    {"records after S9", R16 + "\n" + S9 + "\nS10400405566\n", "", LoadAutomatic,
     {"WARNING: File continues after", " last record (S9)"}, {{0x0000, run(0x10, 16)}},
     {0x0040}},
    {"blank lines after S9", R16 + "\n" + S9 + "\n\n  \n", "", LoadAutomatic, {},
     {{0x0000, run(0x10, 16)}}, {}},
    {"S0 first is ignored whole", "S00Fnot examined at all!\n" + R16 + "\n" + S9 + "\n", "",
     LoadAutomatic, {}, {{0x0000, run(0x10, 16)}}, {}},
    {"S0 after the first record", R16 + "\nS0030000FC\n" + S9 + "\n", "", LoadAutomatic,
     {"WARNING: S0 (header) record", " found after first S-record"}, {{0x0000, run(0x10, 16)}},
     {}},
    {"S5 count that matches", R16 + "\nS5030001FB\nS10400405566\n" + S9 + "\n", "", LoadAutomatic,
     {}, {{0x0000, run(0x10, 16)}, {0x0040, {0x55}}}, {}},
    {"S5 count that does not match warns", R16 + "\nS5030002FA\n" + S9 + "\n", "", LoadAutomatic,
     {"WARNING: S5 record counts 2 data", " records, 1 were read"}, {{0x0000, run(0x10, 16)}}, {}},
    {"a matching count stands for the missing S9", R16 + "\nS5030001FB\n", "", LoadAutomatic, {},
     {{0x0000, run(0x10, 16)}}, {}},
    {"but not when data follows it", R16 + "\nS5030001FB\nS10400405566\n", "", LoadAutomatic,
     {"WARNING: S9 not found"}, {{0x0000, run(0x10, 16)}, {0x0040, {0x55}}}, {}},
    {"S6 count of 24 bits", R16 + "\nS604000001FA\n" + S9 + "\n", "", LoadAutomatic, {},
     {{0x0000, run(0x10, 16)}}, {}},
    {"S5 with a bad checksum", R16 + "\nS5030001FC\n" + S9 + "\n", "", LoadAutomatic,
     {"WARNING: checksum error"}, {{0x0000, run(0x10, 16)}}, {}},
    {"S5 too short ends the load", R16 + "\nS503\n" + S9 + "\n", "", LoadAutomatic,
     {"ERROR: S5-record too short"}, {{0x0000, run(0x10, 16)}}, {}},
    {"S2 refused by its address", R16 + "\nS206012345ABCD18\nS10400405566\n" + S9 + "\n", "",
     LoadAutomatic, {"ERROR: S2 record at address 012345:", " only 16-bit addresses load"},
     {{0x0000, run(0x10, 16)}}, {0x2345, 0x0040}},
    {"S3 refused by its address", "S30700000100ABCD7F\n" + S9 + "\n", "", LoadAutomatic,
     {"ERROR: S3 record at address 00000100:", " only 16-bit addresses load"}, {}, {0x0100}},
    {"S9 start address", R16 + "\nS9030100FB\n", "", LoadAutomatic,
     {"PC set to the start address 0100"}, {{0x0000, run(0x10, 16)}}, {}},
    {"start address moves with the offset", R16 + "\nS9030100FB\n", "1000", LoadAutomatic,
     {"PC set to the start address 1100"}, {{0x1000, run(0x10, 16)}}, {}},
    {"S8 end record", R16 + "\nS804000100FA\n", "", LoadAutomatic,
     {"PC set to the start address 0100"}, {{0x0000, run(0x10, 16)}}, {}},
    {"S7 end record at 0", R16 + "\nS70500000000FA\n", "", LoadAutomatic, {},
     {{0x0000, run(0x10, 16)}}, {}},
    {"S8 start beyond FFFF", R16 + "\nS804010000FA\n", "", LoadAutomatic,
     {"ERROR: S8 record at address 010000:", " only 16-bit addresses load"},
     {{0x0000, run(0x10, 16)}}, {}},
    {"S4 is not a record type", R16 + "\nS4030000FC\n" + S9 + "\n", "", LoadAutomatic,
     {"ERROR: Unsuppoted S-record", " (viz. S4) found."}, {{0x0000, run(0x10, 16)}}, {}},
    {"S alone on a line", R16 + "\nS\n" + S9 + "\n", "", LoadAutomatic,
     {"ERROR: Unsuppoted S-record", " (viz. S) found."}, {{0x0000, run(0x10, 16)}}, {}},
    {"S1 too short", "S1030000\n" + S9 + "\n", "", LoadAutomatic, {"ERROR: S1-record too short"},
     {}, {}},
    {"S9 too short only warns", R16 + "\nS903\n", "", LoadAutomatic,
     {"WARNING: S9-record too short"}, {{0x0000, run(0x10, 16)}}, {}},
    {"data missing keeps the earlier bytes", "S11300001011121314\n" + S9 + "\n", "",
     LoadAutomatic, {"ERROR: data missing"}, {{0x0000, run(0x10, 5)}}, {0x0005}},
    {"checksum missing keeps the data", "S1130000101112131415161718191A1B1C1D1E1F\n" + S9 + "\n",
     "", LoadAutomatic, {"ERROR: checksum corrupted."}, {{0x0000, run(0x10, 16)}}, {0x0010}},
    {"no data records", "S0030000FC\n" + S9 + "\n", "", LoadAutomatic,
     {"ERROR: no S1 (data)", " records found"}, {}, {0x0000}},
    {"no S9 record", R16 + "\n", "", LoadAutomatic, {"WARNING: S9 not found"},
     {{0x0000, run(0x10, 16)}}, {}},
    {"S9 data bytes are stored", "S1030000FC\nS90500007788FB\n", "", LoadAutomatic, {},
     {{0x0000, {0x77, 0x88}}}, {0x0002}},
    {"Ctrl-Z ends the file", R16 + "\r\n" + S9 + "\r\n\x1AS5 anything", "", LoadAutomatic, {},
     {{0x0000, run(0x10, 16)}}, {}},
    {"a line of exactly 255 characters", R16 + std::string(213, '0') + "\n" + S9 + "\n", "",
     LoadAutomatic, {}, {{0x0000, run(0x10, 16)}}, {}},
    {"a line of 256 characters is read in two pieces", R16 + std::string(214, '0') + "\n" + S9 + "\n",
     "", LoadAutomatic,
     {"ERROR: S-record expected", " but not found.", "", "WARNING: S9 not found"},
     {{0x0000, run(0x10, 16)}}, {}},
};
// clang-format on

void PrintTo(const LoadCase& c, std::ostream* os) { *os << c.label; }

// Each table row runs as a test of its own, so SetUp gives it a new directory, refilled memory and
// default settings, and no row sees the bytes of another.
class SRecordLoad : public FilesTest, public ::testing::WithParamInterface<LoadCase> {};

TEST_P(SRecordLoad, MessagesAndMemory) {
  const LoadCase& c = GetParam();
  write_file("PROG.M68", c.file);
  FileLoadType = c.load_type;
  CommandLine.arg1 = "PROG.M68";
  CommandLine.arg2 = c.offset;
  // A start value that no row announces, so a PC that was left alone can be told from one that was
  // set, even to 0.
  Machine.PC = 0xBEEF;
  load_object_file();

  std::string offset = *c.offset ? c.offset : "0000";
  std::vector<std::string> expected = {"Loading: PROG.M68 (S) with offset " + offset};
  // The separating row is expected only when messages follow, because screen_lines drops empty
  // rows at the end.
  if (!c.messages.empty()) expected.push_back("");
  expected.insert(expected.end(), c.messages.begin(), c.messages.end());
  // Compares the whole screen, so an unexpected extra message fails the row just as a missing one
  // does.
  EXPECT_EQ(screen_lines(), expected);
  for (const Bytes& b : c.stored)
    for (size_t i = 0; i < b.values.size(); ++i)
      EXPECT_EQ(TestRam[static_cast<uint16_t>(b.address + i)], b.values[i])
          << "at " << std::hex << b.address + i;
  for (uint16_t a : c.untouched) EXPECT_EQ(TestRam[a], Fill) << "at " << std::hex << a;
  // PC changes only when the load says so.
  const std::string set = "PC set to the start address ";
  // The expected PC is read out of the row's own messages. With offset 1000 and S9030100FB the row
  // says "PC set to the start address 1100", so 1100 is expected; a row without such a message
  // expects BEEF.
  uint16_t pc = 0xBEEF;
  for (const std::string& m : c.messages)
    if (m.rfind(set, 0) == 0)
      pc = static_cast<uint16_t>(std::stoul(m.substr(set.size()), nullptr, 16));
  EXPECT_EQ(Machine.PC, pc);
}

INSTANTIATE_TEST_SUITE_P(Files, SRecordLoad, ::testing::ValuesIn(Cases),
                         [](const ::testing::TestParamInfo<LoadCase>& info) {
                           std::string name;
                           // GoogleTest accepts only letters, digits and underscores in these
                           // names and needs them to be unique. "S9 start address" becomes
                           // S9startaddress, so two labels must differ in more than blanks and
                           // punctuation.
                           for (const char* p = info.param.label; *p; ++p)
                             if (std::isalnum(static_cast<unsigned char>(*p))) name += *p;
                           return name;
                         });

// Every stored byte goes through write_memory, as the CPU's writes do: a
// device on the record's addresses receives them.
unsigned DeviceWrites;
bool count_write(Core&, uint16_t, uint8_t) {
  ++DeviceWrites;
  return false;
}

// The device covers 0000 to 001F, twice the range R16 fills, so a store past its 16 bytes would be
// counted too. S9 carries no data and adds nothing to the count.
TEST_F(FilesTest, StoredBytesGoThroughWriteMemory) {
  write_file("PROG.M68", R16 + "\n" + S9 + "\n");
  DeviceWrites = 0;
  MemoryDevice counter;
  counter.first = 0x0000;
  counter.count = 0x20;
  counter.write = count_write;
  set_memory_device(1, &counter);
  CommandLine.arg1 = "PROG.M68";
  load_object_file();
  // The device is a local variable whose address was handed over, so it is taken out before the
  // test returns. An ASSERT placed between the two calls could leave the function early and skip
  // this.
  set_memory_device(1, nullptr);
  // R16 has count 13 hex, which is 19 bytes: 2 of address, 16 of data and 1 checksum.
  EXPECT_EQ(DeviceWrites, 16u);
}

// The record store on its own: the flags it reads and clears.
TEST_F(FilesTest, StoreRecordFlags) {
  LoadNotes notes;
  // The flags are global and keep what an earlier call left, so every part of this test starts by
  // resetting them.
  SRecordState = SRecordFlags{};
  // The text passed in begins at the count field, without the S and the type digit. A count of 03
  // covers just address and checksum, yet such a record still clears no_data.
  EXPECT_EQ(store_s_record(KorvalCore, "030000FC\n", 0, notes), 1);
  EXPECT_FALSE(SRecordState.no_data);

  // An S9 record never clears the no-data flag, also when it holds data.
  SRecordState = SRecordFlags{};
  // As the text lacks the type digit, this flag is what marks the record as an S9, and it has to
  // be set before the call.
  SRecordState.s9_seen = true;
  // Count 05 leaves two data bytes, 77 and 88, after the address 0000; 05 + 77 + 88 is 104 hex,
  // and the complement of 04 is the checksum FB.
  EXPECT_EQ(store_s_record(KorvalCore, "0500007788FB", 0, notes), 1);
  EXPECT_TRUE(SRecordState.no_data);
  EXPECT_EQ(TestRam[0], 0x77);
  EXPECT_EQ(store_s_record(KorvalCore, "03", 0, notes), 1);  // too short, but only a warning for S9

  SRecordState = SRecordFlags{};
  // The same text as in the call before, but with s9_seen reset it is taken as a data record,
  // where being too short is an error: -1 instead of 1.
  EXPECT_EQ(store_s_record(KorvalCore, "03", 0, notes), -1);
  EXPECT_TRUE(SRecordState.no_data);
}

}  // namespace
