// The set as a whole: its factory and the placed-event factory, the arrival
// scenes started by the entry check, the barrier switches, the guests of
// event 319, the items and recruits, and the road from floor 1's boss to
// the bosses of floor 4.
#include <algorithm>

#include "app/system.h"
#include "battle/battle.h"
#include "battle/unit.h"
#include "dungeon/dungeon.h"
#include "events/event_classes.h"
#include "events/event_factory.h"
#include "events/event_list.h"
#include "events/floor_placement.h"
#include "events/gimmicks/floor_links.h"
#include "events/story02_04/story02_04.h"
#include "party/party.h"
#include "platform/platform.h"
#include "tests/support/events/set_kit.h"
#include "tests/support/story_env.h"
#include "tables/character.h"
#include "tables/equip_list.h"

namespace {

// Item counts are static members of CEquipList, so they outlive the game object and would carry
// from one test into the next. Tests that set a count or expect an exact one rely on the clearing
// done in SetUp.
class Floors2To4SetTest : public StoryTest {
protected:
    void SetUp() override {
        StoryTest::SetUp();
        for (int n = 0; n < ITEM_ID_COUNT; ++n) CEquipList::ownedCount[n] = 0;
    }
    CParty& Party() { return *game->party; }
    CEventList& List() { return *game->eventList; }
    // Gives the index of the first placed event with this number, skipping empty slots, or -1 when
    // the floor holds none.
    int SlotOf(int number) {
        for (int i = 0; i < PLACED_EVENT_COUNT; ++i) {
            if (List().placedEvents[i] != nullptr && List().placedEvents[i]->number == number) return i;
        }
        return -1;
    }
};

TEST_F(Floors2To4SetTest, TheSetFactoryServesExactlyItsNumbersAndAgreesWithPlacedEvents) {
    const std::vector<int> numbers = set_kit::NumbersOf(story02_04::kEventNumbers, story02_04::kEventNumberCount);
    set_kit::ExpectServesExactly(List(), CreateStory2to4Event, 200, 499, numbers);
    set_kit::ExpectPlacedAgreesWithCreated(List(), CreateStory2to4Event, set_kit::ClassRowsOf(numbers));
}

// The floor lists: their row counts in every flag state, the cells of the
// story rows and the order of the rows that share a cell.
TEST_F(Floors2To4SetTest, FloorListsHoldTheirRowsCellsAndOrder) {
    for (const set_kit::FloorRowCount& c : {set_kit::FloorRowCount{2, 49, 49}, {3, 76, 76}, {4, 69, 69}}) {
        set_kit::ExpectFloorPlacesItsRows(List(), c);
    }
    NewGame();
    const std::vector<set_kit::StoryRow> story = {
        {2, 200, 84, 60, 0},  {2, 210, 74, 58, 0},  {2, 211, 55, 67, 0},  {2, 212, 66, 70, 8},
        {2, 213, 40, 65, 0},  {2, 220, 40, 65, 0},  {2, 214, 54, 76, 0},  {2, 215, 60, 87, 6},
        {2, 216, 78, 84, 0},  {2, 217, 66, 60, 8},  {2, 218, 55, 67, 0},  {2, 219, 80, 60, 0},
        {3, 300, 38, 37, 0},  {3, 310, 66, 40, 0},  {3, 311, 79, 36, 10}, {3, 312, 64, 51, 0},
        {3, 313, 78, 53, 0},  {3, 314, 57, 47, 0},  {3, 315, 38, 67, 0},  {3, 316, 38, 67, 0},
        {3, 317, 70, 59, 11}, {3, 318, 46, 50, 0},  {3, 319, 42, 59, 32}, {3, 320, 64, 61, 12},
        {3, 321, 57, 47, 0},  {3, 322, 45, 43, 0},  {3, 326, 64, 57, 0},  {3, 327, 70, 59, 116},
        {4, 400, 60, 72, 0},  {4, 410, 81, 73, 0},  {4, 411, 81, 73, 0},  {4, 412, 43, 40, 14},
        {4, 413, 78, 38, 17}, {4, 415, 44, 58, 15}, {4, 416, 62, 82, 0},  {4, 417, 60, 59, 0},
        {4, 418, 82, 52, 0},  {4, 419, 72, 44, 0},  {4, 420, 60, 54, 0},  {4, 421, 54, 54, 0},
        {4, 422, 54, 54, 0},  {4, 424, 81, 38, 0},  {4, 428, 44, 58, 118},
    };
    for (int floor : {2, 3, 4}) {
        set_kit::ExpectStoryRows(List(), floor, story);
        // Each pair names two rows standing on one cell, such as 315 and 316 at (38, 67) on floor
        // 3. Floor 2 also has shared cells, 211 with 218 at (55, 67) and 213 with 220 at (40, 65),
        // but those are covered by the exact order checked below.
        set_kit::ExpectRowOrder(List(), floor, {{315, 316}, {314, 321}, {317, 327}, {410, 411}, {421, 422}, {415, 428}});
        int count = 0;
        const FloorPlacement* rows = FloorPlacementList(floor, List().flags, &count);
        // The story rows of floor 2 stand in the table's order; on a shared
        // cell the later row runs.
        if (floor == 2) {
            std::vector<int> floor2;
            for (int n : set_kit::NumbersOnFloor(List(), 2)) {
                if (n >= 200 && n < 300) floor2.push_back(n);
            }
            // The order is not numeric: 220 stands right after 213, whose cell it shares, and so
            // before 214. Sorting the table by number would fail here.
            EXPECT_EQ(floor2, (std::vector<int>{200, 210, 211, 212, 213, 220, 214, 215, 216, 217, 218, 219}));
        }
        // Each barrier cell holds its marker; on floor 3 the marker comes first.
        for (int i = 0; i < count; ++i) {
            const int n = rows[i].number;
            if (n != 323 && n != 324 && n != 426) continue;
            // Barriers 323 and 324 share marker 325, while 426 has its own, 427.
            const int marker = n == 426 ? 427 : 325;
            bool found = false;
            for (int k = 0; k < count; ++k) {
                // A marker counts only when it stands on the barrier's own cell. For 323 and 324
                // it must also have a smaller row index than the barrier (k < i); for 426 its
                // place in the list is free.
                found |= rows[k].number == marker && rows[k].x == rows[i].x && rows[k].y == rows[i].y &&
                         (n == 426 || k < i);
            }
            EXPECT_TRUE(found) << n << " at " << rows[i].x << "," << rows[i].y;
        }
    }
}

// The scene is not started by hand. The player is put on the arrival cell of the stairs and whole
// game frames run until the dungeon itself hands over to the event.
TEST_F(Floors2To4SetTest, ArrivalScenesStartFromTheEntryCheckAtTheStairsArrivalCells) {
    struct Case {
        int stairsExtra, floor, arrival;
    };
    for (const Case& c : {Case{100, 2, 200}, Case{203, 3, 300}, Case{302, 4, 400}}) {
        SCOPED_TRACE(c.arrival);
        NewGame();
        // NewGame has just reset the flags, so the unlocking has to be repeated here, before floor
        // 4 is set up.
        if (c.floor == 4) List().UnlockFloors4To6();
        const FloorLink* link = FindFloorLink(FloorLinkKind::STAIRS_UP, c.stairsExtra);
        ASSERT_NE(link, nullptr);
        ASSERT_EQ(link->floor, c.floor);
        CDungeon& d = *game->dungeon;
        d.Floor = c.floor;
        d.PosX = link->x;
        d.PosY = link->y;
        d.SetupFloor(c.floor);
        // Places the arrival event by hand only when SetupFloor has not already done so, so that
        // the cell does not get a second copy.
        if (SlotOf(c.arrival) < 0) List().PlaceEvent(c.arrival, link->x, link->y, 0);
        d.state = DUNGEON_FLOOR_TITLE;
        game->system->scene = SCENE_DUNGEON;
        game->system->sceneTimer = 0;
        // The limit of 600 frames keeps a scene that never starts from hanging the test; the
        // assertion on the scene after the loop then reports it.
        for (int i = 0; i < 600 && game->system->scene == SCENE_DUNGEON; ++i) RunFrame(*game);
        ASSERT_EQ(game->system->scene, SCENE_EVENT);
        ASSERT_NE(List().currentEvent, nullptr);
        EXPECT_EQ(List().currentEvent->number, c.arrival);
        EXPECT_EQ(Play().result, EventResult::EVENT_DONE);
        EXPECT_EQ(Flag(c.arrival), 2);
    }
}

// The flags carry through the whole test: each switch is run in pairs, so that the second run
// brings back the state the first one changed, and the barriers are then tried in that restored
// state.
TEST_F(Floors2To4SetTest, SwitchesSwapTheBarrierSetsAndBarriersOnlyShowTheirNotice) {
    ASSERT_EQ(Flag(323), 0);
    ASSERT_EQ(Flag(324), 1);
    // Event 322 is run with the dungeon on floor 3 and on floor 12, and has to swap the same two
    // flags on both. The second run in each pass restores 323 = 0 and 324 = 1 for the next pass.
    for (int floor : {3, 12}) {
        SCOPED_TRACE(floor);
        game->dungeon->Floor = floor;
        Run(322);
        EXPECT_EQ(Flag(323), 1);
        EXPECT_EQ(Flag(324), 0);
        const ScriptRun back = Run(322);
        EXPECT_EQ(back.frames, 61);  // a frame of choice, 40 up, 20 down
        EXPECT_EQ(Flag(323), 0);
        EXPECT_EQ(Flag(324), 1);
    }
    // The switch's own flag stays at 1 instead of going to 2 as a finished scene's does, so it can
    // be used again.
    EXPECT_EQ(Flag(322), 1);
    ASSERT_EQ(Flag(425), 0);
    Run(424);
    EXPECT_EQ(Flag(425), 1);
    EXPECT_EQ(Flag(426), 0);
    Run(424);
    EXPECT_EQ(Flag(425), 0);
    EXPECT_EQ(Flag(426), 1);
    for (int barrier : {323, 324, 426}) {
        const ScriptRun run = Run(barrier);
        ASSERT_EQ(run.lines.size(), 1u);
        EXPECT_EQ(run.lines[0].speaker, 0);
        // The press on frame 7 comes too early and frame 8 has none, so the notice closes on frame
        // 9.
        EXPECT_EQ(run.frames, 9);  // decide counts from frame 8; the player presses on odd frames
    }
    // The markers end on their first frame, and the two checks that follow show that neither they
    // nor the barriers have moved a flag.
    EXPECT_EQ(Run(325).frames, 1);
    EXPECT_EQ(Run(427).frames, 1);
    EXPECT_EQ(Flag(323), 0);
    EXPECT_EQ(Flag(426), 1);
}

TEST_F(Floors2To4SetTest, GuestsFightInSlotsZeroAndOneAndTheirRecordsKeepTheirValues) {
    CParty& party = Party();
    // Members 1 and 2 fill the first two places, so finding 44 and 42 in those units shows that
    // the guests took the places over.
    party.formation[0] = 1;
    party.formation[1] = 2;
    Start(319, 42, 59, 32);
    CEvent* e = List().currentEvent;
    // The button goes down on even passes and up on odd ones, so that each press is a new one. The
    // limit only stops a scene that never reaches its battle.
    for (int i = 0; i < 20000 && game->system->scene != SCENE_BATTLE; ++i) EventFrame(i % 2 == 0 ? PAD_BUTTON1 : 0);
    ASSERT_EQ(game->system->scene, SCENE_BATTLE);
    CBattle& battle = *game->battle;
    ASSERT_NE(battle.units[0], nullptr);
    ASSERT_NE(battle.units[1], nullptr);
    EXPECT_EQ(battle.units[0]->id, 44);
    EXPECT_EQ(battle.units[1]->id, 42);
    EXPECT_EQ(battle.units[0]->level, 54);
    EXPECT_EQ(battle.rematchSlots[13], 9030);
    EXPECT_EQ(battle.kind, BATTLE_KIND_NO_REMATCH);
    EXPECT_EQ(party.characters[44]->level, 1);  // the raise lives in the units only
    EXPECT_EQ(party.characters[42]->levelBonus[0], 0);
    // The battle is not fought: it is reset and the scene set back by hand, after which Play
    // carries the waiting event on to its end.
    battle.Reset();
    game->system->scene = SCENE_EVENT;
    EXPECT_EQ(Play().result, EventResult::EVENT_DONE);
    EXPECT_EQ(e == nullptr, false);
    EXPECT_EQ(party.characters[44]->level, 1);
    EXPECT_EQ(Flag(326), 2);

    // Once the time mage has joined the party fights the weaker form alone.
    NewGame();
    // With 44 joined, the same event has to lead to enemy 9037. Level 30 is a recognisable value
    // that must still stand in the record of 42 afterwards.
    Party().joined[44] = 1;
    Party().characters[42]->level = 30;
    const ScriptRun run = Run(319);
    ASSERT_EQ(run.battles.size(), 1u);
    EXPECT_EQ(run.battles[0], (std::vector<int>{0, 9037, 0, 0, 0}));
    EXPECT_EQ(Party().characters[42]->level, 30);
}

// A script of one kit step, run frame by frame.
class StepProbe : public CEvent {
public:
    enum Kind { PICTURE, FLASH_UP, FLASH_DOWN, REFIGHT } kind;
    bool done = false;
    StepProbe(CEventList* list, Kind k) : kind(k) { InitEventClass(*this, list, 0, 0, 10001, 0); }
    // The frame counter is raised before the step is called, so the step sees the new count. The
    // event itself never ends; the test loop watches done, which holds the step's latest answer.
    EventResult Run() override {
        ++stepFrame;
        switch (kind) {
            case PICTURE: done = PictureStep(*this, 3, 10); break;
            case FLASH_UP: done = WhiteFlashUpStep(*this, 10); break;
            case FLASH_DOWN: done = WhiteFlashDownStep(*this); break;
            case REFIGHT: done = RefightAfterBattleStep(*this, 9302); break;
        }
        return EventResult::EVENT_CONTINUE;
    }
};

TEST_F(Floors2To4SetTest, KitStepsEndOnTheirFrames) {
    struct Case {
        StepProbe::Kind kind;
        int lastFrame;
        bool entersNext;
    };
    for (const Case& c : {Case{StepProbe::PICTURE, 80, true}, Case{StepProbe::FLASH_UP, 40, true},
                          Case{StepProbe::FLASH_DOWN, 20, false}, Case{StepProbe::REFIGHT, 100, false}}) {
        SCOPED_TRACE(c.lastFrame);
        StepProbe probe(&List(), c.kind);
        // Starts from 3 so that the end value tells how the count is written: it has to be exactly
        // 100, not 3 with something added.
        Party().enemyDefeats[9302] = 3;
        int frame = 0;
        // A step that never finishes leaves the loop with frame at 500, which matches no case and
        // fails the check below.
        while (!probe.done && frame < 500) {
            probe.Run();
            ++frame;
        }
        EXPECT_EQ(frame, c.lastFrame);
        // PICTURE and FLASH_UP are given 10 as the step to go on to, and must have moved there by
        // the time they report done. The other two take no such argument.
        if (c.entersNext) { EXPECT_EQ(probe.step, 10); }
        if (c.kind == StepProbe::REFIGHT) { EXPECT_EQ(Party().enemyDefeats[9302], 100); }
    }
}

TEST_F(Floors2To4SetTest, ItemsAndRecruitsChangeAsTheScenesSay) {
    CParty& party = Party();
    // An unusual total, so that a recruit's experience of 777 can only have come from the party.
    party.totalExp = 777;
    // Story items are set to one whatever was held; the glands are added.
    struct Item {
        int event, flag, item, before, after;
    };
    // The counts held before tell setting from adding: 821 goes from 5 to 1 and is set, while 824
    // goes from 2 to 3 and is added to. For 822 and 825, which start at 0, both would give 1.
    for (const Item& c : {Item{214, 214, 821, 5, 1}, Item{310, 310, 822, 0, 1}, Item{416, 416, 823, 3, 1},
                          Item{317, 317, 824, 2, 3}, Item{415, 415, 825, 0, 1}}) {
        SCOPED_TRACE(c.event);
        Flag(c.flag) = 1;
        CEquipList::ownedCount[c.item] = c.before;
        CEquipList::everObtained[c.item] = 0;
        Run(c.event);
        EXPECT_EQ(CEquipList::ownedCount[c.item], c.after);
        EXPECT_EQ(CEquipList::everObtained[c.item], 1);
    }
    struct Join {
        int event, roster;
        std::function<void()> setup;
    };
    // Each setup gives what its scene asks for before the member joins: three of item 561 for 218,
    // one of 826 for 316, thirty kinds beaten (ids 101 to 130) for 411, and two finished events
    // for 422. All of them run in one game, so state builds up from row to row.
    const Join joins[] = {
        {210, 9, [&] { Flag(210) = 1; }},
        {218, 10, [&] { Flag(218) = 1; CEquipList::ownedCount[561] = 3; }},
        {312, 12, [&] { Flag(312) = 1; }},
        {316, 15, [&] { Flag(316) = 1; CEquipList::ownedCount[826] = 1; }},
        {320, 11, [&] {}},
        {411, 18, [&] { Flag(411) = 1; for (int id = 101; id < 131; ++id) party.enemyDefeats[id] = 1; }},
        {422, 25, [&] { Flag(422) = 1; Flag(511) = 2; Flag(610) = 2; }},
    };
    for (const Join& j : joins) {
        SCOPED_TRACE(j.event);
        j.setup();
        ASSERT_EQ(party.joined[j.roster], 0);
        Run(j.event);
        EXPECT_EQ(party.joined[j.roster], 1);
        EXPECT_EQ(party.characters[j.roster]->exp, 777);
        EXPECT_EQ(party.characters[j.roster]->skillPoints, 3);
    }
    // The items asked for by 218 and 316 are used up by the joining.
    EXPECT_EQ(CEquipList::ownedCount[561], 0);
    EXPECT_EQ(CEquipList::ownedCount[826], 0);
    // A joined character is left as it is.
    party.characters[9]->exp = 5;
    // Opens the scene again for a member who is already there. Joining a second time would
    // overwrite the 5 with 777; the scene must still finish and set its flag to 2.
    Flag(210) = 1;
    Run(210);
    EXPECT_EQ(party.characters[9]->exp, 5);
    EXPECT_EQ(Flag(210), 2);
}

// One game is played through in story order, with only a few flags and items set by hand. What one
// event opens is what the next needs, so the order of the lists below matters.
TEST_F(Floors2To4SetTest, TheStoryRunsFromFloorOnesBossThroughFloorsTwoToFourToTheFloorFourBosses) {
    CParty& party = Party();
    game->dungeon->Floor = 1;
    Flag(111) = 1;
    Flag(118) = 2;  // floor 1's side scenes that open floor-2 scenes
    Flag(122) = 2;
    Flag(215) = 1;
    Flag(216) = 1;
    Flag(210) = 1;
    Flag(419) = 1;  // opened by floor 1's event 117
    ASSERT_EQ(Run(111, {}, 65, 53, 5).result, EventResult::EVENT_DONE);
    // Each event runs only while its flag is 1, and writes the flags that open the next.
    const int floor2[] = {200, 210, 211, 212, 213, 214, 215, 216, 217, 219, 220};
    const int floor3[] = {300, 310, 311, 312, 313, 314, 315, 317, 319, 320, 316, 318, 321};
    const int floor4[] = {400, 416, 417, 418, 419, 420, 421, 410, 411, 412, 413, 415};
    CEquipList::ownedCount[561] = 3;  // three leaves dropped on the way
    CEquipList::ownedCount[28] = 1;   // the drink bought in the shop
    for (int n : floor2) {
        // Checking the flag before each run stops the test at the first event that was not opened,
        // and names it, instead of letting later ones fail in its wake.
        ASSERT_EQ(Flag(n), 1) << n;
        ASSERT_EQ(Run(n).result, EventResult::EVENT_DONE) << n;
    }
    ASSERT_EQ(Flag(218), 1);
    Run(218);
    for (int n : floor3) {
        ASSERT_EQ(Flag(n), 1) << n;
        ASSERT_EQ(Run(n).result, EventResult::EVENT_DONE) << n;
    }
    // Has to come before the floor 4 list, whose first event is the arrival scene 400.
    List().UnlockFloors4To6();
    for (int id = 101; id < 131; ++id) party.enemyDefeats[id] += 1;  // thirty kinds beaten on the way
    ScriptRun last;
    for (int n : floor4) {
        ASSERT_EQ(Flag(n), 1) << n;
        last = Run(n);
        ASSERT_EQ(last.result, EventResult::EVENT_DONE) << n;
    }
    // Here last still holds the run of 415, the final entry of the floor 4 list.
    EXPECT_EQ(last.battles, (std::vector<std::vector<int>>{{0, 9040, 0, 0, 0}}));
    // The second gland and the antidote, then the cure of floor 3.
    EXPECT_EQ(CEquipList::ownedCount[824], 1);
    EXPECT_EQ(CEquipList::ownedCount[825], 1);
    // Events 220 and 316 were already played once in the floor lists. They are played again now
    // that 825 is held: 220 gives item 826, and 316 needs it for member 15 to join.
    Run(220);
    EXPECT_EQ(CEquipList::ownedCount[826], 1);
    EXPECT_EQ(Flag(513), 1);
    Run(316);
    EXPECT_EQ(Flag(316), 2);
    for (int n : {9, 10, 11, 12, 15, 18}) EXPECT_EQ(party.joined[n], 1) << n;
    // Events 200, 318 and 420 are played above but not listed here, so nothing is claimed about
    // their final flags.
    for (int n : {210, 211, 212, 213, 214, 215, 216, 217, 218, 219, 220, 300, 310, 311, 312, 313, 314, 315, 316,
                  317, 319, 320, 321, 400, 410, 411, 412, 413, 415, 416, 417, 418, 419, 421})
        EXPECT_EQ(Flag(n), 2) << n;
    // The pieces come from 214, 310 and 416, one on each floor, so this flag depends on all three
    // lists having run.
    EXPECT_EQ(Flag(510), 1);  // all three pieces of scrap iron
    EXPECT_EQ(Flag(43), 1);
    EXPECT_EQ(Flag(710), 1);
    EXPECT_EQ(Flag(712), 1);
}

}  // namespace
