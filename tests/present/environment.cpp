// The presentation tests run on the headless platform with the content
// archives of the build.
#include <gtest/gtest.h>

#include "archive/archive_fs.h"
#include "platform/platform.h"

namespace {

class HeadlessPlatform : public ::testing::Environment {
public:
    void SetUp() override {
        RunOptions options;
        options.headless = true;
        SetRunOptions(options);
        ASSERT_EQ(InitLibrary(), 0);
        InitArchiveFileSystem();
        SetArchiveKeyString(ARCHIVE_KEY_STRING);
        SetDrawTarget(SCREEN_BACK);
    }
    void TearDown() override {
        TermArchiveFileSystem();
        EndLibrary();
    }
};

::testing::Environment* const kPlatform = ::testing::AddGlobalTestEnvironment(new HeadlessPlatform);

}  // namespace
