// The enemy panels of the battle screen: every enemy's level and name stay on
// its panel, and the panel of every slot stays on the screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "enemies/enemy_factory.h"
#include "platform/platform.h"
#include "tests/present_fixture/fixture.h"

using namespace fixture;

namespace name_plate_test {
namespace {

// The enemy panel and the name drawn on it for the enemy in a slot.
struct Plate {
    DrawCall panel;
    DrawCall name;
};

Plate DrawPlate(Scene& s, int slot) {
    StartDrawRecord();
    s.battle->DrawEnemyPanels();
    StopDrawRecord();
    Plate p;
    DrawQuery q;
    q.handle = s.battle->enemyActBaseImage;
    const std::vector<DrawCall> panels = FindDrawCalls(q);
    DrawQuery t;
    t.kind = DRAW_CALL_TEXT;
    const std::vector<DrawCall> texts = FindDrawCalls(t);
    EXPECT_EQ(panels.size(), 1u) << "slot " << slot;
    EXPECT_EQ(texts.size(), 1u) << "slot " << slot;
    if (!panels.empty()) p.panel = panels[0];
    if (!texts.empty()) p.name = texts[0];
    return p;
}

}  // namespace
}  // namespace name_plate_test

using namespace name_plate_test;

TEST(EnemyPanels, EveryNameEndsOnItsPanel) {
    Scene s;
    CBattle::enemyFactoryOverride = nullptr;
    SetRasterising(false);

    // The panel of every slot, the rightmost too, stands on the screen.
    for (int slot = 12; slot <= 16; slot++) {
        s.battle->units[slot] = CreateEnemy(s.battle.get(), slot, 101, 1);
        ASSERT_NE(s.battle->units[slot], nullptr);
        const Plate p = DrawPlate(s, slot);
        EXPECT_GE(p.panel.x1, 0) << "slot " << slot;
        EXPECT_LE(p.panel.x2, 800) << "slot " << slot;
        DeleteUnit(s.battle->units[slot]);
        s.battle->units[slot] = nullptr;
    }

    // Every enemy of the tables (the roster's shadows among them) in the
    // leftmost slot: its name stands on its panel's top line, narrowed where
    // it is long, and no narrower than it needs to be.
    int count = 0, checked = 0, narrowed = 0;
    const EnemyBlock* blocks = EnemyBlocks(&count);
    for (int b = 0; b < count; b++) {
        for (int r = 0; r < blocks[b].runCount; r++) {
            for (int id = blocks[b].runs[r].first; id <= blocks[b].runs[r].last; id++) {
                CUnit* u = CreateEnemy(s.battle.get(), 12, id, 1);
                if (u == nullptr) continue;
                s.battle->units[12] = u;
                const Plate p = DrawPlate(s, 12);
                checked++;
                SCOPED_TRACE("enemy " + std::to_string(id));
                EXPECT_GT(p.name.x2, p.name.x1) << "it has a name";
                EXPECT_GE(p.name.x1, p.panel.x1 + 2);
                EXPECT_LE(p.name.x2, p.panel.x2 - 2) << "the name runs past its panel";
                EXPECT_GE(p.name.y1, p.panel.y1);
                EXPECT_LE(p.name.y2, p.panel.y1 + 19) << "the name reaches the HP bar";
                const int full = GetFormattedTextWidthToHandle(s.system->font16, "%s", u->name);
                if (p.name.handle != s.system->font16) {
                    narrowed++;
                    EXPECT_GT(full, p.name.x2 - p.name.x1) << "narrowed though it fits";
                    EXPECT_GT(full, p.panel.x2 - p.panel.x1 - 8) << "narrowed though it fits";
                }
                DeleteUnit(u);
                s.battle->units[12] = nullptr;
            }
        }
    }
    EXPECT_GT(checked, 600);
    EXPECT_GT(narrowed, 0) << "the longest names are narrowed";
    SetRasterising(true);
}
