// The town frame: upkeep of money, items, flags and counters, and the
// story-event triggers in their order of priority.
#include <functional>

#include "events/event.h"
#include "events/event_factory.h"
#include "town_fixture.h"

namespace town_test {
namespace {


// Every test here starts from a state in which SelectStoryEvent answers 0. A test then opens just
// the row it wants, so an event that starts can be traced to what that test set.
class TownFrameTest : public TownTest {
protected:
    void SetUp() override {
        TownTest::SetUp();
        Reset();
    }
    // Called by SetUp and again before each row of the trigger table, since a row only adds its
    // own conditions and undoes nothing afterwards.
    void Reset() {
        for (int& a : party->achievementState) a = 0;
        town->facility = TOWN_SQUARE;
        // The order matters: clearing comes first, then the value 2 for the rows below. Rows such
        // as 31 or 43 need their flag at 1, so 0 is enough to keep them quiet, while 30 and 46 can
        // fire from 0 and have to be closed with 2.
        for (int32_t& f : events->flags) f = 0;
        for (int n = 0; n < ITEM_ID_COUNT; ++n) {
            // These arrays are static and outlive the fixture. Without the clearing, the item 599
            // owned in "first material" would still be there for "no material ends the search",
            // which would then select 42 instead of 0.
            CEquipList::ownedCount[n] = 0;
            CEquipList::everObtained[n] = 0;
        }
        // Everything of the square seen, so that no row fires by default.
        for (int n : {30, 46, 47, 48, 49, 50, 51, 52, 42})
            events->flags[n] = 2;
        // This closes the extra floors row, which selects event 60 but is held back by flag 54,
        // not by a flag of its own number.
        events->flags[54] = 2;
        party->money = 0;
        party->dungeonEntries = 0;
        party->deepestFloor = 0;
        party->wipeOuts = 0;
        party->itemsCrafted = 0;
        for (int& j : party->joined) j = 0;
    }
};

// One row of the trigger table: where the party stands, what is changed on top of Reset, and which
// event must be selected.
struct TriggerCase {
    const char* name;
    int facility;
    // Receives the town, the party and the event flags, in that order. Item counts are not passed,
    // so rows reach them through CEquipList.
    std::function<void(CTown&, CParty&, int32_t*)> arrange;
    // The number of the selected event, or 0 when none may start.
    int expected;
};

TEST_F(TownFrameTest, StoryTriggersFollowTheirTable) {
    // The lambdas copy this pointer, not the counts, so they write to the live array that Reset
    // clears.
    int32_t* o = CEquipList::ownedCount;
    // Several rows come in pairs around a limit or a rule. "No material ends the search" leaves 42
    // pending with its condition unmet: the result is 0 even though flag 43 is 1, which alone
    // selects 43 in "after 42".
    const TriggerCase cases[] = {
        {"nothing pending", TOWN_SQUARE, [](CTown&, CParty&, int32_t*) {}, 0},
        {"opening", TOWN_SQUARE, [](CTown&, CParty&, int32_t* f) { f[30] = 0; }, 30},
        {"opening only on the square", TOWN_SHOP, [](CTown&, CParty&, int32_t* f) { f[30] = 1; }, 0},
        {"first departure", TOWN_SQUARE,
         [](CTown&, CParty& p, int32_t* f) { f[46] = 0; p.dungeonEntries = 1; }, 46},
        {"no departure yet", TOWN_SQUARE, [](CTown&, CParty&, int32_t* f) { f[46] = 0; }, 0},
        {"five joined", TOWN_SQUARE,
         [](CTown&, CParty& p, int32_t* f) {
             f[47] = 1;
             for (int n = 0; n < 5; ++n) p.joined[n] = 1;
         },
         47},
        {"deepest floor 2", TOWN_SQUARE,
         [](CTown&, CParty& p, int32_t* f) { f[48] = 0; p.deepestFloor = 2; }, 48},
        {"priority: 30 before 46", TOWN_SQUARE,
         [](CTown&, CParty& p, int32_t* f) { f[30] = 1; f[46] = 0; p.dungeonEntries = 3; }, 30},
        {"hall", TOWN_LEVEL_HALL, [](CTown&, CParty&, int32_t* f) { f[31] = 1; }, 31},
        {"hall needs flag 1", TOWN_LEVEL_HALL, [](CTown&, CParty&, int32_t* f) { f[31] = 0; }, 0},
        {"library", TOWN_LIBRARY, [](CTown&, CParty&, int32_t* f) { f[32] = 1; }, 32},
        {"library book", TOWN_LIBRARY,
         [](CTown&, CParty&, int32_t* f) { f[49] = 1; CEquipList::everObtained[802] = 1; }, 49},
        {"office", TOWN_PARTY_OFFICE, [](CTown&, CParty&, int32_t* f) { f[33] = 1; }, 33},
        {"shop", TOWN_SHOP, [](CTown&, CParty&, int32_t* f) { f[34] = 1; }, 34},
        {"archive", TOWN_ARCHIVE, [](CTown&, CParty&, int32_t* f) { f[35] = 1; }, 35},
        {"save house", TOWN_SAVE_HOUSE, [](CTown&, CParty&, int32_t* f) { f[37] = 1; }, 37},
        {"shop materials and money", TOWN_SHOP,
         [o](CTown&, CParty& p, int32_t* f) {
             f[41] = 1;
             o[561] = 1;
             o[567] = 1;
             // Exactly the least sum that works: 120 selects 41, while 119 with the same materials
             // selects nothing.
             p.money = 120;
         },
         41},
        {"shop money short", TOWN_SHOP,
         [o](CTown&, CParty& p, int32_t* f) {
             f[41] = 1;
             o[561] = 1;
             o[567] = 1;
             p.money = 119;
         },
         0},
        {"first material", TOWN_SHOP,
         [o](CTown&, CParty&, int32_t* f) { f[42] = 0; o[599] = 1; }, 42},
        {"no material ends the search", TOWN_SHOP,
         [](CTown&, CParty&, int32_t* f) { f[42] = 0; f[43] = 1; }, 0},
        {"after 42", TOWN_SHOP, [](CTown&, CParty&, int32_t* f) { f[43] = 1; }, 43},
        {"crafting", TOWN_SHOP, [o](CTown&, CParty&, int32_t* f) { f[44] = 1; o[517] = 1; }, 44},
        {"ten crafted", TOWN_SHOP,
         [](CTown&, CParty& p, int32_t* f) { f[45] = 1; p.itemsCrafted = 10; }, 45},
        {"achievement 25", TOWN_LIBRARY,
         [](CTown&, CParty& p, int32_t* f) { f[50] = 0; p.achievementState[25] = 2; }, 50},
        {"five flags", TOWN_LIBRARY,
         [](CTown&, CParty&, int32_t* f) {
             f[51] = 0;
             for (int n : {516, 614, 615, 716, 717}) f[n] = 2;
         },
         51},
        {"four of five flags", TOWN_LIBRARY,
         [](CTown&, CParty&, int32_t* f) {
             f[51] = 0;
             // Flag 717 is left at 0, so this shows that all five flags are required.
             for (int n : {516, 614, 615, 716}) f[n] = 2;
         },
         0},
        {"twelve wipes", TOWN_SQUARE,
         [](CTown&, CParty& p, int32_t* f) { f[52] = 0; p.wipeOuts = 12; }, 52},
        {"extra floors", TOWN_SQUARE,
         [](CTown&, CParty&, int32_t* f) { f[2014] = 1; f[54] = 0; }, 60},
        {"gem exchange", TOWN_SAVE_HOUSE, [](CTown&, CParty&, int32_t* f) { f[60] = 2; }, 62},
        {"awakening exchange", TOWN_SAVE_HOUSE,
         [o](CTown&, CParty&, int32_t* f) { f[62] = 2; o[806] = 2; }, 67},
        {"row 24", TOWN_SAVE_HOUSE,
         [](CTown&, CParty&, int32_t* f) { f[62] = 2; f[67] = 2; f[2620] = 2; }, 69},
        {"square 61", TOWN_SQUARE, [](CTown&, CParty&, int32_t* f) { f[61] = 1; }, 61},
        {"square 63", TOWN_SQUARE, [](CTown&, CParty&, int32_t* f) { f[63] = 1; }, 63},
        {"square 64", TOWN_SQUARE, [](CTown&, CParty&, int32_t* f) { f[64] = 1; }, 64},
        {"square 68", TOWN_SQUARE, [](CTown&, CParty&, int32_t* f) { f[68] = 1; }, 68},
        {"62 wins over 67", TOWN_SAVE_HOUSE,
         [o](CTown&, CParty&, int32_t* f) { f[60] = 2; o[806] = 2; }, 62},
    };
    for (const TriggerCase& c : cases) {
        Reset();
        // Has to follow Reset, which puts the party back on the square.
        town->facility = c.facility;
        c.arrange(*town, *party, events->flags);
        // Asks for the selection directly, without running a frame, so neither upkeep nor the
        // start of an event alters the arranged state.
        EXPECT_EQ(town->SelectStoryEvent(), c.expected) << c.name;
    }
}

TEST_F(TownFrameTest, StartingAnEventSwitchesTheSceneAndRunsThePageOnce) {
    events->flags[30] = 0;
    sys->sceneTimer = 0;
    Frame();
    EXPECT_EQ(sys->scene, SCENE_EVENT);
    EXPECT_EQ(sys->placedEventIndex, 30);
    EXPECT_EQ(town->facility, TOWN_SQUARE);
    // The square is left at its entry state, although the scene has already moved on to the event.
    EXPECT_EQ(town->squareState, SQUARE_ENTER);
}

TEST_F(TownFrameTest, AStoryEventWithoutItsScriptLeavesTheTownRunning) {
    SetEventFactoryOverride(nullptr);
    // A square event whose script is not there yet (each of these starts on
    // its own flag alone).
    int missing = 0;
    // Keeps the first number without a script, so 68 is preferred over 61 if both lack one.
    // Deleting a null pointer does nothing, so no check is needed.
    for (int n : {68, 64, 63, 61}) {
        CEvent* e = CreateEvent(events, 0, 0, n, 0);
        if (e == nullptr && missing == 0) missing = n;
        delete e;
    }
    // With no script missing there is nothing to provoke, so the test is skipped, not failed.
    if (missing == 0) GTEST_SKIP() << "every square event has its script";
    events->flags[missing] = 1;
    sys->scene = SCENE_TOWN;
    sys->placedEventIndex = 0;
    Frame();
    EXPECT_EQ(sys->scene, SCENE_TOWN);
    EXPECT_EQ(sys->placedEventIndex, 0);
    EXPECT_EQ(events->currentEvent, nullptr);
}

TEST_F(TownFrameTest, EventSixtyUnlocksTheExtraFloorsOnce) {
    events->flags[2014] = 1;
    events->flags[54] = 0;
    Frame();
    EXPECT_EQ(sys->placedEventIndex, 60);
    // Starting the event itself sets flag 54 to 2. That closes the row, so the selection below
    // answers 0 and the event cannot start again on the next frame.
    EXPECT_EQ(events->flags[54], 2);
    EXPECT_EQ(town->SelectStoryEvent(), 0);
}

TEST_F(TownFrameTest, UpkeepNormalisesMoneyItemsFlagsAndCounters) {
    // The cap is inclusive: a sum equal to it survives a frame, and one more is cut back to it
    // below.
    party->money = TOWN_MONEY_CAP;
    Frame();
    EXPECT_EQ(party->money, TOWN_MONEY_CAP);
    party->money = TOWN_MONEY_CAP + 1;
    CEquipList::ownedCount[802] = 20;
    CEquipList::ownedCount[806] = 1;
    // Three of item 859 end as one, with one 860 gained and also marked as obtained.
    CEquipList::ownedCount[859] = 3;
    events->flags[1018] = 2;
    party->joined[16] = 1;
    party->enemyDefeats[9354] = 1;
    // One frame lifts this count from 3 to 100, along with 9355, 9357 and 9358, which the test
    // does not set.
    party->enemyDefeats[9356] = 3;
    events->flags[2824] = 2;
    events->flags[2921] = 2;
    events->flags[72] = 0;
    // Read after the first frame, so the comparison measures the second one alone.
    const int frames = town->facilityFrames;
    Frame();
    EXPECT_EQ(town->facilityFrames, frames + 1);
    EXPECT_EQ(party->money, TOWN_MONEY_CAP);
    EXPECT_EQ(events->flags[72], 1);
    EXPECT_EQ(CEquipList::ownedCount[802], 12);
    EXPECT_EQ(CEquipList::ownedCount[859], 1);
    EXPECT_EQ(CEquipList::ownedCount[860], 1);
    EXPECT_EQ(CEquipList::everObtained[860], 1);
    EXPECT_EQ(events->flags[1018], 1);  // character 17 has not joined
    for (int id = 9355; id <= 9358; ++id) EXPECT_EQ(party->enemyDefeats[id], 100);
    // A finished flag drops from 2 back to 1 here, as does 2921, which makes both available again.
    EXPECT_EQ(events->flags[2824], 1);
    EXPECT_EQ(events->flags[2921], 1);
}

// A step at 2 opens the next one at 1. The test sets 2823 to 2 by hand because upkeep only opens
// it, so 2824 must wait for the following frame.
TEST_F(TownFrameTest, RepeatableBattleChainMovesOneStepAFrame) {
    events->flags[2822] = 2;
    Frame();
    EXPECT_EQ(events->flags[2823], 1);
    events->flags[2823] = 2;
    Frame();
    EXPECT_EQ(events->flags[2824], 1);
    // Opening 2824 leaves the step before it finished.
    EXPECT_EQ(events->flags[2823], 2);
}

}  // namespace
}  // namespace town_test
