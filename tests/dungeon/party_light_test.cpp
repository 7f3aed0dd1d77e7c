// The party under each floor's light: the shafts, hazes and glows a floor
// adds over its map leave the party's figure readable, frame after frame,
// on every floor of the tree (the basement floors among them) and in the
// corridor. Only the frames looked at are rasterised; the others run the
// effect's particles on as a frame the player does not see.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "app/effect.h"
#include "dungeon_env.h"
#include "platform/platform.h"
#include "tests/support/headless_platform.h"

namespace {

// The party's figure on the dungeon screen (it stands at 400,206).
constexpr int kBoxX = 385, kBoxY = 180, kBoxW = 30, kBoxH = 50;

struct BoxLight {
    double meanLuma = 0;  // 0-1
    double white = 0;     // the share of its pixels at full white
};

BoxLight MeasureBox(const uint32_t* px, int width) {
    BoxLight light;
    for (int y = kBoxY; y < kBoxY + kBoxH; ++y)
        for (int x = kBoxX; x < kBoxX + kBoxW; ++x) {
            const uint32_t p = px[size_t(y) * width + x];
            const int r = (p >> 16) & 255, g = (p >> 8) & 255, b = p & 255;
            light.meanLuma += (0.299 * r + 0.587 * g + 0.114 * b) / 255.0;
            light.white += r >= 250 && g >= 250 && b >= 250 ? 1 : 0;
        }
    light.meanLuma /= kBoxW * kBoxH;
    light.white /= kBoxW * kBoxH;
    return light;
}

struct Place {
    std::string name;
    int mode, floor;
};

std::vector<Place> EveryPlace() {
    std::vector<Place> places;
    for (int f = 1; f <= 30; ++f) places.push_back({"floor " + std::to_string(f), DUNGEON_MODE_TREE, f});
    for (int f = 40; f <= 50; ++f) places.push_back({"basement floor " + std::to_string(f), DUNGEON_MODE_TREE, f});
    // The corridor's first depths, and its deep ones, where its motes drift.
    for (int depth : {5, 150}) places.push_back({"corridor " + std::to_string(depth), DUNGEON_MODE_CORRIDOR, depth});
    return places;
}

class PartyLightTest : public ::testing::Test {
protected:
    DungeonWorld world;
    CDungeon& d = *world.dungeon;
    EffectImages effect = MakeEffectImages();

    void Enter(const Place& place) {
        d.mode = place.mode;
        d.Floor = place.floor;
        if (place.mode == DUNGEON_MODE_TREE)
            d.SetupFloor(place.floor);
        else
            d.LoadCorridorImages(place.floor);
        // A room of plain floor, explored, around the party facing the viewer.
        std::memset(d.TerrainGrid, 0, sizeof d.TerrainGrid);
        for (int x = 50; x < 70; ++x)
            for (int y = 50; y < 70; ++y) {
                d.TerrainGrid[x][y] = TERRAIN_FLOOR;
                d.ExploredGrid[x][y] = 1;
            }
        d.PosX = 60;
        d.PosY = 60;
        d.facing = FACING_DOWN;
        d.state = DUNGEON_IDLE;
        d.FState = 0;
    }
    // One frame of the dungeon as the player sees it (the screen's glow and
    // blur over it), rasterised or not; the back buffer when rasterised.
    const uint32_t* Frame(int t, bool look) {
        world.system->sceneTimer = t;
        if (!look) {
            d.Draw();
            return nullptr;
        }
        test_support::Rasterising raster;
        ClearScreen();
        d.Draw();
        ApplyScreenEffect(*world.system, effect);
        int w = 0, h = 0;
        return GetImagePixels(SCREEN_BACK, &w, &h);
    }
};

// Over twenty seconds on each floor, looked at every second once the
// floor's particles have come to their number (a shaft lives up to 400
// frames), the party's box is neither lost in light nor in the dark: its
// mean luma stays more than a tenth of full light away from black and from
// white, and at most a quarter of it (about half the figure) is burnt out
// to white.
TEST_F(PartyLightTest, ThePartyStaysReadableUnderEveryFloorsLight) {
    constexpr int kFrames = 1200, kSettle = 480, kEvery = 60;
    for (const Place& place : EveryPlace()) {
        SCOPED_TRACE(place.name);
        Enter(place);
        SeedRandom(7000 + place.floor);
        for (int t = 1; t <= kFrames; ++t) {
            const bool look = t >= kSettle && t % kEvery == 0;
            const uint32_t* px = Frame(t, look);
            if (!look) continue;
            ASSERT_NE(px, nullptr);
            const BoxLight light = MeasureBox(px, 800);
            EXPECT_GE(light.meanLuma, 0.1) << "frame " << t;
            EXPECT_LE(light.meanLuma, 0.9) << "frame " << t;
            EXPECT_LE(light.white, 0.25) << "frame " << t;
        }
    }
}

}  // namespace
