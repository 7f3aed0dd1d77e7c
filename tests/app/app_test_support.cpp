#include "app_test_support.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "app/save_paths.h"
#include "archive/archive_fs.h"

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
        SetSoundStorageMode(SOUND_STREAM_FILE);  // as the program entry does
        SetDrawTarget(SCREEN_BACK);
        // Saves of the tests go to a folder of their own.
        saveRoot = std::filesystem::temp_directory_path() /
                   ("shell_app_test_" + std::to_string(::getpid()));
        SetSaveRoot(saveRoot.string());
    }
    void TearDown() override {
        TermArchiveFileSystem();
        EndLibrary();
        std::error_code ignored;
        std::filesystem::remove_all(saveRoot, ignored);
    }
    std::filesystem::path saveRoot;
};

::testing::Environment* const kPlatform =
    ::testing::AddGlobalTestEnvironment(new HeadlessPlatform);

}  // namespace

int MakeSolidImage(int width, int height, uint32_t argb) {
    std::vector<uint32_t> pixels(static_cast<size_t>(width) * height, argb);
    return CreateImageFromPixels(pixels.data(), width, height);
}

uint32_t BackPixel(int x, int y) {
    int w = 0;
    int h = 0;
    uint32_t* pixels = GetImagePixels(SCREEN_BACK, &w, &h);
    if (pixels == nullptr || x < 0 || y < 0 || x >= w || y >= h) return 0;
    return pixels[static_cast<size_t>(y) * w + x] & 0xFFFFFFu;
}

void BeginFrame(CSystem& system) {
    ClearScreen();
    system.UpdateTimers();
    system.CountFps();
    system.UpdateInput();
}
