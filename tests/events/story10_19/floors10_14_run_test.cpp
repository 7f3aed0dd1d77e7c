// The story of floors 10-14 played headless through the frame loop as the
// player meets it: the dungeon starts each event from its cell (a step on
// it, or examining it), battles are fought by the battle itself, the stairs
// carry the party up, and the heat of floors 13 and 14 is set by switches
// and crossed by circles, up to the hidden boss of floor 14.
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
#include "tests/support/floor_run.h"
#include "tests/support/story_env.h"
#include "tables/character.h"
#include "tables/equip_list.h"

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

}  // namespace
