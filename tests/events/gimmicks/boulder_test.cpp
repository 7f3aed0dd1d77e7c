// Boulders: the opening conditions by row, the message chosen, and the
// three ways a boulder ends.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "events/gimmicks/boulders.h"
#include "tests/events/gimmicks/gimmicks_env.h"
#include "tables/character.h"
#include "tables/equip_list.h"

namespace {

// The item tables are static members of CEquipList, so a fresh GimmickWorld does not undo what an
// earlier case put there. Both need clearing: the cases for row 600 work through everObtained,
// those for 4707 through ownedCount.
void ClearItems() {
    std::fill(std::begin(CEquipList::ownedCount), std::end(CEquipList::ownedCount), 0);
    std::fill(std::begin(CEquipList::everObtained), std::end(CEquipList::everObtained), 0);
}

// Clearing on both sides keeps counts left by other tests out of these, and these counts out of
// whatever runs next.
class BoulderTest : public ::testing::Test {
protected:
    void SetUp() override { ClearItems(); }
    void TearDown() override { ClearItems(); }
};

// Writes straight into the list from slot 100 upward, replacing what those slots held; a count of
// 15 fills slots 100 to 114. The events carry no cell, since the conditions tested with them
// depend on how many of a number are left.
void PlaceNumbered(CEventList& list, int number, int count) {
    for (int i = 0; i < count; ++i) {
        CEvent* e = new CEvent();
        e->number = number;
        list.placedEvents[100 + i] = e;
    }
}

TEST_F(BoulderTest, ConditionsByRow) {
    using Setup = std::function<void(GimmickWorld&)>;
    struct Case {
        const char* what;
        int extra;
        Setup setup;
        bool opens;
    };
    // Most conditions come as a pair on either side of the limit, such as 299 and 300 battles.
    // Three scroll ids with five copies each stay shut while four ids with one copy each open, so
    // kinds count and not copies. In row 3007, 15 events numbered 3027 hold the boulder and 14 do
    // not, while 15 numbered 3028 have no effect.
    const Case cases[] = {
        {"299 battles", 400, [](GimmickWorld& w) { w.party->victories = 299; }, false},
        {"300 battles", 400, [](GimmickWorld& w) { w.party->victories = 300; }, true},
        {"9999 money", 500, [](GimmickWorld& w) { w.party->money = 9999; }, false},
        {"10000 money", 500, [](GimmickWorld& w) { w.party->money = 10000; }, true},
        {"money above 2^32", 2001, [](GimmickWorld& w) { w.party->money = 5000000000LL; }, true},
        {"87 crafted", 1500, [](GimmickWorld& w) { w.party->itemsCrafted = 87; }, false},
        {"depth 640", 3004, [](GimmickWorld& w) { w.party->deepestCorridorLayer = 640; }, true},
        {"35 materials and id 650", 600,
         [](GimmickWorld&) {
             // Ids 500 to 534 make 35, and 650 is a 36th obtained id that must not count. The next
             // case reaches 36 with ids 564 to 599, which also shows that 599 still counts.
             for (int id = 500; id < 535; ++id) CEquipList::everObtained[id] = 1;
             CEquipList::everObtained[650] = 1;
         },
         false},
        {"36 materials", 600, [](GimmickWorld&) { for (int id = 564; id < 600; ++id) CEquipList::everObtained[id] = 1; }, true},
        {"35 fragments", 4707, [](GimmickWorld&) { CEquipList::ownedCount[861] = 35; }, false},
        {"36 fragments", 4707, [](GimmickWorld&) { CEquipList::ownedCount[861] = 36; }, true},
        {"three scrolls", 1301, [](GimmickWorld&) { for (int id = 846; id < 849; ++id) CEquipList::ownedCount[id] = 5; }, false},
        {"four scrolls", 1301, [](GimmickWorld&) { for (int id = 846; id <= 849; ++id) CEquipList::ownedCount[id] = 1; }, true},
        {"seal once obtained", 1300, [](GimmickWorld&) { CEquipList::everObtained[850] = 1; }, true},
        {"24 achievements", 700, [](GimmickWorld& w) { for (int i = 0; i < 24; ++i) w.party->achievementState[i * 8] = 2; }, true},
        {"23 achievements", 700,
         [](GimmickWorld& w) {
             // With the entry at 150 there are 24 non-zero states, yet the boulder stays shut: a
             // state of 1 is not enough, it has to be 2.
             for (int i = 0; i < 23; ++i) w.party->achievementState[i] = 2;
             w.party->achievementState[150] = 1;
         },
         false},
        {"45 of 1-98 joined", 2004,
         [](GimmickWorld& w) {
             // The flags are zeroed first so that members the world starts with cannot disturb the
             // count. With 0 and 99 set there are 47 joined flags, but just the 45 from 1 to 98
             // may count.
             for (int id = 0; id < 100; ++id) w.party->joined[id] = 0;
             for (int id = 1; id <= 45; ++id) w.party->joined[id] = 1;
             w.party->joined[0] = 1;
             w.party->joined[99] = 1;
         },
         false},
        {"46 of 1-98 joined", 2004,
         [](GimmickWorld& w) {
             // Ids 53 to 98 are exactly 46 members, so the upper end of the range has to be
             // included.
             for (int id = 0; id < 100; ++id) w.party->joined[id] = 0;
             for (int id = 53; id <= 98; ++id) w.party->joined[id] = 1;
         },
         true},
        {"one of the pair", 1204,
         [](GimmickWorld& w) {
             // Both flags are written, so the case does not depend on who has joined in a new
             // world.
             w.party->joined[38] = 1;
             w.party->joined[39] = 0;
         },
         false},
        {"switch pressed", 2011, [](GimmickWorld& w) { w.events->flags[1140] = 2; }, true},
        {"switch not yet", 2011, [](GimmickWorld& w) { w.events->flags[1140] = 1; }, false},
        {"one shadow", 2006, [](GimmickWorld& w) { w.events->flags[1614] = 2; }, true},
        {"eleven shadows", 2005,
         [](GimmickWorld& w) {
             // Eleven flags at 2 still leave row 2005 shut, while row 2006 above opens on 1614
             // alone.
             for (int f : {134, 327, 428, 521, 620, 730, 1420, 1512, 1614, 1812, 2022}) w.events->flags[f] = 2;
         },
         false},
        {"one strong one", 2902, [](GimmickWorld& w) { w.events->flags[2931] = 1; }, true},
        {"three strong ones", 3002, [](GimmickWorld& w) { for (int f = 2930; f < 2933; ++f) w.events->flags[f] = 1; }, false},
        {"15 heavenly left", 3007, [](GimmickWorld& w) { PlaceNumbered(*w.events, 3027, 15); }, false},
        {"14 heavenly left", 3007, [](GimmickWorld& w) { PlaceNumbered(*w.events, 3027, 14); }, true},
        {"west shadows left", 3007, [](GimmickWorld& w) { PlaceNumbered(*w.events, 3028, 15); }, true},
        {"one left of the last", 3015, [](GimmickWorld& w) { PlaceNumbered(*w.events, 3028, 1); }, false},
        {"no row", 9999, [](GimmickWorld& w) { w.party->victories = 100000; }, false},
    };
    for (const Case& c : cases) {
        GimmickWorld w;
        // This must come before the setup, which may itself fill the item tables. The new world
        // resets the party and the flags but not those static counts.
        ClearItems();
        c.setup(w);
        CEvent probe;
        // The probe is never placed; it needs the list so that conditions on flags and placed
        // events have something to read. It is declared after the world and so is destroyed before
        // it.
        probe.eventList = w.events.get();
        EXPECT_EQ(BoulderOpens(probe, c.extra), c.opens) << c.what;
    }
}

TEST_F(BoulderTest, MessagesFollowTheSwitchesAndTheDragon) {
    GimmickWorld w;
    CEvent probe;
    probe.eventList = w.events.get();
    // Held as a std::string, so the later comparisons go by text and not by pointer.
    const std::string fallback = BoulderMessage(probe, 9999);
    EXPECT_EQ(fallback, "大きな岩が通路を塞いでいる。@この封印はどう解くのだろうか……？");
    EXPECT_EQ(std::string(BoulderMessage(probe, 400)),
              "大きな岩が通路を塞いでいる。@岩には「３００回以上の戦いを経た者のみが通ること罷り成る」と刻んである。");
    // With flag 1140 still at 0, row 2011 gives the same text as a row that does not exist; its
    // own message appears once the flag is 2.
    EXPECT_EQ(BoulderMessage(probe, 2011), fallback);
    w.events->flags[1140] = 2;
    EXPECT_EQ(std::string(BoulderMessage(probe, 2011)), "先ほど押した11階のスイッチに呼応し、道が開けるようだ。");
    // This text has to be taken before flag 2821 is set, as the check below compares the wording
    // on either side of that change.
    const std::string closed = BoulderMessage(probe, 4101);
    w.events->flags[2821] = 2;
    EXPECT_NE(std::string(BoulderMessage(probe, 4101)), closed);
    EXPECT_NE(closed, fallback);
}

TEST_F(BoulderTest, RosterInscriptionsNameTheMembersByTheirTitles) {
    // A boulder waiting for given roster members names each of them by the
    // title the roster gives them.
    GimmickWorld w;
    CEvent probe;
    probe.eventList = w.events.get();
    const struct {
        int extra;
        std::vector<int> members;
    } rows[] = {{501, {10}}, {701, {25}}, {1000, {34}}, {1204, {38, 39}}, {1502, {42}}, {4701, {49}}};
    // The title stands inside a longer sentence, hence the substring search. Row 1204 has to name
    // both 38 and 39.
    for (const auto& row : rows) {
        const std::string message = BoulderMessage(probe, row.extra);
        for (int n : row.members) {
            const CharacterIdentity* id = GetCharacterIdentity(n);
            // A fatal check, because the next line dereferences the pointer.
            ASSERT_NE(id, nullptr);
            EXPECT_NE(message.find(id->classTitle), std::string::npos) << "row " << row.extra << ", roster " << n;
        }
    }
}

class BoulderRunTest : public BoulderTest {
protected:
    GimmickWorld w;
    // Pause and message; decide is held from the start and counts from frame 8.
    void Examine(CEvent& e) {
        for (int f = 1; f <= 20; ++f) w.Frame(e, KEY_DECIDE);
        // A failed ASSERT leaves this helper but not the test that called it, so the callers check
        // the step again before going on.
        ASSERT_EQ(e.step, 10);
        for (int f = 1; f < 8; ++f) {
            w.Frame(e, KEY_DECIDE);
            ASSERT_EQ(e.step, 10) << f;
        }
        // Checked before the eighth press, which moves the event out of step 10.
        EXPECT_EQ(e.messageShown, 1);
        w.Frame(e, KEY_DECIDE);
    }
};

TEST_F(BoulderRunTest, OpensStaysOrSendsTheRunHome) {
    struct Case {
        int victories, mode, step, frames;
        EventResult result;
    };
    // 300 victories open row 400 and remove the boulder after 50 frames, on the corridor base just
    // as in the tree. With none it takes the refusal path, which lasts 10 frames and leaves the
    // boulder in place.
    const Case cases[] = {
        {300, DUNGEON_MODE_TREE, 100, 50, EventResult::EVENT_DONE_REMOVE},
        {0, DUNGEON_MODE_TREE, 20, 10, EventResult::EVENT_DONE},
        {300, DUNGEON_MODE_CORRIDOR_BASE, 100, 50, EventResult::EVENT_DONE_REMOVE},
    };
    for (const Case& c : cases) {
        w.party->victories = c.victories;
        w.dungeon->mode = c.mode;
        auto e = w.Make(13, 10, 10, 400);
        Examine(*e);
        ASSERT_EQ(e->step, c.step);
        // All frames but the last must continue, which pins the length exactly: for 50 frames, 49
        // continue and the 50th gives the result.
        for (int f = 1; f < c.frames; ++f) ASSERT_EQ(w.Frame(*e), EventResult::EVENT_CONTINUE) << f;
        EXPECT_EQ(w.Frame(*e), c.result);
    }
}

TEST_F(BoulderRunTest, RefusalOnTheCorridorBaseEndsTheRun) {
    w.dungeon->mode = DUNGEON_MODE_CORRIDOR_BASE;
    w.dungeon->Floor = 60;
    w.dungeon->remnants = 40;
    // Gives the closing count of placed boulders something to clear.
    w.events->PlaceEvent(13, 60, 64, 2601);
    auto e = w.Make(13, 60, 64, 2601);
    Examine(*e);
    ASSERT_EQ(e->step, 30);
    w.Frame(*e);
    EXPECT_NE(std::strstr(e->messageText, "エルシアに戻ろう。"), nullptr);
    // Frame 1 of this step was the one without a key above, so these are frames 2 to 7; the press
    // after the loop is the eighth and is the first to count.
    for (int f = 2; f < 8; ++f) w.Frame(*e, KEY_DECIDE);
    ASSERT_EQ(e->step, 30);
    w.Frame(*e, KEY_DECIDE);
    ASSERT_EQ(e->step, 40);
    // 89 frames continue and the 90th leaves for the town.
    for (int f = 1; f < 90; ++f) ASSERT_EQ(w.Frame(*e), EventResult::EVENT_CONTINUE);
    EXPECT_EQ(w.Frame(*e), EventResult::EVENT_DONE_TO_TOWN);
    EXPECT_EQ(w.system->scene, SCENE_TOWN);
    EXPECT_EQ(w.CountPlaced(13), 0);
}

TEST_F(BoulderRunTest, RowOfFlagSixtyThreeCallsTheTownEventAndFinishesIt) {
    auto closed = w.Make(13, 10, 10, 2102);
    Examine(*closed);
    EXPECT_EQ(w.events->flags[63], 1);  // set on the first look even though it stays
    EXPECT_EQ(closed->step, 20);
    // Obtaining item 895 is what changes between the two boulders. They share the world's flags,
    // so flag 63 goes from 0 to 1 at the first and from 1 to 2 at the second.
    CEquipList::everObtained[895] = 1;
    auto open = w.Make(13, 10, 10, 2102);
    Examine(*open);
    EXPECT_EQ(open->step, 100);
    EXPECT_EQ(w.events->flags[63], 2);
}

}  // namespace
