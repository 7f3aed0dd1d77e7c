// Hidden passages and passages: where they lead, what a discovery writes
// and places, and the pair table they carry.
#include <set>

#include "events/gimmicks/gimmick_treasure_events.h"
#include "tests/events/gimmicks/gimmicks_env.h"

namespace {

// Runs hidden passages (events 5 and 9) and open passages (event 6), then checks the table of
// pairs behind them. A hidden passage shows a notice, fades, moves the party, sets the pair's flag
// to 2, places an event 6 on both ends and removes itself. An open passage only moves the party
// and stays. The event's extra holds the passage id that selects the pair, and the flag decides
// which of the two kinds a floor set-up places.
class PassageTest : public TreasureTest {
protected:
    // Runs a hidden passage past its notice to the end.
    EventResult Discover(CEvent& e) {
        // Decide is held from the first frame to show that seven frames of it are ignored and the
        // eighth is taken.
        for (int f = 1; f <= 7; ++f) Frame(e, KEY_DECIDE);
        EXPECT_EQ(e.step, 0);  // the notice answers from frame 8
        Frame(e, KEY_DECIDE);
        EXPECT_EQ(e.step, 10);
        return RunToEnd(e);
    }
};

TEST_F(PassageTest, AHiddenPassageMovesThePartyMarksThePairAndPlacesBothPassages) {
    struct Case {
        int number;
        int floor;
        int id;
        int destX, destY;
        int flag;
        int end1Id, end1X, end1Y;
        int end2Id, end2X, end2Y;
    };
    // The landing cell need not be an end of the pair: 101 lands on the end at (62, 65), while
    // 2001 lands on (64, 105), one cell left of the end at (65, 105).
    const Case cases[] = {
        {5, 1, 101, 62, 65, 128, 100, 62, 65, 101, 60, 65},
        {5, 14, 1401, 78, 73, 1414, 1400, 78, 71, 1401, 78, 73},
        {5, 16, 1617, 78, 103, 1617, 1617, 76, 103, 1618, 78, 103},
        {5, 20, 2001, 64, 105, 2024, 2000, 65, 105, 2001, 73, 83},
        {5, 25, 2501, 67, 63, 2515, 2500, 67, 63, 2501, 91, 39},
        {9, 1, 102, 54, 63, 129, 102, 56, 63, 103, 54, 63},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        // Empties the slots so that the counts of 1 below come from this case alone.
        list->ClearPlacedEvents();
        // A start cell that is no case's destination, so the move on frame 60 shows.
        dungeon->PosX = 10;
        dungeon->PosY = 11;
        dungeon->facing = FACING_LEFT;
        const int exploredBefore = dungeon->ExploredGrid[c.destX][c.destY];
        // The event is made on (1, 1), far from its pair, so the destination and both ends must
        // come from the id and not from the event's own cell.
        auto e = Make(c.number, 1, 1, c.id);
        ASSERT_TRUE(RunToStep(*e, 10, KEY_DECIDE));
        EXPECT_EQ(e->messageShown, 1);
        for (int f = 1; f <= 59; ++f) Frame(*e);
        EXPECT_EQ(dungeon->PosX, 10);
        Frame(*e);  // frame 60 of the fade
        EXPECT_EQ(e->step, 20);
        EXPECT_EQ(e->messageShown, 0);
        EXPECT_EQ(dungeon->PosX, c.destX);
        EXPECT_EQ(dungeon->PosY, c.destY);
        EXPECT_EQ(dungeon->facing, FACING_LEFT);
        EXPECT_EQ(dungeon->ExploredGrid[c.destX][c.destY], exploredBefore);  // no reveal
        EXPECT_EQ(list->flags[c.flag], 2);
        int extra = 0;
        EXPECT_EQ(PlacedAt(6, c.end1X, c.end1Y, &extra), 1);
        EXPECT_EQ(extra, c.end1Id);
        EXPECT_EQ(PlacedAt(6, c.end2X, c.end2Y, &extra), 1);
        EXPECT_EQ(extra, c.end2Id);
        EXPECT_EQ(RunToEnd(*e), EventResult::EVENT_DONE_REMOVE);
    }
}

TEST_F(PassageTest, AnIdWithoutAPairMovesAndWritesNothingButStillRemovesItself) {
    struct Case {
        int number;
        int id;
    };
    const Case cases[] = {{5, 1399}, {9, 500}, {9, 104}};
    for (const Case& c : cases) {
        dungeon->PosX = 30;
        dungeon->PosY = 31;
        auto e = Make(c.number, 1, 1, c.id);
        EXPECT_EQ(Discover(*e), EventResult::EVENT_DONE_REMOVE) << c.id;
        EXPECT_EQ(dungeon->PosX, 30) << c.id;
        EXPECT_EQ(dungeon->PosY, 31) << c.id;
        // Without a pair there are no ends to place, so every slot stays empty.
        for (const CEvent* placed : list->placedEvents) EXPECT_EQ(placed, nullptr) << c.id;
    }
    EXPECT_EQ(list->flags[518], 0);  // the pair of passage 500 is not floor 1's
}

TEST_F(PassageTest, APassageLeadsToTheOtherEndAndStaysPlaced) {
    struct Case {
        int id;
        int destX, destY;
    };
    // 1400 and 1401 lead to each other's cells. 2000 arrives on (72, 83), beside the cell (73, 83)
    // where 2001 stands.
    const Case cases[] = {
        {1400, 78, 73}, {1401, 78, 71}, {2000, 72, 83}, {2003, 56, 105}, {4014, 108, 40}, {4015, 94, 40},
        {9999, 40, 41},  // no destination: the party stays
    };
    for (const Case& c : cases) {
        dungeon->PosX = 40;
        dungeon->PosY = 41;
        auto e = Make(6, 1, 1, c.id);
        for (int f = 1; f <= 59; ++f) Frame(*e);
        EXPECT_EQ(dungeon->PosX, 40) << c.id;
        Frame(*e);
        EXPECT_EQ(dungeon->PosX, c.destX) << c.id;
        EXPECT_EQ(dungeon->PosY, c.destY) << c.id;
        // The move comes halfway: 60 frames before it and 60 after.
        for (int f = 1; f <= 59; ++f) ASSERT_EQ(Frame(*e), EventResult::EVENT_CONTINUE) << c.id;
        // EVENT_DONE and not EVENT_DONE_REMOVE: the passage has to remain for the way back.
        EXPECT_EQ(Frame(*e), EventResult::EVENT_DONE) << c.id;  // 120 frames, no key
    }
}

TEST_F(PassageTest, AFloorSetUpPlacesTheHiddenPassageUntilThePairIsFoundThenBothPassages) {
    list->SetupFloorEvents(14);
    int extra = 0;
    EXPECT_EQ(PlacedAt(5, 78, 71, &extra), 1);
    EXPECT_EQ(extra, 1401);
    EXPECT_EQ(PlacedAt(6, 78, 71) + PlacedAt(6, 78, 73), 0);

    auto e = Make(5, 78, 71, 1401);
    ASSERT_EQ(Discover(*e), EventResult::EVENT_DONE_REMOVE);
    // The discovery has already placed both passages, so the counts of 1 below also show that a
    // set-up replaces the placed events and does not add to them.
    list->SetupFloorEvents(14);  // the floor entered again
    EXPECT_EQ(PlacedAt(5, 78, 71), 0);
    EXPECT_EQ(PlacedAt(6, 78, 71, &extra), 1);
    EXPECT_EQ(extra, 1400);
    EXPECT_EQ(PlacedAt(6, 78, 73, &extra), 1);
    EXPECT_EQ(extra, 1401);
}

TEST(PassagePairTable, EveryPairHasTwoEndsOnItsFloorAndTheHiddenPassageOnOne) {
    int count = 0;
    const PassagePair* pairs = PassagePairs(&count);
    ASSERT_EQ(count, 61);
    std::set<int> ids, flags;
    for (int i = 0; i < count; ++i) {
        const PassagePair& p = pairs[i];
        SCOPED_TRACE(p.id1);
        ids.insert(p.id1);
        ids.insert(p.id2);
        flags.insert(p.flag);
        // Ids and flags are the floor times 100 plus a number, so 1401 and flag 1414 both belong
        // to floor 14.
        EXPECT_EQ(p.id1 / 100, p.floor);
        EXPECT_EQ(p.id2 / 100, p.floor);
        EXPECT_EQ(p.flag / 100, p.floor);
        // The hidden passage borrows an id of its pair but may stand on the other end: hidden 1401
        // is on (78, 71), the cell that passage 1400 gets once the pair is found.
        EXPECT_TRUE(p.hiddenId == p.id1 || p.hiddenId == p.id2);
        const bool onEnd1 = p.hiddenX == p.x1 && p.hiddenY == p.y1;
        const bool onEnd2 = p.hiddenX == p.x2 && p.hiddenY == p.y2;
        EXPECT_TRUE(onEnd1 || onEnd2);
        int x = 0, y = 0;
        ASSERT_TRUE(PassageDestination(p.id1, &x, &y));
        EXPECT_FALSE(x == p.x1 && y == p.y1);  // a passage never leads onto itself
        ASSERT_TRUE(PassageDestination(p.id2, &x, &y));
        EXPECT_FALSE(x == p.x2 && y == p.y2);
    }
    // 61 pairs with two ids each make 122, so no id is shared and an id alone settles the
    // destination. The 61 flags are distinct too, so finding one pair cannot open another.
    EXPECT_EQ(ids.size(), 122u);
    EXPECT_EQ(flags.size(), 61u);
}

}  // namespace
