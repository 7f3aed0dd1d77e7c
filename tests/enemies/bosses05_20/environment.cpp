// The tests of the later bosses run on the headless platform with the
// content archives of the build, so that the enemies' pictures really load.
#include <gtest/gtest.h>

#include "tests/support/headless_platform.h"

namespace {

::testing::Environment* const kPlatform =
    ::testing::AddGlobalTestEnvironment(new test_support::HeadlessPlatform("later_boss_test_"));

}  // namespace
