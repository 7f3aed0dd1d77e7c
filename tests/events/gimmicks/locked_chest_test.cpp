// The locked chest: the locked notice without a key, declining, opening
// with its loot handed out entry by entry, and the marker it leaves.
#include <set>

#include "events/gimmicks/gimmick_treasure_events.h"
#include "tests/events/gimmicks/gimmicks_env.h"

namespace {

// Plays the locked chest event one frame at a time and checks what it does to the party, the owned
// counts, the list's flags and the placed events. Without a key the event goes from the slide-in
// (step 0) to the locked notice (step 10) and a closing wait (step 20). With a key it reaches the
// yes/no prompt (step 110), and yes leads through step 120 to the loot, where steps 200, 210 and
// 220 come round again for each entry. The owned counts are static, so a test sets its key count
// before it makes the chest.
constexpr int kKey = 801;
constexpr int kX = 61, kY = 62;

class LockedChestTest : public TreasureTest {
protected:
    // Runs a chest with a key to the prompt and answers yes.
    std::unique_ptr<CEvent> OpenChest(int flag) {
        auto e = Make(4, kX, kY, flag);
        // Needs at least one key owned by now, since a chest without one goes to step 10 and does
        // not come to the prompt.
        EXPECT_TRUE(RunToStep(*e, 110));
        while (e->stepFrame < 9) Frame(*e);
        Frame(*e, KEY_LEFT);  // the prompt starts on "no"
        EXPECT_EQ(system->yesNoCursor, 0);
        Frame(*e, KEY_DECIDE);
        EXPECT_EQ(e->step, 120);
        return e;
    }
    // Runs an opened chest to its end with decide held; counts the notices.
    EventResult FinishOpening(CEvent& e, int* notices) {
        *notices = 0;
        // The bound keeps an event that never ends from hanging the run; the EVENT_CONTINUE
        // returned then fails the caller's check.
        for (int i = 0; i < 5000; ++i) {
            // Taken before the frame so that only the change into step 210 counts. A notice that
            // stays up for several frames is still one notice.
            const int before = e.step;
            const EventResult r = Frame(e, KEY_DECIDE);
            if (e.step == 210 && before != 210) ++*notices;
            if (r != EventResult::EVENT_CONTINUE) return r;
        }
        return EventResult::EVENT_CONTINUE;
    }
};

TEST_F(LockedChestTest, WithoutAKeyTheChestOnlyShowsItIsLocked) {
    // Starts on "yes", so the 1 read after frame 59 can only come from the event.
    system->yesNoCursor = 0;
    system->shakeAmplitude = 6;
    auto e = Make(4, kX, kY, 184);
    for (int f = 1; f <= 59; ++f) Frame(*e);
    EXPECT_EQ(e->step, 0);
    EXPECT_EQ(system->yesNoCursor, 1);  // set to "no" whenever a locked chest starts
    Frame(*e);
    EXPECT_EQ(e->step, 10);  // the slide-in ends on frame 60
    for (int f = 1; f <= 9; ++f) Frame(*e, KEY_DECIDE);
    EXPECT_EQ(e->step, 10);  // the notice takes the key from frame 10 on
    Frame(*e, KEY_DECIDE);
    EXPECT_EQ(e->step, 20);
    // The closing wait is 60 frames long and holding decide does not shorten it.
    for (int f = 1; f <= 59; ++f) ASSERT_EQ(Frame(*e, KEY_DECIDE), EventResult::EVENT_CONTINUE);
    EXPECT_EQ(Frame(*e), EventResult::EVENT_DONE);
    EXPECT_EQ(system->shakeAmplitude, 0);
    EXPECT_EQ(list->flags[184], 0);
    EXPECT_EQ(party->chestsOpened, 0);
    EXPECT_EQ(PlacedAt(8, kX, kY), 0);
}

TEST_F(LockedChestTest, DecliningEndsAtOnceAndSpendsNothing) {
    struct Case {
        const char* name;
        int key;
    };
    // The prompt opens on "no", so decide without moving the cursor declines just as cancel does.
    const Case cases[] = {{"cancel", KEY_CANCEL}, {"no", KEY_DECIDE}};
    for (const Case& c : cases) {
        CEquipList::ownedCount[kKey] = 1;
        system->shakeAmplitude = 7;
        auto e = Make(4, kX, kY, 185);
        ASSERT_TRUE(RunToStep(*e, 110)) << c.name;
        // The prompt ignores keys for its first nine frames and answers on the tenth, which is why
        // OpenChest waits for stepFrame 9 before it moves the cursor.
        for (int f = 1; f <= 9; ++f) ASSERT_EQ(Frame(*e, c.key), EventResult::EVENT_CONTINUE) << c.name;
        EXPECT_EQ(Frame(*e, c.key), EventResult::EVENT_DONE) << c.name;
        EXPECT_EQ(CEquipList::ownedCount[kKey], 1) << c.name;
        EXPECT_EQ(system->shakeAmplitude, 7) << c.name;  // the declining path leaves the shake
        // With the flag still 0 and the key kept, the chest can be tried again.
        EXPECT_EQ(list->flags[185], 0) << c.name;
    }
}

TEST_F(LockedChestTest, OpeningSpendsOneKeyHandsOutEveryEntryAndLeavesTheMarker) {
    CEquipList::ownedCount[kKey] = 2;
    system->shakeAmplitude = 3;
    auto e = OpenChest(4694);
    EXPECT_EQ(CEquipList::ownedCount[kKey], 1);  // spent the moment yes is chosen
    int notices = 0;
    EXPECT_EQ(FinishOpening(*e, &notices), EventResult::EVENT_DONE_REMOVE);
    // One notice for each entry: the list of 4694 has eight, items 827 to 834, one of each.
    EXPECT_EQ(notices, 8);
    for (int id = 827; id <= 834; ++id) {
        EXPECT_EQ(CEquipList::ownedCount[id], 1) << id;
        EXPECT_EQ(CEquipList::everObtained[id], 1) << id;
    }
    EXPECT_EQ(CEquipList::ownedCount[kKey], 1);
    EXPECT_EQ(party->chestsOpened, 1);
    EXPECT_EQ(party->lockedChestsOpened, 1);
    EXPECT_EQ(list->flags[4694], 2);
    EXPECT_EQ(system->shakeAmplitude, 0);
    // Starts at a value no marker is expected to carry, so the 0 below must have been written by
    // PlacedAt.
    int markerExtra = -1;
    EXPECT_EQ(PlacedAt(8, kX, kY, &markerExtra), 1);
    EXPECT_EQ(markerExtra, 0);

    // The second key opens the next chest, which asks again.
    auto next = OpenChest(184);
    EXPECT_EQ(CEquipList::ownedCount[kKey], 0);
    EXPECT_EQ(FinishOpening(*next, &notices), EventResult::EVENT_DONE_REMOVE);
    EXPECT_EQ(CEquipList::ownedCount[810], 2);
    EXPECT_EQ(CEquipList::ownedCount[811], 2);
    EXPECT_EQ(party->chestsOpened, 2);
}

TEST_F(LockedChestTest, AnEntryIsAddedOnFrameTenOfItsFadeInOneNotice) {
    CEquipList::ownedCount[kKey] = 1;
    // 195 and the 30 of this chest make 225, which is past the 200 at which the remnant exchange
    // refuses to sell more.
    CEquipList::ownedCount[862] = 195;
    auto e = OpenChest(3096);
    ASSERT_TRUE(RunToStep(*e, 220, KEY_DECIDE));
    // No key is held here, so the entry is added by the frame count alone.
    for (int f = 1; f <= 9; ++f) Frame(*e);
    EXPECT_EQ(CEquipList::ownedCount[862], 195);
    Frame(*e);
    EXPECT_EQ(CEquipList::ownedCount[862], 225);  // 30 at once, no cap
    EXPECT_EQ(e->step, 200);
    int notices = 0;
    EXPECT_EQ(FinishOpening(*e, &notices), EventResult::EVENT_DONE_REMOVE);
    // RunToStep already went through step 210 for this entry, so a count of 0 means that no second
    // one followed.
    EXPECT_EQ(notices, 0);  // that was the only entry
}

TEST_F(LockedChestTest, AChestWithoutALootListOpensEmptyAndIsStillMarkedOpened) {
    CEquipList::ownedCount[kKey] = 1;
    auto e = OpenChest(150);
    int notices = 0;
    EXPECT_EQ(FinishOpening(*e, &notices), EventResult::EVENT_DONE_REMOVE);
    EXPECT_EQ(notices, 0);
    EXPECT_EQ(list->flags[150], 2);
    EXPECT_EQ(PlacedAt(8, kX, kY), 1);
}

TEST_F(LockedChestTest, WithEveryPlacedSlotUsedTheChestOpensWithoutAMarker) {
    // release() hands the pointer to the slot; a unique_ptr that kept it would delete the event
    // and leave the slot dangling. The fillers are number 7, so the search for marker 8 cannot
    // count them.
    for (CEvent*& slot : list->placedEvents) slot = Make(7).release();
    CEquipList::ownedCount[kKey] = 1;
    auto e = OpenChest(389);
    int notices = 0;
    EXPECT_EQ(FinishOpening(*e, &notices), EventResult::EVENT_DONE_REMOVE);
    EXPECT_EQ(PlacedAt(8, kX, kY), 0);
    EXPECT_EQ(list->flags[389], 2);
    // A missing marker costs no loot: the flag and the three of item 810 arrive as usual.
    EXPECT_EQ(CEquipList::ownedCount[810], 3);
}

TEST(LockedChestLootTable, EntriesReadAsWrittenAndFlagsBelongToTheirFloors) {
    int ids[8], counts[8];
    ASSERT_EQ(LockedChestLoot(4890, ids, counts), 4);
    const int wantIds[4] = {333, 334, 335, 336}, wantCounts[4] = {4, 3, 2, 1};
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(ids[k], wantIds[k]);
        EXPECT_EQ(counts[k], wantCounts[k]);
    }
    EXPECT_EQ(LockedChestLoot(4694, ids, counts), 8);
    EXPECT_EQ(LockedChestLoot(150, ids, counts), 0);

    std::set<int> flags;
    // Asks for every flag in turn, since a flag without a list simply returns 0 and is passed
    // over.
    for (int flag = 0; flag < 10000; ++flag) {
        const int n = LockedChestLoot(flag, ids, counts);
        if (n == 0) continue;
        flags.insert(flag);
        // The last two digits of a locked chest's flag start at 74: 4694 gives 94 and 184 gives
        // 84.
        EXPECT_GE(flag % 100, 74) << flag;
        for (int k = 0; k < n; ++k) {
            EXPECT_TRUE(ids[k] >= 1 && ids[k] <= 1000) << flag;
            EXPECT_GE(counts[k], 1) << flag;
        }
    }
    EXPECT_EQ(flags.size(), 83u);
}

}  // namespace
