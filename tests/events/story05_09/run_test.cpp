// The story of floors 5-9 played headless through the frame loop as the
// player meets it: the dungeon starts each event from its cell (a step on
// it, or examining it), battles are fought by the battle itself, the stairs
// carry the party up, the roaming beast of floor 6 leads into its event and
// the town's library scene waits for the five guardians.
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
#include "town/town.h"

namespace {

class Floors5To9RunTest : public FloorRunTest {};

TEST_F(Floors5To9RunTest, TheStoryPlaysFromFloorFiveToTheLastBossOfFloorNine) {
    CParty& party = *game->party;
    CEventList& list = *game->eventList;
    // Floors 1-4 behind the party: the first arrival on floor 4 and the
    // closings that open the scenes of floors 5-7.
    list.UnlockFloors4To6();
    for (int n : {214, 310, 416, 220, 413, 420, 421, 321, 412, 419, 318}) Flag(n) = 2;
    for (int n : {510, 511, 513, 514, 612, 710, 712}) Flag(n) = 1;
    Flag(517) = 2;
    party.achievementState[25] = 2;
    party.achievementState[31] = 2;  // the roaming beast of floor 6 shows itself
    for (int id : {821, 822, 823}) CEquipList::ownedCount[id] = 1;
    // The librarian's scene sends the party after the five guardians.
    Flag(50) = 0;
    game->town->facility = TOWN_LIBRARY;
    ASSERT_EQ(TownFrame(TOWN_LIBRARY), 50);
    Play();
    for (int n : {516, 614, 615, 716, 717}) ASSERT_EQ(Flag(n), 1) << n;

    // Floor 5.
    OnFloor(5);
    party.characters[15]->battlePoints = 120;
    party.characters[12]->battlePoints = 100;
    Sys().yesNoCursor = 0;  // the player sides with the star witch
    for (int n : {510, 511, 512, 513, 514, 515, 516, 520}) Meet(n);
    EXPECT_EQ(Flag(513), 2);  // the choice went to the left answer
    // Floor 6.
    OnFloor(6);
    party.characters[12]->battlePoints = 150;
    CEquipList::ownedCount[29] = 1;
    for (int n : {610, 611, 612, 616, 613, 614, 615}) Meet(n);
    // The roaming beast: the party meets it, wins, and its event follows.
    CFoe* beast = nullptr;
    for (CFoe* f : D().foes) {
        if (f != nullptr && f->kind == 61) beast = f;
    }
    ASSERT_NE(beast, nullptr);
    EXPECT_EQ(beast->enemyId, 8061);
    D().PosX = beast->x;
    D().PosY = beast->y;
    Sys().scene = SCENE_DUNGEON;
    Sys().sceneTimer = 0;
    D().state = DUNGEON_FOE_BATTLE;
    PlayOn(60000, true);
    EXPECT_EQ(Flag(619), 2);
    EXPECT_EQ(party.joined[26], 1);
    OnFloor(6);
    for (CFoe* f : D().foes) {
        if (f != nullptr) {
            EXPECT_NE(f->kind, 61);  // gone for good
        }
    }
    // Floor 7 by the stairs: the first arrival unlocks it and plays 700.
    Upstairs();
    ASSERT_EQ(D().Floor, 7);
    EXPECT_EQ(Flag(700), 2);
    party.characters[12]->battlePoints = 200;
    for (int n : {710, 722, 723, 721, 711, 712, 719, 720, 713, 714, 715, 716, 717, 729}) Meet(n);
    // The five guardians beaten, the library scene can start; it takes the items back.
    for (int item = 841; item <= 845; ++item) EXPECT_EQ(CEquipList::ownedCount[item], 1) << item;
    EXPECT_EQ(TownFrame(TOWN_LIBRARY), 51);
    Play();
    EXPECT_EQ(Flag(51), 2);
    for (int item = 841; item <= 845; ++item) EXPECT_EQ(CEquipList::ownedCount[item], 0) << item;
    // Floor 8.
    OnFloor(7);
    Upstairs();
    ASSERT_EQ(D().Floor, 8);
    party.characters[10]->battlePoints = 200;
    party.characters[24]->battlePoints = 120;
    CEquipList::ownedCount[219] = 3;
    CEquipList::everObtained[219] = 1;
    for (int n : {818, 810, 812, 811, 813, 814, 815, 816, 817, 820, 821, 822, 825}) Meet(n);
    EXPECT_EQ(Flag(819), 2);  // the tree's whisper on floor 7 moved it
    // Back on floor 7 with the four storm seeds.
    OnFloor(7);
    Meet(718);
    // Floor 9.
    OnFloor(7);
    Upstairs();
    OnFloor(8);
    Upstairs();
    ASSERT_EQ(D().Floor, 9);
    CEquipList::ownedCount[30] = 1;
    for (int n : {910}) Meet(n);
    OnFloor(9);
    for (int n : {911, 912, 915, 913, 914, 917, 918, 919, 920, 925, 926, 921, 922, 923, 924, 929, 933}) Meet(n);
    for (int n : {910, 911, 912, 913, 914, 915, 918, 920, 921, 922, 923, 924, 925, 926, 933})
        EXPECT_EQ(Flag(n), 2) << n;
    for (int n : {21, 23, 16, 22, 24, 26, 30, 28, 27, 32, 43, 33, 34, 35}) EXPECT_EQ(party.joined[n], 1) << n;
    EXPECT_EQ(CEquipList::ownedCount[320], 1);
    EXPECT_EQ(metBosses.back(), 9351);
    std::string missing;
    for (int id : withoutClass) missing += std::to_string(id) + " ";
    RecordProperty("bosses_without_class", missing);
    std::printf("bosses met without a class: %s\n", missing.c_str());
}

}  // namespace
