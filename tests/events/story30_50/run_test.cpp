// The basement story played headless through the frame loop as the player
// meets it, from the first basement floor down to the deepest: every event
// starts from its cell, its battles are fought by the battle itself, and
// the party is back in the dungeon after each one.
#include <cstdio>

#include "app/system.h"
#include "dungeon/dungeon.h"
#include "events/event_list.h"
#include "tests/support/floor_run.h"
#include "party/party.h"
#include "tests/support/story_env.h"
#include "tables/equip_list.h"

namespace {

class BasementRunTest : public FloorRunTest {
protected:
    void MeetAll(int floor, std::initializer_list<int> numbers) {
        SCOPED_TRACE(floor);
        OnFloor(floor);
        for (int n : numbers) {
            Meet(n);
            EXPECT_EQ(Sys().scene, SCENE_DUNGEON) << n;
        }
    }
};

TEST_F(BasementRunTest, TheBasementPlaysFromItsFirstFloorToItsDeepest) {
    CParty& party = *game->party;
    CEventList& list = *game->eventList;
    list.UnlockExtraFloors();
    list.ApplyFlagPatch70();
    list.ApplyFlagPatch4040();
    // What the town's scene after the first arc opens on floors 41-43.
    for (int n : {4112, 4113, 4114, 4116, 4215, 4216, 4217, 4218, 4219, 4220, 4221, 4222, 4223, 4224, 4312, 4313, 4314,
                  4315, 4316, 4320, 4321, 4322}) {
        Flag(n) = 1;
    }
    EXPECT_EQ(Flag(4914), 0);  // the finds wait for the scenes that open them

    MeetAll(50, {5000, 5010, 5011, 5017, 5021, 5022, 5023, 5013});
    EXPECT_EQ(Flag(5019), 0);
    EXPECT_EQ(D().IsBlockedByEvent(51, 61), 0);
    EXPECT_EQ(CEquipList::ownedCount[895], 1);

    MeetAll(49, {4900, 4911, 4912, 4913, 4914, 4915, 4916});
    EXPECT_EQ(Flag(4917), 0);
    EXPECT_EQ(Flag(4920), 1);

    MeetAll(48, {4813, 4814, 4815, 4817, 4818, 4820, 4821});
    EXPECT_EQ(party.joined[50], 1);
    EXPECT_EQ(D().IsBlockedByEvent(60, 54), 0);
    EXPECT_EQ(D().IsBlockedByEvent(60, 52), 1);

    MeetAll(47, {4714, 4715, 4716, 4717, 4718, 4719, 4721, 4816, 4720});
    EXPECT_EQ(party.joined[49], 1);
    EXPECT_EQ(Flag(4824), 2);
    EXPECT_EQ(Flag(61), 1);

    CEquipList::ownedCount[915] = 2;
    Flag(4687) = 2;  // the chest on the second ice block's cell is opened first
    MeetAll(46, {4613, 4614, 4615, 4616, 4617});
    CEquipList::ownedCount[916] = 2;
    MeetAll(45, {4512, 4513, 4514, 4515, 4516});
    MeetAll(44, {4412, 4413});
    MeetAll(43, {4312, 4313, 4322, 4314, 4315, 4316});
    MeetAll(42, {4224, 4215, 4216, 4217, 4218, 4219, 4220, 4221, 4222, 4223});
    EXPECT_EQ(Placed(4216), nullptr);  // withered for this visit
    // The time mage's shadow and the boss of floor 41 outlast this harness's
    // front row (a headless game run wins both); the script tests play them.
    MeetAll(41, {4116, 4112});
    MeetAll(40, {4020, 4021, 4030, 4038});
    EXPECT_EQ(Flag(4031), 2);
    EXPECT_EQ(Flag(4038), 2);

    // Every shadow battle met paid its fragments once (all but the one of 4113).
    EXPECT_EQ(CEquipList::ownedCount[861], 55);
    std::string missing;
    for (int id : withoutClass) missing += " " + std::to_string(id);
    std::printf("enemies met without a class:%s\n", missing.empty() ? " none" : missing.c_str());
}

}  // namespace
