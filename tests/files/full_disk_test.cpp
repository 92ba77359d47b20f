// W and U on a file system that fills up or is read-only (a small tmpfs
// mounted in a mount namespace of the test's own): a failed write leaves
// the file it would have replaced as it was and no temporary file beside
// it; a device error asks the Retry question, which keys typed ahead of it
// do not answer.
#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "debugger/startup.h"
#include "files_support.h"

using namespace files_test;
namespace fs = std::filesystem;

namespace {

bool write_text(const char* path, const std::string& text) {
  int fd = open(path, O_WRONLY);
  if (fd < 0) return false;
  bool ok = write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
  close(fd);
  return ok;
}

// Makes this test process the only one to see its mounts (as root, or in a
// user namespace of its own); false where the machine allows neither.
bool private_mounts() {
  static int state = 0;  // 0 not tried, 1 done, -1 not allowed
  if (state != 0) return state > 0;
  state = -1;
  const uid_t uid = getuid();
  const gid_t gid = getgid();
  if (unshare(CLONE_NEWNS) != 0) {
    if (unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) return false;
    write_text("/proc/self/setgroups", "deny");
    if (!write_text("/proc/self/uid_map", "0 " + std::to_string(uid) + " 1") ||
        !write_text("/proc/self/gid_map", "0 " + std::to_string(gid) + " 1"))
      return false;
  }
  if (mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) return false;
  state = 1;
  return true;
}

class FullDisk : public FilesTest {
 protected:
  // A tmpfs at mnt/ of the test directory, with the given mount options.
  bool mount_tmpfs(const char* options) {
    fs::create_directory("mnt");
    if (!private_mounts()) return false;
    mounted_ = mount("tmpfs", (dir_ / "mnt").c_str(), "tmpfs", 0, options) == 0;
    return mounted_;
  }
  void TearDown() override {
    if (HasFailure())
      for (int r = 1; r <= plat::ScreenRows; ++r) std::printf("|%s|\n", plat::row_text(r).c_str());
    if (mounted_) umount2((dir_ / "mnt").c_str(), MNT_DETACH);
    FilesTest::TearDown();
  }
  // Fills the file system up with a file of its own.
  static void fill_up() {
    std::FILE* f = std::fopen("mnt/filler", "wb");
    ASSERT_NE(f, nullptr);
    const std::string block(4096, 'f');
    while (std::fwrite(block.data(), 1, block.size(), f) == block.size() && std::fflush(f) == 0) {
    }
    std::fclose(f);
  }
  static void korval(const std::string& keys) {
    plat::headless_reset();
    plat::script_bytes(keys);
    const char* args[] = {"korval", "/I-"};
    korval_main(2, args);
  }
  static std::vector<std::string> names_in_mnt() {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator("mnt")) names.push_back(e.path().filename());
    std::sort(names.begin(), names.end());
    return names;
  }
  bool mounted_ = false;
};

TEST_F(FullDisk, FailedWriteLeavesTheOldFileAsItWas) {
  if (!mount_tmpfs("size=64k")) GTEST_SKIP() << "mounting a tmpfs is not permitted here";
  const std::string image(4000, 'k');
  const std::string listing = "an older listing\n";
  write_file("mnt/keep.bin", image);
  write_file("mnt/keep.lst", listing);
  ASSERT_EQ(chmod("mnt/keep.bin", 0640), 0);
  fill_up();
  korval("W 0 7FFF\rmnt/keep.bin\rU 0 FFFF\rYmnt/keep.lst\r");
  EXPECT_TRUE(screen_contains("  Error writing mnt/keep.bin"));
  EXPECT_TRUE(screen_contains("  Error writing mnt/keep.lst"));
  EXPECT_EQ(read_file("mnt/keep.bin"), image);
  EXPECT_EQ(read_file("mnt/keep.lst"), listing);
  EXPECT_EQ(names_in_mnt(), (std::vector<std::string>{"filler", "keep.bin", "keep.lst"}));

  // With room again the same commands replace the image and append to the
  // listing, and the image keeps its permissions.
  fs::remove("mnt/filler");
  korval("W 0 7FFF\rmnt/keep.bin\rU 0 1\rYmnt/keep.lst\r");
  EXPECT_FALSE(screen_contains("Error writing"));
  EXPECT_EQ(fs::file_size("mnt/keep.bin"), 0x8000u);
  EXPECT_EQ(read_file("mnt/keep.lst").rfind(listing, 0), 0u) << "appended to";
  EXPECT_GT(fs::file_size("mnt/keep.lst"), listing.size());
  struct stat st {};
  ASSERT_EQ(stat("mnt/keep.bin", &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0640u);
  EXPECT_EQ(names_in_mnt(), (std::vector<std::string>{"keep.bin", "keep.lst"}));
}

// A read-only file system is a device error: the Retry question comes, and
// the command typed ahead of it ("R A 41") is not its answer but runs at the
// next prompt.
TEST_F(FullDisk, RetryQuestionOnAReadOnlyFileSystemKeepsTypedAheadKeys) {
  if (!mount_tmpfs("ro,size=64k")) GTEST_SKIP() << "mounting a tmpfs is not permitted here";
  plat::headless_reset();
  plat::script_bytes("W 0 FF\rmnt/out.bin\r");
  plat::script_paste("R A 41\r");
  plat::script_pause(10);
  plat::script_snapshot();
  plat::script_bytes("n");
  const char* args[] = {"korval", "/I-"};
  korval_main(2, args);
  ASSERT_EQ(plat::snapshot_count(), 1u);
  EXPECT_EQ(plat::snapshot_text(0, 33, 16, 79, 16),
            "   Device error, DOS code $00. Retry (Y/N) ?   ");
  EXPECT_TRUE(screen_contains("  Can't create mnt/out.bin"));
  EXPECT_EQ(Machine.A, 0x41);
  EXPECT_TRUE(names_in_mnt().empty());
}

}  // namespace
