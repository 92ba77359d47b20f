// File names as typed at L, W and U (quotes, ~/, case kept), the prompt on
// its own line after every file command, files that are not regular files,
// writes and reads that fail, and Ctrl-Break in the middle of a file
// operation; korval driven through the headless console.
#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "debugger/startup.h"
#include "files_support.h"

using namespace files_test;
namespace fs = std::filesystem;

namespace {

// The test directory is HOME; korval runs in its subfolder "work", so that
// a name with ~/ is told from the same name relative to the working folder.
class FileNames : public FilesTest {
 protected:
  void SetUp() override {
    FilesTest::SetUp();
    const char* home = std::getenv("HOME");
    had_home_ = home != nullptr;
    if (home) old_home_ = home;
    setenv("HOME", dir_.c_str(), 1);
    fs::create_directory("work");
    fs::current_path("work");
  }
  void TearDown() override {
    if (HasFailure())
      for (int r = 1; r <= plat::ScreenRows; ++r) std::printf("|%s|\n", plat::row_text(r).c_str());
    if (had_home_)
      setenv("HOME", old_home_.c_str(), 1);
    else
      unsetenv("HOME");
    FilesTest::TearDown();
  }
  // {DIR} in `keys` stands for the test directory's absolute path.
  void korval(const std::string& keys, std::vector<const char*> args = {}) {
    std::string typed = keys;
    for (size_t at; (at = typed.find("{DIR}")) != std::string::npos;)
      typed.replace(at, 5, dir_.string());
    plat::headless_reset();
    // "{PAUSE}": the keys after it come only once korval waits for a key
    // again (an answer to a question that appears in between)
    for (size_t at; (at = typed.find("{PAUSE}")) != std::string::npos;) {
      plat::script_bytes(typed.substr(0, at));
      plat::script_pause(10);
      typed.erase(0, at + 7);
    }
    plat::script_bytes(typed);
    args.insert(args.begin(), {"korval", "/I-"});
    korval_main(static_cast<int>(args.size()), args.data());
  }
  std::string home(const std::string& name) const { return (dir_ / name).string(); }
  // Files of the current folder whose names begin with '.': the temporary
  // files a write goes to before it replaces its target.
  static int temporary_files() {
    int n = 0;
    for (const auto& e : fs::directory_iterator("."))
      if (e.path().filename().string()[0] == '.') ++n;
    return n;
  }

