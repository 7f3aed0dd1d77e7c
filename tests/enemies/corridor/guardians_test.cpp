// The corridor guardians: their construction at the corridor enemy level,
// the variants, pictures and data they single out, their scripts' HP
// phases, cycles, memories and summons, and a headless battle against each.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <set>
#include <string>

#include "tests/enemies/corridor/corridor_scene.h"

using namespace corridor_test;

namespace guardian_cases {
namespace {

constexpr int kGuardianSlot = 13;

struct GuardianScene : EnemyScene {
    GuardianScene() { FrontRow({0, 1, 2, 3}); }
    CUnit* Guardian(int id, int turnsDone = 0) {
        CUnit* u = Spawn(kGuardianSlot, id, 1);
        u->aiMemory[99] = turnsDone;
        u->stats[STAT_MAX_HP] = 1000;
        u->hp = 1000;
        return u;
    }
    // One turn with the script's draws fixed: r, then r2, r3 as given.
    QueuedAction TurnWith(CUnit* u, std::initializer_list<int> rolls, std::initializer_list<int> maxima = {99, 99, 99}) {
        std::vector<int> want(rolls);
        SeedFor(maxima, [&](const std::vector<int>& d) {
            for (size_t k = 0; k < want.size(); k++) {
                if (d[k] != want[k]) return false;
            }
            return true;
        });
        return Turn(u);
    }
    std::vector<int> Spells(CUnit* u, int calls) {
        std::vector<int> out;
        for (int k = 0; k < calls; k++) {
            SeedRandom(900 + k);
            out.push_back(Turn(u).spellId);
        }
        return out;
    }
};

}  // namespace
}  // namespace guardian_cases

using namespace guardian_cases;

TEST(GuardianIds, TheFactoryServesTheNineGuardians) {
    const std::vector<int> ids = GuardianIds();
    EXPECT_EQ(ids, (std::vector<int>{4110, 4120, 4130, 4140, 4150, 4151, 4160, 4170, 4180}));
    CheckServedIds({CreateCorridorEnemy, ids, 4000, 4999, 1, true, {}, {}});
}

// Every guardian in every variant: a boss at L (L × 115 / 100 in variant 1),
// without a draw, without a system link, with its picture but for variant 0.
TEST(GuardianConstruction, EveryIdInEveryVariant) {
    EnemyScene s;
    s.dungeon->EnemyLv = 1000;
    UnitRules rules;
    rules.ids = GuardianIds();
    rules.variants = {0, 1, 2, 3, 4, 5, 10, 11};
    rules.isBoss = 1;
    rules.minLevel = 1000;
    rules.more = [](const CUnit& u, int, int variant) {
        EXPECT_EQ(u.system, nullptr);
        EXPECT_EQ(u.level, variant == 1 ? 1150 : 1000);
    };
    CheckUnits(s, rules);
}

// The level and the HP percentage by variant, and the town's encyclopedia
// building them at the stored level.
TEST(GuardianConstruction, LevelAndHpByVariant) {
    EnemyScene s;
    s.dungeon->EnemyLv = 1000;
    const int64_t full = (1372028LL * 3 / 2 - 1442628LL / 2) * 9 / 2;  // the curve's 100 % at level 1000
    EXPECT_EQ(s.Spawn(12, 4110, 0)->stats[STAT_MAX_HP], full * 758 / 100);
    EXPECT_EQ(s.Spawn(12, 4110, 2)->stats[STAT_MAX_HP], full * 505 / 100);
    EXPECT_EQ(s.Spawn(12, 4110, 3)->stats[STAT_MAX_HP], full * 758 / 100);
    EXPECT_EQ(s.Spawn(12, 4170, 2)->stats[STAT_MAX_HP], full * 133 / 100);
    struct Case {
        int L, scene, variant, level;
    };
    const Case cases[] = {{99, SCENE_DUNGEON, 1, 113}, {1, SCENE_DUNGEON, 1, 1},    {160, SCENE_TOWN, 1, 184},
                          {160, SCENE_TOWN, 0, 160},   {777, SCENE_TOWN, 0, 777}};
    for (const Case& c : cases) {
        s.dungeon->EnemyLv = c.L;
        s.system->scene = c.scene;
        EXPECT_EQ(s.Spawn(12, 4120, c.variant)->level, c.level) << "L " << c.L << " variant " << c.variant;
    }
    // Without a battle the stored level is the dungeon's first value.
    CUnit* alone = CreateCorridorEnemy(nullptr, 12, 4130, 1);
    EXPECT_EQ(alone->level, 184);
    DeleteUnit(alone);
}

