#include <gtest/gtest.h>

#include <memory>

#include "app/system.h"
#include "app_test_support.h"

namespace {

TEST(MusicTable, EveryNumberHasAFileAndOthersNone) {
    const int numbers[] = {1,   10,  100, 101, 102, 103, 104, 105, 106, 110, 111,
                           112, 113, 120, 121, 122, 130, 200, 201, 202, 203, 204,
                           210, 220, 221, 230, 240, 241, 250, 251, 252, 280, 290};
    for (int n : numbers) EXPECT_NE(CSystem::BgmPath(n), nullptr) << n;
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
    system->PlayBgm(1);
    EXPECT_EQ(system->bgmHandle, first);

    system->PlayBgm(7);
    EXPECT_EQ(system->bgmNumber, 7);
    EXPECT_EQ(system->bgmHandle, -1);
    system->PlayBgm(7);
    EXPECT_EQ(system->bgmNumber, 7);
    EXPECT_EQ(system->bgmHandle, -1);

    system->PlayBgm(1);
    EXPECT_EQ(system->bgmNumber, 1);
    if (first > 0) EXPECT_NE(system->bgmHandle, first);  // a fresh load

    system->PlayBgm(0);
    EXPECT_EQ(system->bgmNumber, 0);
    EXPECT_EQ(system->bgmHandle, -1);
    system->PlayBgm(0);
    EXPECT_EQ(system->bgmNumber, 0);
    EXPECT_EQ(system->bgmHandle, -1);
}

TEST(PlaySe, BadHandleFails) {
    auto system = std::make_unique<CSystem>();
    EXPECT_EQ(system->PlaySe(-1), -1);
    EXPECT_EQ(system->PlaySe(0), -1);
}

}  // namespace
