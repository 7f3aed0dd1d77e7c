// Scenes started from the command line: the option forms, each start kind
// reaching its scene through the game's own objects, the planned first
// action, the state summary, and the ids that must end the run.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/entry.h"
#include "app/save_paths.h"
#include "app/start.h"
#include "app/system.h"
#include "battle/battle.h"
#include "spells/spell.h"
#include "dungeon/dungeon.h"
#include "events/event.h"
#include "events/event_list.h"
#include "party/party.h"
#include "platform/platform.h"
#include "tables/character.h"
#include "tables/equip_list.h"
#include "town/town.h"
#include "app_test_support.h"

namespace {

// Builds options from the three texts and leaves the remaining fields at their defaults. Tests
// that need flags, items or winBattles set them on the result.
RunOptions Options(const std::string& start, const std::string& party = {}, const std::string& cast = {}) {
    RunOptions options;
    options.start = start;
    options.party = party;
    options.cast = cast;
    return options;
}

TEST(StartOptionsTest, FormsTable) {
    struct Case {
        const char* start;
        const char* party;
        const char* cast;
        bool ok;
        // Compared when the plan is accepted; in the refused rows it is a filler that no check
        // reads.
        StartKind kind;
    };
    // The rows pin the limits from both sides: five enemies pass and six fail, corridor depth 9999
    // passes and 10000 fails, a cell coordinate of 128 is too large, and roster numbers 0 and 57
    // are both outside the range. A party or a cast needs a start to go with it, and a cast is
    // refused for a floor or a corridor.
    const Case cases[] = {
        {"battle:101", "", "", true, StartKind::BATTLE},
        {"battle:101,102:2,103", "", "", true, StartKind::BATTLE},
        {"battle:1,2,3,4,5", "", "", true, StartKind::BATTLE},
        {"battle:101", "", "20005", true, StartKind::BATTLE},
        {"floor:3", "", "", true, StartKind::FLOOR},
        {"floor:24:60:61", "1,2,3,4:20", "", true, StartKind::FLOOR},
        {"event:111", "", "", true, StartKind::EVENT},
        {"corridor:1", "", "", true, StartKind::CORRIDOR},
        {"corridor:9999", "5,2:10", "", true, StartKind::CORRIDOR},
        {"town", "7", "", true, StartKind::TOWN},
        {"", "", "", true, StartKind::NONE},
        // malformed or out of range
        {"battle:", "", "", false, StartKind::NONE},
        {"battle:1,2,3,4,5,6", "", "", false, StartKind::NONE},
        {"battle:101:0", "", "", false, StartKind::NONE},
        {"battle:101:1:1", "", "", false, StartKind::NONE},
        {"battle:-5", "", "", false, StartKind::NONE},
        {"battle:10000", "", "", false, StartKind::NONE},
        {"battle:101,,102", "", "", false, StartKind::NONE},
        {"floor:0", "", "", false, StartKind::NONE},
        {"floor:3:4", "", "", false, StartKind::NONE},
        {"floor:3:128:5", "", "", false, StartKind::NONE},
        {"floor:x", "", "", false, StartKind::NONE},
        {"event:", "", "", false, StartKind::NONE},
        {"event:1e3", "", "", false, StartKind::NONE},
        {"corridor:0", "", "", false, StartKind::NONE},
        {"corridor:10000", "", "", false, StartKind::NONE},
        {"corridor:", "", "", false, StartKind::NONE},
        {"corridor", "", "", false, StartKind::NONE},
        {"corridor:5:1", "", "", false, StartKind::NONE},
        {"corridor:-5", "", "", false, StartKind::NONE},
        {"corridor:5", "", "20005", false, StartKind::NONE},
        {"towns", "", "", false, StartKind::NONE},
        {"dungeon:1", "", "", false, StartKind::NONE},
        {"town", "0", "", false, StartKind::NONE},
        {"town", "57", "", false, StartKind::NONE},
        {"town", "1,1", "", false, StartKind::NONE},
        {"town", "1,2,3,4,5,6,7,8,9,10,11,12,13", "", false, StartKind::NONE},
        {"town", "1,2:0", "", false, StartKind::NONE},
        {"town", "1,2:", "", false, StartKind::NONE},
        {"town", ":5", "", false, StartKind::NONE},
        {"", "1,2", "", false, StartKind::NONE},
        {"floor:1", "", "20005", false, StartKind::NONE},
        {"battle:101", "", "abc", false, StartKind::NONE},
    };
    for (const Case& c : cases) {
        StartPlan plan;
        std::string error;
        // Parsing judges the form and the ranges, not whether an id exists: battle:9999 is well
        // formed and is turned down later by StartSession::Begin.
        const bool ok = ParseStartPlan(Options(c.start, c.party, c.cast), plan, error);
        EXPECT_EQ(ok, c.ok) << c.start << " / " << c.party << " / " << c.cast << ": " << error;
        if (ok) {
            EXPECT_EQ(plan.kind, c.kind) << c.start;
        } else {
            // A refusal has to come with a text, since that is what tells the user which option
            // was wrong.
            EXPECT_FALSE(error.empty()) << c.start;
        }
    }
}

TEST(StartOptionsTest, ValuesAreKept) {
    StartPlan plan;
    std::string error;
    // The number after a colon means different things: in the enemy list it is the variant of that
    // one enemy, while in the party list it closes the list and is the level of the whole party.
    // So 102:2 is enemy 102 in variant 2, and 5,2,9:30 is three members at level 30.
    ASSERT_TRUE(ParseStartPlan(Options("battle:101,102:2", "5,2,9:30", "20005"), plan, error)) << error;
    ASSERT_EQ(plan.enemies.size(), 2u);
    EXPECT_EQ(plan.enemies[0].id, 101);
    // An enemy given without a variant gets 1, which fits the refusal of variant 0 in the table
    // above.
    EXPECT_EQ(plan.enemies[0].variant, 1);
    EXPECT_EQ(plan.enemies[1].id, 102);
    EXPECT_EQ(plan.enemies[1].variant, 2);
    EXPECT_EQ(plan.party, (std::vector<int>{5, 2, 9}));
    EXPECT_EQ(plan.partyLevel, 30);
    EXPECT_EQ(plan.cast, 20005);

    // The plan filled by the previous parse is used again on purpose. Its party, level 30 and cast
    // 20005 must give way to an empty list, 0 and -1, so a parse may not leave earlier values
    // standing.
    ASSERT_TRUE(ParseStartPlan(Options("floor:24:60:61"), plan, error)) << error;
    EXPECT_EQ(plan.floor, 24);
    EXPECT_TRUE(plan.cellGiven);
    EXPECT_EQ(plan.x, 60);
    EXPECT_EQ(plan.y, 61);
    EXPECT_TRUE(plan.party.empty());
    EXPECT_EQ(plan.partyLevel, 0);
    // With no action planned the field holds -1.
    EXPECT_EQ(plan.cast, -1);

    ASSERT_TRUE(ParseStartPlan(Options("corridor:37"), plan, error)) << error;
    EXPECT_EQ(plan.depth, 37);
}

TEST(StartOptionsTest, FlagsAndItemsForms) {
    struct Case {
        const char* start;
        const char* flags;
        const char* items;
        bool ok;
    };
    // A flag is written number=value, with numbers up to 9999 and values 0 to 2; an item is
    // written id:count, with ids 1 to 1999 and counts up to 9999. The separators are not
    // interchangeable, a trailing comma is an error, and neither list is accepted without a start.
    const Case cases[] = {
        {"town", "30=2,44=2", "862:3,806", true},
        {"town", "0=0,9999=1", "1:0,1999:9999", true},
        {"", "30=2", "", false},
        {"", "", "862", false},
        {"town", "30", "", false},
        {"town", "30=3", "", false},
        {"town", "10000=1", "", false},
        {"town", "30=2,", "", false},
        {"town", "", "0:1", false},
        {"town", "", "2000", false},
        {"town", "", "862:10000", false},
        {"town", "", "862=3", false},
        {"town", "", "862:1:1", false},
    };
    for (const Case& c : cases) {
        RunOptions options = Options(c.start);
        options.flags = c.flags;
        options.items = c.items;
        StartPlan plan;
        std::string error;
        EXPECT_EQ(ParseStartPlan(options, plan, error), c.ok) << c.flags << " / " << c.items << ": " << error;
        if (!c.ok) {
            EXPECT_FALSE(error.empty()) << c.flags << " / " << c.items;
        }
    }
    RunOptions options = Options("town");
    options.flags = "30=2,44=1";
    options.items = "862:3,806";
    StartPlan plan;
    std::string error;
    ASSERT_TRUE(ParseStartPlan(options, plan, error)) << error;
    // The pairs keep the order in which they were written.
    EXPECT_EQ(plan.flags, (std::vector<std::pair<int, int>>{{30, 2}, {44, 1}}));
    // An item without a count means one piece, so 806 becomes {806, 1}.
    EXPECT_EQ(plan.items, (std::vector<std::pair<int, int>>{{862, 3}, {806, 1}}));
}

TEST(StartOptionsTest, CommandLineTakesTheStartOptions) {
    // Mixes the two spellings, a value as the next word and a value after an equals sign, so both
    // are covered by one line.
    std::vector<std::string> words = {"game",        "--start", "battle:101", "--party=1,2:5", "--cast", "20005",
                                      "--state-out", "s.json",  "--flags",    "30=2",          "--items=862:2"};
    std::vector<char*> argv;
    // The pointers lead into the strings of words, which therefore must stay alive and unchanged
    // until the parse is done. The array has no closing null pointer; the parser is given the
    // count.
    for (std::string& w : words) argv.push_back(w.data());
    RunOptions options;
    std::string out;
    ASSERT_EQ(ParseRunOptions(static_cast<int>(argv.size()), argv.data(), options, out), 0) << out;
    EXPECT_EQ(options.start, "battle:101");
    EXPECT_EQ(options.party, "1,2:5");
    EXPECT_EQ(options.cast, "20005");
    EXPECT_EQ(options.stateOut, "s.json");
    EXPECT_EQ(options.flags, "30=2");
    EXPECT_EQ(options.items, "862:2");

    // Three ways to be wrong: a value that is missing at the end of the line, an option given
    // twice, and an equals sign with nothing after it.
    const std::vector<std::vector<std::string>> bad = {
        {"game", "--start"}, {"game", "--start", "town", "--start", "town"}, {"game", "--state-out="}};
    // Each line is copied because argv needs writable char pointers, which the const list cannot
    // give.
    for (std::vector<std::string> line : bad) {
        argv.clear();
        for (std::string& w : line) argv.push_back(w.data());
        EXPECT_EQ(ParseRunOptions(static_cast<int>(argv.size()), argv.data(), options, out), -1) << line.back();
        EXPECT_FALSE(out.empty());
    }
}

// The shortcut that wins every battle is for captures of a started scene:
// a plan carries it, and a planned first action, which it would leave no
// battle to play in, is refused beside it.
TEST(StartOptionsTest, WonBattlesArePlannedWithoutACast) {
    RunOptions options = Options("event:2821");
    options.winBattles = true;
    StartPlan plan;
    std::string error;
    ASSERT_TRUE(ParseStartPlan(options, plan, error)) << error;
    EXPECT_TRUE(plan.winBattles);
    // Parsing into the same plan again must clear the switch, or one captured run would carry it
    // over to the next.
    ASSERT_TRUE(ParseStartPlan(Options("event:2821"), plan, error)) << error;
    EXPECT_FALSE(plan.winBattles);

    options = Options("battle:101", "", "20005");
    options.winBattles = true;
    EXPECT_FALSE(ParseStartPlan(options, plan, error));
    // The message has to name the option that clashes, not merely report a failure.
    EXPECT_NE(error.find("--win-battles"), std::string::npos) << error;
}

class StartSessionTest : public ::testing::Test {
protected:
    // The game is built once and shared by the tests of this suite, so whatever a test leaves in
    // the party, dungeon or event flags is still there for the next one. The tests lean on
    // StartSession::Begin to set up the parts they check.
    static void SetUpTestSuite() { objects = BuildStartedGame(); }
    static void TearDownTestSuite() { CDungeon::floorDataRoot.clear(); }
    // A failed ASSERT leaves a test at once, possibly with a key still held; clearing here keeps
    // that key from driving the next test.
    void TearDown() override { ClearInjectedKeys(); }
    void SetUp() override {
        // The same seed before each test makes its random draws repeatable, as long as the number
        // of draws before a given point stays the same.
        SeedRandom(1);
        ClearInjectedKeys();
        objects->battle->Reset();
        // Puts the game back on the title, whatever scene the last test ended in.
        objects->system->scene = SCENE_TITLE;
    }

