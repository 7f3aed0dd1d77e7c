// The gimmicks of floors 10-19: the switch-and-seal groups and orbs of
// floor 11, the heat of floors 13 and 14 set by switches and crossed by
// circles, the guest battle of 1212 and the levers of floor 19.
#include <algorithm>

#include "battle/unit.h"
#include "events/event_list.h"
#include "party/party.h"
#include "platform/platform.h"
#include "tables/character.h"
#include "tests/events/story10_19/floors_env.h"

namespace {

TEST_F(Floors10To14SetTest, LeversSwapTheirSealSetsAndSealsOnlyShowTheirMessage) {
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
        EXPECT_EQ(Flag(g.lever), 1);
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
    D().PosX = 26;
    D().PosY = 71;
    D().facing = FACING_UP;
    D().state = DUNGEON_IDLE;
    D().Examine();
    ASSERT_NE(List().currentEvent, nullptr);
    EXPECT_EQ(List().currentEvent->number, 1117);
    Play();
    Run(1115);
    EXPECT_EQ(D().IsBlockedByEvent(48, 72), 1);
    EXPECT_EQ(D().IsBlockedByEvent(26, 70), 0);
}

TEST_F(Floors10To14SetTest, TouchingAnOrbSpendsItAndBringsTheOtherTwoBack) {
    List().ApplyFlagPatch53();
    for (int n : {1140, 1142, 1144}) ASSERT_EQ(Flag(n), 1);
    for (int touched : {1142, 1140, 1144, 1142}) {
        SCOPED_TRACE(touched);
        Run(touched);
        for (int orb : {1140, 1142, 1144}) {
            EXPECT_EQ(Flag(orb), orb == touched ? 2 : 1);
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
    EXPECT_EQ(D().temperature, 500);
    RunAt(1316, 22, 31, 1318);
    EXPECT_EQ(Flag(1318), 1);
    EXPECT_EQ(D().temperature, 400);
    RunAt(1316, 22, 31, 1318);
    EXPECT_EQ(Flag(1318), 0);
    EXPECT_EQ(D().temperature, 500);
    RunAt(1316, 45, 55, 1322);
    RunAt(1316, 50, 71, 1327);
    EXPECT_EQ(D().temperature, 940);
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
    EXPECT_EQ(Flag(1350), 1);
    OnFloor(13);
    EXPECT_EQ(D().temperature, 500);
    // The readout of floor 15 reads 50.0: every floor set-up recomputes it,
    // whatever the floor before left.
    Flag(1324) = 1;
    OnFloor(13);
    EXPECT_EQ(D().temperature, 680);
    OnFloor(15);
    EXPECT_EQ(D().temperature, 500);
}

TEST_F(Floors10To14SetTest, ACircleCarriesThePartyOnlyInsideItsRange) {
    List().UnlockFloors7To20();
    OnFloor(13);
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
        D().temperature = c.temperature;
        D().facing = FACING_LEFT;
        const ScriptRun run = RunAt(1317, c.x, c.y, c.circle);
        EXPECT_EQ(run.result, EventResult::EVENT_DONE);
        EXPECT_EQ(D().PosX, c.toX);
        EXPECT_EQ(D().PosY, c.toY);
        EXPECT_EQ(D().facing, FACING_LEFT);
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
    for (const Case& c : {Case{{}}, Case{{42, 45}}, Case{{42, 44, 45, 46}}}) {
        SCOPED_TRACE(c.joined.size());
        for (int n : {42, 44, 45, 46}) {
            party.joined[n] = std::count(c.joined.begin(), c.joined.end(), n) > 0;
            party.characters[n]->level = 7;
        }
        Flag(1212) = 1;
        Start(1212);
        CEvent& e = *List().currentEvent;
        e.step = 520;
        e.stepFrame = 0;
        for (int f = 0; f < 60; ++f) EventFrame(0);
        ASSERT_EQ(game->system->scene, SCENE_BATTLE);
        CBattle& b = *game->battle;
        EXPECT_EQ(b.kind, BATTLE_KIND_LOSS_CONTINUES);
        EXPECT_EQ(b.battleBgm, 240);
        EXPECT_EQ(b.rematchSlots[13], 9124);
        const int guests[][3] = {{44, 0, 60}, {42, 1, 56}, {45, 2, 58}, {46, 3, 57}};
        for (const auto& g : guests) {
            const bool lent = party.joined[g[0]] == 0;
            ASSERT_NE(b.units[g[1]], nullptr);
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
        EventFrame(0);
        EXPECT_EQ(e.step, 530);
        for (const auto& g : guests) {
            const CCharacter& ch = *party.characters[g[0]];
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
        party.joined[40] = 0;
    }
}

// Floor 19: a fresh floor has every seal closed; a lever opens set A first,
// either copy of a lever swaps its group, and the reset switch brings the
// reset layout back however the levers stand.
TEST_F(Floors15To20ScriptTest, TheLeversOfFloorNineteenSwapTheirSetsAndTheResetSwitchRestoresTheLayout) {
    game->eventList->UnlockFloors7To20();
    for (int n = 1911; n <= 1922; ++n) EXPECT_EQ(Flag(n), 1) << n;
    const int groups[][3] = {{1911, 1912, 1913}, {1915, 1916, 1917}, {1919, 1920, 1921}};
    for (const auto& g : groups) {
        SCOPED_TRACE(g[0]);
        EXPECT_EQ(Run(g[0]).result, EventResult::EVENT_DONE);
        EXPECT_EQ(Flag(g[1]), 0);
        EXPECT_EQ(Flag(g[2]), 1);
        Run(g[0], {}, 27, 75);
        EXPECT_EQ(Flag(g[1]), 1);
        EXPECT_EQ(Flag(g[2]), 0);
    }
    for (int seal : {1912, 1913, 1916, 1917, 1920, 1921}) {
        const ScriptRun run = Run(seal);
        ASSERT_EQ(run.lines.size(), 1u);
        EXPECT_EQ(run.lines[0].speaker, 0);
        EXPECT_EQ(Flag(seal), seal == 1913 || seal == 1917 || seal == 1921 ? 0 : 1);
    }
    for (int marker : {1914, 1918, 1922}) EXPECT_EQ(Run(marker).frames, 1);
    Flag(1911) = 0;  // a lever used up by a save of another order comes back too
    for (int pass = 0; pass < 2; ++pass) {
        const ScriptRun run = Run(1910);
        EXPECT_EQ(run.result, EventResult::EVENT_DONE);
        EXPECT_TRUE(VisitsInOrder(run, {0, 10, 20, 30, 40}));
        for (int n = 1911; n <= 1922; ++n) {
            EXPECT_EQ(Flag(n), n == 1912 || n == 1916 || n == 1920 ? 0 : 1) << n;
        }
    }
    EXPECT_EQ(Flag(1910), 1);
}

}  // namespace
