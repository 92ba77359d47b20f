// The "korval in CI" example fails on a wrong result: its test, with one
// expected product changed, stops with the number of that case as the
// exit status (the suite runs the example itself, right, as mul8 and
// mul8_make).
#include <cstdlib>

#include "session/session_support.h"

using CiExampleTest = StreamSession;

TEST_F(CiExampleTest, AWrongProductFailsTheRun) {
  const std::string dir = KORVAL_SOURCE_DIR "/examples/ci/";
  std::string test = read_file(dir + "mul8_test.asm");
  write_file("mul8.asm", read_file(dir + "mul8.asm"));
  const std::string right = "fcb     200,3,$02,$58";  // the fifth case
  const size_t at = test.find(right);
  ASSERT_NE(at, std::string::npos);
  for (const auto& [product, status] : {std::pair{"$02,$58", 0}, std::pair{"$02,$59", 5}}) {
    SCOPED_TRACE(product);
    write_file("mul8_test.asm", test.replace(at + right.size() - 7, 7, product));
    ASSERT_EQ(std::system(ZEB_BINARY " -q mul8_test.asm >/dev/null 2>&1"), 0);
    const Result r = korval("--run --status-a --cycles 100000 mul8_test.m68");
    EXPECT_EQ(r.status, status);
    EXPECT_EQ(r.out, status == 0 ? "mul8: every case passes\r\n"
                                 : "mul8: a case gives a wrong product\r\n");
    EXPECT_EQ(r.err, "");
  }
}
