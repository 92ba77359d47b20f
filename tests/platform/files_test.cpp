// File names found case-insensitively, new files created as named, paths
// with either separator.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/files.h"

namespace {

// Gives each test its own temporary directory holding Sub/prog.m68. The mixed case of the two
// names is what the lookups are tried against.
class Files : public ::testing::Test {
 protected:
  void SetUp() override {
    char tmpl[] = "/tmp/korval-files-XXXXXX";
    // A fatal failure here makes GoogleTest skip the test body, so no test runs without its
    // directory.
    ASSERT_NE(::mkdtemp(tmpl), nullptr);
    dir = tmpl;
    ASSERT_EQ(::mkdir((dir + "/Sub").c_str(), 0755), 0);
    write(dir + "/Sub/prog.m68", "S9030000FC\n");
  }
  void TearDown() override { std::system(("rm -rf '" + dir + "'").c_str()); }
  static void write(const std::string& path, const char* text) {
    std::FILE* f = std::fopen(path.c_str(), "w");
    ASSERT_NE(f, nullptr);
    std::fputs(text, f);
    std::fclose(f);
  }
  // Reads to the end and closes the handle, so the caller must not close or use it again.
  static std::string read(std::FILE* f) {
    std::string s;
    // The result stays an int until it is compared, since a byte FF cast to char could look like
    // EOF.
    for (int c; (c = std::fgetc(f)) != EOF;) s += static_cast<char>(c);
    std::fclose(f);
    return s;
  }
  // Has no trailing slash; the tests add the separator themselves, sometimes a backslash.
  std::string dir;
};

TEST_F(Files, NamesAreFoundIgnoringCaseInEveryComponent) {
  std::string real = dir + "/Sub/prog.m68";
  EXPECT_EQ(plat::find_file(dir + "/SUB/PROG.M68"), real);
  EXPECT_EQ(plat::find_file(dir + "\\sub\\Prog.m68"), real);
  // A "." component is passed through as written, not removed from the result.
  EXPECT_EQ(plat::find_file(dir + "/Sub/./prog.m68"), dir + "/Sub/./prog.m68");
  EXPECT_TRUE(plat::file_exists(dir + "/sub/PROG.M68"));
  EXPECT_FALSE(plat::file_exists(dir + "/SUB/PROG"));
  EXPECT_FALSE(plat::file_exists(dir + "/OTHER/PROG.M68"));
  EXPECT_EQ(plat::find_file(""), "");
}

// Needs a file system that tells case apart, because two files whose names differ only in case
// stand side by side in Sub.
TEST_F(Files, ExactSpellingWinsOverOtherCases) {
  write(dir + "/Sub/PROG.M68", "upper\n");
  EXPECT_EQ(plat::find_file(dir + "/Sub/PROG.M68"), dir + "/Sub/PROG.M68");
  EXPECT_EQ(plat::find_file(dir + "/Sub/prog.m68"), dir + "/Sub/prog.m68");
}

TEST_F(Files, OpenModes) {
  // The name differs in case from the file on disk, so opening it depends on the same lookup as
  // find_file.
  std::FILE* f = plat::open_file(dir + "/SUB/PROG.M68", "r");
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(read(f), "S9030000FC\n");
  EXPECT_EQ(plat::open_file(dir + "/SUB/MISSING.M68", "rb"), nullptr);

  // Writing an existing name in another case reuses that file.
  f = plat::open_file(dir + "/SUB/PROG.M68", "a");
  ASSERT_NE(f, nullptr);
  std::fputs("more\n", f);
  std::fclose(f);
  EXPECT_EQ(read(std::fopen((dir + "/Sub/prog.m68").c_str(), "r")), "S9030000FC\nmore\n");
  // stat asks the host directly, without the lookup that ignores case, so it would reveal a second
  // file made under the capital name.
  struct stat st {};
  EXPECT_NE(::stat((dir + "/Sub/PROG.M68").c_str(), &st), 0) << "no second file";

  // A new file gets the name as given, in the directory found ignoring case.
  f = plat::open_file(dir + "\\sub\\Out.LST", "wb");
  ASSERT_NE(f, nullptr);
  std::fclose(f);
  EXPECT_EQ(::stat((dir + "/Sub/Out.LST").c_str(), &st), 0);
  // Only the last component may be new: a missing directory makes the open fail.
  EXPECT_EQ(plat::open_file(dir + "/NODIR/NEW.M68", "w"), nullptr);

  EXPECT_TRUE(plat::delete_file(dir + "/SUB/OUT.lst"));
  EXPECT_FALSE(plat::file_exists(dir + "/Sub/Out.LST"));
  // The file is already gone, and deleting a missing file reports false.
  EXPECT_FALSE(plat::delete_file(dir + "/SUB/OUT.lst"));
}

// The directory part keeps its separator, so directory and name together give back the path. The
// extension runs from the last dot of the name only: c.d.lst gives .lst, while the dot in
// dir.x/NOEXT does not count.
TEST(Paths, SplitAndJoinWithBothSeparators) {
  struct Case {
    const char* path;
    const char* dir;
    const char* name;
    const char* ext;
  };
  // clang-format off
  const Case cases[] = {
      {"PROG.M68", "", "PROG.M68", ".M68"},
      {"work/prog.asm", "work/", "prog.asm", ".asm"},
      {"C:\\WORK\\PROG.M68", "C:\\WORK\\", "PROG.M68", ".M68"},
      {"a\\b/c.d.lst", "a\\b/", "c.d.lst", ".lst"},
      {"A:PROG", "A:", "PROG", ""},
      {"dir.x/NOEXT", "dir.x/", "NOEXT", ""},
      {"/", "/", "", ""},
  };
  // clang-format on
  for (const auto& c : cases) {
    EXPECT_EQ(plat::path_directory(c.path), c.dir) << c.path;
    EXPECT_EQ(plat::path_file_name(c.path), c.name) << c.path;
    EXPECT_EQ(plat::path_extension(c.path), c.ext) << c.path;
  }
  // A separator is added only where one is needed, and a backslash is used when the directory
  // already has them. Nothing goes after "A:", since A:\X.HLP would mean the root instead of the
  // drive's current directory.
  EXPECT_EQ(plat::path_join("", "X.HLP"), "X.HLP");
  EXPECT_EQ(plat::path_join("work", "X.HLP"), "work/X.HLP");
  EXPECT_EQ(plat::path_join("work/", "X.HLP"), "work/X.HLP");
  EXPECT_EQ(plat::path_join("C:\\WORK", "X.HLP"), "C:\\WORK\\X.HLP");
  EXPECT_EQ(plat::path_join("A:", "X.HLP"), "A:X.HLP");
  EXPECT_EQ(plat::host_path("sub\\dir\\F.M68"), "sub/dir/F.M68");
}

}  // namespace

