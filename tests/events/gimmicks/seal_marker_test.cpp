// The red seal's conditions and paths, and the opened-chest markers.
#include "tests/events/gimmicks/gimmicks_env.h"

namespace {

// The seal under test is event 72, and its extra, 3001 or 4001, picks which condition it checks.
// Each test gets fresh scene objects, but the cases looped inside one test share them.
class SealTest : public TreasureTest {
protected:
    // Runs a seal to its notice and confirms it; returns the step it goes to.
    int Confirm(CEvent& e) {
        // Decide is held for the first seven frames of the notice and must be ignored; the eighth
        // press is the one that leaves step 10.
        EXPECT_TRUE(RunToStep(e, 10));
        for (int f = 1; f <= 7; ++f) Frame(e, KEY_DECIDE);
        EXPECT_EQ(e.step, 10);
        Frame(e, KEY_DECIDE);
        return e.step;
    }
};

TEST_F(SealTest, TheSealBreaksOnlyWhenItsConditionHolds) {
    struct Case {
        const char* name;
        int seal;
        int flags[6];  // 4038, 2930, 2931, 2932, 2933, 2850
        int depth;
        bool breaks;
    };
    // Seal 3001 needs flag 4038 at 2; a 1 is not enough. The 4001 rows agree with a count of
    // three, where a foe flag counts from 1 and a depth of 100 adds one: two foes at depth 100
    // break it, two foes at depth 99 do not, and depth 500 without foes does not.
    const Case cases[] = {
        {"floor 30, orb not finished", 3001, {1, 0, 0, 0, 0, 0}, 0, false},
        {"floor 30, orb finished", 3001, {2, 0, 0, 0, 0, 0}, 0, true},
        {"floor 40, two foes and the depth", 4001, {0, 1, 1, 0, 0, 0}, 100, true},
        {"floor 40, two foes only", 4001, {0, 1, 0, 0, 0, 2}, 99, false},
        {"floor 40, three foes", 4001, {0, 0, 0, 2, 1, 1}, 0, true},
        {"floor 40, the depth alone", 4001, {2, 0, 0, 0, 0, 0}, 500, false},
        {"unknown seal", 5001, {2, 2, 2, 2, 2, 2}, 500, false},
    };
    const int flagNumbers[6] = {4038, 2930, 2931, 2932, 2933, 2850};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (int i = 0; i < 6; ++i) list->flags[flagNumbers[i]] = c.flags[i];
        party->deepestCorridorLayer = c.depth;
        auto e = Make(72, 70, 60, c.seal);
        EXPECT_EQ(Confirm(*e), c.breaks ? 100 : 20);
        EXPECT_EQ(e->messageShown, 1);  // the notice stays up
        // Breaking takes 50 frames and ends with the result that removes the placed event; a
        // refusal takes 10 and leaves the seal on the floor to be tried again.
        const int frames = c.breaks ? 50 : 10;
        for (int f = 1; f < frames; ++f) ASSERT_EQ(Frame(*e), EventResult::EVENT_CONTINUE);
        EXPECT_EQ(Frame(*e),
                  c.breaks ? EventResult::EVENT_DONE_REMOVE : EventResult::EVENT_DONE);
    }
}

TEST_F(SealTest, TheSealWaitsTwentyFramesBeforeItsNotice) {
    auto e = Make(72, 70, 60, 3001);
    for (int f = 1; f <= 19; ++f) Frame(*e, KEY_DECIDE);
    EXPECT_EQ(e->step, 0);
    EXPECT_EQ(e->messageShown, 0);
    Frame(*e);
    EXPECT_EQ(e->step, 10);
}

TEST_F(SealTest, EverySetUpOfFloorsThirtyAndFortyPlacesTheSealAgain) {
    struct Case {
        int floor, x, y, seal;
    };
    for (const Case& c : {Case{30, 70, 60, 3001}, Case{40, 67, 63, 4001}}) {
        // Flag 4038 at 2 is the value that lets seal 3001 break, yet the setup still has to place
        // it.
        list->flags[4038] = 2;
        list->SetupFloorEvents(c.floor);
        int extra = 0;
        ASSERT_EQ(PlacedAt(72, c.x, c.y, &extra), 1) << c.floor;
        EXPECT_EQ(extra, c.seal);
        list->ClearPlacedEvents();  // broken and gone for the visit
        list->SetupFloorEvents(c.floor);
        EXPECT_EQ(PlacedAt(72, c.x, c.y), 1) << c.floor;
    }
}

TEST_F(SealTest, MarkersEndOnTheirFirstFrame) {
    for (int number : {7, 8}) {
        auto e = Make(number, 60, 60, 0);
        EXPECT_EQ(Frame(*e), EventResult::EVENT_DONE) << number;
        EXPECT_EQ(e->stepFrame, 1) << number;
    }
}

}  // namespace
