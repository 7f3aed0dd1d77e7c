// The tests of the floor enemies of floors 20-50 run on the headless platform with the content
// archives of the build, so that the enemies' pictures really load.
#include <gtest/gtest.h>

#include "tests/support/headless_platform.h"

namespace {

::testing::Environment* const kPlatform =
    ::testing::AddGlobalTestEnvironment(new test_support::HeadlessPlatform());

}  // namespace
