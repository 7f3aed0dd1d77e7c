// The platform every scene test runs on: headless (no window, no audio
// device), the generated archives read through the game's file layer, and
// optionally a temporary save folder of the run's own. Scenes compose their
// frames without rasterising (draw calls are checked but write no pixels);
// a test that looks at pixels holds a Rasterising for the frames it looks
// at, and a program of drawing tests asks for rasterising throughout.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <system_error>
#include <utility>

#include "app/save_paths.h"
#include "archive/archive_fs.h"
#include "platform/draw/bands.h"
#include "platform/system/files.h"
#include "platform/platform.h"

namespace test_support {

// Rasterising on while the object lives (then as it was before).
class Rasterising {
public:
    Rasterising() : was_(IsRasterising()) { SetRasterising(true); }
    ~Rasterising() { SetRasterising(was_); }
    Rasterising(const Rasterising&) = delete;
    Rasterising& operator=(const Rasterising&) = delete;

private:
    bool was_;
};

// While the object lives, the pictures loaded are decoded when their pixels
// are first needed, as the program entry builds the game's objects: the
// pictures of a game built for logic tests are then never decoded.
class PicturesDecodedWhenNeeded {
public:
    PicturesDecodedWhenNeeded() { plat::DeferPictureDecoding(true); }
    ~PicturesDecodedWhenNeeded() { plat::DeferPictureDecoding(false); }
    PicturesDecodedWhenNeeded(const PicturesDecodedWhenNeeded&) = delete;
    PicturesDecodedWhenNeeded& operator=(const PicturesDecodedWhenNeeded&) = delete;
};

enum class Raster { OFF, ON };

class HeadlessPlatform : public ::testing::Environment {
public:
    // A non-empty prefix makes the saves of the run go to a temporary folder.
    explicit HeadlessPlatform(std::string saveFolderPrefix = {}, Raster raster = Raster::OFF)
        : saveFolderPrefix_(std::move(saveFolderPrefix)), raster_(raster) {}
    explicit HeadlessPlatform(Raster raster) : HeadlessPlatform(std::string(), raster) {}

    void SetUp() override {
        RunOptions options;
        options.headless = true;
        SetRunOptions(options);
        ASSERT_EQ(InitLibrary(), 0);
        InitArchiveFileSystem();
        SetArchiveKeyString(ARCHIVE_KEY_STRING);
        SetSoundStorageMode(SOUND_STREAM_FILE);  // as the program entry does
        SetDrawTarget(SCREEN_BACK);
        SetRasterising(raster_ == Raster::ON);
        // The few frames a logic test rasterises compose on its own thread:
        // the pixels do not depend on the threads, and tests run side by side.
        if (raster_ == Raster::OFF) plat::SetComposeThreads(1);
        if (!saveFolderPrefix_.empty()) {
            saveRoot_ = std::filesystem::temp_directory_path() /
                        (saveFolderPrefix_ + std::to_string(::getpid()));
            SetSaveRoot(saveRoot_.string());
        }
    }

    void TearDown() override {
        // Pixels a test looked at must have been composed with rasterising on.
        EXPECT_EQ(StalePixelReads(), 0) << "pixels read from frames composed without rasterising";
        TermArchiveFileSystem();
        EndLibrary();
        if (!saveRoot_.empty()) {
            std::error_code ignored;
            std::filesystem::remove_all(saveRoot_, ignored);
        }
    }

private:
    std::string saveFolderPrefix_;
    Raster raster_;
    std::filesystem::path saveRoot_;
};

}  // namespace test_support
