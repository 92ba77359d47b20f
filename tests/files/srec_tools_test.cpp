// Files written by an independent S-record writer (srec_cat of the srecord
// package) load as they should, and a W image converted by it loads back.
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "debugger/commands.h"
#include "files_support.h"

using namespace files_test;

namespace {

bool have_srec_cat() { return std::system("srec_cat -VERSion >/dev/null 2>&1") == 0; }

#define REQUIRE_SREC_CAT()                                                           \
  ASSERT_TRUE(have_srec_cat()) << "srec_cat not found: install the srecord package " \
                                  "(scripts/deps.sh does this for make test)"

std::string random_bytes(unsigned seed, size_t n) {
  std::mt19937 rng(seed);
  std::string s;
  for (size_t i = 0; i < n; ++i) s += static_cast<char>(rng());
  return s;
}

void load(const std::string& name) {
  plat::video_reset();
  CommandLine.arg1 = name;
  CommandLine.arg2 = "";
  load_object_file();
}

TEST_F(FilesTest, SrecCatFileWithHeaderAndEndRecord) {
  REQUIRE_SREC_CAT();
  std::string data = random_bytes(7, 300);
  write_file("data.bin", data);
  ASSERT_EQ(std::system("srec_cat data.bin -binary -offset 0x2000 -execution-start-address=0x2000 "
                        "-o made.m68 -motorola -address-length=2 -disable=data-count"),
            0);
  std::string text = read_file("made.m68");
  ASSERT_EQ(text.substr(0, 2), "S0");  // the writer did give a header
  ASSERT_NE(text.find("\nS9"), std::string::npos);

  Machine.PC = 0;
  load("MADE.M68");
  // The start address of the S9 record becomes PC.
  EXPECT_EQ(screen_lines(), (std::vector<std::string>{"Loading: MADE.M68 (S) with offset 0000", "",
                                                      "PC set to the start address 2000"}));
  EXPECT_EQ(Machine.PC, 0x2000);
  for (size_t i = 0; i < data.size(); ++i)
    ASSERT_EQ(TestRam[0x2000 + i], static_cast<uint8_t>(data[i])) << i;
  EXPECT_EQ(TestRam[0x2000 + data.size()], Fill);
  EXPECT_EQ(TestRam[0x1FFF], Fill);
}

// srec_cat's ordinary output: an S0 header, S1 records and the S5 count,
// then an S9 with start address 0 when it was given one (none without). It
// loads byte for byte with no message, and PC stays where it was.
TEST_F(FilesTest, SrecCatDefaultOutputWithHeaderAndCount) {
  REQUIRE_SREC_CAT();
  std::string data = random_bytes(8, 1000);
  write_file("data.bin", data);
  for (const char* start : {"", " -execution-start-address=0"}) {
    SCOPED_TRACE(start);
    use_test_ram();
    const std::string cmd =
        std::string("srec_cat data.bin -binary -offset 0x0100") + start + " -o made.m68";
    ASSERT_EQ(std::system(cmd.c_str()), 0);
    const std::string text = read_file("made.m68");
    ASSERT_EQ(text.substr(0, 2), "S0");
    ASSERT_NE(text.find("\nS5"), std::string::npos);
    ASSERT_EQ(text.find("\nS9") != std::string::npos, *start != 0);
    Machine.PC = 0x1234;
    load("MADE.M68");
    EXPECT_EQ(screen_lines(), (std::vector<std::string>{"Loading: MADE.M68 (S) with offset 0000"}));
    for (size_t i = 0; i < data.size(); ++i)
      ASSERT_EQ(TestRam[0x0100 + i], static_cast<uint8_t>(data[i])) << i;
    EXPECT_EQ(TestRam[0x00FF], Fill);
    EXPECT_EQ(TestRam[0x0100 + data.size()], Fill);
    EXPECT_EQ(Machine.PC, 0x1234);
  }
}

// srec_cat with 24- and 32-bit addresses writes S2 or S3 records: refused by
// name and address, with nothing stored.
TEST_F(FilesTest, SrecCatWideAddressesAreRefused) {
  REQUIRE_SREC_CAT();
  write_file("data.bin", random_bytes(10, 64));
  const struct {
    const char* length;
    const char* message;
  } cases[] = {
      {"3", "ERROR: S2 record at address 000100:"},
      {"4", "ERROR: S3 record at address 00000100:"},
  };
  for (const auto& c : cases) {
    use_test_ram();
    const std::string cmd = std::string("srec_cat data.bin -binary -offset 0x0100 -o made.m68 ") +
                            "-address-length=" + c.length;
    ASSERT_EQ(std::system(cmd.c_str()), 0);
    load("MADE.M68");
    EXPECT_EQ(screen_lines(),
              (std::vector<std::string>{"Loading: MADE.M68 (S) with offset 0000", "", c.message,
                                        " only 16-bit addresses load"}));
    EXPECT_EQ(TestRam[0x0100], Fill);
  }
}

// W writes a binary image; srec_cat turns it into S-records at the same
// address, which load back into cleared memory unchanged.
TEST_F(FilesTest, WriteImageRoundTripThroughSrecCat) {
  REQUIRE_SREC_CAT();
  std::string data = random_bytes(9, 0x1000);
  for (size_t i = 0; i < data.size(); ++i) TestRam[0x3000 + i] = static_cast<uint8_t>(data[i]);
  CommandLine.arg1 = "3000";
  CommandLine.arg2 = "3FFF";
  plat::script_bytes("IMAGE.BIN\r");
  write_memory_image();
  ASSERT_EQ(std::system("srec_cat IMAGE.BIN -binary -offset 0x3000 -execution-start-address=0 "
                        "-o IMAGE.M68 -motorola -address-length=2 -disable=data-count"),
            0);
  use_test_ram();
  load("IMAGE.M68");
  EXPECT_EQ(screen_lines(), (std::vector<std::string>{"Loading: IMAGE.M68 (S) with offset 0000"}));
  for (size_t i = 0; i < data.size(); ++i)
    ASSERT_EQ(TestRam[0x3000 + i], static_cast<uint8_t>(data[i])) << i;
}

}  // namespace
