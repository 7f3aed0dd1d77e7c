// The shadow tests run on the headless platform with the content archives of
// the build, so that the shadows' pictures really load.
#include <gtest/gtest.h>

#include "tests/support/headless_platform.h"

namespace {

::testing::Environment* const kPlatform =
    ::testing::AddGlobalTestEnvironment(new test_support::HeadlessPlatform("shadow_test_"));

}  // namespace