namespace {
int AskedCode = -1;
int Asked = 0;
// Says yes to the first question after Asked is set to 0 and no to later ones, so a retry loop
// would end.
bool answer_retry_once(int code) {
  AskedCode = code;
  return ++Asked == 1;
}
}  // namespace

// Only device and media errors reach the Retry question, with their DOS
// code; the handler's answer decides.
TEST(CriticalError, DeviceErrorsAskTheHandler) {
  // A code of -1 marks errors that must not reach the handler at all.
  const struct {
    int err, code;
  } cases[] = {{EIO, 0x0C},   {ENXIO, 0x02}, {ENOMEDIUM, 0x02},
               {EROFS, 0x00}, {ENOENT, -1},  {EACCES, -1}};
  for (const auto& c : cases) {
    EXPECT_EQ(plat::critical_error_code(c.err), c.code) << c.err;
    plat::set_critical_error_handler(answer_retry_once);
    // Reset for each row, or the handler would count on from the last row and its first answer
    // would already be no.
    Asked = 0;
    AskedCode = -1;
    EXPECT_EQ(plat::retry_after(c.err), c.code >= 0) << c.err;
    // For EIO the two calls give true, then false, with Asked at 2. For ENOENT both give false and
    // Asked stays 0.
    EXPECT_EQ(plat::retry_after(c.err), false) << "the second answer is no";
    EXPECT_EQ(AskedCode, c.code);
    EXPECT_EQ(Asked, c.code >= 0 ? 2 : 0);
  }
  // Takes the handler out for the check below and for later tests in the process.
  plat::set_critical_error_handler(nullptr);
  EXPECT_FALSE(plat::retry_after(EIO)) << "no handler: the operation fails";
}
