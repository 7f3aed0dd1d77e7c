// The set as a whole: its factory and the placed-event factory, the floor
// lists of floors 10-14, the switch-and-seal groups and orbs of floor 11,
// the heat gimmick of floors 13 and 14 and the guest battle of 1212.
#include <algorithm>

#include "app/system.h"
#include "battle/battle.h"
#include "battle/unit.h"
#include "dungeon/dungeon.h"
#include "events/event_classes.h"
#include "events/event_factory.h"
#include "events/event_list.h"
#include "events/floor_placement.h"
#include "events/story10_19/story10_19.h"
#include "party/party.h"
#include "platform/platform.h"
#include "tests/support/story_env.h"
#include "tables/character.h"
#include "tables/equip_list.h"

namespace {

// Fixture for these tests. Each test starts from a new game with no items owned, OnFloor builds
// one floor from the current flags, and RunAt plays one event with the party standing on its cell.
class Floors10To14SetTest : public StoryTest {
protected:
    void SetUp() override {
        StoryTest::SetUp();
        NewGame();
        // ownedCount is a static member of CEquipList, so it does not belong to one game object
        // and would carry counts over from one test to the next.
        for (int n = 0; n < ITEM_ID_COUNT; ++n) CEquipList::ownedCount[n] = 0;
    }
    CParty& Party() { return *game->party; }
    CEventList& List() { return *game->eventList; }
    CDungeon& D() { return *game->dungeon; }
    // Set the flags a test needs before calling this: the floor set-up computes the temperature
    // from them and the event set-up places only rows whose guard passes. A flag changed
    // afterwards does not place further rows.
    void OnFloor(int floor) {
        D().Floor = floor;
        D().SetupFloor(floor);
        List().SetupFloorEvents(floor);
        game->system->scene = SCENE_DUNGEON;
    }
    // Plays a placed copy of the event number at (x, y), as the dungeon starts it.
    ScriptRun RunAt(int number, int x, int y, int extra) {
        // The party is put on the event's own cell first, so a test can tell a move made by the
        // event from a refusal, which leaves the party at (x, y).
        D().PosX = x;
        D().PosY = y;
        return Run(number, {}, x, y, extra);
    }
};

TEST_F(Floors10To14SetTest, TheSetFactoryServesExactlyItsNumbersAndAgreesWithPlacedEvents) {
    std::vector<int> served;
    // The whole thousand is scanned in ascending order, so a number served but not listed, or
    // listed but not served, makes the two vectors differ. The comparison also requires
    // kEventNumbers to be sorted.
    for (int n = 1000; n <= 1999; ++n) {
        CEvent* e = CreateF10to19Event(&List(), 3, 4, n, 7);
        if (e == nullptr) continue;
        served.push_back(n);
        delete e;
    }
    EXPECT_EQ(served, std::vector<int>(story10_19::kEventNumbers,
                                       story10_19::kEventNumbers + story10_19::kEventNumberCount));
    // If a number vanished from both the table and the factory, the comparison above would still
    // pass. The fixed count catches that.
    EXPECT_EQ(served.size(), 92u);
    for (int n : served) {
        SCOPED_TRACE(n);
        EXPECT_EQ(EventFactoryFor(n), &CreateF10to19Event);
        ASSERT_TRUE(IsEventNumber(n));
        // With the list emptied first, the new event lands in slot 0, which is the slot read
        // below.
        List().ClearPlacedEvents();
        List().PlaceEvent(n, 5, 6, 12);
        CEvent* placed = List().placedEvents[0];
        CEvent* created = CreateEvent(&List(), 5, 6, n, 12);
        ASSERT_NE(placed, nullptr);
        ASSERT_NE(created, nullptr);
        const EventClassInfo* info = FindEventClassInfo(n);
        for (CEvent* e : {placed, created}) {
            EXPECT_EQ(e->number, n);
            EXPECT_EQ(e->triggerKind, info->triggerKind);
            EXPECT_EQ(e->mapSymbol, info->mapSymbol);
            // Both factories receive 12 as the extra value. A class that takes no extra must drop
            // it and report 0.
            EXPECT_EQ(e->extra, info->takesExtra ? 12 : 0);
            EXPECT_EQ(e->cellX, 5);
            EXPECT_EQ(e->cellY, 6);
        }
        // Only the directly created event belongs to the test. The placed one stays with the list
        // and goes with the next ClearPlacedEvents, so deleting it here would free it twice.
        delete created;
    }
    List().ClearPlacedEvents();
}

// The floor lists: their row counts in every flag state, the cells of the
// story rows, and the order of the rows that share a cell.
TEST_F(Floors10To14SetTest, FloorListsHoldTheirRowsCellsAndOrder) {
    // Pairs of floor and row count. The count must be the same with every flag at 0 and with every
    // flag at 2, because flags decide which rows pass their guard, not how long the list is.
    const int counts[][2] = {{10, 109}, {11, 145}, {12, 116}, {13, 174}, {14, 170}};
    for (const auto& c : counts) {
        SCOPED_TRACE(c[0]);
        for (int value : {0, 2}) {
            for (int n = 0; n < EVENT_FLAG_COUNT; ++n) Flag(n) = value;
            int count = 0;
            const FloorPlacement* rows = FloorPlacementList(c[0], List().flags, &count);
            EXPECT_EQ(count, c[1]);
            int passing = 0;
            // Each guard adds 0 or 1, so passing is the number of rows that SetupFloorEvents has
            // to turn into events below.
            for (int i = 0; i < count; ++i) passing += PlacementGuardPasses(rows[i], List().flags);
            List().SetupFloorEvents(c[0]);
            int placed = 0;
            for (CEvent* e : List().placedEvents) placed += e != nullptr;
            EXPECT_EQ(placed, passing);
        }
    }
    // The loop above leaves every flag at 2, so the cells and the order are read from a new game.
    NewGame();
    struct Row {
        int floor, number, x, y, extra;
    };
    const Row story[] = {
        {10, 1000, 50, 32, 0},  {10, 1010, 23, 76, 43}, {10, 1011, 76, 33, 0},  {10, 1012, 69, 29, 0},
        {10, 1013, 69, 29, 0},  {10, 1014, 69, 29, 0},  {10, 1015, 33, 47, 0},  {10, 1016, 33, 47, 0},
        {10, 1017, 33, 47, 0},  {10, 1018, 38, 21, 0},  {10, 1019, 76, 60, 0},  {10, 1020, 42, 69, 0},
        {10, 1021, 45, 48, 0},  {11, 1110, 25, 28, 0},  {11, 1111, 57, 68, 0},  {11, 1112, 76, 40, 0},
        {11, 1113, 45, 29, 0},  {11, 1114, 61, 56, 0},  {11, 1115, 23, 74, 0},  {11, 1119, 24, 75, 0},
        {11, 1123, 25, 76, 0},  {11, 1127, 68, 101, 144}, {11, 1130, 22, 103, 0}, {11, 1140, 91, 96, 0},
        {11, 1142, 93, 97, 0},  {11, 1144, 95, 96, 0},  {12, 1210, 55, 56, 0},  {12, 1211, 59, 22, 65},
        {12, 1212, 50, 77, 50}, {12, 1213, 40, 29, 0},  {12, 1214, 55, 75, 0},  {12, 1216, 30, 63, 48},
        {12, 1217, 70, 63, 48}, {13, 1300, 50, 73, 0},  {13, 1310, 39, 32, 0},  {13, 1311, 37, 53, 0},
        {13, 1312, 76, 61, 0},  {13, 1313, 33, 53, 0},  {13, 1314, 50, 51, 65}, {13, 1315, 50, 72, 0},
        {13, 1350, 50, 63, 0},  {13, 1352, 77, 93, 0},  {14, 1350, 46, 40, 0},  {14, 1410, 32, 42, 0},
        {14, 1411, 56, 58, 0},  {14, 1412, 73, 65, 60}, {14, 1413, 76, 52, 55}, {14, 1415, 98, 44, 158},
        {14, 1416, 98, 101, 0}, {14, 1417, 41, 88, 0},  {14, 1420, 76, 52, 126},
    };
    for (int floor = 10; floor <= 14; ++floor) {
        SCOPED_TRACE(floor);
        int count = 0;
        const FloorPlacement* rows = FloorPlacementList(floor, List().flags, &count);
        std::vector<int> order;
        for (int i = 0; i < count; ++i) order.push_back(rows[i].number);
        // Gives the position of the first row with the number, or count when the floor has none. A
        // number placed several times is therefore checked at its first row only.
        auto index = [&](int n) { return std::find(order.begin(), order.end(), n) - order.begin(); };
        for (const Row& r : story) {
            // The floor is part of the key: 1350 stands at (50, 63) on floor 13 and at (46, 40) on
            // floor 14.
            if (r.floor != floor) continue;
            SCOPED_TRACE(r.number);
            const auto i = index(r.number);
            ASSERT_LT(i, count);
            EXPECT_EQ(rows[i].x, r.x);
            EXPECT_EQ(rows[i].y, r.y);
            EXPECT_EQ(rows[i].extra, r.extra);
        }
        // A re-fight or a follow-up after the event whose cell it shares.
        const int pairs[][2] = {{1012, 1013}, {1013, 1014}, {1015, 1016}, {1016, 1017}, {1413, 1420}};
        for (const auto& p : pairs) {
            // A pair counts only when both numbers are on this floor, since index returns count
            // for an absent one. On floor 14 that leaves 1413 before 1420.
            if (index(p[0]) < count && index(p[1]) < count) {
                EXPECT_LT(index(p[0]), index(p[1]));
            }
        }
        // Every seal cell holds its marker first, then the seal.
        const int seals[][2] = {{1116, 1118}, {1117, 1118}, {1120, 1122}, {1121, 1122}, {1124, 1126}, {1125, 1126},
                                {323, 325},   {324, 325}};
        for (int i = 0; i < count; ++i) {
            for (const auto& s : seals) {
                if (rows[i].number != s[0]) continue;
                // The marker must be the row directly before the seal and on the same cell; a
                // marker further up the list does not satisfy this. The test for i > 0 keeps a
                // seal in the first row from reading before the array.
                const bool markerBefore = i > 0 && rows[i - 1].number == s[1] && rows[i - 1].x == rows[i].x &&
                                          rows[i - 1].y == rows[i].y;
                EXPECT_TRUE(markerBefore) << s[0] << " at " << rows[i].x << "," << rows[i].y;
            }
        }
        // The heat gimmick: switches with their flags, circles with their numbers.
        std::vector<int> switches, circles;
        // The extra value means something different for each number: for 1316 it is the flag the
        // switch toggles, for 1317 it is the circle's number.
        for (int i = 0; i < count; ++i) {
            if (rows[i].number == 1316) switches.push_back(rows[i].extra);
            if (rows[i].number == 1317) circles.push_back(rows[i].extra);
        }
        if (floor == 13) {
            EXPECT_EQ(switches.size(), 12u);
            EXPECT_EQ(circles.size(), 36u);
            EXPECT_EQ(switches.front(), 1318);
            EXPECT_EQ(circles.front(), 1301);
        } else if (floor == 14) {
            EXPECT_EQ(switches, (std::vector<int>{1425, 1426, 1427, 1428}));
            EXPECT_EQ(circles.size(), 10u);
        }
    }
}

TEST_F(Floors10To14SetTest, LeversSwapTheirSealSetsAndSealsOnlyShowTheirMessage) {
    // Unlocking gives the starting layout: set A at 0, which is open, and set B at 1, which is
    // closed.
    List().UnlockFloors7To20();
    struct Group {
        int lever, a, b, marker;
    };
    for (const Group g : {Group{1115, 1116, 1117, 1118}, Group{1119, 1120, 1121, 1122}, Group{1123, 1124, 1125, 1126}}) {
        SCOPED_TRACE(g.lever);
        ASSERT_EQ(Flag(g.a), 0);
        ASSERT_EQ(Flag(g.b), 1);
        const ScriptRun first = Run(g.lever);
        EXPECT_EQ(first.frames, 61);  // a frame to choose, 40 up, 20 down
        EXPECT_EQ(Flag(g.a), 1);
        EXPECT_EQ(Flag(g.b), 0);
        Run(g.lever);
        EXPECT_EQ(Flag(g.a), 0);
        EXPECT_EQ(Flag(g.b), 1);
        // The lever's own flag stays at 1 after two pulls, so it can be pulled again without
        // limit. The layout is held only in the flags of the seals.
        EXPECT_EQ(Flag(g.lever), 1);
        // At this point set A is open and set B closed, yet both give the same single line when
        // run by number. Neither run opens or closes anything, which the floor checks below rely
        // on.
        for (int seal : {g.a, g.b}) {
            const ScriptRun run = Run(seal);
            ASSERT_EQ(run.lines.size(), 1u);
            EXPECT_EQ(run.lines[0].speaker, 0);
            EXPECT_EQ(run.lines[0].text, "謎の仕掛けにより通路が封鎖されている。@無理やり突破するのは難しそうだ。");
        }
        const ScriptRun marker = Run(g.marker);
        EXPECT_EQ(marker.frames, 1);
        EXPECT_TRUE(marker.lines.empty());
    }
    // On the floor: a closed seal blocks its cell and answers an examine, an
    // open one leaves only its marker.
    OnFloor(11);
    EXPECT_EQ(D().IsBlockedByEvent(48, 72), 0);  // set A of group 1 is open
    EXPECT_EQ(D().IsBlockedByEvent(26, 70), 1);  // set B is closed
    // The party stands one cell below the closed seal at (26, 70) and faces it. Examine acts on
    // the cell ahead, so it has to start 1117 and not something on the party's own cell.
    D().PosX = 26;
    D().PosY = 71;
    D().facing = FACING_UP;
    D().state = DUNGEON_IDLE;
    D().Examine();
    ASSERT_NE(List().currentEvent, nullptr);
    EXPECT_EQ(List().currentEvent->number, 1117);
    // Plays the message to its end, so that no event is still current when the lever is run.
    Play();
    // One pull swaps the sets, and the blocked cells follow at once without the floor being set up
    // again: (48, 72) closes and (26, 70) opens.
    Run(1115);
    EXPECT_EQ(D().IsBlockedByEvent(48, 72), 1);
    EXPECT_EQ(D().IsBlockedByEvent(26, 70), 0);
}

TEST_F(Floors10To14SetTest, TouchingAnOrbSpendsItAndBringsTheOtherTwoBack) {
    List().ApplyFlagPatch53();
    for (int n : {1140, 1142, 1144}) ASSERT_EQ(Flag(n), 1);
    // The last entry returns to the first orb after it was spent and brought back. After 1142 the
    // flags of 1140, 1142 and 1144 read 1, 2, 1; after 1140 they read 2, 1, 1.
    for (int touched : {1142, 1140, 1144, 1142}) {
        SCOPED_TRACE(touched);
        Run(touched);
        for (int orb : {1140, 1142, 1144}) {
            EXPECT_EQ(Flag(orb), orb == touched ? 2 : 1);
            // The number after each orb is its twin, which is at 1 exactly while the orb is spent.
            // At any moment one orb is at 2 and one twin at 1.
            EXPECT_EQ(Flag(orb + 1), orb == touched ? 1 : 0);
        }
    }
    Run(1130);
    EXPECT_EQ(Flag(1130), 2);
    // A spent orb's twin changes nothing.
    Run(1143);
    EXPECT_EQ(Flag(1142), 2);
    EXPECT_EQ(Flag(1143), 1);
}

TEST_F(Floors10To14SetTest, TheSwitchesSetTheTemperatureOfTheirFloorAndOtherFloorsReadFifty) {
    List().UnlockFloors7To20();
    OnFloor(13);
    // Temperatures are whole tenths of a degree, so 500 is 50.0, the value with no switch on.
    EXPECT_EQ(D().temperature, 500);
    RunAt(1316, 22, 31, 1318);
    EXPECT_EQ(Flag(1318), 1);
    EXPECT_EQ(D().temperature, 400);
    // The same switch a second time takes its share back: 500 to 400 with 1318 on, and 500 again
    // with it off.
    RunAt(1316, 22, 31, 1318);
    EXPECT_EQ(Flag(1318), 0);
    EXPECT_EQ(D().temperature, 500);
    RunAt(1316, 45, 55, 1322);
    RunAt(1316, 50, 71, 1327);
    // Switches add up. 1322 and 1327 together contribute 440, which gives 500 + 440 = 940.
    EXPECT_EQ(D().temperature, 940);
    // 1316 is shared by all the switches and stays at 1. Whether a particular switch is on is kept
    // in the flag passed as its extra value.
    EXPECT_EQ(Flag(1316), 1);
    // Floor 14 counts only its own switches; the reset clears both floors.
    OnFloor(14);
    EXPECT_EQ(D().temperature, 500);
    RunAt(1316, 22, 45, 1425);
    EXPECT_EQ(D().temperature, 650);
    const ScriptRun reset = RunAt(1350, 46, 40, 0);
    EXPECT_EQ(reset.result, EventResult::EVENT_DONE);
    for (int f : {1322, 1327, 1425}) EXPECT_EQ(Flag(f), 0) << f;
    EXPECT_EQ(D().temperature, 500);
    // The reset keeps its own flag at 1, so it can be used again.
    EXPECT_EQ(Flag(1350), 1);
    OnFloor(13);
    EXPECT_EQ(D().temperature, 500);
    // The readout of floor 15 reads 50.0: every floor set-up recomputes it,
    // whatever the floor before left.
    Flag(1324) = 1;
    // The flag was written directly, without running a switch, so the 680 can only come from the
    // floor set-up reading the flags: 500 + 180.
    OnFloor(13);
    EXPECT_EQ(D().temperature, 680);
    OnFloor(15);
    EXPECT_EQ(D().temperature, 500);
}

TEST_F(Floors10To14SetTest, ACircleCarriesThePartyOnlyInsideItsRange) {
    List().UnlockFloors7To20();
    OnFloor(13);
    // One crossing attempt: the circle's number, the cell the party stands on, the temperature,
    // whether it is let through, and the cell where it must end up. A refused case repeats its
    // starting cell.
    struct Case {
        int circle, x, y, temperature;
        bool crosses;
        int toX, toY;
    };
    // 50.0 with no switch on: only 1305/1306 (47.0-50.8) accept.
    const Case cases[] = {
        {1305, 33, 24, 500, true, 33, 26},  {1306, 33, 26, 500, true, 33, 24},
        {1323, 71, 51, 500, false, 71, 51}, {1301, 22, 39, 870, true, 22, 41},
        {1302, 22, 41, 900, true, 22, 39},  {1301, 22, 39, 869, false, 22, 39},
        {1301, 22, 39, 901, false, 22, 39}, {1331, 57, 35, 600, true, 55, 35},
        {1407, 50, 63, 300, true, 50, 65},  {9999, 40, 40, 0, false, 40, 40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.circle);
        // Written after the floor set-up and so independent of the switches. RunAt does not set
        // the floor up again, so the value holds until the circle reads it.
        D().temperature = c.temperature;
        D().facing = FACING_LEFT;
        const ScriptRun run = RunAt(1317, c.x, c.y, c.circle);
        EXPECT_EQ(run.result, EventResult::EVENT_DONE);
        EXPECT_EQ(D().PosX, c.toX);
        EXPECT_EQ(D().PosY, c.toY);
        EXPECT_EQ(D().facing, FACING_LEFT);
        // A refusal lasts 1 + 10 + 20 = 31 frames against 121 for a crossing, so the frame count
        // also shows which of the two ways was taken.
        EXPECT_EQ(run.frames, c.crosses ? 121 : 1 + 10 + 20);  // a frame to choose, then the crossing or the notice
        EXPECT_TRUE(run.lines.empty());
        // The circle at the destination does not start.
        EXPECT_EQ(List().currentEvent, nullptr);
    }
}

TEST_F(Floors10To14SetTest, TheGuestBattleLendsTheFourWhoHaveNotJoinedAndGivesThemBack) {
    CParty& party = Party();
    for (int slot = 0; slot < 4; ++slot) {
        party.joined[slot + 1] = 1;
        party.formation[slot] = slot + 1;
    }
    struct Case {
        std::vector<int> joined;
    };
    // Nobody joined, two joined and all four joined, so each guest is seen both as a loan and as a
    // member of the roster.
    for (const Case& c : {Case{{}}, Case{{42, 45}}, Case{{42, 44, 45, 46}}}) {
        SCOPED_TRACE(c.joined.size());
        for (int n : {42, 44, 45, 46}) {
            party.joined[n] = std::count(c.joined.begin(), c.joined.end(), n) > 0;
            // Level 7 differs from the loan levels 56 to 60 and from the 1 left after a loan, so
            // each later check shows which treatment a character got.
            party.characters[n]->level = 7;
        }
        Flag(1212) = 1;
        Start(1212);
        CEvent& e = *List().currentEvent;
        // Jumps straight to the step that leads into the battle. stepFrame is cleared as well, so
        // the step runs from its first frame.
        e.step = 520;
        e.stepFrame = 0;
        for (int f = 0; f < 60; ++f) EventFrame(0);
        ASSERT_EQ(game->system->scene, SCENE_BATTLE);
        CBattle& b = *game->battle;
        EXPECT_EQ(b.kind, BATTLE_KIND_LOSS_CONTINUES);
        EXPECT_EQ(b.battleBgm, 240);
        EXPECT_EQ(b.rematchSlots[13], 9124);
        // Each row is the guest's character number, the battle slot it takes and its level while
        // lent.
        const int guests[][3] = {{44, 0, 60}, {42, 1, 56}, {45, 2, 58}, {46, 3, 57}};
        for (const auto& g : guests) {
            // joined is read during the battle, so this also requires that lending does not mark a
            // guest as joined.
            const bool lent = party.joined[g[0]] == 0;
            ASSERT_NE(b.units[g[1]], nullptr);
            // A guest who already joined is not lent, and the party's own member keeps the slot.
            // With 42 and 45 joined, slots 0 to 3 hold 44, 2, 3 and 46.
            EXPECT_EQ(b.units[g[1]]->id, lent ? g[0] : g[1] + 1) << g[0];
            EXPECT_EQ(b.rematchSlots[g[1]], g[1] + 1);  // the party's own members
            EXPECT_EQ(party.characters[g[0]]->level, lent ? g[2] : 7);
            if (lent) {
                EXPECT_EQ(party.characters[g[0]]->levelBonus[5], 100);
            }
        }
        // Lost: the battle continues the event at step 530 like a win.
        b.Reset();
        game->system->scene = SCENE_EVENT;
        // A single frame after the battle has to both move the event on and give the guests back;
        // the checks below run before any other frame.
        EventFrame(0);
        EXPECT_EQ(e.step, 530);
        for (const auto& g : guests) {
            const CCharacter& ch = *party.characters[g[0]];
            // A lent character falls back to level 1 with the bonus cleared and full HP, while one
            // who had joined keeps level 7.
            EXPECT_EQ(ch.level, party.joined[g[0]] == 0 ? 1 : 7);
            if (party.joined[g[0]] == 0) {
                EXPECT_EQ(ch.levelBonus[0], 0);
                EXPECT_EQ(ch.hp, ch.statEffective[STAT_MAX_HP]);
            }
        }
        for (CUnit* u : b.units) EXPECT_EQ(u, nullptr);
        EXPECT_EQ(party.enemyDefeats[9124], party.GetAverageLevel());
        Play();
        EXPECT_EQ(Flag(1212), 2);
        EXPECT_EQ(party.joined[40], 1);
        // The event adds 40 to the roster. Taking it out again keeps the check above from passing
        // in the next case on what this one left.
        party.joined[40] = 0;
    }
}

}  // namespace
