// The story of floors 15-20 played headless through the frame loop as the
// player meets it, from the arrival on floor 15 over both boss rushes to
// the end of the first arc, the town's scene after it and the distortion
// chain that the end of the arc opens.
#include <cstdio>

#include "app/system.h"
#include "battle/battle.h"
#include "dungeon/dungeon.h"
#include "events/event_list.h"
#include "tests/support/floor_run.h"
#include "party/party.h"
#include "tests/support/story_env.h"
#include "tables/equip_list.h"
#include "town/town.h"

namespace {

class Floors15To20RunTest : public FloorRunTest {};

TEST_F(Floors15To20RunTest, TheStoryPlaysFromFloorFifteenToTheEndOfTheFirstArc) {
    CParty& party = *game->party;
    CEventList& list = *game->eventList;
    for (int slot = 0; slot < 12; ++slot) party.entryFormation[slot] = party.formation[slot];
    list.UnlockFloors7To20();
    list.ApplyFlagPatch53();
    EXPECT_EQ(Flag(1610), 0);  // the distortion chain waits for the end of the arc

    // Up the stairs of floor 14 onto floor 15.
    OnFloor(14);
    Upstairs();
    ASSERT_EQ(D().Floor, 15);
    for (int n : {1510, 1511}) Meet(n);
    EXPECT_EQ(party.joined[44], 1);
    EXPECT_EQ(CEquipList::ownedCount[851], 1);

    // Floor 16: the arrival, the tear that stays, the guardian who joins, the boss and the hidden boss.
    Upstairs();
    ASSERT_EQ(D().Floor, 16);
    if (Flag(1600) == 1) Meet(1600);
    EXPECT_EQ(Flag(1600), 2);
    for (int n : {1611, 1612, 1613, 1615}) Meet(n);
    EXPECT_EQ(Flag(1611), 1);
    EXPECT_EQ(party.joined[47], 1);
    EXPECT_EQ(Flag(1113), 1);
    EXPECT_EQ(CEquipList::ownedCount[852], 1);

    // Floors 17 and 18: the battle of three under the white-out.
    Upstairs();
    ASSERT_EQ(D().Floor, 17);
    Upstairs();
    ASSERT_EQ(D().Floor, 18);
    Meet(1810);

    // Floor 19: the arrival, a lever, the reset switch.
    Upstairs();
    ASSERT_EQ(D().Floor, 19);
    if (Flag(1900) == 1) Meet(1900);
    EXPECT_EQ(Flag(1900), 2);
    Meet(1911);
    EXPECT_EQ(Flag(1912), 0);
    Meet(1915);
    Meet(1910);
    EXPECT_EQ(Flag(1913), 1);
    EXPECT_EQ(Flag(1917), 1);

    // Floor 20: the guardians, the talk, both rushes through all their stages, the extra bosses.
    Upstairs();
    ASSERT_EQ(D().Floor, 20);
    for (int n : {2010, 2011, 2012}) Meet(n);
    EXPECT_EQ(CEquipList::ownedCount[853], 1);
    EXPECT_EQ(CEquipList::ownedCount[854], 1);
    battleKinds.clear();
    Meet(2020);
    std::vector<int> rush1;
    for (int k = 100; k <= 111; ++k) rush1.push_back(k);
    EXPECT_EQ(battleKinds, rush1);
    EXPECT_EQ(Flag(2022), 1);
    EXPECT_EQ(Flag(2023), 1);
    // The extra bosses now stand on the guardians' cells.
    for (int n : {2022, 2023}) Meet(n);
    battleKinds.clear();
    Meet(2021);
    std::vector<int> rush2;
    for (int k = 200; k <= 211; ++k) rush2.push_back(k);
    EXPECT_EQ(battleKinds, rush2);
    EXPECT_EQ(CEquipList::ownedCount[316], 2);

    // The summit: the last battle and the epilogue end in the town.
    Meet(2013);
    EXPECT_EQ(Sys().scene, SCENE_TOWN);
    EXPECT_EQ(Flag(2014), 2);
    EXPECT_EQ(Flag(1610), 1);
    // The town's scene after the arc starts in the square and plays to its end.
    ASSERT_EQ(TownFrame(TOWN_SQUARE), 60);
    const ScriptRun epilogue = Play();
    EXPECT_NE(epilogue.result, EventResult::EVENT_CONTINUE);
    EXPECT_NE(TownFrame(TOWN_SQUARE), 60);

    // Back in the tree: the distortion chain closes the tear of floor 16.
    OnFloor(16);
    Meet(1610);
    OnFloor(17);
    Meet(1710);
    OnFloor(18);
    Meet(1811);
    EXPECT_EQ(Flag(1611), 2);
    // The tear's cell no longer starts anything when examined.
    OnFloor(16);
    D().PosX = 52;
    D().PosY = 35;
    D().facing = FACING_UP;
    D().state = DUNGEON_IDLE;
    D().Examine();
    EXPECT_EQ(Sys().scene, SCENE_DUNGEON);
    // The re-fights that the first rush opened.
    Meet(1614);
    OnFloor(15);
    Meet(1512);
    OnFloor(18);
    Meet(1812);
    EXPECT_EQ(Sys().scene, SCENE_DUNGEON);

    std::string missing;
    for (int id : withoutClass) missing += " " + std::to_string(id);
    std::printf("bosses met without a class:%s\n", missing.empty() ? " none" : missing.c_str());
}

}  // namespace
