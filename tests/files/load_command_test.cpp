// L: file names and the default extension, kind detection with the load
// type setting, the binary loader's limits, argument errors, start-up load.
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "debugger/commands.h"
#include "files_support.h"

using namespace files_test;

namespace {

const std::string R16 = "S1130000101112131415161718191A1B1C1D1E1F74\nS9030000FC\n";

void load(const std::string& name, const std::string& offset = "") {
  plat::video_reset();
  CommandLine.arg1 = name;
  CommandLine.arg2 = offset;
  load_object_file();
}

std::string first_line() {
  std::vector<std::string> lines = screen_lines();
  return lines.empty() ? "" : lines[0];
}

struct KindCase {
  const char* label;
  std::string file;
  uint8_t load_type;
  const char* first_line;  // the announcement or the refusal
  bool binary_stored;      // the file's bytes are in memory from 0000
  bool text_warning;       // "loaded as binary: the file looks like text" follows
};

const char* const Binary = "Loading: PROG.M68 (B) at offset 0000";
const char* const SRecords = "Loading: PROG.M68 (S) with offset 0000";
const char* const Refused = " PROG.M68 is not an S1-record file";

// clang-format off
const std::vector<KindCase> KindCases = {
    {"S9 first is binary", "S9030000FC\n", LoadAutomatic, Binary, true, true},
    {"S9 first is refused", "S9030000FC\n", LoadS1Record, Refused, false, false},
    {"white space only is binary", " \t\r\n\v\f", LoadAutomatic, Binary, true, false},
    {"white space only is refused", " \t\r\n", LoadS1Record, Refused, false, false},
    {"lower-case mark is binary", "s1050020ABCD62\n", LoadAutomatic, Binary, true, true},
    {"S1 at end of file is binary", "\n  S1", LoadAutomatic, Binary, true, true},
    {"S1 without a digit is binary", "S1G0\n", LoadAutomatic, Binary, true, true},
    {"S-records forced binary", R16, LoadBinary, Binary, true, false},
    {"S-records after blank lines", "\r\n\r\n  " + R16, LoadS1Record, SRecords, false, false},
    {"S0 header first", "S0030000FC\n" + R16, LoadAutomatic, SRecords, false, false},
    // S2 and S3 files are read as S-records, so that the reader can refuse them.
    {"S2 first is read as S-records", "S206012345ABCD18\n", LoadAutomatic, SRecords, false, false},
    {"S3 first is read as S-records", "S30700000100ABCD7F\n", LoadS1Record, SRecords, false, false},
    {"assembly source is binary with a warning", "* demo\r\n\torg $100\r\n\x1A", LoadAutomatic,
     Binary, true, true},
    {"UTF-8 text too", "* gr\xC3\xBC\xC3\x9F""e \xE2\x86\x92 x\n", LoadAutomatic, Binary, true, true},
    {"a program image has no warning", "\x8E\x01\xFF\xCE\x01\x28\x41", LoadAutomatic, Binary, true,
     false},
    {"a broken UTF-8 sequence is no text", "abc\xC3(\n", LoadAutomatic, Binary, true, false},
    {"text forced binary has no warning", "* demo\n", LoadBinary, Binary, true, false},
};
// clang-format on

void PrintTo(const KindCase& c, std::ostream* os) { *os << c.label; }

class LoadKind : public FilesTest, public ::testing::WithParamInterface<KindCase> {};

TEST_P(LoadKind, DetectionAndLoadType) {
  const KindCase& c = GetParam();
  write_file("PROG.M68", c.file);
  FileLoadType = c.load_type;
  load("PROG.M68");
  EXPECT_EQ(first_line(), c.first_line);
  const std::vector<std::string> lines = screen_lines();
  const std::vector<std::string> warning = {c.first_line, "",
                                            "loaded as binary: the file looks like text"};
  if (c.binary_stored) {
    EXPECT_EQ(lines == warning, c.text_warning) << lines.size();
  }
  bool refused = c.first_line[0] == ' ';
  if (c.binary_stored) {
    for (size_t i = 0; i < c.file.size(); ++i)
      EXPECT_EQ(TestRam[i], static_cast<uint8_t>(c.file[i])) << i;
    EXPECT_EQ(TestRam[c.file.size()], Fill);
  } else if (refused) {
    EXPECT_EQ(TestRam[0], Fill);
    EXPECT_EQ(screen_lines().size(), 1u);
  } else {
    // Read as S-records: the 16 bytes of R16 are stored; an S2 or S3 file
    // stores nothing.
    EXPECT_EQ(TestRam[0], c.file.find(R16) != std::string::npos ? 0x10 : Fill);
  }
}

INSTANTIATE_TEST_SUITE_P(Files, LoadKind, ::testing::ValuesIn(KindCases),
                         [](const ::testing::TestParamInfo<KindCase>& info) {
                           std::string name;
                           for (const char* p = info.param.label; *p; ++p)
                             if (std::isalnum(static_cast<unsigned char>(*p))) name += *p;
                           return name;
                         });

TEST_F(FilesTest, EmptyFileWhateverTheLoadType) {
  write_file("PROG.M68", "");
  for (uint8_t type : {LoadAutomatic, LoadS1Record, LoadBinary}) {
    FileLoadType = type;
    load("PROG.M68");
    EXPECT_EQ(screen_lines(), (std::vector<std::string>{"PROG.M68 is empty."})) << int(type);
  }
}

TEST_F(FilesTest, DefaultExtension) {
  write_file("PROG.M68", R16);
  load("PROG");
  EXPECT_EQ(first_line(), "Loading: PROG.M68 (S) with offset 0000");
  EXPECT_EQ(TestRam[0], 0x10);

  // The name as typed wins when it exists.
  write_file("PROG", "xy");
  load("PROG");
  EXPECT_EQ(first_line(), "Loading: PROG (B) at offset 0000");
  EXPECT_EQ(TestRam[0], 'x');

  // A name with an extension never gets another one.
  write_file("PROG.BIN.M68", R16);
  load("PROG.BIN");
  EXPECT_EQ(screen_lines(), (std::vector<std::string>{"Can't open PROG.BIN"}));

  // Directory kept; the names on disk may be in any case.
  std::filesystem::create_directory("sub");
  write_file("sub/prog.m68", R16);
  load("SUB/PROG", "100");
  EXPECT_EQ(first_line(), "Loading: SUB/PROG.M68 (S) with offset 0100");
  EXPECT_EQ(TestRam[0x100], 0x10);
}

TEST_F(FilesTest, DirectoryIsNotAFile) {
  std::filesystem::create_directory("CODE");
  load("CODE");
  EXPECT_EQ(screen_lines(), (std::vector<std::string>{"Can't open CODE"}));
  write_file("CODE.M68", R16);
  load("CODE");
  EXPECT_EQ(first_line(), "Loading: CODE.M68 (S) with offset 0000");
}

TEST_F(FilesTest, ArgumentErrors) {
  write_file("PROG.M68", R16);
  load("PROG.M68", "XYZ");
  EXPECT_EQ(screen_lines(), (std::vector<std::string>{"  Invalid in offset value."}));
  load("", "");
  EXPECT_EQ(screen_lines(), (std::vector<std::string>{"No file loaded"}));
  // The offset is checked before the name.
  load("", "XYZ");
  EXPECT_EQ(screen_lines(), (std::vector<std::string>{"  Invalid in offset value."}));
  EXPECT_EQ(TestRam[0], Fill);
}

std::string bytes_from(uint8_t first, int n) {
  std::string s;
  for (int i = 0; i < n; ++i) s += static_cast<char>(first + i);
  return s;
}

TEST_F(FilesTest, BinaryLoadStopsAtTopOfRam) {
  write_file("IMAGE.BIN", bytes_from(1, 32));
  use_test_ram(0x7FFF);
  load("IMAGE.BIN", "7FF0");
  EXPECT_EQ(first_line(), "Loading: IMAGE.BIN (B) at offset 7FF0");
  EXPECT_EQ(TestRam[0x7FF0], 1);
  EXPECT_EQ(TestRam[0x7FFF], 16);
  EXPECT_EQ(TestRam[0x0000], Fill);  // no wrap to the bottom of RAM

  use_test_ram(0xFFFF);
  load("IMAGE.BIN", "FFF0");
  EXPECT_EQ(TestRam[0xFFFF], 16);
  EXPECT_EQ(TestRam[0x0000], Fill);

  // An offset above the top of RAM folds like a CPU store, and the load
  // still ends at FFFF instead of going on at address 0.
  use_test_ram(0x7FFF);
  load("IMAGE.BIN", "FFF8");
  EXPECT_EQ(TestRam[0x7FF8], 1);
  EXPECT_EQ(TestRam[0x7FFF], 8);
  EXPECT_EQ(TestRam[0x0000], Fill);
}

TEST_F(FilesTest, StartupLoadAsksForTheOffset) {
  write_file("PROG.M68", R16);
  CommandLine.arg1 = "PROG.M68";
  plat::script_bytes("200\r");
  startup_load();
  EXPECT_TRUE(screen_contains(" Offset: 200"));
  EXPECT_TRUE(screen_contains("Loading: PROG.M68 (S) with offset 0200"));
  EXPECT_EQ(TestRam[0x200], 0x10);
  EXPECT_EQ(CommandLine.arg2, "200");

  // The default extension at start-up too, as L has it; the name as given
  // wins when it exists.
  plat::video_reset();
  use_test_ram();
  CommandLine.arg1 = "PROG";
  plat::script_bytes("\r");
  startup_load();
  EXPECT_TRUE(screen_contains("Loading: PROG.M68 (S) with offset 0000"));
  EXPECT_EQ(TestRam[0], 0x10);
  write_file("PROG", "xy");
  plat::video_reset();
  plat::script_bytes("\r");
  startup_load();
  EXPECT_TRUE(screen_contains("Loading: PROG (B) at offset 0000"));

  plat::video_reset();
  CommandLine.arg1 = "OTHER";
  startup_load();
  EXPECT_EQ(screen_lines(), (std::vector<std::string>{"Can't access OTHER"}));
}

}  // namespace
