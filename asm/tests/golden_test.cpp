// Whole listings and object files of small programs, compared byte for byte
// with files checked by hand (listing clock fixed by SOURCE_DATE_EPOCH).
#include <gtest/gtest.h>

#include <cstdlib>

#include "harness.h"

using namespace zebtest;

TEST(Golden, ListingAndObjectOfWholePrograms) {
  setenv("SOURCE_DATE_EPOCH", "0", 1);
  TempDir dir;
  for (const char* name : {"count", "hc11"}) {
    std::string base = name;
    dir.write(base + ".asm", read_file(std::string(ZEB_TEST_DATA) + "/" + base + ".asm"));
  }
  ZebRun r = run_zeb({"count.asm", "hc11.asm"}, dir.path);
  unsetenv("SOURCE_DATE_EPOCH");
  EXPECT_EQ(r.status, 0);
  for (const char* name : {"count", "hc11"}) {
    std::string base = name;
    std::string expected = std::string(ZEB_TEST_DATA) + "/expected/" + base;
    EXPECT_EQ(read_file(dir.file(base + ".lst")), read_file(expected + ".lst")) << base;
    EXPECT_EQ(read_file(dir.file(base + ".m68")), read_file(expected + ".m68")) << base;
  }
}
