// DIR and DEL through the headless console on prepared folders: the three
// sections and their summaries, sizes and attributes, long names, many
// entries with the pause, a missing folder, drive letters, and deletion.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "korval_run.h"
#include "platform/headless.h"

namespace {

const std::string Rule = " " + std::string(66, '+');
const std::string Bar = "\xBA";

class Directory : public KorvalTest {
 protected:
  // The 16 text rows of the pop-up in snapshot `index`, trailing blanks cut.
  static std::vector<std::string> popup(size_t index = 0) {
    std::vector<std::string> lines;
    for (int row = 6; row <= 21; ++row) {
      std::string line = plat::snapshot_text(index, 6, row, 73, row);
      for (char& c : line)
        if (c == 0) c = ' ';
      line.erase(line.find_last_not_of(' ') + 1);
      lines.push_back(line);
    }
    return lines;
  }
  static void make_file(const std::string& name, off_t size) {
    const int fd = ::open(name.c_str(), O_CREAT | O_WRONLY | O_TRUNC, 0644);
    ASSERT_GE(fd, 0) << name;
    ASSERT_EQ(::ftruncate(fd, size), 0);  // sparse: nothing is written
    ::close(fd);
  }
  // DIR with `argument`, a snapshot at the first key wait, then ESC.
  void dir(const std::string& argument) {
    type("DIR " + argument + "\r");
    plat::script_snapshot();
    run();
    ASSERT_EQ(plat::snapshot_count(), 1u);
  }
};

// Left and right entries of a row, as the listing writes them (the name
// column is 12 wide); a right entry ends the row, whose trailing blanks the
// reading cuts.
std::string name_column(std::string name) {
  name.resize(12, ' ');
  return name;
}
std::string left(const std::string& name, const std::string& tail) {
  return " " + name_column(name) + " " + tail + "  " + Bar;
}
std::string right(const std::string& name, const std::string& tail) {
  std::string text = "  " + name_column(name) + " " + tail;
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

TEST_F(Directory, EmptyFolderShowsEverySectionEmpty) {
  std::filesystem::create_directory("empty");
  dir("empty");
  const std::vector<std::string> p = popup();
  EXPECT_EQ(p[0].substr(0, 48), " S-record files:                    Free space: ");
  EXPECT_TRUE(
      std::regex_match(p[0].substr(48), std::regex(" *[0-9]+\\.[0-9] (Megs|K)| *[0-9]+ bytes")))
      << p[0];
  const std::vector<std::string> expected = {"---> no files",
                                             Rule,
                                             " Subdirectories:",
                                             "---> no directories",
                                             Rule,
                                             " Other files:",
                                             "---> 0 files occupying      0 bytes"};
  EXPECT_EQ(std::vector<std::string>(p.begin() + 1, p.begin() + 8), expected);
  EXPECT_EQ(p[8], "");
  EXPECT_EQ(plat::snapshot_text(0, 14, 5, 35, 5), " DIRECTORY of disk C: ");
  EXPECT_EQ(plat::snapshot_text(0, 6, 22, 24, 22), " Press ESC to exit ");
  // The window is gone after the key and the folder is the one from before.
  EXPECT_EQ(rows_containing("S-record files"), 0);
  EXPECT_TRUE(std::filesystem::exists("empty"));
}

TEST_F(Directory, SectionsOfPreparedFolders) {
  struct Case {
    const char* label;
    void (*prepare)();
    std::vector<std::string> lines;  // the pop-up from its second row
  };
  const std::string Dirs = "                 ";
  const Case cases[] = {
      {"one S-record file",
       [] { make_file("d/demo.m68", 11); },
       {left("demo    .m68", "....     11 bytes"), "---> 1 file", Rule, " Subdirectories:",
        "---> no directories", Rule, " Other files:", "---> 0 files occupying      0 bytes"}},
      {"three S-record files, .M68 in any case",
       [] {
         make_file("d/a.m68", 100);
         make_file("d/b.M68", 200);
         make_file("d/c.m68", 300);
       },
       {left("a       .m68", "....    100 bytes") + right("b       .M68", "....    200 bytes"),
        left("c       .m68", "....    300 bytes"), "---> 3 files occupying    600 bytes", Rule,
        " Subdirectories:", "---> no directories", Rule,
        " Other files:", "---> 0 files occupying      0 bytes"}},
      {"size limits, 64-bit sizes and the other files' total",
       [] {
         make_file("d/k1023", 1023);
         make_file("d/k1024", 1024);
         make_file("d/m1", 1048576);
         make_file("d/huge.img", 5000000000);
       },
       {"---> no files", Rule, " Subdirectories:", "---> no directories", Rule, " Other files:",
        left("huge    .img", ".... 4768.4 Megs ") + right("k1023", "....   1023 bytes"),
        left("k1024", "....    1.0 K    ") + right("m1", "....    1.0 Megs "),
        "---> 4 files occupying 4769.4 Megs"}},
      {"folders, hidden and read-only files, links",
       [] {
         std::filesystem::create_directory("d/sub");
         std::filesystem::create_directory("d/.git");
         make_file("d/.secret", 3);
         make_file("d/locked.txt", 4);
         ::chmod("d/locked.txt", 0444);
         ::symlink("sub", "d/to-sub");
         ::symlink("nowhere", "d/broken");
         ::symlink(".secret", "d/seen.m68");
       },
       {left("seen    .m68", "....      3 bytes"), "---> 1 file", Rule, " Subdirectories:",
        left("sub", Dirs) + right("to-sub", Dirs), "---> 2 directories", Rule, " Other files:",
        left(".secret", "...h      3 bytes") + right("broken", "....      0 bytes"),
        left("locked  .txt", "r...      4 bytes"), "---> 3 files occupying      7 bytes"}},
  };
  for (const Case& c : cases) {
    fresh();
    std::filesystem::remove_all("d");
    std::filesystem::create_directory("d");
    c.prepare();
    dir("d");
    const std::vector<std::string> p = popup();
    EXPECT_EQ(
        std::vector<std::string>(p.begin() + 1, p.begin() + 1 + static_cast<long>(c.lines.size())),
        c.lines)
        << c.label;
  }
}

// A name longer than its column is cut with a marker, keeping the row's
// layout; names as typed keep their case and their - and _.
TEST_F(Directory, LongNamesAreCutAndTypedNamesKeepTheirCase) {
  std::filesystem::create_directory("My-Dir_2");
  make_file("My-Dir_2/" + std::string(196, 'n') + ".m68", 5);
  make_file("My-Dir_2/a-rather-long-name", 6);
  dir("My-Dir_2");
  const std::vector<std::string> p = popup();
  EXPECT_EQ(p[1], left("nnnnnnn\xAF.m68", "....      5 bytes"));
  EXPECT_EQ(p[8], left("a-rather-lo\xAF", "....      6 bytes"));
}

TEST_F(Directory, SixHundredEntriesAllListedWithPauses) {
  std::filesystem::create_directory("many");
  for (int i = 0; i < 600; ++i) {
    char name[32];
    std::snprintf(name, sizeof name, "many/f%03d", i);
    make_file(name, 1);
  }
  type("DIR many\r");
  // 307 line ends: a pause after every 15th, the last after the 300th.
  for (int i = 0; i < 20; ++i) {
    plat::script_snapshot();
    type("\r");
  }
  plat::script_snapshot();
  run();
  ASSERT_EQ(plat::snapshot_count(), 21u);
  for (size_t i = 0; i < 20; ++i) EXPECT_EQ(popup(i)[15], "  **** press ENTER for more ****") << i;
  const std::vector<std::string> last = popup(20);
  EXPECT_EQ(last[14], left("f598", "....      1 bytes") + right("f599", "....      1 bytes"));
  EXPECT_EQ(last[15], "---> 600 files occupying    600 bytes");
}

TEST_F(Directory, PauseGoesOnWithEnterAndStopsWithQ) {
  std::filesystem::create_directory("many");
  for (int i = 0; i < 60; ++i) make_file("many/f" + std::to_string(100 + i), 1);
  const std::string cwd = std::filesystem::current_path();
  type("DIR many\r");
  plat::script_snapshot();  // the first pause
  type("\r");
  plat::script_snapshot();  // the second: output went on from the prompt's row
  type("q");
  plat::script_snapshot();  // back at the command prompt
  run();
  ASSERT_EQ(plat::snapshot_count(), 3u);
  EXPECT_EQ(popup(0)[15], "  **** press ENTER for more ****");
  EXPECT_EQ(popup(0)[14], left("f114", "....      1 bytes") + right("f115", "....      1 bytes"));
  // 15 further lines from row 16 scrolled the row after the pause to the top.
  EXPECT_EQ(popup(1)[0], left("f116", "....      1 bytes") + right("f117", "....      1 bytes"));
  EXPECT_EQ(popup(1)[15], "  **** press ENTER for more ****");
  EXPECT_EQ(plat::snapshot_text(2, 1, 5, 80, 5).find("DIRECTORY"), std::string::npos);
  EXPECT_NE(plat::snapshot_text(2, 1, 1, 53, 8).find("command >"), std::string::npos);
  EXPECT_EQ(std::filesystem::current_path(), cwd);
}

TEST_F(Directory, ArgumentForms) {
  std::filesystem::create_directory("sub");
  make_file("sub/inner.m68", 1);
  make_file("top.m68", 2);
  const std::string cwd = std::filesystem::current_path();
  const struct {
    const char* argument;
    const char* first_entry;  // the pop-up's second row
  } cases[] = {
      {"", "top"},        {"A:", "top"},      {"c:", "top"},
      {"C:sub", "inner"}, {"'sub'", "inner"}, {"~/sub", "inner"},
  };
  for (const auto& c : cases) {
    fresh();
    setenv("HOME", cwd.c_str(), 1);
    dir(c.argument);
    EXPECT_EQ(popup()[1].substr(1, std::string(c.first_entry).size()), c.first_entry) << c.argument;
    EXPECT_EQ(std::filesystem::current_path(), cwd) << c.argument;
  }
}

TEST_F(Directory, MissingFolderGivesTheErrorAndNoWindow) {
  const std::string cwd = std::filesystem::current_path();
  type("DIR nowhere\r");
  plat::script_snapshot();
  run();
  ASSERT_EQ(plat::snapshot_count(), 1u);
  EXPECT_EQ(plat::snapshot_text(0, 1, 5, 80, 5).find("DIRECTORY"), std::string::npos);
  EXPECT_EQ(command_window(),
            "command >DIR nowhere\n DOS error: No such file or directory\n\n\ncommand >");
  EXPECT_EQ(std::filesystem::current_path(), cwd);
}

TEST_F(Directory, DeleteRemovesOneFileAndReportsWhatItCannot) {
  const struct {
    const char* name;     // as typed after DEL
    const char* message;  // "" when the file goes silently
    const char* remains;  // what must still exist afterwards, or ""
    // clang-format off
  } cases[] = {
      {"gone.txt", "", ""},
      {"keep-me_1.BIN", "", ""},  // Keep-Me_1.bin, found regardless of case
      {"nothing.txt", "  Unable to delete nothing.txt", ""},
      {"folder", "  Unable to delete folder", "folder"},
      {"locked", "  Unable to delete locked", "locked"},
  };
  // clang-format on
  for (const auto& c : cases) {
    fresh();
    make_file("gone.txt", 1);
    make_file("Keep-Me_1.bin", 1);
    make_file("locked", 1);
    ::chmod("locked", 0444);
    std::filesystem::create_directory("folder");
    type(std::string("DEL ") + c.name + "\r");
    run();
    const std::string shown = *c.message ? std::string(c.message) + "\n\n" : "";
    EXPECT_EQ(command_window(), "command >DEL " + std::string(c.name) + "\n" + shown + "command >")
        << c.name;
    if (*c.remains) {
      EXPECT_TRUE(std::filesystem::exists(c.remains)) << c.name;
    } else if (!*c.message) {
      EXPECT_FALSE(std::filesystem::exists(c.name)) << c.name;
      EXPECT_EQ(std::filesystem::exists("gone.txt") + std::filesystem::exists("Keep-Me_1.bin"), 1)
          << c.name;
    }
  }
}

}  // namespace
