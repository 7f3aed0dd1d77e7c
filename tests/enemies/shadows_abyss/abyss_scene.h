// The ids of the abyss shadows, the rows their constructors read, the
// actions their scripts queue and the level curve over their rates, for the
// tests of the abyss shadows and of the heaven shadows, which act as the
// abyss shadows of the same characters; the scene and the checks are the
// enemy test kit's.
#pragma once

#include <string>
#include <vector>

#include "enemies/shadows_abyss/abyss_set.h"
#include "tests/support/enemies/enemy_checks.h"

namespace shadows_test {

using namespace enemy_test;

inline std::vector<int> AbyssIds() {
    std::vector<int> ids;
    for (int id = 2101; id <= 2156; id++) ids.push_back(id);
    ids.push_back(2170);
    ids.push_back(2171);
    return ids;
}

inline std::string PictureOf(int id) { return enemy_test::PictureOf(abyss::AbyssSet::Rows(), id); }

// A queued action of a shadow: its own actor, a battle slot as target, an
// action of the kinds the shadows use (character spells, subclass skills,
// the basic actions, enemy skills) and a level.
inline const ActionKinds& ShadowActions() {
    // The changer of weaknesses casts at the element's number, 0 for fire.
    static const ActionKinds kinds{{{500, 803}, {1300, 1498}, {10000, 10099}, {20000, 20606}},
                                   16,
                                   [](int spellId) { return spellId == 20533 ? 0 : 1; }};
    return kinds;
}
inline void ExpectShadowAction(const QueuedAction& q, int actorSlot) { ExpectAction(q, actorSlot, ShadowActions()); }

// The level curve over rates: what a unit with these rates becomes at a level.
struct Curve {
    int64_t maxHp, atk, def, mag, mnd, spd, exp, money;
};
inline Curve CurveAt(int level, int64_t hpRate, const enemy_kit::EnemyStats& rates) {
    CUnit u;
    u.level = level;
    u.hp = hpRate;
    u.stats[STAT_ATK] = rates.atk;
    u.stats[STAT_DEF] = rates.def;
    u.stats[STAT_MAG] = rates.mag;
    u.stats[STAT_MND] = rates.mnd;
    u.stats[STAT_SPD] = rates.spd;
    u.exp = rates.exp;
    u.money = rates.money;
    u.ApplyLevelCurve();
    return {u.stats[STAT_MAX_HP], u.stats[STAT_ATK], u.stats[STAT_DEF], u.stats[STAT_MAG],
            u.stats[STAT_MND],    u.stats[STAT_SPD], u.exp,              u.money};
}

// Every call of each shadow draws its roll, counts its turn or leaves it
// uncounted, and queues one action of the shadow at the front row or at
// itself (the abyss and the heaven shadows alike).
inline void CheckEveryShadowTurn(const std::vector<int>& ids) {
    EnemyScene s;
    s.FrontRow({0, 1, 2, 3});
    ScriptCalls calls;
    calls.ids = ids;
    calls.turns = 3;
    calls.seedEachCall = [](int, int, int) { return 7u; };
    calls.drawsR = true;
    calls.kinds = ShadowActions();
    calls.counting = [](int) { return Counting::ONE_OR_NONE; };
    calls.more = [](const CUnit&, int64_t, const std::vector<QueuedAction>& q) {
        EXPECT_TRUE(q[0].targetSlot <= 3 || q[0].targetSlot == 13) << "target " << q[0].targetSlot;
    };
    CheckScriptCalls(s, calls);
}

// Each shadow fights as its callers set it up (the abyss shadows at the
// corridor level of a deep preparation floor) and takes its turns until a
// party of four strong members wins.
inline void FightEveryShadow(const std::vector<int>& ids) {
    EnemyScene s;
    for (int id : ids) {
        SCOPED_TRACE(testing::Message() << "enemy " << id);
        s.battle->Reset();
        s.system->scene = SCENE_DUNGEON;
        s.dungeon->EnemyLv = 2090;
        CBattle::spellFactoryOverride = FailOnMissingSkills;
        CUnit* probe = CreateEnemy(s.battle.get(), 13, id, 1);
        ASSERT_NE(probe, nullptr);
        // Members that outlast any shadow, let it act first and then fell it.
        JoinStrongParty(s, {probe});
        s.Start(BATTLE_KIND_BOSS, id);
        SeedRandom(1000 + id);
        const BattleOutcome out = DriveBattle(s, 6000);
        CBattle::spellFactoryOverride = nullptr;
        ExpectBattleEnded(out);
        // The shadow took a turn (an uncounted opener leaves its counter at 0).
        EXPECT_TRUE(out.enemyQueued);
    }
}

}  // namespace shadows_test
