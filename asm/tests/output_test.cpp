// Object records and listing lines.
#include <gtest/gtest.h>

#include "harness.h"

using namespace zebtest;

namespace {

// Adds count, address, data and checksum bytes after the two-character record type. The checksum
// is the complement of the rest, so the low byte must be FF: for S9030000FC, 03+00+00+FC is FF.
// Expects the line without its CR LF.
bool checksum_ok(const std::string& line) {
  unsigned sum = 0;
  for (size_t i = 2; i + 1 < line.size(); i += 2)
    sum += unsigned(std::stoi(line.substr(i, 2), nullptr, 16));
  return (sum & 0xFF) == 0xFF;
}

}  // namespace

TEST(ObjectRecords, ClosedAtThirtyTwoBytesOrgRmbAndPassEnd) {
  Assembly a = assemble(" org $1000\n bsz 33\n");
  ASSERT_EQ(a.records.size(), 2u);
  EXPECT_EQ(a.records[0].address, 0x1000);
  EXPECT_EQ(a.records[0].bytes.size(), 32u);
  EXPECT_EQ(a.records[1].address, 0x1020);
  EXPECT_EQ(a.records[1].bytes.size(), 1u);
  std::vector<std::string> lines = lines_of(a.object);
  ASSERT_EQ(lines.size(), 3u);
  // The count $23 is 35: 2 address bytes, 32 data bytes and the checksum.
  EXPECT_EQ(lines[0].substr(0, 8), "S1231000");
  EXPECT_EQ(lines[0].size(), 4 + 4 + 64 + 2u);
  // 04+10+20+00 is $34, and its complement is CB.
  EXPECT_EQ(lines[1], "S104102000CB");
  EXPECT_EQ(lines[2], "S9030000FC");
  EXPECT_TRUE(checksum_ok(lines[0]));
  // every line of the object ends with CR LF
  EXPECT_EQ(a.object.find("\n"), a.object.find("\r\n") + 1);

  Assembly org = assemble(" org $1000\n fcb 1\n org $2000\n fcb 2\n rmb 3\n fcb 3\n");
  ASSERT_EQ(org.records.size(), 3u);
  EXPECT_EQ(org.records[0].address, 0x1000);
  EXPECT_EQ(org.records[1].address, 0x2000);
  // The byte at $2000 is followed by three reserved ones, $2001 to $2003, which get no data, so a
  // new record starts at $2004.
  EXPECT_EQ(org.records[2].address, 0x2004);
  EXPECT_EQ(org.records[2].bytes, std::vector<uint8_t>{3});

  // a record also closes at the top of the address space
  Assembly top = assemble(" org $FFF0\n bsz 14\n fcb 1,2\n org 0\n fcb 3\n");
  ASSERT_EQ(top.records.size(), 2u);
  EXPECT_EQ(top.records[0].address, 0xFFF0);
  // The 14 zeros and the two fcb bytes share one record, which ends exactly at $FFFF.
  EXPECT_EQ(top.records[0].bytes.size(), 16u);
  EXPECT_EQ(top.records[1].address, 0x0000);
  EXPECT_EQ(top.records[1].bytes, (std::vector<uint8_t>{3}));

  EXPECT_EQ(assemble("").object, "S9030000FC\r\n");
  // org and rmb move the address without producing bytes, so only the end record is written.
  EXPECT_EQ(assemble("* only a comment\n org $100\n rmb 4\n").object, "S9030000FC\r\n");
}

TEST(Listing, ByteColumnsAndContinuationLines) {
  Assembly a = assemble(" fcb 1,2,3,4,5,6,7,8\n");
  EXPECT_NE(a.listing.find("0000 01 02 03 04 05 06   fcb 1,2,3,4,5,6,7,8\r\n     07 08\r\n"),
            std::string::npos);

  // The object gets all 100 bytes, but the listing stops at 64: 6 beside the source, nine full
  // lines of 6, then 4.
  Assembly b = assemble(" bsz 100\n");
  EXPECT_EQ(b.bytes.size(), 100u);
  std::vector<std::string> lines = lines_of(b.listing);
  auto at = std::find(lines.begin(), lines.end(), "0000 00 00 00 00 00 00   bsz 100");
  ASSERT_NE(at, lines.end());
  // Blanks replace the four address digits, then each byte column is filled with " 00".
  std::string full = "    " + std::string(6 * 3, ' ');
  for (int i = 0; i < 6; ++i) full.replace(4 + 3 * size_t(i), 3, " 00");
  for (int i = 1; i <= 9; ++i) EXPECT_EQ(at[i], full) << i;
  EXPECT_EQ(at[10], "     00 00 00 00");  // 64 bytes listed in all
  EXPECT_EQ(at[11], "");

  // a line whose error generated nothing shows no address
  Assembly c = assemble(" staa #1\n");
  EXPECT_NE(c.listing.find("1: Immediate Addressing Illegal\r\n"), std::string::npos);
}

// One search string covers all the lines, so their order and adjacency are checked too. 300 is
// $12C, cut to 2C. The undefined symbol still takes an extended operand of 00 00, and the total
// counts the error but not the warning.
TEST(Listing, MessagesAboveTheirLines) {
  Assembly a = assemble(" ldaa 300,x\n ldaa nowhere\n");
  EXPECT_NE(a.listing.find("1: Warning --- Value Truncated\r\n"
                           "0000 A6 2C               ldaa 300,x\r\n"
                           "2: Symbol Undefined on Pass 2: nowhere\r\n"
                           "0002 B6 00 00            ldaa nowhere\r\n"
                           "\r\nErrors: 1\r\n"),
            std::string::npos);
}

TEST(Messages, UseFileWithTwoSourceFiles) {
  TempDir dir;
  dir.write("first.asm", " nop\n use inc.asm\n");
  dir.write("inc.asm", " nop\n bogus\n");
  dir.write("second.asm", " nop\n");
  ZebRun r = run_zeb({"first", "second"}, dir.path);
  EXPECT_EQ(r.messages, std::vector<std::string>{"FIRST,(I)inc.asm 2: Unrecognized Mnemonic"});
  EXPECT_NE(read_file(dir.file("first.lst")).find("(I)2: Unrecognized Mnemonic\r\n"),
            std::string::npos);
  EXPECT_EQ(r.status, 2);
  // warnings carry the file prefix but no USE part
  dir.write("inc.asm", " fcb 300\n");
  ZebRun w = run_zeb({"first", "second"}, dir.path);
  EXPECT_EQ(w.messages.front(), "FIRST,1: Warning --- Value truncated");
  EXPECT_EQ(w.status, 0);
}
