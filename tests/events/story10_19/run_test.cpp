// The story of floors 10-20 played headless through the frame loop as the
// player meets it: the dungeon starts each event from its cell (a step on
// it, or examining it), battles are fought by the battle itself and the
// stairs carry the party up; the heat of floors 13 and 14 is set by switches
// and crossed by circles up to the hidden boss of floor 14, and from the
// arrival on floor 15 over both boss rushes the story goes to the end of the
// first arc, the town's scene after it and the distortion chain it opens.
#include <cstdio>
#include <set>

#include "app/system.h"
#include "battle/battle.h"
#include "dungeon/dungeon.h"
#include "events/event_list.h"
#include "events/floor_placement.h"
#include "events/gimmicks/floor_links.h"
#include "party/party.h"
#include "platform/platform.h"
#include "tables/character.h"
#include "tables/equip_list.h"
#include "tests/support/floor_run.h"
#include "tests/support/story_env.h"
#include "town/town.h"

namespace {

class Floors10To14RunTest : public FloorRunTest {};

TEST_F(Floors10To14RunTest, TheStoryPlaysFromFloorTenToTheHiddenBossOfFloorFourteen) {
    CParty& party = *game->party;
    CEventList& list = *game->eventList;
    // Floors 1-9 behind the party: the first arrival on floor 7 and the
    // closings that open the scenes of floors 10-14.
    list.UnlockFloors7To20();
    list.ApplyFlagPatch53();
    Flag(513) = 2;  // the star witch joined on floor 5
    party.joined[16] = 1;
    for (int n : {1011, 1012, 1015, 1111, 1310, 1410}) Flag(n) = 1;

    // Floor 10: the arrival scene starts from the entry check on its cell.
    D().Floor = 10;
    D().PosX = 50;
    D().PosY = 32;
    D().SetupFloor(10);
    list.SetupFloorEvents(10);
    D().state = DUNGEON_FLOOR_TITLE;
    Sys().scene = SCENE_DUNGEON;
    Sys().sceneTimer = 0;
    for (int i = 0; i < 600 && Sys().scene == SCENE_DUNGEON; ++i) RunFrame(*game);
    ASSERT_EQ(Sys().scene, SCENE_EVENT);
    ASSERT_EQ(list.currentEvent->number, 1000);
    PlayOn();
    EXPECT_EQ(Flag(1000), 2);
    party.characters[10]->battlePoints = 300;
    party.characters[13]->battlePoints = 150;
    for (int n : {1010, 1011, 1018, 1012, 1015}) Meet(n);
    EXPECT_EQ(party.joined[36] + party.joined[37] + party.joined[17], 3);
    // The two roaming enemies fall; the builder's reward is entered first.
    party.enemyDefeats[8100] = 1;
    party.enemyDefeats[8101] = 1;
    for (int n : {1013, 1017, 1019, 1020, 1021}) Meet(n);
    EXPECT_EQ(party.joined[38], 1);
    EXPECT_EQ(Flag(1016), 0);
    EXPECT_EQ(Flag(1213), 1);

    // Floor 11.
    Upstairs();
    ASSERT_EQ(D().Floor, 11);
    party.characters[21]->battlePoints = 240;
    party.dropsObtained = 100;
    for (int n : {1110, 1111, 1112, 1114}) Meet(n);
    EXPECT_EQ(party.joined[31], 1);
    EXPECT_EQ(Flag(1210), 1);  // 1018, 1020 and 1112 all done
    Meet(1115);
    EXPECT_EQ(Flag(1116), 1);
    EXPECT_EQ(Flag(1117), 0);
    for (int n : {1127, 1130, 1140}) Meet(n);

    // Floor 12.
    Upstairs();
    ASSERT_EQ(D().Floor, 12);
    party.foesDefeated = 30;
    for (int n : {36, 37, 27, 29}) party.characters[n]->battlePoints = 300;
    for (int n : {1210, 1211, 1213, 1212, 1214, 1216, 1217}) Meet(n);
    EXPECT_EQ(party.joined[41] + party.joined[40] + party.joined[39], 3);
    for (int n : {42, 44, 45, 46}) EXPECT_EQ(party.characters[n]->level, 1) << n;

    // Floor 13: the heat.
    Upstairs();
    ASSERT_EQ(D().Floor, 13);
    if (Flag(1300) == 1) Meet(1300);
    EXPECT_EQ(Flag(1300), 2);
    EXPECT_EQ(D().temperature, 500);
    party.characters[9]->battlePoints = 200;
    party.characters[11]->battlePoints = 400;
    CEquipList::everObtained[288] = 1;
    for (int n : {1315, 1311, 1310, 1312, 1314}) Meet(n);
    EXPECT_EQ(party.joined[46], 1);
    // At 50.0 the circle at (33, 24) carries the party to (33, 26).
    Meet(1317, 1305);
    EXPECT_EQ(D().PosX, 33);
    EXPECT_EQ(D().PosY, 26);
    // One switch down to 40.0: the circle at (32, 67) works, (33, 24) no longer.
    Meet(1316, 1318);
    EXPECT_EQ(D().temperature, 400);
    Meet(1317, 1313);
    EXPECT_EQ(D().PosY, 69);
    Meet(1317, 1305);
    EXPECT_EQ(D().PosY, 24);  // refused: the party stays on the circle
    Meet(1350);
    EXPECT_EQ(D().temperature, 500);
    EXPECT_EQ(Flag(1318), 0);
    // The four scrolls open the barrier; the shrine maiden joins.
    CEquipList::ownedCount[849] = 1;
    Meet(1313);
    EXPECT_EQ(party.joined[45], 1);

    // Floor 14.
    Upstairs();
    ASSERT_EQ(D().Floor, 14);
    party.characters[21]->battlePoints = 400;
    party.characters[13]->battlePoints = 200;
    party.dropsObtained = 200;
    Meet(1316, 1425);
    EXPECT_EQ(D().temperature, 650);
    Meet(1350);
    EXPECT_EQ(D().temperature, 500);
    for (int n : {1410, 1411, 1412, 1413, 1416, 1417, 1415}) Meet(n);
    EXPECT_EQ(party.joined[42], 1);
    EXPECT_EQ(CEquipList::ownedCount[848], 1);
    EXPECT_EQ(CEquipList::ownedCount[850], 1);
    EXPECT_EQ(Flag(1415), 2);
    EXPECT_EQ(Sys().scene, SCENE_DUNGEON);

    const std::vector<int> bosses = {9100, 9101, 9352, 9122, 9123, 9124, 9120, 9121, 9130, 9141, 9140, 9353};
    EXPECT_EQ(metBosses, bosses);
    std::string missing;
    for (int id : withoutClass) missing += " " + std::to_string(id);
    std::printf("bosses met without a class:%s\n", missing.empty() ? " none" : missing.c_str());
}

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
