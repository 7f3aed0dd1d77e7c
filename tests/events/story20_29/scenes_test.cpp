// The scenes of floors 21-25 beyond their branches: the frames on which
// steps take the key or go on by themselves, the special items, a recruit
// who has joined, the scene cut, the heads' battles, the pictures the
// events load, hard mode's gates and the levers, seal and way up of floor 22.
#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/system.h"
#include "battle/battle.h"
#include "dungeon/dungeon.h"
#include "events/event_list.h"
#include "events/script_kit.h"
#include "party/party.h"
#include "platform/platform.h"
#include "tables/character.h"
#include "tables/equip_list.h"
#include "tests/events/story20_29/floors_env.h"

namespace {

using Flags = std::vector<std::pair<int, int>>;

const Flags kOtherPillarsDone = {{2111, 2}, {2112, 2}, {2113, 2}};

// The steps that take KEY_DECIDE only from a later frame, and those that go
// on by themselves whatever the keys.
TEST_F(Floors21To25ScriptTest, StepsTakeTheKeyFromTheirFrameOrGoOnByThemselves) {
    struct Row {
        const char* name;
        int number;
        Flags before;
        int step;
        int leaves;   // the step frame it is left on
        bool byItself;  // presses on every other frame before do nothing either way
    };
    const Row rows[] = {
        {"pillar flash 170", 2110, {}, 170, 78, false},
        {"pillar flash 210", 2110, {}, 210, 600, true},
        {"pillar flash 520", 2111, {{2110, 2}}, 520, 368, false},
        {"pillar flash 1020", 2113, kOtherPillarsDone, 1020, 368, false},
        {"pillar flash 1090", 2113, kOtherPillarsDone, 1090, 128, false},
        {"2115 flash", 2115, {}, 70, 120, true},
        {"2115 strip out", 2115, {}, 90, 10, true},
        {"2116 first line", 2116, {}, 10, 28, false},
        {"2116 strip out", 2116, {}, 40, 10, true},
        {"2117 first line", 2117, {}, 10, 38, false},
        {"2117 watcher", 2117, {}, 40, 68, false},
        {"2123 strip out", 2123, {}, 300, 10, true},
        {"2124 first line", 2124, {}, 10, 48, false},
        {"2210 first line", 2210, {}, 10, 28, false},
        {"2210 strip out", 2210, {}, 50, 10, true},
        {"2212 first words", 2212, {}, 30, 38, false},
        {"2212 banner in", 2212, {}, 300, 120, false},
        {"2212 banner out", 2212, {}, 310, 80, true},
        {"2213 first line", 2213, {}, 10, 48, false},
        {"2213 the guardian", 2213, {}, 30, 98, false},
        {"2213 after the battle", 2213, {}, 300, 128, false},
        {"2213 purple rising", 2213, {}, 360, 60, true},
        {"2213 purple further", 2213, {}, 460, 60, true},
        {"2213 purple flood", 2213, {}, 500, 200, true},
        {"2213 white over black", 2213, {}, 540, 80, true},
        {"2213 slow white", 2213, {}, 580, 480, true},
        {"2213 after the light", 2213, {}, 590, 98, false},
        {"2213 the guardian again", 2213, {}, 630, 98, false},
        {"2213 the guardian gone", 2213, {}, 690, 68, false},
        {"2215 glow", 2215, {}, 50, 120, true},
        {"2215 strip out", 2215, {}, 70, 10, true},
        {"2220 line", 2220, {}, 10, 28, false},
        {"2220 dark", 2220, {}, 20, 60, true},
        {"2316 first line", 2316, {}, 10, 48, false},
        {"2312 first line", 2312, {}, 10, 28, false},
        {"2312 strip out", 2312, {}, 50, 10, true},
        {"2313 first line", 2313, {}, 10, 48, false},
        {"2313 red flash", 2313, {}, 190, 150, true},
        {"2313 strip out", 2313, {}, 220, 10, true},
        {"2314 white flash", 2314, {}, 50, 120, true},
        {"2314 strip out", 2314, {}, 70, 10, true},
        {"2315 first line", 2315, {}, 10, 48, false},
        {"2315 five colours", 2315, {}, 330, 200, true},
        {"2315 gold", 2315, {}, 360, 260, true},
        {"2315 strip out", 2315, {}, 700, 10, true},
        {"2315 licence in", 2315, {}, 710, 120, false},
        {"2315 licence out", 2315, {}, 720, 10, true},
        {"2410 first line", 2410, {}, 10, 98, false},
        {"2410 scene cut", 2410, {}, 140, 240, true},
        {"2410 banner in", 2410, {}, 320, 120, false},
        {"2410 banner out", 2410, {}, 330, 80, true},
        {"2411 first line", 2411, {}, 10, 68, false},
        {"2411 banner in", 2411, {}, 220, 120, false},
        {"2412 first line", 2412, {}, 10, 48, false},
        {"2412 water flash", 2412, {}, 150, 150, true},
        {"2412 strip out", 2412, {}, 180, 10, true},
        {"2413 earth flash", 2413, {}, 160, 150, true},
        {"2414 wood flash", 2414, {}, 150, 150, true},
        {"2415 first line", 2415, {}, 10, 48, false},
        {"2415 the tavern keeper", 2415, {}, 310, 168, false},
        {"2510 first line", 2510, {}, 10, 48, false},
        {"2510 reveal", 2510, {}, 200, 420, true},
        {"2510 announcement in", 2510, {}, 370, 90, false},
        {"2510 announcement out", 2510, {}, 371, 10, true},
        {"2510 after the battle", 2510, {}, 390, 120, true},
        {"2510 first line after", 2510, {}, 400, 48, false},
        {"2510 the watcher leaves", 2510, {}, 540, 68, false},
        {"2511 reveal", 2511, {}, 81, 420, true},
        {"2511 white glow", 2511, {}, 230, 120, true},
        {"2511 announcement in", 2511, {}, 300, 90, false},
        {"2511 first line after", 2511, {}, 340, 68, false},
        {"2511 the mimic", 2511, {}, 540, 108, false},
        {"2512 earth glow", 2512, {}, 50, 60, true},
        {"2512 reveal", 2512, {}, 80, 420, true},
        {"2512 earth glow further", 2512, {}, 130, 60, true},
        {"2512 white glow", 2512, {}, 150, 60, true},
        {"2512 first line after", 2512, {}, 240, 68, false},
        {"2513 reveal", 2513, {}, 70, 420, true},
        {"2513 white glow", 2513, {}, 230, 60, true},
        {"2513 gold glow", 2513, {}, 270, 60, true},
        {"2513 full white", 2513, {}, 310, 90, true},
        {"2513 announcement in", 2513, {}, 350, 90, false},
        {"2513 picture back", 2513, {}, 390, 120, true},
        {"2513 the head speaks", 2513, {}, 400, 68, false},
        {"2513 white flash", 2513, {}, 430, 300, true},
        {"2513 after the light", 2513, {}, 480, 188, false},
        {"2513 five elements", 2513, {}, 570, 630, true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        Fresh();
        Flag(r.number) = 1;
        for (auto [flag, value] : r.before) Flag(flag) = value;
        StartAt(r.number, r.step);
        // A press on every other frame, one of them on the frame named.
        EXPECT_EQ(FrameLeaving(r.leaves, 2000), r.leaves);
        if (!r.byItself) continue;
        StartAt(r.number, r.step);
        EXPECT_EQ(FrameLeaving(r.leaves + 1, 2000), r.leaves);
    }
}

TEST_F(Floors21To25ScriptTest, SpecialItemsAreSetToOneWhateverWasOwned) {
    for (auto [number, item] : {std::pair{2116, 908}, {2123, 909}, {2210, 901}, {2312, 904}, {2313, 911},
                                {2315, 913}, {2315, 878}, {2412, 914},
                                {2413, 912}, {2414, 910}}) {
        SCOPED_TRACE(number);
        Fresh();
        CEquipList::ownedCount[item] = 5;
        Flag(number) = 1;
        EXPECT_EQ(Run(number).result, EventResult::EVENT_DONE);
        EXPECT_EQ(CEquipList::ownedCount[item], 1);
        EXPECT_EQ(CEquipList::everObtained[item], 1);
    }
}

// A recruit who has joined already keeps the EXP and skill points she has.
TEST_F(Floors21To25ScriptTest, ARecruitWhoHasJoinedKeepsHerRecord) {
    for (auto [number, roster] : {std::pair{2212, 54}, {2410, 53}, {2411, 55}}) {
        SCOPED_TRACE(roster);
        Fresh();
        CParty& party = *game->party;
        party.joined[roster] = 1;
        party.characters[roster]->exp = 77;
        party.characters[roster]->skillPoints = 9;
        Flag(number) = 1;
        EXPECT_EQ(Run(number).result, EventResult::EVENT_DONE);
        EXPECT_EQ(Flag(number), 2);
        EXPECT_EQ(party.joined[roster], 1);
        EXPECT_EQ(party.characters[roster]->exp, 77);
        EXPECT_EQ(party.characters[roster]->skillPoints, 9);
    }
}

// The scene cut of 2410 hides the message box from its frame 120 on and
// keeps the portraits; the next step's line brings the box back.
TEST_F(Floors21To25ScriptTest, TheSceneCutHidesTheBoxButKeepsThePortraits) {
    Flag(2410) = 1;
    StartAt(2410, 130);
    CEvent& e = *game->eventList->currentEvent;
    e.SetPortrait(10, 1);
    e.SetMessage("テスト", 1);
    GoToStep(e, 140);
    for (int f = 1; f < 120; ++f) EventFrame(0);
    EXPECT_EQ(e.messageShown, 1);
    EventFrame(0);
    EXPECT_EQ(e.messageShown, 0);
    EXPECT_EQ(e.portraits[10].portraitId, 1);
    while (e.step == 140) EventFrame(0);
    EXPECT_EQ(e.messageShown, 0);
    EventFrame(0);
    EXPECT_EQ(e.step, 150);
    EXPECT_EQ(e.messageShown, 1);
    EXPECT_EQ(e.speaker, 53);
}

// The heads' battles: the head alone in slot 13 with its music and kind;
// after the victory its counter reads exactly 100.
TEST_F(Floors21To25ScriptTest, EachHeadFightsAloneAndItsCounterBecomesAHundred) {
    for (auto [number, enemy] : {std::pair{2510, 9420}, {2511, 9421}, {2512, 9422}, {2513, 9423}}) {
        SCOPED_TRACE(number);
        Fresh();
        game->party->enemyDefeats[enemy] = 7;
        Flag(number) = 1;
        Start(number);
        for (int f = 0; f < 20000 && game->system->scene == SCENE_EVENT; ++f) EventFrame(f % 2 ? PAD_BUTTON1 : 0);
        ASSERT_EQ(game->system->scene, SCENE_BATTLE);
        CBattle& b = *game->battle;
        EXPECT_EQ(b.kind, BATTLE_KIND_BOSS);
        EXPECT_EQ(b.battleBgm, 240);
        for (int slot = 12; slot < 17; ++slot) EXPECT_EQ(b.rematchSlots[slot], slot == 13 ? enemy : 0) << slot;
        b.Reset();
        game->system->scene = SCENE_EVENT;
        EXPECT_EQ(Play().result, EventResult::EVENT_DONE);
        EXPECT_EQ(game->party->enemyDefeats[enemy], 100);
    }
}

// Every picture an event loads on its first frame is there.
TEST_F(Floors21To25ScriptTest, EveryPictureAnEventLoadsIsThere) {
    for (int number : {2110, 2115, 2116, 2117, 2123, 2124, 2210, 2212, 2213, 2214, 2215, 2216, 2220, 2312, 2313,
                       2314, 2315, 2316, 2410, 2411, 2412, 2413, 2414, 2415, 2510, 2511, 2512, 2513}) {
        SCOPED_TRACE(number);
        Fresh();
        Flag(number) = 1;
        Start(number);
        EventFrame(0);
        const CEvent& e = *game->eventList->currentEvent;
        int loaded = 0;
        for (int handle : e.imageHandles) {
            EXPECT_NE(handle, -1);
            loaded += handle > 0;
        }
        EXPECT_GT(e.boxBaseImage, 0);
        EXPECT_GT(e.boxFrameImage, 0);
        if (number >= 2510) {
            EXPECT_EQ(loaded, number == 2510 ? 3 : 4);
        }
    }
}

// In hard mode a head or the door's guardian does not start while the
// party's highest level is above the level its marker shows.
TEST_F(Floors21To25ScriptTest, HardModeGatesTheBattleEventsByTheirLevel) {
    struct Row {
        int floor, number, x, y, level;
    };
    const Row rows[] = {{22, 2213, 60, 60, 225}, {25, 2510, 65, 30, 270}, {25, 2513, 33, 97, 280}};
    CDungeon& d = *game->dungeon;
    CEventList& list = *game->eventList;
    for (const Row& r : rows) {
        for (int over : {0, 1}) {
            SCOPED_TRACE(testing::Message() << r.number << " over " << over);
            Fresh();
            game->party->hardMode = 1;
            game->party->characters[1]->level = r.level + over;
            Flag(r.number) = 1;
            d.Floor = r.floor;
            d.SetupFloor(r.floor);
            list.SetupFloorEvents(r.floor);
            game->system->scene = SCENE_DUNGEON;
            d.state = DUNGEON_IDLE;
            d.PosX = r.x;
            d.PosY = r.y;
            d.CheckCell();
            if (over == 1) {
                EXPECT_EQ(d.state, DUNGEON_GATE_MESSAGE);
                EXPECT_NE(game->system->scene, SCENE_EVENT);
            } else {
                ASSERT_EQ(game->system->scene, SCENE_EVENT);
                EXPECT_EQ(list.currentEvent->number, r.number);
            }
            EXPECT_EQ(Flag(r.number), 1);
        }
    }
}

// Floor 22: the levers swap the two sets, the orb lifts the boss's seal for
// good, and until the town has run its event the way up turns the party back.
TEST_F(Floors21To25ScriptTest, FloorTwentyTwoLeversSealAndWayUp) {
    CDungeon& d = *game->dungeon;
    CEventList& list = *game->eventList;
    list.UnlockExtraFloors();
    EXPECT_EQ(Flag(2218), 1);
    EXPECT_EQ(Flag(2219), 0);
    d.Floor = 22;
    d.SetupFloor(22);
    list.SetupFloorEvents(22);
    // Set A closed, set B open; each lever use swaps them.
    EXPECT_EQ(d.IsBlockedByEvent(45, 51), 1);
    EXPECT_EQ(d.IsBlockedByEvent(48, 54), 0);
    for (int use = 0; use < 2; ++use) {
        SCOPED_TRACE(use);
        EXPECT_EQ(Run(2216, {}, 48, 51).result, EventResult::EVENT_DONE);
        EXPECT_EQ(Flag(2218), use == 0 ? 0 : 1);
        EXPECT_EQ(Flag(2219), use == 0 ? 1 : 0);
        EXPECT_EQ(d.IsBlockedByEvent(45, 51), use == 0 ? 0 : 1);
        EXPECT_EQ(d.IsBlockedByEvent(48, 54), use == 0 ? 1 : 0);
    }
    // Each seal shows its one notice and changes nothing; a marker ends at once.
    for (int seal : {2214, 2218, 2219}) {
        SCOPED_TRACE(seal);
        const std::vector<int> flagsBefore(list.flags, list.flags + EVENT_FLAG_COUNT);
        const ScriptRun run = Run(seal);
        ASSERT_EQ(run.lines.size(), 1u);
        EXPECT_EQ(run.lines[0].speaker, 0);
        EXPECT_EQ(run.lines[0].text, "謎の仕掛けにより通路が封鎖されている。@無理やり突破するのは難しそうだ。");
        EXPECT_EQ(std::vector<int>(list.flags, list.flags + EVENT_FLAG_COUNT), flagsBefore);
    }
    EXPECT_EQ(Run(2217).frames, 1);
    // The boss's seal until the orb.
    EXPECT_EQ(d.IsBlockedByEvent(60, 63), 1);
    Run(2215);
    EXPECT_EQ(d.IsBlockedByEvent(60, 63), 0);
    // The way up: each of the three cells sends the party one cell down
    // while flag 2220 is 1, every time; at 2 nothing starts.
    Flag(2220) = 1;
    for (int value : {1, 1, 2}) {
        Flag(2220) = value;
        for (auto [x, y] : {std::pair{59, 56}, {60, 57}, {61, 56}}) {
            SCOPED_TRACE(testing::Message() << value << " " << x << "," << y);
            game->system->scene = SCENE_DUNGEON;
            d.state = DUNGEON_IDLE;
            d.PosX = x;
            d.PosY = y;
            d.CheckCell();
            if (value == 2) {
                EXPECT_NE(game->system->scene, SCENE_EVENT);
                continue;
            }
            ASSERT_EQ(game->system->scene, SCENE_EVENT);
            ASSERT_NE(list.currentEvent, nullptr);
            EXPECT_EQ(list.currentEvent->number, 2220);
            const ScriptRun run = Play();
            EXPECT_EQ(run.result, EventResult::EVENT_DONE);
            EXPECT_EQ(d.PosX, x);
            EXPECT_EQ(d.PosY, y + 1);
            EXPECT_EQ(Flag(2220), 1);
        }
    }
}

}  // namespace