    // Parses a start that is expected to be valid. It uses EXPECT because ASSERT cannot be used in
    // a function that returns a value; after a failed parse the test therefore carries on with
    // whatever the plan holds.
    static StartPlan Plan(const std::string& start, const std::string& party = {}, const std::string& cast = {}) {
        StartPlan plan;
        std::string error;
        EXPECT_TRUE(ParseStartPlan(Options(start, party, cast), plan, error)) << error;
        return plan;
    }
    // Static because the framework makes a new fixture object for each test, while the game has to
    // outlive them.
    static GameObjects* objects;
};
GameObjects* StartSessionTest::objects = nullptr;

TEST_F(StartSessionTest, BattleStartIsAnEncounterOnFloorOne) {
    GameObjects& g = *objects;
    StartSession session(Plan("battle:101,102:1"));
    std::string error;
    ASSERT_TRUE(session.Begin(g, error)) << error;
    EXPECT_EQ(g.system->scene, SCENE_BATTLE);
    EXPECT_EQ(g.battle->state, BATTLE_INTRO);
    EXPECT_EQ(g.battle->kind, BATTLE_KIND_RANDOM);
    // Slots 0 to 11 belong to the party and the enemies follow from 12. Two enemies take 12 and 13
    // and leave 14 empty.
    ASSERT_NE(g.battle->units[12], nullptr);
    ASSERT_NE(g.battle->units[13], nullptr);
    EXPECT_EQ(g.battle->units[12]->id, 101);
    EXPECT_EQ(g.battle->units[13]->id, 102);
    EXPECT_EQ(g.battle->units[14], nullptr);
    // Without a party option, slots 0 to 3 hold roster members 1 to 4.
    for (int s = 0; s < 4; ++s) {
        ASSERT_NE(g.battle->units[s], nullptr) << s;
        EXPECT_EQ(g.battle->units[s]->id, s + 1);
        EXPECT_GT(g.battle->units[s]->hp, 0);
    }
    // After the battle the party stands on floor 1, where the gate leaves it.
    EXPECT_EQ(g.dungeon->Floor, 1);
    EXPECT_EQ(g.dungeon->PosX, 65);
    EXPECT_EQ(g.dungeon->PosY, 65);
    EXPECT_EQ(g.dungeon->state, DUNGEON_ENCOUNTER);
    EXPECT_EQ(g.party->dungeonEntries, 1);

    // A lone enemy stands in the middle slot.
    StartSession single(Plan("battle:101"));
    // Begins again on the same objects with the two-enemy battle still standing, so slot 12 being
    // empty also shows that the earlier enemies were cleared.
    ASSERT_TRUE(single.Begin(g, error)) << error;
    EXPECT_EQ(g.battle->units[12], nullptr);
    ASSERT_NE(g.battle->units[13], nullptr);
    EXPECT_EQ(g.battle->units[13]->id, 101);
}

TEST_F(StartSessionTest, FloorStartDepartsThroughTheGate) {
    GameObjects& g = *objects;
    struct Case {
        const char* start;
        int floor, x, y;
    };
    // The last case's cell holds no event, so nothing starts when its title ends.
    const Case cases[] = {{"floor:1", 1, 65, 65}, {"floor:1:65:53", 1, 65, 53}, {"floor:3", 3, 39, 37}};
    for (const Case& c : cases) {
        StartSession session(Plan(c.start));
        std::string error;
        ASSERT_TRUE(session.Begin(g, error)) << c.start << ": " << error;
        EXPECT_EQ(g.system->scene, SCENE_DUNGEON) << c.start;
        EXPECT_EQ(g.dungeon->state, DUNGEON_FLOOR_TITLE) << c.start;
        EXPECT_EQ(g.dungeon->mode, DUNGEON_MODE_TREE) << c.start;
        EXPECT_EQ(g.dungeon->Floor, c.floor) << c.start;
        EXPECT_EQ(g.dungeon->PosX, c.x) << c.start;
        EXPECT_EQ(g.dungeon->PosY, c.y) << c.start;
        // The grid is indexed by x first, then y. The party must not be put inside rock, where it
        // could not stand.
        EXPECT_NE(g.dungeon->TerrainGrid[c.x][c.y], TERRAIN_ROCK) << c.start;
        EXPECT_EQ(g.town->facility, TOWN_SQUARE) << c.start;
    }
    // The floor runs on: its title ends (cut short by one cancel) and the
    // party stands idle.
    InjectKeyState(SCAN_X, true);
    ASSERT_TRUE(RunFrame(g));
    ClearInjectedKeys();
    // The frame limit turns a title that never ends into a failed state check below instead of a
    // hanging test.
    for (int frame = 0; frame < 260 && g.dungeon->state == DUNGEON_FLOOR_TITLE; ++frame) ASSERT_TRUE(RunFrame(g));
    EXPECT_EQ(g.system->scene, SCENE_DUNGEON);
    EXPECT_EQ(g.dungeon->state, DUNGEON_IDLE);
}

TEST_F(StartSessionTest, CorridorStartTakesTheDeepHolesWayDown) {
    GameObjects& g = *objects;
    CDungeon& d = *g.dungeon;
    // Left over from an earlier trip: cleared on the way down.
    d.floorBuffs[0] = {2, 5};
    d.runKills = 9;
    d.runCount = 4;
    // Begins from another dungeon mode, so the mode checked below must have been set by the start
    // itself.
    d.mode = DUNGEON_MODE_CORRIDOR_BASE;
    StartSession session(Plan("corridor:5", "5,2,9"));
    std::string error;
    ASSERT_TRUE(session.Begin(g, error)) << error;
    EXPECT_EQ(g.system->scene, SCENE_DUNGEON);
    EXPECT_EQ(d.state, DUNGEON_FLOOR_TITLE);
    EXPECT_EQ(d.mode, DUNGEON_MODE_CORRIDOR);
    EXPECT_EQ(d.Floor, 5);
    EXPECT_EQ(d.EnemyLv, 215);
    EXPECT_EQ(d.floorStepLimit, 400);
    EXPECT_EQ(d.floorBuffs[0].floorsLeft, 0);
    EXPECT_EQ(d.runKills, 0);
    EXPECT_EQ(d.runCount, 0);
    EXPECT_EQ(g.system->bgmNumber, 130);
    EXPECT_EQ(g.party->deepestCorridorLayer, 0);  // a depth not yet reached
    // The nine places not written out are 0, which stands for an empty slot, so the loop also
    // checks that nobody else was left in the party.
    const int formation[12] = {5, 2, 9};
    for (int s = 0; s < 12; ++s) {
        EXPECT_EQ(g.party->formation[s], formation[s]) << s;
        EXPECT_EQ(g.party->entryFormation[s], formation[s]) << s;
    }
    // In the maze of that depth.
    const int startX = d.PosX, startY = d.PosY;
    EXPECT_TRUE(startX >= 51 && startX <= 76 && startY >= 51 && startY <= 76) << startX << "," << startY;
    EXPECT_EQ(d.TerrainGrid[startX][startY], TERRAIN_FLOOR);
    // The range of columns begins at 51, so column 50 in the same row has to be solid: it is the
    // wall around the maze.
    EXPECT_EQ(d.TerrainGrid[50][startY], TERRAIN_ROCK);

    // The title ends (cut short by one cancel) and the party walks one cell
    // through an open side.
    InjectKeyState(SCAN_X, true);
    ASSERT_TRUE(RunFrame(g));
    ClearInjectedKeys();
    for (int frame = 0; frame < 260 && d.state == DUNGEON_FLOOR_TITLE; ++frame) ASSERT_TRUE(RunFrame(g));
    ASSERT_EQ(d.state, DUNGEON_IDLE);
    // Each row ties the bit tested in the open mask to the key and to the step it should cause. Up
    // is dy -1, so y grows downwards.
    const struct {
        int facing, scan, dx, dy;
    } kSides[] = {{FACING_UP, SCAN_UP, 0, -1},
                  {FACING_RIGHT, SCAN_RIGHT, 1, 0},
                  {FACING_DOWN, SCAN_DOWN, 0, 1},
                  {FACING_LEFT, SCAN_LEFT, -1, 0}};
    bool walked = false;
    for (const auto& side : kSides) {
        // The maze may differ from run to run of the generator, so the direction is looked up, not
        // fixed. A side counts if the terrain is open and no event stands in the way.
        if ((d.OpenMask(startX, startY, 0) & side.facing) == 0 ||
            d.IsBlockedByEvent(startX + side.dx, startY + side.dy) != 0)
            continue;
        InjectKeyState(side.scan, true);
        // The key is held until the position changes and is let go at once, so the party takes a
        // single step. If nothing moves within 60 frames, the position checks below fail.
        for (int frame = 0; frame < 60 && d.PosX == startX && d.PosY == startY; ++frame) ASSERT_TRUE(RunFrame(g));
        ClearInjectedKeys();
        EXPECT_EQ(d.PosX, startX + side.dx);
        EXPECT_EQ(d.PosY, startY + side.dy);
        walked = true;
        // One step is enough. Trying another side would begin from a cell that startX and startY
        // no longer describe.
        break;
    }
    EXPECT_TRUE(walked) << "no open side at " << startX << "," << startY;
    EXPECT_EQ(d.mode, DUNGEON_MODE_CORRIDOR);
    EXPECT_EQ(d.Floor, 5);
    // Compares the exact text with its line break and indentation, so this also ties down the
    // order and layout of the two fields.
    EXPECT_NE(session.StateJson(g).find("\"dungeon\": \"corridor\",\n  \"floor\": 5,"), std::string::npos)
        << session.StateJson(g);
}

TEST_F(StartSessionTest, PartyIsJoinedAndRaised) {
    GameObjects& g = *objects;
    // The order given is the order of the slots: 5 stands first, then 2, then 9. The level after
    // the colon goes to each of them.
    StartSession session(Plan("floor:1", "5,2,9:20"));
    std::string error;
    ASSERT_TRUE(session.Begin(g, error)) << error;
    const int expected[12] = {5, 2, 9};
    for (int s = 0; s < 12; ++s) EXPECT_EQ(g.party->formation[s], expected[s]) << s;
    for (int n : {5, 2, 9}) {
        const CCharacter& c = *g.party->characters[n];
        EXPECT_EQ(g.party->joined[n], 1) << n;
        EXPECT_EQ(c.level, 20) << n;
        // One bonus for each level gained above the first: 20 - 1 = 19.
        EXPECT_EQ(c.levelBonusStock, 19) << n;
        // Raising the level also raises the maximum, so the hit points must be refilled afterwards
        // to be equal to it.
        EXPECT_EQ(c.hp, c.statEffective[STAT_MAX_HP]) << n;
        EXPECT_GT(c.hp, 0) << n;
    }
    // The new game's party otherwise: 1-4 at level 1.
    StartSession plain(Plan("floor:1"));
    ASSERT_TRUE(plain.Begin(g, error)) << error;
    for (int s = 0; s < 4; ++s) {
        EXPECT_EQ(g.party->formation[s], s + 1);
        EXPECT_EQ(g.party->characters[s + 1]->level, 1);
    }
    EXPECT_EQ(g.party->formation[4], 0);
    EXPECT_EQ(g.party->joined[5], 0);
}

TEST_F(StartSessionTest, EventStartsWhereTheGameStartsIt) {
    GameObjects& g = *objects;
    std::string error;
    // A floor event: on its floor and cell, from the placed slot that holds it.
    StartSession floorEvent(Plan("event:111"));
    ASSERT_TRUE(floorEvent.Begin(g, error)) << error;
    EXPECT_EQ(g.system->scene, SCENE_EVENT);
    ASSERT_NE(g.eventList->currentEvent, nullptr);
    EXPECT_EQ(g.eventList->currentEvent->number, 111);
    EXPECT_EQ(g.dungeon->Floor, 1);
    EXPECT_EQ(g.dungeon->PosX, 65);
    EXPECT_EQ(g.dungeon->PosY, 53);
    EXPECT_EQ(g.dungeon->state, DUNGEON_IDLE);
    // Checked against the bounds before it is used as an index, since a bad value would read
    // outside the array.
    const int index = g.system->placedEventIndex;
    ASSERT_TRUE(index >= 0 && index < PLACED_EVENT_COUNT);
    ASSERT_NE(g.eventList->placedEvents[index], nullptr);
    EXPECT_EQ(g.eventList->placedEvents[index]->number, 111);
    EXPECT_EQ(g.eventList->FlagOf(111), static_cast<int>(EventFlagState::EVENT_AVAILABLE));
    // Playing on for 30 frames shows that the event really runs and does not drop back to the
    // dungeon at once.
    for (int frame = 0; frame < 30; ++frame) ASSERT_TRUE(RunFrame(g));
    EXPECT_EQ(g.system->scene, SCENE_EVENT);

    // A town event: from the town, as its story selection starts it.
    StartSession townEvent(Plan("event:30"));
    ASSERT_TRUE(townEvent.Begin(g, error)) << error;
    EXPECT_EQ(g.system->scene, SCENE_EVENT);
    ASSERT_NE(g.eventList->currentEvent, nullptr);
    EXPECT_EQ(g.eventList->currentEvent->number, 30);
    // For an event begun from the town, this index holds the event's own number and not a slot of
    // the floor's list.
    EXPECT_EQ(g.system->placedEventIndex, 30);

    // An event no floor list places: on the floor of its number, at the
    // arrival cell, run from an empty slot.
    StartSession unplaced(Plan("event:130"));
    ASSERT_TRUE(unplaced.Begin(g, error)) << error;
    EXPECT_EQ(g.system->scene, SCENE_EVENT);
    ASSERT_NE(g.eventList->currentEvent, nullptr);
    EXPECT_EQ(g.eventList->currentEvent->number, 130);
    EXPECT_EQ(g.dungeon->Floor, 1);
    // The index is a valid slot, but the slot itself is empty; currentEvent alone carries the
    // event. Code that looks the event up through the placed list would find null here.
    const int free = g.system->placedEventIndex;
    ASSERT_TRUE(free >= 0 && free < PLACED_EVENT_COUNT);
    EXPECT_EQ(g.eventList->placedEvents[free], nullptr);
}

TEST_F(StartSessionTest, TownStartIsTheNewGamesTown) {
    GameObjects& g = *objects;
    // An amount a new game does not give, so that 100 afterwards proves the reset took place.
    g.party->money = 12345;
    StartSession session(Plan("town"));
    std::string error;
    ASSERT_TRUE(session.Begin(g, error)) << error;
    EXPECT_EQ(g.system->scene, SCENE_TOWN);
    EXPECT_EQ(g.system->sceneTimer, 0);
    EXPECT_EQ(g.party->money, 100);
    ASSERT_TRUE(RunFrame(g));
    // The town's first frame starts its opening, as after the title.
    EXPECT_EQ(g.system->scene, SCENE_EVENT);
}

TEST_F(StartSessionTest, PlannedFlagsAndItemsHoldFromTheFirstFrame) {
    GameObjects& g = *objects;
    RunOptions options = Options("town");
    // The opening scenes and the first visits behind, the shop's crafting open.
    options.flags = "30=2,31=2,32=2,33=2,34=2,35=2,37=2,46=2,47=2,42=2,44=2";
    options.items = "862:3,806";
    StartPlan plan;
    std::string error;
    ASSERT_TRUE(ParseStartPlan(options, plan, error)) << error;
    StartSession session(plan);
    ASSERT_TRUE(session.Begin(g, error)) << error;
    EXPECT_EQ(g.eventList->flags[44], 2);
    EXPECT_EQ(CEquipList::ownedCount[862], 3);
    EXPECT_EQ(CEquipList::everObtained[862], 1);
    EXPECT_EQ(CEquipList::ownedCount[806], 1);
    // No opening: the town square takes the keys.
    for (int frame = 0; frame < 40; ++frame) ASSERT_TRUE(RunFrame(g));
    EXPECT_EQ(g.system->scene, SCENE_TOWN);
    EXPECT_EQ(g.town->facility, TOWN_SQUARE);
    EXPECT_EQ(g.town->squareState, SQUARE_CHOOSE);
    // The counts are static members and belong to no game object, so the items would otherwise
    // still be owned in later tests.
    CEquipList::ownedCount[862] = CEquipList::ownedCount[806] = 0;
}

TEST_F(StartSessionTest, FirstMemberCastsThePlannedActionAndTheBattlePlaysToItsEnd) {
    GameObjects& g = *objects;
    StartSession session(Plan("battle:101", "", "20005"));
    std::string error;
    ASSERT_TRUE(session.Begin(g, error)) << error;
    ASSERT_TRUE(session.castPending());
    // Read before any frame runs, to compare with what is left after the action.
    const int64_t enemyHp = g.battle->units[13]->hp;
    // RunFrame is given the game alone, not the session. The session follows the battle through
    // AfterFrame, which has to be called after each frame or the planned action is never given.
    for (int frame = 0; frame < 900 && session.castPending(); ++frame) {
        ASSERT_TRUE(RunFrame(g));
        session.AfterFrame(g);
    }
    ASSERT_FALSE(session.castPending());
    // Given on the first member's first command, instead of the menu.
    EXPECT_EQ(g.battle->state, BATTLE_TURN_FLOW);
    bool queued = false;
    // The queue may hold actions of others as well, so entries with another id are passed over;
    // queued notes that the planned one was really there.
    for (const QueuedAction& q : g.battle->actionQueue) {
        if (q.spellId != 20005) continue;
        queued = true;
        EXPECT_EQ(q.actorSlot, 0);
        // A lone enemy stands in slot 13, and that is the target chosen for the action.
        EXPECT_EQ(q.targetSlot, 13);
        EXPECT_EQ(q.level, 1);
    }
    EXPECT_TRUE(queued);
    // The action plays and hits the enemy; the next command waits for keys.
    for (int frame = 0; frame < 600 && g.battle->state != BATTLE_COMMAND; ++frame) {
        ASSERT_TRUE(RunFrame(g));
        session.AfterFrame(g);
    }
    ASSERT_EQ(g.battle->state, BATTLE_COMMAND);
    // The enemy must have survived the action, or there would be no hit points to compare.
    ASSERT_NE(g.battle->units[13], nullptr);
    EXPECT_LT(g.battle->units[13]->hp, enemyHp);

    // Decide held: every member attacks, every screen goes on.
    InjectKeyState(SCAN_Z, true);
    // The limit of 3000 frames keeps a battle that never ends from blocking the run; the result
    // check then fails.
    for (int frame = 0; frame < 3000 && g.system->scene == SCENE_BATTLE; ++frame) {
        ASSERT_TRUE(RunFrame(g));
        session.AfterFrame(g);
    }
    ClearInjectedKeys();
    EXPECT_EQ(session.battleResult(), "victory");
    EXPECT_EQ(g.system->scene, SCENE_DUNGEON);
    EXPECT_EQ(g.dungeon->state, DUNGEON_AFTER_BATTLE);
    EXPECT_EQ(g.dungeon->Floor, 1);
}

// With a faster member in the row the caster still acts first, and the run
// says whether the action was cast and its play ended.
TEST_F(StartSessionTest, TheCasterActsFirstAndTheSummarySaysWhetherItCast) {
    GameObjects& g = *objects;
    StartSession session(Plan("battle:101", "1,2,3,4:50", "500"));
    std::string error;
    ASSERT_TRUE(session.Begin(g, error)) << error;
    // Read before any frame, so the action is listed with its id but neither cast nor ended.
    EXPECT_NE(session.StateJson(g).find("\"cast\": {\"id\": 500, \"cast\": false, \"ended\": false}"),
              std::string::npos);
    int firstActor = -1, firstAction = -1;
    for (int frame = 0; frame < 1200 && !session.castEnded(); ++frame) {
        ASSERT_TRUE(RunFrame(g));
        session.AfterFrame(g);
        const CBattle& b = *g.battle;
        // Notes the first action that plays and then stays shut, as firstActor is no longer
        // negative. The spell pointer is tested before its id is read.
        if (firstActor < 0 && b.state == BATTLE_ACTION_PLAY && b.currentSpell != nullptr) {
            firstActor = b.actorSlot;
            firstAction = b.currentSpell->id;
        }
    }
    EXPECT_EQ(firstActor, 0);
    EXPECT_EQ(firstAction, 500);
    // These two are separate facts: the action was cast, and its play has come to an end.
    EXPECT_TRUE(session.castPlayed());
    EXPECT_TRUE(session.castEnded());
    EXPECT_NE(session.StateJson(g).find("\"cast\": {\"id\": 500, \"cast\": true, \"ended\": true}"),
              std::string::npos);
    // A run without --cast says nothing of a cast.
    StartSession plain(Plan("battle:101"));
    // This session was never begun. The summary can be asked for all the same, and it takes the
    // missing cast from its own plan.
    EXPECT_EQ(plain.StateJson(g).find("\"cast\""), std::string::npos);
}

TEST_F(StartSessionTest, BattleResultsAreNoted) {
    GameObjects& g = *objects;
    StartSession session(Plan("battle:101"));
    std::string error;
    ASSERT_TRUE(session.Begin(g, error)) << error;
    // A battle still in its opening has no result yet, and the text is empty.
    session.AfterFrame(g);
    EXPECT_EQ(session.battleResult(), "");
    const struct {
        int state;
        const char* name;
    } cases[] = {{BATTLE_VICTORY, "victory"}, {BATTLE_GAME_OVER, "defeat"}, {BATTLE_ESCAPED, "escape"}};
    for (const auto& c : cases) {
        // The state is written by hand and no frame is run, so AfterFrame alone has to notice it.
        // Each case also follows the previous one, so defeat must replace victory and escape must
        // replace defeat.
        g.battle->state = c.state;
        session.AfterFrame(g);
        EXPECT_EQ(session.battleResult(), c.name);
        // The result stays once the battle has been left.
        g.battle->state = BATTLE_INTRO;
        session.AfterFrame(g);
        EXPECT_EQ(session.battleResult(), c.name);
    }
}

TEST_F(StartSessionTest, StateSummary) {
    GameObjects& g = *objects;
    StartSession session(Plan("floor:3", "5,2:10"));
    std::string error;
    ASSERT_TRUE(session.Begin(g, error)) << error;
    // The value is read and not assumed, because the shared flags may hold something from an
    // earlier test.
    const int32_t before = g.eventList->flags[301];
    g.eventList->flags[301] = 2;
    // 9999 is the highest flag number an option can name, so this checks that the comparison
    // reaches that far.
    g.eventList->flags[9999] = 7;
    const std::string json = session.StateJson(g);
    const CCharacter& c = *g.party->characters[5];
    // Built from the live character, so the check holds whatever the figures are at level 10. The
    // order of the fields is part of what is compared.
    const std::string member = "{\"slot\": 0, \"roster\": 5, \"hp\": " + std::to_string(c.hp) +
                               ", \"max_hp\": " + std::to_string(c.statEffective[STAT_MAX_HP]) +
                               ", \"mp\": " + std::to_string(c.mp) +
                               ", \"max_mp\": " + std::to_string(c.statEffective[STAT_MAX_MP]) +
                               ", \"tp\": " + std::to_string(c.tp) +
                               ", \"max_tp\": " + std::to_string(c.statEffective[STAT_MAX_TP]) + "}";
    for (const std::string& part :
         {std::string("\"scene\": \"dungeon\""), std::string("\"sub_state\": 0"), std::string("\"dungeon\": \"tree\""),
          std::string("\"floor\": 3"),
          std::string("\"x\": 39"), std::string("\"y\": 37"), member, std::string("\"roster\": 2"),
          std::string("\"battle_result\": null"), std::string("\"frames\": "),
          "{\"flag\": 301, \"from\": " + std::to_string(before) + ", \"to\": 2}",
          std::string("{\"flag\": 9999, \"from\": 0, \"to\": 7}")}) {
        EXPECT_NE(json.find(part), std::string::npos) << part << "\n" << json;
    }
    // The comma belongs to the pattern: without it, a roster number such as 10 would match as
    // well.
    EXPECT_EQ(json.find("\"roster\": 1,"), std::string::npos) << json;
    EXPECT_EQ(json.find("\"event\""), std::string::npos) << json;
    // Put back by hand, since the flags are shared with the tests that follow.
    g.eventList->flags[9999] = 0;

    // In a battle the units' own gauges are reported, and the event scene
    // names its event.
    StartSession battle(Plan("battle:101"));
    ASSERT_TRUE(battle.Begin(g, error)) << error;
    // The change is made on the battle unit and not on the roster character, so a summary that
    // read the character would not show 3.
    g.battle->units[0]->hp = 3;
    EXPECT_NE(battle.StateJson(g).find("\"roster\": 1, \"hp\": 3,"), std::string::npos) << battle.StateJson(g);
    // Changes are counted from a session's own start: flag 301, altered above, is not reported by
    // this later session.
    EXPECT_NE(battle.StateJson(g).find("\"flags_changed\": []"), std::string::npos);
    StartSession event(Plan("event:111"));
    ASSERT_TRUE(event.Begin(g, error)) << error;
    EXPECT_NE(event.StateJson(g).find("\"event\": 111,"), std::string::npos) << event.StateJson(g);
}

// A slot whose formation file lost its front row (0,0,0,0,1,2,3,4,...) is
// loaded, and the battle fought with it still offers its commands and ends.
TEST_F(StartSessionTest, ASlotWithoutAFrontRowLoadsIntoABattleThatEnds) {
    GameObjects& g = *objects;
    // The save root is global, so it is remembered here and put back at the end.
    const std::string savedRoot = SaveRoot();
    const std::filesystem::path root =
        std::filesystem::temp_directory_path() / ("front_row_" + std::to_string(::getpid()));
    SetSaveRoot(root.string());
    StartSession session(Plan("battle:101"));
    std::string error;
    ASSERT_TRUE(session.Begin(g, error)) << error;
    // Writes a complete slot first, so that the formation is the one file that differs from an
    // ordinary save.
    ASSERT_TRUE(g.system->SaveGame(1));
    {
        // The block closes the stream before the slot is loaded; otherwise the bytes might still
        // sit in the buffer and the old formation be read.
        std::ofstream ppc(SlotFilePath(1, "PPC01.ngd"), std::ios::binary | std::ios::trunc);
        // One byte for each of the 12 formation slots. Slots 0 to 3 are empty, and members 1 to 4
        // stand in slots 4 to 7.
        const char bytes[12] = {0, 0, 0, 0, 1, 2, 3, 4, 0, 0, 0, 0};
        ppc.write(bytes, sizeof bytes);
    }
    g.system->LoadGame(1);
    g.battle->CreateFriends();  // as the encounter builds them from the formation
    InjectKeyState(SCAN_Z, true);
    bool commanded = false;
    for (int frame = 0; frame < 3000 && g.system->scene == SCENE_BATTLE; ++frame) {
        ASSERT_TRUE(RunFrame(g));
        session.AfterFrame(g);
        // Remembers that a command was offered at least once, as the state has moved on by the
        // time it is checked.
        commanded = commanded || g.battle->state == BATTLE_COMMAND;
    }
    ClearInjectedKeys();
    // Points the game away from the temporary folder before that folder is deleted.
    SetSaveRoot(savedRoot);
    std::filesystem::remove_all(root);
    EXPECT_TRUE(commanded);
    EXPECT_EQ(session.battleResult(), "victory");
    EXPECT_EQ(g.system->scene, SCENE_DUNGEON);
}

// With every battle won, a scripted battle of an event ends in the
// battle's own victory as soon as its opening is over: the enemy counted
// as beaten, the rewards paid, and the event taken on from its after-battle
// step to its end, as after a fight the party won.
TEST_F(StartSessionTest, AnEventsBattleIsWonAndTheEventGoesOnFromItsAfterBattleStep) {
    GameObjects& g = *objects;
    StartPlan plan = Plan("event:2821", "1,2,3,4:30");
    // Set on the finished plan, which is what the session reads.
    plan.winBattles = true;
    StartSession session(plan);
    std::string error;
    ASSERT_TRUE(session.Begin(g, error)) << error;
    // Read after Begin, because raising the party to level 30 may change the experience; the later
    // check should see the battle's reward alone.
    const int64_t expBefore = g.party->characters[1]->exp;
    const int victoriesBefore = g.party->victories;
    int stepAfterBattle = -1, battleFrames = 0;
    bool battled = false;
    for (int frame = 0; frame < 20000 && (g.system->scene == SCENE_EVENT || g.system->scene == SCENE_BATTLE);
         ++frame) {
        // Decide pressed every other frame: each line and the result screen go on.
        InjectKeyState(SCAN_Z, frame % 2 == 0);
        ASSERT_TRUE(RunFrame(g));
        session.AfterFrame(g);
        if (g.system->scene == SCENE_BATTLE) {
            battled = true;
            ++battleFrames;
            // The battle has to be won before any member's turn to choose comes up.
            ASSERT_NE(g.battle->state, BATTLE_COMMAND) << "a member was asked to act";
        } else if (battled && stepAfterBattle < 0 && g.eventList->currentEvent != nullptr) {
            // Taken on the first frame after the battle that has a current event and then left
            // alone, because the step moves on as the event plays.
            stepAfterBattle = g.eventList->currentEvent->step;
        }
    }
    ClearInjectedKeys();
    ASSERT_TRUE(battled);
    EXPECT_EQ(session.battlesWon(), 1);
    EXPECT_EQ(session.battleResult(), "victory");
    EXPECT_EQ(stepAfterBattle, 290);
    // The opening, the fall and the result screen, no more.
    EXPECT_LT(battleFrames, 400);
    EXPECT_GE(g.party->enemyDefeats[9450], 1);
    EXPECT_EQ(g.party->victories, victoriesBefore + 1);
    EXPECT_GT(g.party->characters[1]->exp, expBefore);
    // The event played on to its end and is finished.
    EXPECT_NE(g.system->scene, SCENE_EVENT);
    EXPECT_EQ(g.eventList->FlagOf(2821), static_cast<int>(EventFlagState::EVENT_FINISHED));
}

// A foe that rises again when it falls rises as in a fight: the last of the
// summit's five heads calls up the dragon, whose entrance plays before it
// falls in turn, and only the last fall is the victory.
TEST_F(StartSessionTest, AFoeThatRisesAgainFallsInEachOfItsForms) {
    GameObjects& g = *objects;
    StartPlan plan = Plan("battle:9430,9431,9432,9433,9434", "1,2,3,4:99");
    plan.winBattles = true;
    StartSession session(plan);
    std::string error;
    ASSERT_TRUE(session.Begin(g, error)) << error;
    // Begin sets up a random encounter, so the kind is changed afterwards and before the first
    // frame is run.
    g.battle->kind = 300;  // the heads' battle, as the summit's event starts it
    InjectKeyState(SCAN_Z, true);
    bool dragon = false;
    for (int frame = 0; frame < 6000 && g.system->scene == SCENE_BATTLE; ++frame) {
        ASSERT_TRUE(RunFrame(g));
        session.AfterFrame(g);
        // Looked for on each frame, since the dragon appears in slot 13 partway through and is
        // gone again by the end.
        dragon = dragon || (g.battle->units[13] != nullptr && g.battle->units[13]->id == 9435);
    }
    ClearInjectedKeys();
    EXPECT_TRUE(dragon);
    // Counts each fall brought about by the shortcut, not finished battles: the heads give at
    // least one and the dragon another.
    EXPECT_GE(session.battlesWon(), 2);
    EXPECT_EQ(session.battleResult(), "victory");
    EXPECT_EQ(g.system->scene, SCENE_EVENT);  // a scripted battle's way back
}

TEST_F(StartSessionTest, UnknownIdsEndTheRun) {
    GameObjects& g = *objects;
    struct Case {
        const char* start;
        const char* cast;
        const char* message;
    };
    // Each start passes the parser, so the refusal must come from Begin, once it looks the ids up.
    // The first row has a known enemy before the unknown one: a single bad id is enough to refuse
    // the list. Floor 24 exists but needs a cell to be given, while floor 35 does not exist.
    const Case cases[] = {
        {"battle:101,9999", "", "enemy id 9999"},   // no enemy has this id
        {"battle:9999", "", "enemy id 9999"},
        {"battle:101", "9999", "action id 9999"},
        {"battle:101", "99999", "action id 99999"},
        {"event:9999", "", "event 9999"},
        {"floor:35", "", "no floor 35"},
        {"floor:24", "", "floor 24 has no arrival cell"},
        {"floor:1:0:0", "", "cell 0,0 of floor 1"},
    };
    for (const Case& c : cases) {
        StartSession session(Plan(c.start, "", c.cast));
        std::string error;
        EXPECT_FALSE(session.Begin(g, error)) << c.start;
        // The message has to name the id, floor or cell at fault, so that the run's output alone
        // tells what to correct.
        EXPECT_NE(error.find(c.message), std::string::npos) << c.start << ": " << error;
    }
}

}  // namespace
