// The enemy test kit's table-driven checks, which every enemy set runs with
// its own table: the ids its factory serves, every id in every variant its
// callers use, variant 0 against variant 1, a unit built without a battle,
// the picture paths against the manifest rows, the actions each script call
// queues, and a headless battle per id.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/enemies/enemy_scene.h"

namespace enemy_test {

// ---- the ids a set's factory serves

struct ServedIds {
    CreateEnemyFn create;
    std::vector<int> ids;
    int first, last;  // the id range looked through
    int variant = 0;
    bool rangeIsOwn = false;              // no other set has a class in the range
    std::vector<CreateEnemyFn> others;    // sets that build none of the ids
    std::vector<int> foreign;             // ids of other sets `create` builds none of
};

// `create` builds exactly the set's ids, each with its id; the game's
// factory knows them and hands them to the set, and no other set builds them.
inline void CheckServedIds(const ServedIds& t) {
    const std::set<int> mine(t.ids.begin(), t.ids.end());
    EXPECT_EQ(mine.size(), t.ids.size()) << "an id listed twice";
    for (int id = t.first; id <= t.last; id++) {
        CUnit* u = t.create(nullptr, 13, id, t.variant);
        const bool own = mine.count(id) == 1;
        EXPECT_EQ(u != nullptr, own) << "enemy " << id;
        if (t.rangeIsOwn) { EXPECT_EQ(EnemyIdHasClass(id), own ? 1 : 0) << "enemy " << id; }
        if (u == nullptr) continue;
        EXPECT_EQ(u->id, id);
        DeleteUnit(u);
        if (!own) continue;
        EXPECT_EQ(EnemyIdHasClass(id), 1) << "enemy " << id;
        CUnit* routed = CreateEnemy(nullptr, 13, id, t.variant);
        ASSERT_NE(routed, nullptr) << "enemy " << id;
        EXPECT_EQ(routed->id, id);
        DeleteUnit(routed);
        for (CreateEnemyFn other : t.others) EXPECT_EQ(other(nullptr, 13, id, t.variant), nullptr) << "enemy " << id;
    }
    for (int id : t.foreign) EXPECT_EQ(t.create(nullptr, 13, id, t.variant), nullptr) << "enemy " << id;
}

// ---- every id in every variant

struct UnitRules {
    std::vector<int> ids;
    std::vector<int> variants;
    std::function<int(int id, int variant)> slotOf;           // null: slot 13
    int isBoss = 0;
    int constructorDraws = 0;                                 // random numbers the constructor draws
    std::function<bool(int id, int variant)> hasStatistics;   // null: every variant has a set
    int minLevel = 1;
    int levelWithoutStatistics = 0;                           // a family that takes its level in any variant
    int maxRaces = 4;
    int64_t minAffinity = 1;
    int64_t maxAffinity = 0;                                  // 0: no upper bound checked
    bool voidAffinity100 = false;
    int64_t maxResistance = 0;                                // 0: no bound checked
    std::function<int64_t(int id, int cell)> memory;          // null: every cell 0
    std::set<int> ownMemory;                                  // ids whose preset memory the set checks itself
    std::function<bool(int id, int variant)> picture;         // null: every variant but 0
    std::function<void(const CUnit& u, int id, int variant)> more;  // the set's own rules
    std::function<void()> beforeEach;                         // e.g. the corridor level
};

// What every unit of a set holds once built in the scene's battle.
inline void CheckUnits(EnemyScene& s, const UnitRules& r) {
    for (int id : r.ids) {
        for (int variant : r.variants) {
            SCOPED_TRACE(testing::Message() << "enemy " << id << " variant " << variant);
            const int slot = r.slotOf ? r.slotOf(id, variant) : 13;
            if (r.beforeEach) r.beforeEach();
            SeedRandom(99);
            CUnit* u = s.Spawn(slot, id, variant);
            EXPECT_EQ(DrawsSince(99), r.constructorDraws);
            ASSERT_NE(u, nullptr);
            EXPECT_EQ(u->battle, s.battle.get());
            EXPECT_EQ(u->side, 1);
            EXPECT_EQ(u->id, id);
            EXPECT_EQ(u->slot, slot);
            EXPECT_EQ(u->isBoss, r.isBoss);
            EXPECT_EQ(u->reserveHpRegen, 0);
            EXPECT_EQ(u->reserveMpRegen, 0);
            EXPECT_GT(std::strlen(u->name), 0u);
            EXPECT_LT(std::strlen(u->name), sizeof(u->name));
            EXPECT_EQ(u->hp, u->stats[STAT_MAX_HP]);
            if (!r.hasStatistics || r.hasStatistics(id, variant)) {
                EXPECT_GE(u->level, r.minLevel);
                EXPECT_GT(u->stats[STAT_MAX_HP], 0);
                EXPECT_GT(u->stats[STAT_ACC], 0);
            } else if (r.levelWithoutStatistics == 0) {
                ExpectNoStatistics(*u);
            } else {
                EXPECT_EQ(u->level, r.levelWithoutStatistics);
                EXPECT_EQ(u->stats[STAT_MAX_HP], 0);
                EXPECT_EQ(u->exp, 0);
                EXPECT_EQ(u->money, 0);
            }
            EXPECT_EQ(u->mp, 0);
            EXPECT_EQ(u->tp, 0);
            EXPECT_EQ(u->stats[STAT_MAX_MP], 0);
            EXPECT_EQ(u->stats[STAT_MAX_TP], 0);
            int races = 0;
            for (int32_t f : u->raceFlags) {
                EXPECT_TRUE(f == 0 || f == 1);
                races += f;
            }
            EXPECT_GE(races, 1);
            EXPECT_LE(races, r.maxRaces);
            for (int e = 0; e < ELEMENT_COUNT; e++) {
                EXPECT_GE(u->stats[STAT_AFFINITY + e], r.minAffinity) << "element " << e;
                if (r.maxAffinity > 0) { EXPECT_LE(u->stats[STAT_AFFINITY + e], r.maxAffinity) << "element " << e; }
            }
            if (r.voidAffinity100) { EXPECT_EQ(u->stats[STAT_AFFINITY + (int)ELEMENT_VOID], 100); }
            for (int k = STAT_AILMENT_RESIST; k < UNIT_STAT_COUNT && r.maxResistance > 0; k++) {
                EXPECT_GE(u->stats[k], 0) << "resistance " << k;
                EXPECT_LE(u->stats[k], r.maxResistance) << "resistance " << k;
            }
            for (int k = 0; k < UNIT_MEMORY_COUNT && r.ownMemory.count(id) == 0; k++) {
                EXPECT_EQ(u->aiMemory[k], r.memory ? r.memory(id, k) : 0) << "cell " << k;
            }
            for (const StateValue& v : u->stateValues) EXPECT_TRUE(v.value == 0 && v.aux == 0);
            // A variant without a picture is data only; a loaded one is above
            // 0 (-1 when the path has no file in the archives).
            const bool picture = r.picture ? r.picture(id, variant) : variant != 0;
            if (picture) {
                EXPECT_GT(u->picture, 0);
            } else {
                EXPECT_EQ(u->picture, 0);
            }
            if (r.more) r.more(*u, id, variant);
        }
    }
}

// The encyclopedia's data-only unit (variant 0) holds the data of the unit
// on display (1); only the picture differs. `seed` > 0 seeds the generator
// before each build, for sets that draw their level.
inline void CheckVariant0HoldsVariant1(EnemyScene& s, const std::vector<int>& ids, uint32_t seed = 0) {
    for (int id : ids) {
        SCOPED_TRACE(testing::Message() << "enemy " << id);
        if (seed > 0) SeedRandom(seed);
        CUnit* a = s.Spawn(12, id, 0);
        if (seed > 0) SeedRandom(seed);
        CUnit* b = s.Spawn(13, id, 1);
        ASSERT_TRUE(a != nullptr && b != nullptr);
        ExpectSameData(*a, *b);
        EXPECT_EQ(a->picture, 0);
    }
}

// Without a battle the constructor builds the same unit: it reads nothing of it.
inline void CheckBuiltWithoutBattle(EnemyScene& s, CreateEnemyFn create, const std::vector<int>& ids,
                                    std::initializer_list<int> variants) {
    for (int id : ids) {
        for (int variant : variants) {
            SCOPED_TRACE(testing::Message() << "enemy " << id << " variant " << variant);
            CUnit* alone = create(nullptr, 13, id, variant);
            CUnit* in = s.Spawn(13, id, variant);
            ASSERT_TRUE(alone != nullptr && in != nullptr);
            EXPECT_EQ(std::memcmp(alone->stats, in->stats, sizeof(in->stats)), 0);
            EXPECT_EQ(std::memcmp(alone->dropList, in->dropList, sizeof(in->dropList)), 0);
            EXPECT_EQ(std::memcmp(alone->aiMemory, in->aiMemory, sizeof(in->aiMemory)), 0);
            EXPECT_EQ(alone->battle, nullptr);
            DeleteUnit(alone);
        }
    }
}

// ---- pictures and the manifest

// The paths of the manifest's rows: of every file, and of the named one.
struct ManifestRows {
    std::set<std::string> all, own;
};
inline ManifestRows ReadManifest(const std::string& ownFile = "") {
    ManifestRows rows;
    for (const auto& entry : std::filesystem::directory_iterator(TEST_SOURCE_DIR "/content/manifest")) {
        if (entry.path().extension() != ".tsv") continue;
        std::ifstream in(entry.path());
        std::string line;
        while (std::getline(in, line)) {
            if (line.empty() || line[0] == '#') continue;
            const std::string path = line.substr(0, line.find('\t'));
            rows.all.insert(path);
            if (!ownFile.empty() && entry.path().filename() == ownFile) rows.own.insert(path);
        }
    }
    return rows;
}

// A picture a set loads: what loads it, and the path as the game forms it.
struct LoadedPicture {
    std::string who;
    std::string path;
};

// Every path the constructors build has a manifest row (the manifest is
// UTF-8, the game's text Shift-JIS: compared in the manifest's form); with
// `distinct`, no two loaders share a file; with an own manifest file, every
// row of it is a path the set loads.
inline void CheckManifestRows(const std::vector<LoadedPicture>& loaded, bool distinct = false,
                              const std::string& ownFile = "") {
    const ManifestRows rows = ReadManifest(ownFile);
    std::set<std::string> seen;
    for (const LoadedPicture& p : loaded) {
        const std::string utf8 = SjisToUtf8(p.path.c_str());
        EXPECT_EQ(rows.all.count(utf8), 1u) << p.who << " " << utf8;
        const bool fresh = seen.insert(utf8).second;
        if (distinct) { EXPECT_TRUE(fresh) << p.who << " shares " << utf8; }
    }
    for (const std::string& row : rows.own) EXPECT_EQ(seen.count(row), 1u) << "unused row " << row;
}

// ---- the scripts: the actions of every call

// What a queued action of a set may be: an action id in one of the ranges,
// a target slot up to `maxTarget`, a level of `minLevel` or more.
struct ActionKinds {
    std::vector<std::pair<int, int>> ranges;
    int maxTarget = BATTLE_SLOT_COUNT - 1;
    std::function<int(int spellId)> minLevel;  // null: 1
};

inline void ExpectAction(const QueuedAction& q, int actorSlot, const ActionKinds& kinds) {
    EXPECT_EQ(q.actorSlot, actorSlot);
    EXPECT_TRUE(q.targetSlot >= 0 && q.targetSlot <= kinds.maxTarget) << "target " << q.targetSlot;
    const int a = q.spellId;
    bool known = false;
    for (const auto& [first, last] : kinds.ranges) known = known || (a >= first && a <= last);
    EXPECT_TRUE(known) << "action " << a;
    EXPECT_GE(q.level, kinds.minLevel ? kinds.minLevel(a) : 1);
}

// How a script counts its turns in aiMemory[99].
enum class Counting {
    EVERY_CALL,          // raised by one on every call
    AT_MOST_EVERY_CALL,  // between 0 and the calls made (scripted turns go uncounted or are taken back)
    ONE_OR_NONE,         // raised by one or left (an uncounted turn)
    UNCHECKED,
};

struct ScriptCalls {
    std::vector<int> ids;
    std::vector<int> hpPercents{100};
    int turns = 24;
    std::function<int(int id)> slotOf;                               // null: slot 13
    std::function<uint32_t(int id, int turn, int percent)> seedEachCall;  // turn from 1
    std::function<uint32_t(int id, int percent)> seedEachRun;        // used when no seed is drawn per call
    bool drawsR = false;                                             // every call draws (needs seedEachCall)
    std::function<size_t(const CUnit& u, int turn)> actions;         // null: one; called before the call
    std::set<int> mayQueueNothing;                                   // ids that may pass a call
    ActionKinds kinds;
    std::function<Counting(int id)> counting;                        // null: every call
    std::function<void(const CUnit& u, int64_t before, const std::vector<QueuedAction>& q)> more;
};

// Each id at each HP share, called `turns` times in a row: the actions each
// call queues, its draws and its turn counter.
inline void CheckScriptCalls(EnemyScene& s, const ScriptCalls& c) {
    for (int id : c.ids) {
        for (int percent : c.hpPercents) {
            SCOPED_TRACE(testing::Message() << "enemy " << id << " at " << percent << " %");
            const int slot = c.slotOf ? c.slotOf(id) : 13;
            CUnit* u = s.Spawn(slot, id, 1);
            ASSERT_NE(u, nullptr);
            SetHpPercent(u, percent);
            if (c.seedEachRun) SeedRandom(c.seedEachRun(id, percent));
            const Counting counting = c.counting ? c.counting(id) : Counting::EVERY_CALL;
            for (int t = 1; t <= c.turns; t++) {
                const int64_t before = u->aiMemory[99];
                const size_t want = c.actions ? c.actions(*u, (int)before + 1) : 1;
                const uint32_t seed = c.seedEachCall ? c.seedEachCall(id, t, percent) : 0;
                if (c.seedEachCall) SeedRandom(seed);
                s.battle->actorSlot = slot;
                u->ChooseAction();
                if (c.drawsR) { EXPECT_GE(DrawsSince(seed), 1) << "turn " << t; }
                const std::vector<QueuedAction> q = s.TakeQueue();
                if (counting == Counting::EVERY_CALL) { EXPECT_EQ(u->aiMemory[99], t) << "turn " << t; }
                if (counting == Counting::ONE_OR_NONE) {
                    EXPECT_TRUE(u->aiMemory[99] == before || u->aiMemory[99] == before + 1) << "turn " << t;
                }
                if (counting == Counting::AT_MOST_EVERY_CALL) {
                    EXPECT_LE(u->aiMemory[99], t) << "turn " << t;
                    EXPECT_GE(u->aiMemory[99], 0) << "turn " << t;
                }
                if (q.empty() && c.mayQueueNothing.count(id) != 0) continue;
                ASSERT_EQ(q.size(), want) << "turn " << t;
                for (const QueuedAction& a : q) ExpectAction(a, slot, c.kinds);
                if (c.more) c.more(*u, before, q);
            }
        }
    }
}

// ---- whole battles

// What a whole battle showed.
struct BattleOutcome {
    int frames = 0;
    bool commandMenu = false;
    int64_t enemyTurns = 0;    // the highest turn counter of an enemy
    bool enemyQueued = false;  // an action of an enemy slot was seen in the queue
    int endState = -1;
};

// Runs the battle until it ends in victory, escape or defeat, deciding in
// the command menu (attack the first target). What the battle does after
// its end is the same for every enemy and is played by the game-level tests.
inline BattleOutcome DriveBattle(EnemyScene& s, int limit) {
    BattleOutcome out;
    int key = 0;
    while (s.system->scene == SCENE_BATTLE && out.frames < limit) {
        s.Frame(key);
        out.frames++;
        CBattle& b = *s.battle;
        if (b.state == BATTLE_VICTORY || b.state == BATTLE_ESCAPED || b.state == BATTLE_GAME_OVER) {
            out.endState = b.state;
            break;
        }
        for (int e = 12; e < BATTLE_SLOT_COUNT; e++) {
            if (b.units[e] != nullptr) out.enemyTurns = std::max(out.enemyTurns, b.units[e]->aiMemory[99]);
        }
        for (const QueuedAction& q : b.actionQueue) {
            if (q.spellId != -1 && q.actorSlot >= 12) out.enemyQueued = true;
        }
        const int t = s.system->sceneTimer;
        key = 0;
        if (b.state == BATTLE_COMMAND) out.commandMenu = true;
        if (b.state == BATTLE_COMMAND && t >= 10 && t % 2 == 0) key = KEY_DECIDE;
    }
    return out;
}

// A party of four that outlasts the enemies it is shown (probes, deleted
// here), lets them act first and then fells them.
struct StrongParty {
    int64_t hp = 1000000000000LL;
    int64_t minAtk = 0;
    int spdNumerator = 3, spdDenominator = 4;  // of the fastest enemy's SPD
    int proofUpTo = -1;                        // ailments 0..proofUpTo resisted fully
};

inline void JoinStrongParty(EnemyScene& s, const std::vector<CUnit*>& probes, const StrongParty& p = {}) {
    int64_t atk = p.minAtk, spd = 10;
    for (CUnit* probe : probes) {
        atk = std::max(atk, probe->stats[STAT_MAX_HP] + probe->stats[STAT_DEF] + probe->stats[STAT_MND]);
        spd = std::max(spd, probe->stats[STAT_SPD] * p.spdNumerator / p.spdDenominator);
        DeleteUnit(probe);
    }
    for (int slot = 0; slot < 4; slot++) {
        CCharacter* c = s.Member(slot + 1, slot, p.hp, atk, spd);
        for (int j = 0; j <= p.proofUpTo; j++) c->statEffective[STAT_AILMENT_RESIST + j] = 1000;
    }
}

// The battle of a line-up (slot: id) as an event sets it up.
inline void StartLineup(EnemyScene& s, const std::map<int, int>& lineup) {
    s.battle->CreateFriends();
    for (const auto& [slot, enemy] : lineup) {
        s.battle->SpawnEnemy(slot, enemy, 1);
        s.battle->rematchSlots[slot] = enemy;
    }
    for (int i = 0; i < 12; i++) s.battle->rematchSlots[i] = s.party->formation[i];
    s.battle->kind = BATTLE_KIND_BOSS;
    s.battle->state = BATTLE_INTRO;
    s.system->sceneTimer = 0;
    s.system->scene = SCENE_BATTLE;
}

// The battle ended in one of its ends after the party had its command menu.
inline void ExpectBattleEnded(const BattleOutcome& out) {
    EXPECT_NE(out.endState, -1) << "still fighting after " << out.frames << " frames, " << out.enemyTurns
                                << " enemy turns";
    EXPECT_TRUE(out.commandMenu) << "ended in state " << out.endState << " after " << out.frames << " frames";
    EXPECT_TRUE(out.endState == BATTLE_VICTORY || out.endState == BATTLE_ESCAPED || out.endState == BATTLE_GAME_OVER)
        << "state " << out.endState;
}

}  // namespace enemy_test
