/*
 * Checks the music table in CSystem and the calls that play from it. The static lookups BgmPath
 * and BgmLoopStart are compared with fixed numbers and with the content manifest, while the
 * playing tests read bgmNumber and bgmHandle after each call. Tests that need the manifest or the
 * archives skip, or drop the checks that depend on them, when those files are absent.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <memory>

#include "app/system.h"
#include "app_test_support.h"
#include "platform/platform.h"

namespace {

TEST(MusicTable, EveryNumberHasAFileAndOthersNone) {
    const int numbers[] = {1,   10,  100, 101, 102, 103, 104, 105, 106, 110, 111,
                           112, 113, 120, 121, 122, 130, 200, 201, 202, 203, 204,
                           210, 220, 221, 230, 240, 241, 250, 251, 252, 280, 290};
    for (int n : numbers) EXPECT_NE(CSystem::BgmPath(n), nullptr) << n;
    // These sit in gaps and at the edges of the table: 107 follows 106, 253 follows 252 and 291
    // follows the last entry, 290.
    const int missing[] = {0, 2, 7, 107, 253, 291, -1};
    for (int n : missing) EXPECT_EQ(CSystem::BgmPath(n), nullptr) << n;
    EXPECT_EQ(CSystem::BgmLoopStart(250), 673527);
    EXPECT_EQ(CSystem::BgmLoopStart(251), 80347);
    EXPECT_EQ(CSystem::BgmLoopStart(1), 0);
}

TEST(PlayBgm, RepeatsKeepThePieceAndUnknownNumbersAreSilent) {
    auto system = std::make_unique<CSystem>();
    system->PlayBgm(1);
    EXPECT_EQ(system->bgmNumber, 1);
    const int first = system->bgmHandle;
    if (std::filesystem::exists("BGM1.DXA")) {
        EXPECT_GT(first, 0);  // the piece is in the archives
    }
    // Asking for the current number again must keep its handle, so the piece is not loaded a
    // second time.
    system->PlayBgm(1);
    EXPECT_EQ(system->bgmHandle, first);

    // 7 has no path, yet it is still recorded as the current number; only the handle, -1, tells
    // that nothing was loaded.
    system->PlayBgm(7);
    EXPECT_EQ(system->bgmNumber, 7);
    EXPECT_EQ(system->bgmHandle, -1);
    system->PlayBgm(7);
    EXPECT_EQ(system->bgmNumber, 7);
    EXPECT_EQ(system->bgmHandle, -1);

    system->PlayBgm(1);
    EXPECT_EQ(system->bgmNumber, 1);
    // Without a loaded piece, both handles may hold the same failure value, so they are compared
    // only after a successful load.
    if (first > 0) {
        EXPECT_NE(system->bgmHandle, first);  // a fresh load
    }

    system->PlayBgm(0);
    EXPECT_EQ(system->bgmNumber, 0);
    EXPECT_EQ(system->bgmHandle, -1);
    system->PlayBgm(0);
    EXPECT_EQ(system->bgmNumber, 0);
    EXPECT_EQ(system->bgmHandle, -1);
}

// The table matches the content manifest of the music, row for row.
TEST(MusicTable, MatchesTheContentManifest) {
    std::ifstream in(std::string(TEST_SOURCE_DIR "/content/manifest/music.tsv"));
    if (!in) GTEST_SKIP() << "no music manifest";
    std::string line;
    int rows = 0;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        std::string number, path, loopStart;
        std::getline(fields, number, '\t');
        std::getline(fields, path, '\t');
        std::getline(fields, loopStart, '\t');
        const int n = std::stoi(number);
        const char* ours = CSystem::BgmPath(n);
        // Stops here on null, since the comparison below would build a string from the pointer.
        ASSERT_NE(ours, nullptr) << n;
        // The manifest is UTF-8; the game's paths are Shift-JIS.
        EXPECT_EQ(Utf8ToSjis(path), ours) << n;
        EXPECT_EQ(CSystem::BgmLoopStart(n), std::stoi(loopStart)) << n;
        ++rows;
    }
    // Equals the length of the number list in EveryNumberHasAFileAndOthersNone, so a new piece
    // changes both.
    EXPECT_EQ(rows, 33);
}

TEST(MusicTable, EveryPieceLoadsFromTheArchives) {
    if (!std::filesystem::exists("BGM1.DXA")) GTEST_SKIP() << "no archives";
    // The range runs past 290, the highest listed number; gaps are skipped by their null path.
    for (int n = 0; n <= 300; ++n) {
        const char* path = CSystem::BgmPath(n);
        if (path == nullptr) continue;
        const int handle = LoadSound(path, 1, -1);
        EXPECT_GT(handle, 0) << n << " " << path;
        DeleteSound(handle, 0);
    }
}

TEST(PlaySe, BadHandleFails) {
    auto system = std::make_unique<CSystem>();
    EXPECT_EQ(system->PlaySe(-1), -1);
    EXPECT_EQ(system->PlaySe(0), -1);
}

}  // namespace
