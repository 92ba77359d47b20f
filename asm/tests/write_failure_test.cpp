// Output files that cannot be written: a full disk must never pass for
// success, and no object cut short may stand under the object's name.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "harness.h"
#include "zeb.h"

using namespace zebtest;

namespace {

std::vector<std::string> names_in(const std::string& dir) {
  std::vector<std::string> out;
  for (const auto& e : std::filesystem::directory_iterator(dir)) out.push_back(e.path().filename());
  std::sort(out.begin(), out.end());
  return out;
}

}  // namespace

TEST(WriteFailure, BufferedFileReportsTheFirstFailedWrite) {
  FILE* full = std::fopen("/dev/full", "wb");
  ASSERT_NE(full, nullptr);
  zeb::OutFile o;
  zeb::out_open_file(o, full);
  std::string text(200000, 'x');  // more than one buffer: writes fail before the close
  zeb::out_write(o, text.data(), text.size());
  EXPECT_EQ(o.error, ENOSPC);
  EXPECT_FALSE(zeb::out_close(o));
  EXPECT_EQ(o.error, ENOSPC);

  // a small text fails only when it is flushed at the close
  full = std::fopen("/dev/full", "wb");
  ASSERT_NE(full, nullptr);
  zeb::out_open_file(o, full);
  zeb::out_str(o, "S9030000FC\n");
  EXPECT_EQ(o.error, 0);
  EXPECT_FALSE(zeb::out_close(o));
  EXPECT_EQ(o.error, ENOSPC);
}

TEST(WriteFailure, ListingThatCannotBeWrittenFailsTheRun) {
  TempDir dir;
  dir.write("p.asm", " nop\n");
  dir.write("q.asm", " nop\n");
  dir.write("p.m68", "old object\n");
  ASSERT_EQ(symlink("/dev/full", dir.file("p.lst").c_str()), 0);
  ZebRun r = run_zeb({"p", "q"}, dir.path);
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.errors, "ZEB: can't write p.lst: No space left on device\n");
  // the run ends there: the object keeps its old text and q is not assembled
  EXPECT_EQ(read_file(dir.file("p.m68")), "old object\n");
  EXPECT_EQ(names_in(dir.path), (std::vector<std::string>{"p.asm", "p.lst", "p.m68", "q.asm"}));
  EXPECT_EQ(r.console.find("Errors: 0"), std::string::npos);
}

TEST(WriteFailure, FullFileSystem) {
  // A file system of 64 KB, mounted in a mount namespace of its own so that
  // nothing outlives the test; 200 blocks of 255 zero bytes need about 140 KB
  // of S-records.
  TempDir dir;
  std::string source;
  for (int i = 0; i < 200; ++i) source += " bsz 255\n";
  dir.write("big.asm", source);
  std::string mnt = dir.file("mnt");
  std::filesystem::create_directory(mnt);
  std::string script = "mount -t tmpfs -o size=64k tmpfs " + mnt + " 2>/dev/null || exit 77; cp " +
                       dir.file("big.asm") + " " + mnt + "/ && cd " + mnt + " && " + ZEB_BINARY +
                       " big >/dev/null 2>" + dir.file("err.txt") + "; echo $? >" +
                       dir.file("status.txt") + "; ls -A >" + dir.file("names.txt");
  int rc = std::system(("unshare -rm sh -c '" + script + "'").c_str());
  if (WIFEXITED(rc) && WEXITSTATUS(rc) == 77)
    GTEST_SKIP() << "mounting a tmpfs is not permitted here";
  ASSERT_TRUE(WIFEXITED(rc) && WEXITSTATUS(rc) == 0) << "unshare failed: " << rc;
  EXPECT_EQ(read_file(dir.file("status.txt")), "2\n");
  // the listing is cut short too: both files are named
  EXPECT_EQ(read_file(dir.file("err.txt")),
            "ZEB: can't write big.m68: No space left on device\n"
            "ZEB: can't write big.lst: No space left on device\n");
  // no object under its name and no temporary one left behind
  EXPECT_EQ(read_file(dir.file("names.txt")), "big.asm\nbig.lst\n");
}
