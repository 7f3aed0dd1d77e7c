// The endless corridor's infinite key, sealed treasures and offerings.
#include "platform/platform.h"
#include "tests/events/gimmicks/gimmicks_env.h"

namespace {

constexpr int kCursor = 10, kItem = 20, kCount = 30;  // script variables of a sealed treasure

class CorridorTest : public TreasureTest {
protected:
    void SetUp() override {
        TreasureTest::SetUp();
        dungeon->mode = DUNGEON_MODE_CORRIDOR;
        dungeon->Floor = 37;
    }
    // Runs a script to `step` and then to frame 9 of it, so the next frame
    // takes keys.
    void ToKeys(CEvent& e, int step) {
        ASSERT_TRUE(RunToStep(e, step));
        while (e.stepFrame < 9) Frame(e);
    }
};

// ------------------------------------------------------------ infinite key

TEST_F(CorridorTest, TheKeyIsCountedOnTheLastFrameAndTheFlashCannotBeSkipped) {
    auto e = Make(92);
    ASSERT_TRUE(RunToStep(*e, 20, KEY_DECIDE));
    int flashFrames = 0;
    // RunToStep stopped on the frame that entered step 20, so this loop counts the whole step,
    // including the frame that leaves it. Decide is pressed throughout and must not shorten it.
    while (e->step == 20) {
        Frame(*e, KEY_DECIDE);
        ++flashFrames;
    }
    EXPECT_EQ(flashFrames, 120);
    ASSERT_TRUE(RunToStep(*e, 50, KEY_DECIDE));
    EXPECT_EQ(dungeon->infiniteKeys, 0);  // not when the notice is shown
    for (int f = 1; f <= 19; ++f) ASSERT_EQ(Frame(*e), EventResult::EVENT_CONTINUE);
    EXPECT_EQ(dungeon->infiniteKeys, 0);
    EXPECT_EQ(Frame(*e), EventResult::EVENT_DONE_REMOVE);
    EXPECT_EQ(dungeon->infiniteKeys, 1);
}

// --------------------------------------------------------- sealed treasures

TEST_F(CorridorTest, OfferingCharmsTakesThemFromTheCharmsFirst) {
    struct Case {
        int number;
        int charms, bonus;
        bool accepted;
        int charmsAfter, bonusAfter;
    };
    // The price comes out of floorCharms first and extraCharms pays the rest. For 93 the price is
    // 320: all 300 charms go, then 20 of the 30 bonus charms, leaving 10. For 94 both together,
    // 159, are too few, and a refused offering leaves the two counts as they were.
    const Case cases[] = {
        {97, 20, 7, true, 0, 7},       {93, 300, 30, true, 0, 10}, {95, 200, 0, true, 120, 0},
        {94, 100, 59, false, 100, 59}, {96, 0, 40, true, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        dungeon->floorCharms = c.charms;
        dungeon->extraCharms = c.bonus;
        auto e = Make(c.number);
        ToKeys(*e, 100);
        Frame(*e, KEY_DECIDE);
        EXPECT_EQ(e->step, c.accepted ? 200 : 100);
        EXPECT_EQ(dungeon->floorCharms, c.charmsAfter);
        EXPECT_EQ(dungeon->extraCharms, c.bonusAfter);
    }
}

TEST_F(CorridorTest, AnInfiniteKeyOpensTheSealOnlyWhenOneIsHeld) {
    for (int keys : {0, 2}) {
        dungeon->infiniteKeys = keys;
        // More charms than the 320 this seal costs, so an unchanged 999 at the end shows that the
        // key alone paid, and that without a key the charms are not taken instead.
        dungeon->floorCharms = 999;
        auto e = Make(93);
        ToKeys(*e, 100);
        Frame(*e, KEY_DOWN);
        EXPECT_EQ(e->scriptVars[kCursor], 1);
        Frame(*e, KEY_DECIDE);
        EXPECT_EQ(e->step, keys > 0 ? 200 : 100) << keys;
        EXPECT_EQ(dungeon->infiniteKeys, keys > 0 ? keys - 1 : 0) << keys;
        EXPECT_EQ(dungeon->floorCharms, 999);
    }
}

TEST_F(CorridorTest, TheMenuCursorWrapsAndWaitsForFrameTen) {
    // An extra of 0 gives the menu of four options at step 100, an extra of 1 a menu of two at
    // step 500. Entries of `keys` that a row leaves out are 0 and run no frame.
    struct Case {
        int extra;
        int keys[4];
        int cursor;
    };
    // Up from option 0 wraps to the last one, 3 in the long menu and 1 in the short one. Four
    // downs go 1, 2, 3 and back to 0; up, up, down in the short menu goes 1, 0, 1.
    const Case cases[] = {
        {0, {KEY_UP}, 3},
        {0, {KEY_UP, KEY_UP}, 2},
        {0, {KEY_DOWN, KEY_DOWN, KEY_DOWN, KEY_DOWN}, 0},
        {0, {KEY_UP, KEY_DOWN}, 0},
        {1, {KEY_UP}, 1},
        {1, {KEY_DOWN, KEY_DOWN}, 0},
        {1, {KEY_UP, KEY_UP, KEY_DOWN}, 1},
    };
    for (const Case& c : cases) {
        auto e = Make(95, 60, 60, c.extra);
        ASSERT_TRUE(RunToStep(*e, c.extra != 0 ? 500 : 100));
        // If these nine presses counted, the cursor would end on 3 in the long menu and on 1 in
        // the short one, so a 0 proves they were ignored.
        for (int f = 1; f <= 9; ++f) Frame(*e, KEY_UP);
        EXPECT_EQ(e->scriptVars[kCursor], 0);  // too early
        for (int key : c.keys) {
            if (key != 0) Frame(*e, key);
        }
        EXPECT_EQ(e->scriptVars[kCursor], c.cursor) << c.extra;
    }
}

TEST_F(CorridorTest, LeavingKeepsTheTreasureAndTheNextStartBeginsOnTheFirstOption) {
    struct Case {
        int extra;
        int key;
        int moves;  // KEY_UP presses before the key
    };
    // Up from option 0 wraps to the last option, 3 or 1, and deciding there leaves just as cancel
    // does. The result is EVENT_DONE and not EVENT_DONE_REMOVE, which is what keeps the treasure.
    const Case cases[] = {{0, KEY_CANCEL, 0}, {0, KEY_DECIDE, 1}, {1, KEY_CANCEL, 0}, {1, KEY_DECIDE, 1}};
    for (const Case& c : cases) {
        dungeon->floorCharms = 999;
        auto e = Make(94, 60, 60, c.extra);
        ToKeys(*e, c.extra != 0 ? 500 : 100);
        for (int i = 0; i < c.moves; ++i) Frame(*e, KEY_UP);
        EXPECT_EQ(Frame(*e, c.key), EventResult::EVENT_DONE);
        EXPECT_EQ(dungeon->floorCharms, 999);
    }
    auto again = Make(94);
    ToKeys(*again, 100);
    EXPECT_EQ(again->scriptVars[kCursor], 0);
}

TEST_F(CorridorTest, TheDrawUsesTheRankTypeOfTheWayTheSealWasBroken) {
    struct Case {
        int number;
        int extra;
        int moves;  // KEY_DOWN presses: 0 charms, 2 force
        int type;
    };
    // The last number is the rank type handed to RandomChestItem. At 93 charms draw type 5 and
    // force type 3, while 94 with an extra of 1 draws type 4 from its own menu.
    const Case cases[] = {
        {93, 0, 0, 5}, {93, 0, 2, 3}, {95, 0, 2, 1}, {96, 0, 2, 1}, {97, 0, 2, 0}, {94, 1, 0, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number * 10 + c.moves);
        dungeon->floorCharms = 500;
        dungeon->extraCharms = 0;
        system->shakeAmplitude = 4;
        auto e = Make(c.number, 60, 60, c.extra);
        ToKeys(*e, c.extra != 0 ? 500 : 100);
        for (int i = 0; i < c.moves; ++i) Frame(*e, KEY_DOWN);
        Frame(*e, KEY_DECIDE);
        const int flashStep = c.moves == 2 ? 310 : 210;
        ASSERT_TRUE(RunToStep(*e, flashStep));
        while (e->stepFrame < 59) Frame(*e);
        // The expected code is drawn first, then the generator gets the same seed again, so the
        // script's draw sees the same sequence. The seeding has to come after frame 59, as random
        // numbers used by earlier frames would shift the draw.
        SeedRandom(77);
        const int code = dungeon->RandomChestItem(dungeon->Floor, c.type);
        SeedRandom(77);
        Frame(*e);  // frame 60: the draw
        EXPECT_EQ(e->scriptVars[kItem], code / 100);
        EXPECT_EQ(e->scriptVars[kCount], code % 100);
        EXPECT_EQ(CEquipList::ownedCount[code / 100], code % 100);
        EXPECT_EQ(CEquipList::everObtained[code / 100], 1);
        EXPECT_EQ(RunToEnd(*e, KEY_DECIDE), EventResult::EVENT_DONE_REMOVE);
        EXPECT_EQ(system->shakeAmplitude, 0);
        EXPECT_EQ(dungeon->floorCharms, c.moves == 0 && c.extra == 0 ? 500 - (c.number == 93 ? 320 : 0) : 500);
        // ownedCount is static and outlives the event. Left as it is, a later row that draws the
        // same item would find its count too high.
        CEquipList::ownedCount[code / 100] = 0;
    }
}

TEST_F(CorridorTest, TheDrawnItemIsCappedAtTwoHundred) {
    // A seed whose forced draw of rank 4 gives more than one of an item.
    uint32_t seed = 1;
    int code = 0;
    for (; seed < 5000; ++seed) {
        SeedRandom(seed);
        code = dungeon->RandomChestItem(dungeon->Floor, 2);
        if (code % 100 >= 2) break;
    }
    // The search can run out of seeds. A count of at least 2 is needed, because 199 + 1 = 200
    // would pass even with no cap.
    ASSERT_GE(code % 100, 2);
    CEquipList::ownedCount[code / 100] = 199;
    auto e = Make(94);
    ToKeys(*e, 100);
    Frame(*e, KEY_UP);
    Frame(*e, KEY_UP);  // option 2: force
    Frame(*e, KEY_DECIDE);
    ASSERT_TRUE(RunToStep(*e, 310));
    while (e->stepFrame < 59) Frame(*e);
    SeedRandom(seed);
    Frame(*e);
    EXPECT_EQ(e->scriptVars[kItem], code / 100);
    EXPECT_EQ(CEquipList::ownedCount[code / 100], 200);
}

// ---------------------------------------------------------------- offerings

TEST_F(CorridorTest, TheLightOfferingTakesATenthOfTheCharmsFromFiveOn) {
    struct Case {
        int charms;
        int charmsAfter;
    };
    // The tenth is rounded down: 57 loses 5 and keeps 52, while 5 and 9 lose nothing. The offering
    // is removed in each row, even for 4 charms, and the extra charms take no part.
    const Case cases[] = {{4, 4}, {9, 9}, {57, 52}, {5, 5}, {300, 270}};
    for (const Case& c : cases) {
        dungeon->floorCharms = c.charms;
        dungeon->extraCharms = 11;
        system->yesNoCursor = 0;
        auto e = Make(98);
        ToKeys(*e, 10);
        EXPECT_EQ(RunToEnd(*e, KEY_DECIDE), EventResult::EVENT_DONE_REMOVE) << c.charms;
        EXPECT_EQ(dungeon->floorCharms, c.charmsAfter) << c.charms;
        EXPECT_EQ(dungeon->extraCharms, 11) << c.charms;
    }
}

TEST_F(CorridorTest, TheLightOfferingExploresTheSquareAroundThePartyWhereThereIsFloor) {
    for (auto& column : dungeon->TerrainGrid) {
        for (int& cell : column) cell = 1;
    }
    // Two cells without floor, both inside the square. The first must stay unexplored; the second
    // is explored beforehand and must stay so, as the offering may not clear a cell.
    dungeon->TerrainGrid[67][64] = 0;
    dungeon->TerrainGrid[60][60] = 0;
    dungeon->ExploredGrid[60][60] = 1;
    // The party stands away from the offering at 60,60, which shows whose cell is the centre: the
    // square spans 56 to 72, 8 cells on each side of 64.
    dungeon->PosX = 64;
    dungeon->PosY = 64;
    system->yesNoCursor = 0;
    auto e = Make(98);
    ToKeys(*e, 10);
    ASSERT_TRUE(RunToStep(*e, 30, KEY_DECIDE));
    while (e->stepFrame < 59) Frame(*e);
    EXPECT_EQ(dungeon->ExploredGrid[64][64], 0);
    Frame(*e);  // frame 60: the offering takes effect
    struct Cell {
        int x, y, explored;
    };
    const Cell cells[] = {{64, 64, 1}, {56, 56, 1}, {72, 72, 1}, {56, 72, 1}, {55, 64, 0},
                          {73, 64, 0}, {64, 73, 0}, {67, 64, 0}, {60, 60, 1}};
    for (const Cell& c : cells) {
        EXPECT_EQ(dungeon->ExploredGrid[c.x][c.y], c.explored) << c.x << "," << c.y;
    }

    // At the edge of the grid the square is cut to the grid.
    dungeon->PosX = 2;
    // Around 2,125 the full square would span -6 to 10 and 117 to 133. What remains is 0 to 10 and
    // 117 to 127, and the two cells checked are opposite corners of it.
    dungeon->PosY = 125;
    auto edge = Make(98);
    ToKeys(*edge, 10);
    EXPECT_EQ(RunToEnd(*edge, KEY_DECIDE), EventResult::EVENT_DONE_REMOVE);
    EXPECT_EQ(dungeon->ExploredGrid[0][127], 1);
    EXPECT_EQ(dungeon->ExploredGrid[10][117], 1);
}

TEST_F(CorridorTest, TheRemnantOfferingPaysItsCharmsForRemnants) {
    struct Case {
        int extra;
        int charms, bonus;
        int charmsAfter, bonusAfter, remnants;
    };
    // The extra holds rate * 1000 + price: 3040 takes 40 charms and pays 3 * 40 = 120 remnants.
    // With 30 charms and 15 bonus, the 30 go first, then 10 of the bonus, leaving 5.
    const Case cases[] = {{3040, 30, 15, 0, 5, 120}, {2025, 50, 0, 25, 0, 50}, {3060, 0, 60, 0, 0, 180}};
    for (const Case& c : cases) {
        dungeon->floorCharms = c.charms;
        dungeon->extraCharms = c.bonus;
        dungeon->remnants = 7;
        system->yesNoCursor = 0;
        auto e = Make(99, 60, 60, c.extra);
        ToKeys(*e, 10);
        EXPECT_EQ(RunToEnd(*e, KEY_DECIDE), EventResult::EVENT_DONE_REMOVE) << c.extra;
        EXPECT_EQ(dungeon->floorCharms, c.charmsAfter) << c.extra;
        EXPECT_EQ(dungeon->extraCharms, c.bonusAfter) << c.extra;
        EXPECT_EQ(dungeon->remnants, 7 + c.remnants) << c.extra;
    }
}

TEST_F(CorridorTest, TooFewCharmsForTheRemnantOfferingSkipTheQuestionAndRemoveIt) {
    dungeon->floorCharms = 40;
    dungeon->extraCharms = 19;
    // The price is 60 and the two counts together make 59, one short.
    auto e = Make(99, 60, 60, 2060);
    for (int f = 1; f <= 20; ++f) Frame(*e);
    EXPECT_EQ(e->step, 100);
    ASSERT_TRUE(RunToStep(*e, 60, KEY_DECIDE));
    EXPECT_EQ(RunToEnd(*e), EventResult::EVENT_DONE_REMOVE);
    EXPECT_EQ(dungeon->floorCharms, 40);
    EXPECT_EQ(dungeon->extraCharms, 19);
    EXPECT_EQ(dungeon->remnants, 0);
}

TEST_F(CorridorTest, DecliningAnOfferingKeepsItAndTheYesNoCursorWhereItWas) {
    for (int number : {98, 99}) {
        dungeon->floorCharms = 100;
        system->yesNoCursor = 0;
        // For 99 the extra 2030 is a price of 30, well within the 100 charms, so it is the answer
        // alone that keeps them.
        auto e = Make(number, 60, 60, 2030);
        ToKeys(*e, 10);
        Frame(*e, KEY_RIGHT);
        EXPECT_EQ(system->yesNoCursor, 1);
        EXPECT_EQ(Frame(*e, KEY_DECIDE), EventResult::EVENT_DONE) << number;
        EXPECT_EQ(dungeon->floorCharms, 100) << number;
        auto next = Make(number, 60, 60, 2030);
        ToKeys(*next, 10);
        EXPECT_EQ(system->yesNoCursor, 1) << number;  // not reset by the next offering
        EXPECT_EQ(Frame(*next, KEY_CANCEL), EventResult::EVENT_DONE) << number;
    }
}

}  // namespace
