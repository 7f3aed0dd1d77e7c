// Light orbs: the light codes, touching one light, and the restores.
#include <gtest/gtest.h>

#include "events/gimmicks/light_orbs.h"
#include "tests/events/gimmicks/gimmicks_env.h"
#include "tables/character.h"

namespace {

TEST(LightCodes, DecodeByRange) {
    struct Case {
        int code, buff, floors, value, restore;
    };
    // The usual form has the floors in the hundreds digit and the value in the last two: 13315 is
    // buff 2 for 3 floors at 15. 30023 reads differently, with 2 floors from the tens and the
    // value 3 from the units. 50030 and 60025 restore 30 and 25 and set no buff.
    const Case cases[] = {
        {30023, 6, 2, 3, 0},  {40112, 7, 1, 12, 0}, {13315, 2, 3, 15, 0}, {11105, 0, 1, 5, 0},
        {12230, 1, 2, 30, 0}, {21103, 3, 1, 3, 0},  {22225, 4, 2, 25, 0}, {25310, 5, 5, 10, 0},
        {14415, -1, 4, 15, 0}, {20010, -1, 0, 10, 0}, {50030, -1, 0, 30, 1}, {60025, -1, 0, 25, 2},
        {70580, 8, 5, 80, 0},  {0, -1, 0, 0, 0},
    };
    for (const Case& c : cases) {
        const LightEffect e = DecodeLight(c.code);
        EXPECT_EQ(e.buff, c.buff) << c.code;
        // A code with neither a buff nor a restore has no effect to describe, so its floors and
        // value are left unchecked.
        if (c.buff >= 0 || c.restore != 0) {
            EXPECT_EQ(e.floors, c.floors) << c.code;
            EXPECT_EQ(e.value, c.value) << c.code;
        }
        EXPECT_EQ(e.restore, c.restore) << c.code;
    }
}

class LightOrbTest : public ::testing::Test {
protected:
    GimmickWorld w;
    void SetUp() override {
        w.dungeon->mode = DUNGEON_MODE_CORRIDOR_BASE;
        w.dungeon->Floor = 56;
        for (const auto& cell : {std::pair{58, 58}, {58, 62}, {62, 58}, {62, 62}}) {
            w.events->PlaceEvent(25, cell.first, cell.second, 13315);
        }
        w.events->PlaceEvent(27, 60, 60, 0);
    }
    // Through the opening to the prompt's answer on frame 10.
    EventResult Answer(CEvent& e, int key) {
        w.RunStep(e);
        for (int f = 1; f < 10; ++f) w.Frame(e);
        return w.Frame(e, key);
    }
    EventResult Finish(CEvent& e) {
        EventResult result = EventResult::EVENT_CONTINUE;
        // Decide is pressed on every other frame, so that each press follows a release.
        for (int i = 0; i < 400 && result == EventResult::EVENT_CONTINUE; ++i) result = w.Frame(e, i % 2 ? KEY_DECIDE : 0);
        return result;
    }
};

TEST_F(LightOrbTest, TouchingOneRemovesAllFourAndReplacesTheBuff) {
    w.dungeon->floorBuffs[2] = {4, 30};
    w.system->yesNoCursor = 0;
    // This event is a fifth one, apart from the light placed on the same cell, so it outlives the
    // removal of the four and can finish its script.
    auto e = w.Make(25, 58, 58, 13315);
    EXPECT_EQ(Answer(*e, KEY_DECIDE), EventResult::EVENT_CONTINUE);
    ASSERT_EQ(e->step, 20);
    for (int f = 1; f < 60; ++f) w.Frame(*e);
    EXPECT_EQ(w.CountPlaced(25), 4);
    w.Frame(*e);
    EXPECT_EQ(w.CountPlaced(25), 0);
    EXPECT_EQ(w.CountPlaced(27), 1);
    EXPECT_EQ(w.dungeon->floorBuffs[2].floorsLeft, 3);
    EXPECT_EQ(w.dungeon->floorBuffs[2].value, 15);  // replaced, also by a smaller value
    EXPECT_EQ(Finish(*e), EventResult::EVENT_DONE);
}

TEST_F(LightOrbTest, DeclineKeepsTheLightsAndTheCursorWhereItWas) {
    // 1 is no. Unlike the stairs prompt, this one does not open on yes, so decide alone declines.
    w.system->yesNoCursor = 1;
    auto e = w.Make(25, 58, 58, 13315);
    EXPECT_EQ(Answer(*e, KEY_DECIDE), EventResult::EVENT_DONE);  // the cursor stayed on no
    EXPECT_EQ(w.CountPlaced(25), 4);
    EXPECT_EQ(w.dungeon->floorBuffs[2].floorsLeft, 0);
}

TEST_F(LightOrbTest, RestoresFillEveryFilledSlotUpToTheMaximum) {
    struct Member {
        int slot, id;
        int64_t mp, max, after;
    };
    // The light gives 30 percent of the maximum, rounded down: 10 of 100 becomes 40 and 0 of 7
    // becomes 2. 95 stops at 100, and 120, already above the maximum, is not cut back.
    const Member members[] = {{0, 1, 10, 100, 40}, {5, 7, 95, 100, 100}, {11, 9, 120, 100, 120}, {2, 3, 0, 7, 2}};
    // Emptied first, so that the four slots of the table are the only filled ones.
    for (int& id : w.party->formation) id = 0;
    for (const Member& m : members) {
        w.party->formation[m.slot] = m.id;
        w.party->characters[m.id]->mp = m.mp;
        w.party->characters[m.id]->statEffective[STAT_MAX_MP] = m.max;
    }
    w.party->characters[20]->mp = 0;  // not in the formation
    w.party->characters[20]->statEffective[STAT_MAX_MP] = 100;
    w.system->yesNoCursor = 0;
    auto e = w.Make(25, 58, 58, 50030);
    Answer(*e, KEY_DECIDE);
    EXPECT_EQ(Finish(*e), EventResult::EVENT_DONE);
    for (const Member& m : members) EXPECT_EQ(w.party->characters[m.id]->mp, m.after) << m.id;
    EXPECT_EQ(w.party->characters[20]->mp, 0);
}

}  // namespace