  bool had_home_ = false;
  std::string old_home_;
};

struct NameCase {
  const char* label;
  std::vector<std::pair<const char*, const char*>> files;  // relative to HOME
  const char* keys;
  const char* shown;  // a screen line that must appear (nullptr: the line wraps)
  int address;        // a byte loaded there (-1: nothing to check)
  uint8_t value;
  const char* made;      // a file that the command created, relative to HOME
  const char* not_made;  // the same name in another case, which must not exist
};

// clang-format off
const NameCase NameCases[] = {
    {"relative path", {{"work/sub/dir/prog.bin", "\xA1"}}, "L sub/dir/prog.bin\r",
     "Loading: sub/dir/prog.bin (B) at offset 0000", 0, 0xA1, nullptr, nullptr},
    {"absolute path at the prompt", {{"abs-folder/prog.bin", "\xA2"}}, "L\r{DIR}/abs-folder/prog.bin\r",
     nullptr, 0, 0xA2, nullptr, nullptr},
    {"home folder", {{"h.bin", "\xA3"}, {"work/h.bin", "\x11"}}, "L ~/h.bin 10\r",
     "Loading: ~/h.bin (B) at offset 0010", 0x10, 0xA3, nullptr, nullptr},
    {"minus, underscore and plus", {{"work/my-prog_v1+.bin", "\xA4"}}, "L my-prog_v1+.bin\r",
     "Loading: my-prog_v1+.bin (B) at offset 0000", 0, 0xA4, nullptr, nullptr},
    {"single quotes with a blank", {{"work/my prog.bin", "\xA5"}}, "L 'my prog.bin' 100\r",
     "Loading: my prog.bin (B) at offset 0100", 0x100, 0xA5, nullptr, nullptr},
    {"double quotes", {{"work/my prog.bin", "\xA6"}}, "L \"my prog.bin\"\r",
     "Loading: my prog.bin (B) at offset 0000", 0, 0xA6, nullptr, nullptr},
    {"blanks at the filename prompt", {{"work/my prog.bin", "\xA7"}}, "L\rmy prog.bin\r",
     "Loading: my prog.bin (B) at offset 0000", 0, 0xA7, nullptr, nullptr},
    {"another case finds the file", {{"work/Mixed.Bin", "\xA8"}}, "L mIXED.bIN\r",
     "Loading: mIXED.bIN (B) at offset 0000", 0, 0xA8, nullptr, nullptr},
    {"the exact name wins (lower)", {{"work/a.bin", "\xA9"}, {"work/A.BIN", "\x12"}}, "L a.bin\r",
     "Loading: a.bin (B) at offset 0000", 0, 0xA9, nullptr, nullptr},
    {"the exact name wins (upper)", {{"work/a.bin", "\x13"}, {"work/A.BIN", "\xAA"}}, "L A.BIN\r",
     "Loading: A.BIN (B) at offset 0000", 0, 0xAA, nullptr, nullptr},
    {"the offset after a name", {{"work/a-b.bin", "\xAB"}}, "L a-b.bin 100\r",
     "Loading: a-b.bin (B) at offset 0100", 0x100, 0xAB, nullptr, nullptr},
    {"the default extension keeps the typed case", {{"work/PROG.M68", "\xAC"}}, "L prog\r",
     "Loading: prog.M68 (B) at offset 0000", 0, 0xAC, nullptr, nullptr},
    {"W creates the name in lower case", {}, "W 0 1\rout.bin\r",
     "  Witing from 0000 to 0001 to out.bin", -1, 0, "work/out.bin", "work/OUT.BIN"},
    {"W to the home folder, with a blank", {}, "W 0 1\r~/my Out.bin\r",
     "  Witing from 0000 to 0001 to ~/my Out.bin", -1, 0, "my Out.bin", "MY OUT.BIN"},
    {"W to an absolute path at the prompt", {}, "W 0 1\r{DIR}/work/Abs.bin\r", nullptr, -1, 0,
     "work/Abs.bin", "work/ABS.BIN"},
    {"U to the home folder", {}, "U 0 1\rY~/list.txt\r", "File: ~/list.txt", -1, 0, "list.txt",
     "LIST.TXT"},
    {"U to a name with a blank", {}, "U 0 1\rYmy list.txt\r", "File: my list.txt", -1, 0,
     "work/my list.txt", "work/MY LIST.TXT"},
};
// clang-format on

TEST_F(FileNames, TypedNamesAsLinuxUsersTypeThem) {
  for (const NameCase& c : NameCases) {
    for (const auto& [name, content] : c.files) {
      fs::create_directories(fs::path(home(name)).parent_path());
      write_file(home(name), content);
    }
    korval(c.keys);
    if (c.shown) {
      EXPECT_TRUE(screen_contains(c.shown)) << c.label;
    }
    if (c.address >= 0) {
      EXPECT_EQ(peek_memory(static_cast<uint16_t>(c.address)), c.value) << c.label;
    }
    if (c.made) {
      EXPECT_TRUE(fs::exists(home(c.made))) << c.label;
      EXPECT_FALSE(fs::exists(home(c.not_made))) << c.label;
    }
    for (const auto& [name, content] : c.files) fs::remove(home(name));
  }
}

// Without HOME, ~ is an ordinary character of a name.
TEST_F(FileNames, TildeIsAnOrdinaryCharacterWithoutHome) {
  fs::create_directory("~");
  write_file("~/t.bin", "\xB1");
  write_file(home("t.bin"), "\x21");
  unsetenv("HOME");
  korval("L ~/t.bin\r");
  EXPECT_TRUE(screen_contains("Loading: ~/t.bin (B) at offset 0000"));
  EXPECT_EQ(peek_memory(0), 0xB1);
}

// The last prompt of the screen starts at column 1 after each command.
TEST_F(FileNames, EveryFileCommandEndsWithThePromptOnItsOwnLine) {
  write_file("PROG.BIN", "\x01");
  // clang-format off
  const char* scripts[] = {
      "U 0 1\rYLIST.TXT\r", "U 0 1\rY\r", "U 0 1\rYNODIR/LIST.TXT\r", "U 0 1\rN",
      "W 0 1\rOUT.BIN\r",   "W 0 1\r\r",  "L PROG.BIN\r",              "L NONE\r",
  };
  // clang-format on
  for (const char* script : scripts) {
    korval(script);
    int last = 0;
    for (int r = 1; r <= 8; ++r)
      if (plat::row_text(r).find("command >") != std::string::npos) last = r;
    ASSERT_GT(last, 1) << script;
    EXPECT_EQ(plat::row_text(last).substr(0, 9), "command >") << script;
  }
  // The file answer and the prompt: two rows.
  korval("U 0 1\rYLIST.TXT\r");
  EXPECT_EQ(plat::row_text(3).substr(0, 14), "File: LIST.TXT");
  EXPECT_EQ(plat::row_text(4).substr(0, 9), "command >");
}

// A directory, a FIFO that has a writer and a reader (the test holds it
// open both ways, with two bytes in it), a link to that FIFO and a device
// are refused at once with each command's message, and nothing is read
// from them or written to them.
TEST_F(FileNames, FilesThatAreNotRegularAreRefused) {
  fs::create_directory("DIR");
  ASSERT_EQ(mkfifo("FIFO", 0600), 0);
  const int fifo = open("FIFO", O_RDWR | O_NONBLOCK);
  ASSERT_GE(fifo, 0);
  ASSERT_EQ(write(fifo, "\x55\x66", 2), 2);
  fs::create_symlink("FIFO", "LINK");

  struct Refusal {
    const char* keys;
    const char* message;
    bool with_name;  // the message ends with the name
  };
  for (const char* name : {"DIR", "FIFO", "LINK", "/dev/zero"}) {
    const std::string n = name;
    // clang-format off
    const Refusal refusals[] = {
        {"L ", "Can't open ", true},
        {"W 0 FFFF\r", "  Can't create ", true},
        {"U 0 1\rY", "Can't open that file.", false},
    };
    // clang-format on
    for (const Refusal& r : refusals) {
      korval(r.keys + n + "\r");
      EXPECT_TRUE(screen_contains(r.message + (r.with_name ? n : ""))) << r.keys << name;
      EXPECT_FALSE(screen_contains("Loading:")) << name;
      EXPECT_FALSE(screen_contains("Witing")) << name;
      EXPECT_NE(peek_memory(0), 0x55) << name;
    }
  }
  // Named on the command line: not loaded, and no offset asked for.
  for (const char* name : {"DIR", "FIFO", "LINK"}) {
    korval("", {name});
    EXPECT_TRUE(screen_contains(std::string("Can't access ") + name)) << name;
    EXPECT_FALSE(screen_contains("Offset")) << name;
  }
  char left[4] = {};
  EXPECT_EQ(read(fifo, left, sizeof left), 2);
  EXPECT_EQ(std::string(left, 2), "\x55\x66");
  close(fifo);
}

// A read that fails is reported and nothing of the file is loaded (reading
// /proc/self/mem at offset 0 fails with an I/O error).
TEST_F(FileNames, FailedReadIsReported) {
  struct stat st {};
  if (stat("/proc/self/mem", &st) != 0 || !S_ISREG(st.st_mode)) GTEST_SKIP() << "no /proc";
  // The read fails with EIO, a device error: the Retry question comes
  // first. Y reads again (and fails again, asking again), N gives up.
  for (const char* answers : {"{PAUSE}n", "{PAUSE}y{PAUSE}n"}) {
    SCOPED_TRACE(answers);
    korval(std::string("L /proc/self/mem\r") + answers);
    EXPECT_TRUE(screen_contains("Error reading /proc/self/mem"));
    EXPECT_FALSE(screen_contains("Loading:"));
    EXPECT_FALSE(screen_contains("Retry (Y/N)")) << "the cells under the question are back";
    EXPECT_FALSE(screen_contains("command >n")) << "every answer went to the question";
  }
}

// Writes past a file-size limit fail (with SIGXFSZ ignored, as korval
// ignores it): W and U report it, also when only the close fails (a short
// listing that stays in the buffer until then).
class SizeLimit : public FileNames {
 protected:
  void limit(rlim_t bytes) {
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old_), 0);
    old_action_ = signal(SIGXFSZ, SIG_IGN);
    rlimit lower = old_;
    lower.rlim_cur = bytes;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &lower), 0);
    limited_ = true;
  }
  void unlimit() {
    if (!limited_) return;
    setrlimit(RLIMIT_FSIZE, &old_);
    signal(SIGXFSZ, old_action_);
    limited_ = false;
  }
  void TearDown() override {
    unlimit();
    FileNames::TearDown();
  }
  rlimit old_{};
  sighandler_t old_action_ = SIG_DFL;
  bool limited_ = false;
};

