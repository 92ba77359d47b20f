// Directory listing, wildcards, the current directory and the one drive.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/directory.h"

namespace {

// Checks name and pattern pairs. "*.*" also takes a name without a dot, "*" may run across dots
// (A.B.C against *.C), and "?" needs a character to stand for, so PROG.M68 does not fit PROG?.M68.
TEST(Wildcard, DosPatterns) {
  struct Case {
    const char* name;
    const char* pattern;
    bool match;
  };
  // clang-format off
  const Case cases[] = {
      {"PROG.M68", "*.M68", true},   {"prog.m68", "*.M68", true},  {"PROG.ASM", "*.M68", false},
      {"PROG", "*.*", true},         {"PROG.M68", "*.*", true},    {"PROG", "*.M68", false},
      {"PROG1.M68", "PROG?.M68", true}, {"PROG.M68", "PROG?.M68", false},
      {"A.B.C", "*.C", true},        {"anything", "*", true},      {"", "*", true},
      {"ABC", "ABC", true},          {"ABCD", "ABC", false},
  };
  // clang-format on
  for (const auto& c : cases) {
    EXPECT_EQ(plat::wildcard_match(c.name, c.pattern), c.match) << c.name << " ~ " << c.pattern;
  }
}

// Lists a directory made for the test, then filters it, then moves into its subfolder and back.
TEST(Directory, ListsEntriesWithAttributesAndSizes) {
  // mkdtemp writes the final name over the X's, so this must be a writable array and not a pointer
  // to a literal.
  char tmpl[] = "/tmp/korval-dir-XXXXXX";
  ASSERT_NE(::mkdtemp(tmpl), nullptr);
  std::string dir = tmpl;
  // A failed ASSERT inside the lambda leaves only the lambda, not the test.
  auto write = [&](const char* name, const char* text) {
    std::FILE* f = std::fopen((dir + "/" + name).c_str(), "w");
    ASSERT_NE(f, nullptr);
    std::fputs(text, f);
    std::fclose(f);
  };
  write("prog.m68", "S9030000FC\n");
  write("Notes.txt", "hello");
  write(".hidden", "");
  ASSERT_EQ(::chmod((dir + "/Notes.txt").c_str(), 0444), 0);
  ASSERT_EQ(::mkdir((dir + "/Sub").c_str(), 0755), 0);

  std::vector<plat::DirectoryEntry> entries;
  std::string error;
  ASSERT_TRUE(plat::read_directory(dir, "*.*", entries, error)) << error;
  ASSERT_EQ(entries.size(), 6u);
  // The order is by character code: the dot first, then capitals, then small letters, so Sub comes
  // before prog.m68.
  const char* names[] = {".", "..", ".hidden", "Notes.txt", "Sub", "prog.m68"};
  for (size_t i = 0; i < 6; ++i) EXPECT_EQ(entries[i].name, names[i]);
  // Attributes are compared for equality, so "." must be a directory and not also hidden because
  // of its leading dot.
  EXPECT_EQ(entries[0].attributes, plat::attr::Directory);
  EXPECT_EQ(entries[2].attributes, plat::attr::Hidden);
  EXPECT_EQ(entries[3].attributes, plat::attr::ReadOnly);
  EXPECT_EQ(entries[3].size, 5u);
  EXPECT_EQ(entries[4].attributes, plat::attr::Directory);
  EXPECT_EQ(entries[5].size, 11u);

  // The same vector is passed again and must end with one entry: old results are replaced, not
  // added to.
  ASSERT_TRUE(plat::read_directory(dir, "*.M68", entries, error));
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(entries[0].name, "prog.m68");

  EXPECT_FALSE(plat::read_directory(dir + "/missing", "*.*", entries, error));
  EXPECT_EQ(error, "No such file or directory");

  // The current directory belongs to the whole process, so it is kept here and restored before the
  // temporary tree is removed.
  std::string before = plat::current_directory();
  // Both the backslash and the wrong case of SUB have to be resolved to reach Sub.
  ASSERT_TRUE(plat::change_directory(dir + "\\SUB", error)) << error;
  EXPECT_EQ(plat::current_directory(), std::string(tmpl) + "/Sub");
  // A failed change must leave the current directory where it was.
  EXPECT_FALSE(plat::change_directory("NOWHERE", error));
  EXPECT_EQ(plat::current_directory(), std::string(tmpl) + "/Sub");
  EXPECT_GT(plat::free_space(""), 0u);
  ASSERT_TRUE(plat::change_directory(before, error));
  std::system(("rm -rf '" + dir + "'").c_str());
}

// Links count as what they point to; a broken one is a plain entry of size 0.
// DEL's deletion refuses folders and read-only files and finds names
// regardless of case.
TEST(Directory, LinksAndDeletion) {
  char tmpl[] = "/tmp/korval-dir-XXXXXX";
  ASSERT_NE(::mkdtemp(tmpl), nullptr);
  const std::string dir = tmpl;
  std::FILE* f = std::fopen((dir + "/data.bin").c_str(), "w");
  ASSERT_NE(f, nullptr);
  std::fputs("12345", f);
  std::fclose(f);
  ASSERT_EQ(::mkdir((dir + "/empty").c_str(), 0755), 0);
  // Relative link targets are resolved from the link's own directory, so these work whatever the
  // current directory is.
  ASSERT_EQ(::symlink("data.bin", (dir + "/to-data").c_str()), 0);
  ASSERT_EQ(::symlink("empty", (dir + "/to-empty").c_str()), 0);
  ASSERT_EQ(::symlink("nothing", (dir + "/broken").c_str()), 0);

  const plat::DirectoryEntry to_data = plat::describe_entry(dir + "/to-data", "to-data");
  EXPECT_EQ(to_data.attributes, 0);
  EXPECT_EQ(to_data.size, 5u);
  EXPECT_EQ(plat::describe_entry(dir + "/to-empty", "to-empty").attributes, plat::attr::Directory);
  const plat::DirectoryEntry broken = plat::describe_entry(dir + "/broken", "broken");
  EXPECT_EQ(broken.attributes, 0);
  EXPECT_EQ(broken.size, 0u);

  EXPECT_FALSE(plat::delete_one_file(dir + "/empty"));
  // The trailing slash makes the path mean the folder behind the link, not the link itself.
  EXPECT_FALSE(plat::delete_one_file(dir + "/to-empty/"));
  EXPECT_FALSE(plat::delete_one_file(dir + "/missing"));
  ASSERT_EQ(::chmod((dir + "/data.bin").c_str(), 0444), 0);
  EXPECT_FALSE(plat::delete_one_file(dir + "/data.bin"));
  // The refusal above came from the mode alone: once writable again, the same file is deleted,
  // here under a name in another case.
  ASSERT_EQ(::chmod((dir + "/data.bin").c_str(), 0644), 0);
  EXPECT_TRUE(plat::delete_one_file(dir + "/DATA.BIN"));
  EXPECT_EQ(::access((dir + "/empty").c_str(), F_OK), 0);
  EXPECT_NE(::access((dir + "/data.bin").c_str(), F_OK), 0);
  std::system(("rm -rf '" + dir + "'").c_str());
}

// Drives are numbered from 0 for A, so 2 is C. A refused change leaves the current drive as it
// was.
TEST(Drives, OnlyCExists) {
  EXPECT_EQ(plat::current_drive(), 2);
  EXPECT_FALSE(plat::set_current_drive(0));
  EXPECT_EQ(plat::current_drive(), 2);
  EXPECT_TRUE(plat::set_current_drive(2));
}

}  // namespace
