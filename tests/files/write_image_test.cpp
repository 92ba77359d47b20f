// W: the range written, the prompts' empty answers, and the failures.
#include <filesystem>
#include <string>
#include <vector>

#include "debugger/commands.h"
#include "files_support.h"

using namespace files_test;

namespace {

// Runs W with the given arguments and the answer to "  filename: ".
void write_image(const std::string& start, const std::string& end, const std::string& name) {
  plat::headless_reset();  // drops an answer that a failed command left unread
  plat::video_reset();
  CommandLine.arg1 = start;
  CommandLine.arg2 = end;
  plat::script_bytes(name + "\r");
  write_memory_image();
}

void fill_pattern() {
  for (int i = 0; i < 65536; ++i) TestRam[i] = static_cast<uint8_t>(i * 7 + (i >> 8));
}

struct RangeCase {
  const char* start;
  const char* end;
  uint32_t first;  // first address written
  uint32_t count;  // bytes in the file
  const char* shown;
};

TEST_F(FilesTest, WriteRanges) {
  fill_pattern();
  // clang-format off
  const RangeCase cases[] = {
      {"0", "FFFF", 0, 65536, "  Witing from 0000 to FFFF to OUT.BIN"},
      {"FFF0", "FFFF", 0xFFF0, 16, "  Witing from FFF0 to FFFF to OUT.BIN"},
      {"1234", "1234", 0x1234, 1, "  Witing from 1234 to 1234 to OUT.BIN"},
      {"10", "5", 0x10, 0, "  Witing from 0010 to 0005 to OUT.BIN"},
      // An empty end is 0, so a start above 0 alone writes nothing.
      {"10", "", 0x10, 0, "  Witing from 0010 to 0000 to OUT.BIN"},
      // Empty answers to both address prompts: the byte at 0000.
      {"", "", 0, 1, "  Witing from 0000 to 0000 to OUT.BIN"},
      // The end is not read when the start is empty.
      {"", "20", 0, 1, "  Witing from 0000 to 0000 to OUT.BIN"},
  };
  // clang-format on
  for (const RangeCase& c : cases) {
    write_file("OUT.BIN", std::string(70000, 'x'));  // replaced without a question
    write_image(c.start, c.end, "OUT.BIN");
    EXPECT_EQ(screen_lines(), (std::vector<std::string>{"  filename: OUT.BIN", c.shown}))
        << c.start << "-" << c.end;
    std::string data = read_file("OUT.BIN");
    ASSERT_EQ(data.size(), c.count) << c.start << "-" << c.end;
    for (uint32_t i = 0; i < c.count; ++i)
      ASSERT_EQ(static_cast<uint8_t>(data[i]), TestRam[c.first + i]) << c.start << " +" << i;
  }
}

// Bytes are read as the CPU reads them: a PIA register gives the device's
// value, not the stored byte.
uint8_t pia_value(Core&, uint16_t) { return 0x5A; }

TEST_F(FilesTest, WriteReadsThroughReadMemory) {
  TestRam[0x8004] = 0x11;
  MemoryDevice pia;
  pia.first = 0x8004;
  pia.count = 1;
  pia.read = pia_value;
  set_memory_device(1, &pia);
  write_image("8003", "8004", "PIA.BIN");
  std::string data = read_file("PIA.BIN");
  ASSERT_EQ(data.size(), 2u);
  EXPECT_EQ(static_cast<uint8_t>(data[1]), 0x5A);
  set_memory_device(1, nullptr);
}

TEST_F(FilesTest, WriteFailures) {
  write_image("0", "10", "");
  EXPECT_EQ(screen_lines(), (std::vector<std::string>{"  filename:", "No file written"}));

  write_image("X", "10", "NEVER.BIN");
  EXPECT_EQ(screen_lines(), (std::vector<std::string>{"  Error in address."}));
  EXPECT_EQ(plat::row_text(1).substr(0, 20), "  Error in address. ");
  write_image("0", "G1", "NEVER.BIN");
  EXPECT_EQ(screen_lines(), (std::vector<std::string>{"  Error in address."}));

  // A file that cannot be created: said so, and nothing written anywhere.
  write_image("0", "10", "NODIR/OUT.BIN");
  EXPECT_EQ(screen_lines(), (std::vector<std::string>{"  filename: NODIR/OUT.BIN",
                                                      "  Can't create NODIR/OUT.BIN"}));
  std::vector<std::string> left;
  for (const auto& e : std::filesystem::recursive_directory_iterator("."))
    left.push_back(e.path().filename().string());
  EXPECT_EQ(left, std::vector<std::string>{});
}

}  // namespace