TEST_F(SizeLimit, WritesThatFailAreReported) {
  struct Case {
    const char* keys;
    const char* file;
    rlim_t limit;
    const char* message;
  };
  // clang-format off
  const Case cases[] = {
      {"W 0 FFFF\rOUT.BIN\r", "OUT.BIN", 10000, "  Error writing OUT.BIN"},
      {"U 0 FFFF\rYLIST.TXT\r", "LIST.TXT", 10000, "  Error writing LIST.TXT"},
      {"U 0 20\rYSHORT.TXT\r", "SHORT.TXT", 100, "  Error writing SHORT.TXT"},
  };
  // clang-format on
  for (const Case& c : cases) {
    limit(c.limit);
    korval(c.keys);
    unlimit();
    EXPECT_TRUE(screen_contains(c.message)) << c.keys;
    // nothing cut short is left, neither under the name nor beside it
    EXPECT_FALSE(fs::exists(c.file)) << c.keys;
    EXPECT_EQ(temporary_files(), 0) << c.keys;
    // The message is in the command window, and the prompt follows it.
    const int row = [&] {
      for (int r = 1; r <= 8; ++r)
        if (plat::row_text(r).find(c.message) == 0) return r;
      return 0;
    }();
    ASSERT_GT(row, 0) << c.keys;
    EXPECT_EQ(plat::row_text(row + 1).substr(0, 9), "command >") << c.keys;
  }
  // Without the limit the same listing is written whole, with no message.
  korval("U 0 20\rYSHORT2.TXT\r");
  EXPECT_FALSE(screen_contains("Error writing"));
  EXPECT_GT(fs::file_size("SHORT2.TXT"), 100u);
}

// Ctrl-Break typed while a file is read or written ends korval there: the
// exit handler has cleared the screen and the operation went no further.
TEST_F(FileNames, CtrlBreakEndsAFileOperation) {
  write_file("BIG.BIN", std::string(300000, '\x5A'));
  korval("L BIG.BIN\r\x03");
  EXPECT_TRUE(screen_lines().empty());
  EXPECT_NE(peek_memory(0), 0x5A);

  // A write that Ctrl+C ends leaves the file as it was, here not there.
  korval("W 0 FFFF\rOUT.BIN\r\x03");
  EXPECT_TRUE(screen_lines().empty());
  EXPECT_FALSE(fs::exists("OUT.BIN"));

  korval("U 0 FFFF\rYLIST.TXT\r\x03");
  EXPECT_TRUE(screen_lines().empty());
  EXPECT_FALSE(fs::exists("LIST.TXT"));
  EXPECT_EQ(temporary_files(), 0);
}

}  // namespace