TEST(GuardianData, TheSingledOutValues) {
    EnemyScene s;
    for (int id : GuardianIds()) {
        const CUnit* u = s.Spawn(12, id, 1);
        const bool drops = id == 4140 || id == 4150 || id == 4160 || id == 4170 || id == 4180;
        EXPECT_EQ(u->dropList[0].itemId, drops ? 596 : 0) << "enemy " << id;
        EXPECT_EQ(u->dropList[0].rate, drops ? 10000 : 0) << "enemy " << id;
        EXPECT_EQ(u->dropList[1].itemId, 0) << "enemy " << id;
        EXPECT_EQ(u->stats[31], 0);
        EXPECT_EQ(u->stats[32], 0);
    }
    const CUnit* minion = s.Spawn(12, 4151, 1);
    EXPECT_EQ(minion->exp, 0);
    EXPECT_EQ(minion->money, 0);
    EXPECT_EQ(s.Spawn(12, 4160, 1)->shadowScale, 0);
    const CUnit* u4170 = s.Spawn(12, 4170, 1);
    for (int e = 0; e < 8; e++) EXPECT_EQ(u4170->stats[STAT_AFFINITY + e], 500);
    EXPECT_EQ(u4170->stats[STAT_AFFINITY + 8], 400);
}

TEST(GuardianPictures, EveryPicturePathHasAManifestRow) {
    std::vector<LoadedPicture> loaded;
    for (int id : GuardianIds()) {
        CUnit* u = CreateCorridorEnemy(nullptr, 12, id, 0);
        char path[256];
        corridor::CorridorPicturePath(id, u->name, path, (int)sizeof(path));
        const std::string folder = id <= 4130 ? "img3" : "img4";
        EXPECT_EQ(std::string(path), folder + "/Enemy/99_11_" + u->name + ".png");
        loaded.push_back({"enemy " + std::to_string(id), path});
        DeleteUnit(u);
    }
    CheckManifestRows(loaded);
}

// Every call queues one action, for many turns at several HP levels.
TEST(GuardianScripts, EveryCallQueuesOneAction) {
    GuardianScene s;
    for (int id : GuardianIds()) {
        for (int64_t hp : {1000, 450, 50}) {
            SCOPED_TRACE(testing::Message() << "enemy " << id << " hp " << hp);
            CUnit* u = s.Guardian(id);
            for (int t = 0; t < 60; t++) {
                u->hp = t < 3 ? 1000 : hp;
                SeedRandom(50 + t);
                const QueuedAction a = s.Turn(u);
                EXPECT_EQ(a.actorSlot, kGuardianSlot);
                EXPECT_GE(a.targetSlot, 0);
            }
        }
    }
}

TEST(GuardianScripts, Guardian4110ReactsToItsWeakening) {
    GuardianScene s;
    struct Case {
        int state, value;
        bool reacts;
    };
    const Case cases[] = {{6, 1, false}, {15, -1, false}, {0, 1, true}, {5, 3, true}, {14, -2, true}, {10, 1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "state " << c.state << " value " << c.value);
        CUnit* u = s.Guardian(4110);
        u->stateValues[c.state].value = c.value;
        const QueuedAction a = s.TurnWith(u, {0});
        EXPECT_EQ(a.spellId == 20225, c.reacts);
        if (c.reacts) {
            EXPECT_EQ(a.level, 24);
            EXPECT_EQ(a.targetSlot, kGuardianSlot);
            EXPECT_NE(s.TurnWith(u, {0}).spellId, 20225);  // never twice in a row
            EXPECT_EQ(s.TurnWith(u, {0, 80}).spellId, 20225);
        }
    }
    // From its second turn on: r2 0-74 strikes, r3 picks the target mode.
    CUnit* u = s.Guardian(4110, 1);
    EXPECT_EQ(s.TurnWith(u, {0, 74}).spellId, 20226);
    EXPECT_EQ(s.TurnWith(u, {99, 75}).spellId, 20039);
}

TEST(GuardianScripts, Guardian4120WearsItsDefencesDown) {
    GuardianScene s;
    CUnit* u = s.Guardian(4120);
    u->stats[STAT_DEF] = 30000;
    u->stats[STAT_MND] = 20010;
    EXPECT_EQ(s.Turn(u).spellId, 20053);
    EXPECT_EQ(u->stats[STAT_DEF], 27000);
    EXPECT_EQ(u->stats[STAT_MND], 18009);
    const QueuedAction second = s.Turn(u);
    EXPECT_EQ(second.spellId, 20250);
    EXPECT_EQ(second.level, 10);
    EXPECT_EQ(s.TurnWith(u, {99}).spellId, 20027);
    u->aiMemory[99] = 23;
    const QueuedAction t24 = s.Turn(u);
    EXPECT_EQ(t24.spellId, 20194);
    EXPECT_EQ(t24.level, 11);
}

