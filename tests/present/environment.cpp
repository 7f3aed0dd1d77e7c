// The presentation tests run on the headless platform with the content
// archives of the build, rasterising every frame (they look at the frames).
#include <gtest/gtest.h>

#include "archive/archive_fs.h"
#include "platform/platform.h"
#include "tests/support/headless_platform.h"

namespace {

::testing::Environment* const kPlatform =
    ::testing::AddGlobalTestEnvironment(new test_support::HeadlessPlatform(test_support::Raster::ON));

}  // namespace
