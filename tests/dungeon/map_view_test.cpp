// The map view and the HUD's minimap as the player sees them: the frame
// drawn, then the screen's glow and blur laid over it, and the explored
// cells, the frontier cells and the event marks read against the veil at
// the size they are drawn.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "app/effect.h"
#include "dungeon_env.h"
#include "platform/platform.h"
#include "tests/support/headless_platform.h"
#include "town/town.h"

namespace {

struct Colour {
    double r = 0, g = 0, b = 0;
    double Luma() const { return 0.299 * r + 0.587 * g + 0.114 * b; }
};

// The mean colour (0-1) of the 3 x 3 pixels around (x, y) of the frame.
Colour Around(const uint32_t* px, int w, int h, int x, int y) {
    Colour c;
    int n = 0;
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
            const int sx = x + dx, sy = y + dy;
            if (sx < 0 || sy < 0 || sx >= w || sy >= h) continue;
            const uint32_t p = px[size_t(sy) * w + sx];
            c.r += ((p >> 16) & 255) / 255.0;
            c.g += ((p >> 8) & 255) / 255.0;
            c.b += (p & 255) / 255.0;
            ++n;
        }
    if (n > 0) {
        c.r /= n;
        c.g /= n;
        c.b /= n;
    }
    return c;
}

double Distance(const Colour& a, const Colour& b) {
    return std::sqrt((a.r - b.r) * (a.r - b.r) + (a.g - b.g) * (a.g - b.g) + (a.b - b.b) * (a.b - b.b));
}

// A room of 14 x 9 cells around the party, its left ten columns explored
// (column 9 the frontier: column 10 is floor not yet explored), and two
// events in the explored part: a red mark (symbol 0) and a green pin (3).
class MapViewTest : public ::testing::Test {
protected:
    static constexpr int kLeft = 56, kTop = 58, kWidth = 14, kHeight = 9, kExplored = 10;
    DungeonWorld world;
    CTown town;
    EffectImages effect = MakeEffectImages();
    test_support::Rasterising raster;

    void SetUp() override {
        CDungeon& d = *world.dungeon;
        d.town = &town;
        for (int y = kTop; y < kTop + kHeight; ++y)
            for (int x = kLeft; x < kLeft + kWidth; ++x) {
                d.TerrainGrid[x][y] = TERRAIN_FLOOR;
                d.ExploredGrid[x][y] = x < kLeft + kExplored ? 1 : 0;
            }
        d.PosX = kLeft + 2;
        d.PosY = kTop + 4;
        d.facing = FACING_DOWN;
        world.Place(120, kLeft + 6, kTop + 1, TRIGGER_STEP, 1, 0);
        world.Place(121, kLeft + 6, kTop + 7, TRIGGER_STEP, 1, 3);
    }
    // One frame of the state over a screen of the colour, the screen effect
    // over it; the back buffer.
    const uint32_t* Frame(int state, int t, unsigned behind = 0) {
        CDungeon& d = *world.dungeon;
        d.state = state;
        world.system->sceneTimer = t;
        ClearScreen();
        DrawBox(0, 0, 800, 600, behind, 1);
        d.Draw();
        ApplyScreenEffect(*world.system, effect);
        int w = 0, h = 0;
        return GetImagePixels(SCREEN_BACK, &w, &h);
    }
};

TEST_F(MapViewTest, ExploredAndFrontierCellsAndEventMarksReadOnTheVeil) {
    CDungeon& d = *world.dungeon;
    const uint32_t* px = Frame(DUNGEON_MAP_VIEW, 40);
    ASSERT_NE(px, nullptr);
    auto at = [&](int cx, int cy) {
        return Around(px, 800, 600, d.mapViewX + 6 * (cx - cy), d.mapViewY + 3 * (cx + cy));
    };
    // Away from the party's rings and the marks.
    const Colour inside = at(kLeft + 5, kTop + 4), frontier = at(kLeft + kExplored - 1, kTop + 4),
                 unexplored = at(kLeft + 12, kTop + 4), rock = at(kLeft + 5, kTop + kHeight + 3);
    EXPECT_GT(inside.Luma() - rock.Luma(), 0.3) << "an explored cell against the veil";
    EXPECT_GT(inside.Luma() - unexplored.Luma(), 0.3) << "an explored cell against unexplored floor";
    EXPECT_GT(frontier.Luma() - unexplored.Luma(), 0.2) << "a frontier cell against unexplored floor";
    EXPECT_GT(frontier.r - frontier.g, 0.12) << "a frontier cell is reddish";
    EXPECT_GT(Distance(frontier, inside), 0.15) << "frontier and inner cells";
    for (int y : {kTop + 1, kTop + 7}) {
        EXPECT_GT(Distance(at(kLeft + 6, y), inside), 0.25) << "the event mark at row " << y;
    }
    EXPECT_GT(Distance(at(kLeft + 6, kTop + 1), at(kLeft + 6, kTop + 7)), 0.2) << "two kinds of mark";
}

// The minimap has a plate of its own: over a white floor its cells, the
// frontier and the marks read as on a dark one.
TEST_F(MapViewTest, TheMinimapReadsOnItsPlateOverABrightFloor) {
    CDungeon& d = *world.dungeon;
    for (unsigned behind : {0x000000u, 0xFFFFFFu}) {
        SCOPED_TRACE(behind);
        const uint32_t* px = Frame(DUNGEON_IDLE, 40, behind);
        ASSERT_NE(px, nullptr);
        auto at = [&](int cx, int cy) {
            const int dx = cx - d.PosX, dy = cy - d.PosY;
            return Around(px, 800, 600, 651 + 6 * (dx - dy), 115 + 3 * (dx + dy));
        };
        const Colour inside = at(kLeft + 5, kTop + 4), frontier = at(kLeft + kExplored - 1, kTop + 4),
                     unexplored = at(kLeft + 12, kTop + 4);
        EXPECT_LT(unexplored.Luma(), 0.3) << "the plate behind the minimap";
        EXPECT_GT(inside.Luma() - unexplored.Luma(), 0.35) << "an explored cell on the plate";
        EXPECT_GT(frontier.r - frontier.g, 0.12) << "a frontier cell is reddish";
        EXPECT_GT(Distance(at(kLeft + 6, kTop + 7), inside), 0.25) << "an event mark";
    }
}

}  // namespace