TEST(GuardianScripts, Guardian4130PhasesOneACall) {
    GuardianScene s;
    CUnit* u = s.Guardian(4130, 1);
    u->hp = 900;  // exactly 90 %: the bands
    EXPECT_EQ(s.TurnWith(u, {99}).spellId, 20131);
    u->hp = 899;
    EXPECT_EQ(s.Turn(u).spellId, 20110);
    u = s.Guardian(4130, 1);
    u->hp = 50;
    EXPECT_EQ(s.Spells(u, 11), (std::vector<int>{20110, 20167, 20251, 20152, 20110, 20153, 20167, 20251, 20110,
                                                 20152, 20110}));
    EXPECT_EQ(s.TurnWith(u, {0}).spellId, 10000);
    u->hp = 1000;  // healed: no phase again
    u->hp = 50;
    EXPECT_EQ(s.TurnWith(u, {16}).spellId, 20023);
}

TEST(GuardianScripts, Guardian4140PhasesAndFollowUps) {
    GuardianScene s;
    CUnit* u = s.Guardian(4140, 1);
    u->hp = 50;
    EXPECT_EQ(s.Spells(u, 12), (std::vector<int>{20284, 20285, 20284, 20285, 20286, 20287, 20288, 20284, 20285,
                                                 20285, 20287, 20288}));
    EXPECT_EQ(u->aiMemory[99], 1);
    EXPECT_EQ(s.Turn(u).spellId, 20280);
    EXPECT_EQ(u->aiMemory[99], 2);
    // An odd turn below half HP: r2 over 0-119; 100 and above is 20294 and
    // its follow-up on the next call, uncounted.
    for (int use = 1; use <= 2; use++) {
        u->aiMemory[99] = 2;
        EXPECT_EQ(s.TurnWith(u, {0, 100}, {99, 119}).spellId, 20294);
        EXPECT_EQ(u->aiMemory[99], 3);
        EXPECT_EQ(s.Turn(u).spellId, use == 1 ? 20292 : 20293);
        EXPECT_EQ(u->aiMemory[99], 3);
    }
    u->aiMemory[99] = 2;
    EXPECT_EQ(s.TurnWith(u, {0, 99}, {99, 119}).spellId, 20289);
    // Not below half HP: r decides, no second draw.
    CUnit* v = s.Guardian(4140, 2);
    v->aiMemory[10] = v->aiMemory[11] = 2;
    v->hp = 500;
    EXPECT_EQ(s.TurnWith(v, {20}).spellId, 20171);
}

TEST(GuardianScripts, Guardian4150SummonsAndPhases) {
    GuardianScene s;
    CUnit* u = s.Guardian(4150, 1);
    u->aiMemory[50] = 1;
    s.Spawn(14, 4151, 1);
    const QueuedAction watch = s.Turn(u);
    EXPECT_EQ(watch.spellId, 20559);
    EXPECT_EQ(watch.level, 5);
    EXPECT_EQ(u->aiMemory[50], 1);
    EXPECT_EQ(u->aiMemory[99], 1);
    DeleteUnit(s.battle->units[14]);  // the minion falls
    s.battle->units[14] = nullptr;
    u->stateValues[49] = {3, 4};
    EXPECT_EQ(s.Turn(u).spellId, 20560);
    EXPECT_EQ(u->aiMemory[50], 0);
    EXPECT_EQ(u->stateValues[49].value, 0);
    EXPECT_EQ(u->stateValues[49].aux, 0);
    // Odd turns: r 75-79 aims at the first row.
    for (int r : {74, 77, 80}) {
        CUnit* v = s.Guardian(4150, 2);
        const uint32_t seed = SeedFor({99}, [&](const std::vector<int>& d) { return d[0] == r; });
        const QueuedAction a = s.Turn(v);
        EXPECT_EQ(a.spellId, 20171);
        // PICK_FIRST draws nothing while the front row stands; PICK_FIRST_BIASED draws.
        EXPECT_EQ(DrawsSince(seed), r == 77 ? 1 : 2) << "r " << r;
    }
    // Below 60 %: 20557, then 20558 starts the watch.
    CUnit* w = s.Guardian(4150, 1);
    w->aiMemory[10] = 3;
    w->hp = 590;
    EXPECT_EQ(s.Turn(w).spellId, 20557);
    EXPECT_EQ(s.Turn(w).spellId, 20558);
    EXPECT_EQ(w->aiMemory[50], 1);
    EXPECT_EQ(w->aiMemory[99], 1);
}

TEST(GuardianScripts, Guardian4160PausesAfterEach20562) {
    GuardianScene s;
    CUnit* u = s.Guardian(4160);
    EXPECT_EQ(s.Turn(u).spellId, 20562);
    u->hp = 50;
    EXPECT_EQ(s.Spells(u, 10), (std::vector<int>{20565, 20562, 20565, 20562, 20565, 20562, 20567, 20562, 20566,
                                                 20421}));
}

