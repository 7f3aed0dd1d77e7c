// Strong-boss mode (flag 3031) in the battles of floors 29 and 30: the late
// bosses come with their second statistics while it is on, the heaven
// shadows never; and the pillar switches it back and forth.
#include "app/system.h"
#include "battle/battle.h"
#include "events/event_list.h"
#include "platform/platform.h"
#include "tests/events/story20_29/floors_env.h"

namespace {

struct Spawn {
    int slot, id, variant;
    bool operator==(const Spawn&) const = default;
};
// Points at the vector that Spawns() is filling, and is null at other times, so the hook records
// nothing outside that call.
std::vector<Spawn>* g_spawns = nullptr;
CUnit* RecordSpawn(CBattle*, int slot, int id, int variant) {
    if (g_spawns != nullptr) g_spawns->push_back({slot, id, variant});
    return nullptr;  // the real enemy is built as usual
}

class TopFloorsStrongModeTest : public TopFloorsTest {
protected:
    // The hook and the pointer outlive a single test, so both are cleared here before the base
    // class takes the game down.
    void TearDown() override {
        CBattle::enemyFactoryOverride = nullptr;
        g_spawns = nullptr;
        TopFloorsTest::TearDown();
    }
    // The enemies the event's battle spawns with flag 3031 at `mode`.
    std::vector<Spawn> Spawns(int number, int mode, int extra = 0) {
        std::vector<Spawn> spawns;
        // Event numbers below 3000 play on floor 29 and the others on 30: 2923 gives 29, 3023
        // gives 30.
        Fresh(number < 3000 ? 29 : 30);
        Flag(number) = 1;
        Flag(3031) = mode;
        g_spawns = &spawns;
        CBattle::enemyFactoryOverride = RecordSpawn;
        Start(number, 0, 0, extra);
        // The button is down on even frames and up on odd ones, so each press is a new one. The
        // loop ends at the battle, when the event stops continuing, or after 40000 frames, which
        // keeps a stuck script from hanging the test.
        for (int f = 0; f < 40000 && game->system->scene != SCENE_BATTLE; ++f) {
            if (EventFrame(f % 2 ? 0 : PAD_BUTTON1) != EventResult::EVENT_CONTINUE) break;
        }
        // A non-fatal check, because the cleanup below must still run and the function has to
        // return a value.
        EXPECT_EQ(game->system->scene, SCENE_BATTLE) << number;
        // The pointer refers to a local of this function, so it must be cleared before returning.
        CBattle::enemyFactoryOverride = nullptr;
        g_spawns = nullptr;
        game->battle->Reset();
        // The battle interrupts the event before it finishes, so the event is deleted by hand and
        // its pointer nulled, leaving nothing stale for the next call.
        delete game->eventList->currentEvent;
        game->eventList->currentEvent = nullptr;
        return spawns;
    }
};

TEST_F(TopFloorsStrongModeTest, LateBossesTakeTheirSecondSetWhileTheModeIsOnAndShadowsNever) {
    struct Row {
        int number;
        std::vector<Spawn> enemies;  // with variant 1
        bool strengthened;
        int extra = 0;
    };
    const Row rows[] = {
        {2920, {{12, 9460, 1}, {14, 9461, 1}}, true},
        {2921, {{12, 9465, 1}, {13, 9467, 1}, {14, 9466, 1}}, true},
        {2922, {{13, 9470, 1}}, true},
        {2923, {{13, 9475, 1}}, true},
        {3023, {{13, 9490, 1}, {15, 9491, 1}, {16, 9492, 1}}, true},
        {3025, {{13, 9451, 1}}, true},
        {3027, {{13, 2230, 1}}, false, 30},
        {3028, {{13, 2255, 1}}, false, 55},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.number);
        std::vector<Spawn> strong = r.enemies;
        if (r.strengthened) {
            // With the mode on, 2920 is expected as {12, 9460, 2} and {14, 9461, 2}; rows that are
            // not strengthened keep variant 1 in both runs.
            for (Spawn& s : strong) s.variant = 2;
        }
        const std::vector<Spawn> off = Spawns(r.number, 0, r.extra);
        const std::vector<Spawn> on = Spawns(r.number, 1, r.extra);
        // Only the battle's own spawns count: the first of each slot.
        EXPECT_EQ(std::vector<Spawn>(off.begin(), off.begin() + std::min(off.size(), r.enemies.size())), r.enemies);
        // The range is cut to the shorter length, so a battle that spawned two of three expected
        // enemies fails on size instead of reading past the end, while spawns beyond the expected
        // count are ignored.
        EXPECT_EQ(std::vector<Spawn>(on.begin(), on.begin() + std::min(on.size(), strong.size())), strong);
    }
}

TEST_F(TopFloorsStrongModeTest, ThePillarSwitchesTheModeOnAndOffAndShowsItsPagesOnlyOnTheWayOn) {
    // The game is set up once, outside the loop, because each pass must start from the mode that
    // the previous one left.
    Fresh(30);
    Flag(3030) = 1;
    int mode = 0;
    for (int pass = 0; pass < 3; ++pass) {
        SCOPED_TRACE(pass);
        const ScriptRun run = Run(3030);
        EXPECT_EQ(run.result, EventResult::EVENT_DONE);
        // Flipped before the checks, so it holds the value expected after the run: passes 0, 1 and
        // 2 expect 1, 0 and 1, with the pages shown in passes 0 and 2.
        mode = 1 - mode;
        EXPECT_EQ(Flag(3031), mode);
        EXPECT_EQ(VisitsInOrder(run, {30, 40, 50}), mode == 1);
        EXPECT_EQ(Flag(3030), 1);  // the pillar stays
    }
}

}  // namespace

namespace {

// What each battle step leaves for a rematch: its music, its kind and the
// party's formation.
TEST_F(TopFloorsStrongModeTest, EachBattleRecordsItsMusicKindAndFormationForARematch) {
    struct Row {
        int number, music, kind, extra = 0;
    };
    const Row rows[] = {{2514, 240, 1}, {2611, 252, 300}, {2821, 240, 1}, {2822, 221, 1}, {2823, 221, 1},
                        {2824, 221, 1}, {2920, 251, 1},   {2921, 251, 1}, {2922, 251, 1}, {2923, 251, 1},
                        {3023, 241, 1}, {3025, 240, 1},   {3027, 200, 1, 4}, {3028, 201, 1, 9}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.number);
        // The floor is the event number without its last two digits, so 2514 plays on floor 25.
        Fresh(r.number / 100);
        Flag(r.number) = 1;
        // Puts character 9, marked as joined, into slot 5, so the comparison of the slots below
        // includes an entry that this test chose itself.
        game->party->formation[5] = 9;
        game->party->joined[9] = 1;
        Start(r.number, 0, 0, r.extra);
        for (int f = 0; f < 40000 && game->system->scene != SCENE_BATTLE; ++f) {
            if (EventFrame(f % 2 ? 0 : PAD_BUTTON1) != EventResult::EVENT_CONTINUE) break;
        }
        // Fatal, unlike the check in Spawns(), since the battle fields read next mean nothing if
        // no battle began.
        ASSERT_EQ(game->system->scene, SCENE_BATTLE);
        EXPECT_EQ(game->battle->battleBgm, r.music);
        EXPECT_EQ(game->battle->kind, r.kind);
        for (int s = 0; s < 12; ++s) EXPECT_EQ(game->battle->rematchSlots[s], game->party->formation[s]) << s;
        game->battle->Reset();
        delete game->eventList->currentEvent;
        game->eventList->currentEvent = nullptr;
    }
}

}  // namespace
