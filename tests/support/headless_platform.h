// The platform every scene test runs on: headless (no window, no audio
// device), the generated archives read through the game's file layer, and
// optionally a temporary save folder of the run's own.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <system_error>
#include <utility>

#include "app/save_paths.h"
#include "archive/archive_fs.h"
#include "platform/platform.h"

namespace test_support {

class HeadlessPlatform : public ::testing::Environment {
public:
    // A non-empty prefix makes the saves of the run go to a temporary folder.
    explicit HeadlessPlatform(std::string saveFolderPrefix = {})
        : saveFolderPrefix_(std::move(saveFolderPrefix)) {}

    void SetUp() override {
        RunOptions options;
        options.headless = true;
        SetRunOptions(options);
        ASSERT_EQ(InitLibrary(), 0);
        InitArchiveFileSystem();
        SetArchiveKeyString(ARCHIVE_KEY_STRING);
        SetSoundStorageMode(SOUND_STREAM_FILE);  // as the program entry does
        SetDrawTarget(SCREEN_BACK);
        if (!saveFolderPrefix_.empty()) {
            saveRoot_ = std::filesystem::temp_directory_path() /
                        (saveFolderPrefix_ + std::to_string(::getpid()));
            SetSaveRoot(saveRoot_.string());
        }
    }

    void TearDown() override {
        TermArchiveFileSystem();
        EndLibrary();
        if (!saveRoot_.empty()) {
            std::error_code ignored;
            std::filesystem::remove_all(saveRoot_, ignored);
        }
    }

private:
    std::string saveFolderPrefix_;
    std::filesystem::path saveRoot_;
};

}  // namespace test_support
