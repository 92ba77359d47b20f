/*
 * Checks that the library links and finds one known mnemonic.
 */
#include <gtest/gtest.h>
#include "zeb.h"
TEST(Smoke, Builds) { EXPECT_NE(zeb::find_mnemonic("ldaa"), nullptr); }