TEST(GuardianScripts, Guardian4170Timetable) {
    GuardianScene s;
    struct Case {
        int turn, spellId;
    };
    const Case cases[] = {{1, 20581}, {2, 20282}, {3, 20570}, {4, 1487},  {5, 20569},  {10, 20568},
                          {15, 20578}, {16, 20579}, {18, 20442}, {19, 20443}, {32, 20112}, {33, 20580},
                          {35, 20440}, {36, 20441}, {45, 20578}, {46, 10071}, {47, 20282}};
    for (const Case& c : cases) {
        CUnit* u = s.Guardian(4170, c.turn - 1);
        EXPECT_EQ(s.Turn(u).spellId, c.spellId) << "turn " << c.turn;
    }
}

TEST(GuardianScripts, Guardian4180Summons) {
    GuardianScene s;
    CUnit* u = s.Guardian(4180);
    u->level = 503;
    EXPECT_EQ(s.Turn(u).spellId, 20571);
    EXPECT_EQ(u->aiMemory[60], 4);
    const QueuedAction a = s.Turn(u);
    EXPECT_EQ(a.spellId, 20572);
    EXPECT_EQ(a.level, 402);
    for (int slot : {12, 14, 15, 16}) s.Spawn(slot, 4151, 1);
    EXPECT_EQ(s.Turn(u).spellId, 20576);
    u->aiMemory[60] = 12;
    EXPECT_EQ(s.Turn(u).spellId, 20576);  // not alone
    for (int slot : {12, 14, 15, 16}) {
        DeleteUnit(s.battle->units[slot]);
        s.battle->units[slot] = nullptr;
    }
    u->aiMemory[61] = u->aiMemory[62] = u->aiMemory[63] = u->aiMemory[64] = 3;
    const QueuedAction alone = s.Turn(u);
    EXPECT_EQ(alone.spellId, 20577);
    EXPECT_EQ(alone.level, 402);
    EXPECT_EQ(u->stats[STAT_DEF], 1);
    EXPECT_EQ(u->stats[STAT_MND], 1);
}

// A headless battle per guardian in its battle's variant 1: a party of four
// strong members attacking until the battle ends.
TEST(GuardianBattles, EveryBattleEnds) {
    EnemyScene s;
    for (int id : GuardianIds()) {
        SCOPED_TRACE(testing::Message() << "enemy " << id);
        s.dungeon->EnemyLv = 160;
        CUnit* probe = s.Spawn(16, id, 1);
        s.battle->units[16] = nullptr;  // the probe, deleted by the party's making
        s.battle->Reset();
        s.system->scene = SCENE_DUNGEON;
        CBattle::spellFactoryOverride = FailOnMissingSkills;
        JoinStrongParty(s, {probe}, {1000000000000LL, 0, 2, 3, 6});
        s.Start(BATTLE_KIND_BOSS, id);
        SeedRandom(4000 + id);
        int frames = 0;
        bool command = false;
        int64_t turns = 0;
        int key = 0;
        // 4180 stands warded until its twelve summons have fallen and it
        // stands alone: its fight runs far longer.
        const int budget = id == 4180 ? 20000 : 3000;
        while (s.system->scene == SCENE_BATTLE && frames < budget) {
            s.Frame(key);
            frames++;
            CBattle& b = *s.battle;
            if (b.state == BATTLE_VICTORY || b.state == BATTLE_ESCAPED || b.state == BATTLE_GAME_OVER) break;
            // A turn leaves a mark in its memory (4160's uncounted opener its word 10).
            if (b.units[13] != nullptr) {
                for (int64_t m : b.units[13]->aiMemory) turns = std::max(turns, m);
            }
            key = 0;
            if (b.state == BATTLE_COMMAND) command = true;
            if (b.state == BATTLE_COMMAND && s.system->sceneTimer >= 10 && s.system->sceneTimer % 2 == 0) key = KEY_DECIDE;
            // The player aims past a guardian warded against all damage
            // (4180 while its summons stand) at an enemy that can be hurt.
            if (b.state == BATTLE_COMMAND && b.menuState == CommandMenuState::MENU_ATTACK_TARGET) {
                for (int slot = 12; slot <= 16; slot++) {
                    if (b.At(slot) != nullptr && b.At(slot)->stateValues[49].value <= 0) {
                        b.listCursor = slot - 12;
                        break;
                    }
                }
            }
        }
        CBattle::spellFactoryOverride = nullptr;
        const int state = s.battle->state;
        EXPECT_TRUE(state == BATTLE_VICTORY || state == BATTLE_ESCAPED) << "state " << state << " after " << frames;
        EXPECT_TRUE(command);
        EXPECT_GE(turns, 1);
    }
}
