// The platform of every enemy set's test program, registered once by the
// program's environment.cpp: headless, with the content archives of the
// build so that the enemies' pictures really load, and the saves of the run
// in a temporary folder.
#pragma once

#include <gtest/gtest.h>

#include "tests/support/headless_platform.h"

namespace enemy_test {

inline ::testing::Environment* const kPlatform =
    ::testing::AddGlobalTestEnvironment(new test_support::HeadlessPlatform("enemy_test_"));

}  // namespace enemy_test
