// What the enemy skills 20300-20399 do at their hit: the boss's cocoon,
// sanctuary and invincibility with their counts, the blessings' lasting
// raises, the scattering of the formation, the weakening of the black sun,
// the restorations, the transcription of afflictions, the emptied MP, the
// shortened lives, the colours and forms with their pictures and tables,
// the bursts, the fetters, the two-thirds blow and the level up; and every
// skill played through the battle.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <set>
#include <vector>

#include "platform/platform.h"
#include "spells/enemy20300_20399/enemy20300.h"
#include "spells/spell_sets.h"
#include "tests/support/spells/set_checks.h"

namespace {

using namespace spell_checks;

constexpr int kInvincible = 49, kLevelUp = 69;

class Enemy20300Hooks : public SpellSetTest {
protected:
    void SetUp() override {
        for (int n = 1; n <= 4; n++) h.AddMember(n, n - 1);
        h.AddMember(5, 4);
        h.AddMember(6, 5);
        h.Start();
        h.AddEnemy(13);
    }
    // Builds the action and runs its hook as the battle does, pending
    // changes and death marks cleared first.
    CSpell* Hit(int id, int actor, int target, int level = 1) { return spell_checks::Hit(h, id, actor, target, level, true); }
    StateValue& State(int slot, int state) { return h.Unit(slot)->stateValues[state]; }
};

// The cocoon and the sanctuary make the caster invincible for 3 and 6 of
// its choices; a new cast starts the count again. The cocoon also raises
// three lasting changes by its level, the blessings theirs by 10 a cast.
TEST_F(Enemy20300Hooks, TheInvincibilitiesAndLastingRaisesOfTheBoss) {
    CUnit* boss = h.Unit(13);
    Hit(20303, 13, 13, 5);
    EXPECT_EQ(State(13, kInvincible).value, 1);
    EXPECT_EQ(boss->aiMemory[80], 3);
    for (int st : {STATE_DEF_PERMANENT, STATE_MND_PERMANENT, STATE_SPD_PERMANENT}) EXPECT_EQ(State(13, st).value, 5);
    EXPECT_EQ(State(13, STATE_ATK_PERMANENT).value, 0);
    boss->aiMemory[80] = 1;
    Hit(20303, 13, 13, 5);
    EXPECT_EQ(boss->aiMemory[80], 3) << "a second cast starts the count again";
    EXPECT_EQ(State(13, STATE_DEF_PERMANENT).value, 10);
    Hit(20313, 13, 0);
    EXPECT_EQ(boss->aiMemory[80], 6);
    EXPECT_EQ(State(13, kInvincible).value, 1);
    EXPECT_EQ(State(0, kInvincible).value, 0) << "the caster, not the target";

    struct Case {
        int id, level, defence, mind, speed;  // after two casts
    } cases[] = {{20306, 100, 20, 20, 0}, {20311, 100, 0, 0, 20}, {20309, 80, 0, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        for (int st = STATE_ALL_PERMANENT; st <= STATE_SPD_PERMANENT; st++) State(13, st) = {0, 3};
        Hit(c.id, 13, 13, c.level);
        Hit(c.id, 13, 13, c.level);
        EXPECT_EQ(State(13, STATE_DEF_PERMANENT).value, c.defence);
        EXPECT_EQ(State(13, STATE_MND_PERMANENT).value, c.mind);
        EXPECT_EQ(State(13, STATE_SPD_PERMANENT).value, c.speed);
        EXPECT_EQ(State(13, STATE_SPD_PERMANENT).aux, 3);
    }
    // The stance boss's guard, the level up and the resonance.
    Hit(20359, 13, 0);
    EXPECT_EQ(boss->aiMemory[60], 3);
    Hit(20373, 13, 13);
    Hit(20373, 13, 13, 40);
    EXPECT_EQ(State(13, kLevelUp).value, 2) << "one a cast at any level";
    State(13, STATE_ALL_PERMANENT) = {0, 0};
    for (int n = 0; n < 3; n++) Hit(20392, 13, 13, 4);
    EXPECT_EQ(State(13, STATE_ALL_PERMANENT).value, 12);
}

// The scattering exchanges each occupied front slot with another occupied
// party slot (gauges travel along) when three or more stand, then weighs
// down the front row but for those who resist fully.
TEST_F(Enemy20300Hooks, TheScatteringMovesThePartyAndWeighsDownTheFrontRow) {
    struct Case {
        std::vector<int> occupied;
        bool swaps;
    } cases[] = {{{0, 1, 2, 3, 4, 6}, true}, {{0, 2, 4}, true}, {{1, 5}, false}, {{3}, false}};
    std::map<size_t, int> movedRounds;  // a unit can pass through slots and come back, but not every time
    for (int round = 0; round < 20; round++) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << "round " << round << " units " << c.occupied.size());
            std::map<CUnit*, int> gauges;
            std::vector<CUnit*> units(12, nullptr);
            for (int k = 0; k < 12; k++) units[k] = h.battle->units[k];
            // Put the units of this case in its slots, each with its own gauge.
            std::vector<CUnit*> pool;
            for (CUnit* u : units) {
                if (u != nullptr) pool.push_back(u);
            }
            for (int k = 0; k < 12; k++) h.battle->units[k] = nullptr;
            for (size_t i = 0; i < c.occupied.size(); i++) {
                CUnit* u = pool[i];
                h.battle->units[c.occupied[i]] = u;
                h.battle->actionGauge[c.occupied[i]] = 100 + (int)i;
                gauges[u] = 100 + (int)i;
                u->stateValues[STATE_HEAVY] = {0, 9};
                u->stats[STAT_AILMENT_RESIST + 2] = i == 1 ? 100 : 99;
            }
            Hit(20312, 13, 0);
            std::vector<int> now;
            for (int k = 0; k < 12; k++) {
                CUnit* u = h.battle->units[k];
                if (u == nullptr) continue;
                now.push_back(k);
                EXPECT_EQ(h.battle->actionGauge[k], gauges[u]) << "the gauge travels with its unit, slot " << k;
                const bool heavy = k < 4 && u->stats[STAT_AILMENT_RESIST + 2] < 100;
                EXPECT_EQ(u->stateValues[STATE_HEAVY].value, heavy ? 25000 : 0) << k;
                EXPECT_EQ(u->stateValues[STATE_HEAVY].aux, 9);
            }
            EXPECT_EQ(now.size(), c.occupied.size()) << "no unit is lost or doubled";
            bool moved = false;
            for (size_t i = 0; i < c.occupied.size(); i++) moved |= h.battle->units[c.occupied[i]] != pool[i];
            if (!c.swaps) {
                EXPECT_EQ(now, c.occupied) << "with two or fewer nothing moves";
                EXPECT_FALSE(moved);
            } else {
                movedRounds[c.occupied.size()] += moved;
            }
            // Put every unit back for the next case.
            for (int k = 0; k < 12; k++) h.battle->units[k] = units[k];
            for (CUnit* u : pool) u->stats[STAT_AILMENT_RESIST + 2] = 0;
        }
    }
    EXPECT_GT(movedRounds[6], 10);
    EXPECT_GT(movedRounds[3], 5);
}

// The black sun leaves the caster's MAG and SPD 50 lower, never below -50.
TEST_F(Enemy20300Hooks, TheBlackSunWeakensItsCaster) {
    struct Case {
        int before, after;
    } cases[] = {{20, -30}, {-30, -50}, {-70, -50}, {0, -50}, {100, 50}};
    for (const Case& c : cases) {
        for (int st : {STATE_MAG, STATE_SPD}) State(13, st) = {c.before, 4};
        State(13, STATE_ATK) = {c.before, 0};
        Hit(20318, 13, 0);
        for (int st : {STATE_MAG, STATE_SPD}) {
            EXPECT_EQ(State(13, st).value, c.after) << c.before;
            EXPECT_EQ(State(13, st).aux, 4);
        }
        EXPECT_EQ(State(13, STATE_ATK).value, c.before) << "ATK is left alone";
    }
}

// The restorations act on the caster: lowered statistics 10-14 to 0 (the
// purification and the restoration), or ailments and lowered statistics
// halved (the calming); ACC, EVA and raised values stay.
TEST_F(Enemy20300Hooks, TheRestorationsClearOrHalveTheCaster) {
    struct Case {
        int id, state, before, after;
    } cases[] = {
        {20319, STATE_ATK, -20, 0}, {20319, STATE_SPD, -1, 0},  {20319, STATE_DEF, 30, 30},   {20319, STATE_ACC, -20, -20},
        {20319, STATE_EVA, -5, -5}, {20336, STATE_MND, -50, 0}, {20336, STATE_MAG, 10, 10},   {20336, STATE_ACC, -9, -9},
        {20336, STATE_POISON, 500, 500},
        {20337, STATE_POISON, 1, 1}, {20337, STATE_DEATH, 3, 1}, {20337, STATE_HEAVY, 5, 2},   {20337, STATE_ATK, -3, -1},
        {20337, STATE_SPD, -5, -2},  {20337, STATE_DEF, -1, -1}, {20337, STATE_MAG, 40, 40},   {20337, STATE_EVA, -40, -40},
        {20337, STATE_SHOCK, 0, 0},  {20337, STATE_SILENCE, 16001, 8000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << " state " << c.state << " from " << c.before);
        State(13, c.state) = {c.before, 7};
        State(0, c.state) = {c.before, 7};
        Hit(c.id, 13, 0);
        EXPECT_EQ(State(13, c.state).value, c.after);
        EXPECT_EQ(State(13, c.state).aux, 7);
        EXPECT_EQ(State(0, c.state).value, c.before) << "the target is not the caster";
        State(13, c.state) = {0, 0};
        State(0, c.state) = {0, 0};
    }
}

// The transcription doubles the caster's ailments and lowered statistics
// onto every front-row unit; the caster keeps its own, and every front-row
// modifier ends at -50 or above.
TEST_F(Enemy20300Hooks, TheTranscriptionCopiesAfflictionsOntoTheFrontRow) {
    Remove(2);
    struct Case {
        int state, caster, member, after;
    } cases[] = {
        {STATE_POISON, 1, 0, 2},  {STATE_DEATH, 0, 7, 7},     {STATE_TERROR, 300, 5, 605}, {STATE_ATK, -20, -30, -50},
        {STATE_DEF, -20, -10, -50}, {STATE_MAG, 0, -60, -50}, {STATE_MND, 30, 5, 5},       {STATE_EVA, -5, 0, -10},
        {STATE_ACC, 0, 20, 20},   {STATE_SHOCK, -4, 3, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        State(13, c.state) = {c.caster, 1};
        for (int k : {0, 1, 3, 4}) State(k, c.state) = {c.member, 2};
        Hit(20322, 13, 0);
        EXPECT_EQ(State(13, c.state).value, c.caster) << "the caster keeps its own";
        for (int k : {0, 1, 3}) {
            EXPECT_EQ(State(k, c.state).value, c.after) << k;
            EXPECT_EQ(State(k, c.state).aux, 2);
        }
        EXPECT_EQ(State(4, c.state).value, c.member) << "the reserve row is left alone";
        State(13, c.state) = {0, 0};
    }
}

// The ascension empties the MP of every front-row unit, fallen ones too.
TEST_F(Enemy20300Hooks, TheAscensionEmptiesTheFrontRowsMp) {
    Remove(1);
    h.Unit(3)->hp = 0;
    for (int k : {0, 2, 3, 5}) h.Unit(k)->mp = 77;
    h.Unit(13)->mp = 77;
    Hit(20323, 13, 0);
    for (int k : {0, 2, 3}) EXPECT_EQ(h.Unit(k)->mp, 0) << k;
    EXPECT_EQ(h.Unit(5)->mp, 77);
    EXPECT_EQ(h.Unit(13)->mp, 77);
}

// The arrow and the void lower a front-row member's maximum HP by the
// damage waiting for it, never below 1; no damage, no change.
TEST_F(Enemy20300Hooks, TheShortenedLivesLoseMaximumHpByTheirDamage) {
    for (int id : {20325, 20327}) {
        SCOPED_TRACE(id);
        struct Case {
            int slot;
            int64_t maxHp, pending, after;
        } cases[] = {{0, 500, 800, 1}, {1, 1000, 300, 700}, {2, 1000, 0, 1000}, {3, 1000, -50, 1000}};
        CSpell* s = h.Build(id, 13, 0);
        for (const Case& c : cases) {
            h.Unit(c.slot)->stats[STAT_MAX_HP] = c.maxHp;
            h.battle->pendingHp[c.slot] = c.pending;
        }
        h.Unit(13)->stats[STAT_MAX_HP] = 5000;
        h.battle->pendingHp[13] = 400;
        s->OnHit();
        for (const Case& c : cases) EXPECT_EQ(h.Unit(c.slot)->stats[STAT_MAX_HP], c.maxHp == 500 ? 1 : c.after) << c.slot;
        EXPECT_EQ(h.Unit(13)->stats[STAT_MAX_HP], 5000) << "the front row only";
        EXPECT_EQ(h.battle->pendingHp[0], 800) << "the damage still comes";
    }
}

// The colours and the forms load their pictures; the paths follow the
// boss's display name and are among the generated pictures.
TEST_F(Enemy20300Hooks, TheColoursChangeOnlyThePicture) {
    char path[256];
    enemy20300::ColourBossPicturePath(1, path, (int)sizeof path);
    EXPECT_STREQ(path, "img4/Enemy/28_万華の魔晶青.png");
    enemy20300::ColourBossPicturePath(0, path, (int)sizeof path);
    EXPECT_STREQ(path, "img4/Enemy/28_万華の魔晶.png");
    CUnit* boss = h.Unit(13);
    boss->stats[STAT_ATK] = 1234;
    boss->hp = 77;
    for (int id : {20339, 20340, 20338, 20339}) {
        SCOPED_TRACE(id);
        const int before = boss->picture;
        Hit(id, 13, 13);
        EXPECT_GT(boss->picture, 0) << "the colour's picture has its file";
        EXPECT_NE(boss->picture, before);
        EXPECT_EQ(boss->stats[STAT_ATK], 1234);
        EXPECT_EQ(boss->hp, 77);
    }
}

// The bursts and the change heal half the missing HP straight into the HP
// and raise their lasting changes.
TEST_F(Enemy20300Hooks, TheBurstsRaiseAndHeal) {
    struct Case {
        int id;
        int64_t hp, maxHp, after;
        int all, atk, spd;
    } cases[] = {
        {20374, 1, 10, 5, 0, 15, 100},  {20374, 10, 10, 10, 0, 15, 100}, {20374, 9, 10, 9, 0, 15, 100},
        {20376, 1, 10, 5, 20, 0, 0},    {20376, 0, 1000, 500, 20, 0, 0}, {20377, 1, 10, 1, 10, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << " hp " << c.hp);
        CUnit* boss = h.Unit(13);
        boss->hp = c.hp;
        boss->stats[STAT_MAX_HP] = c.maxHp;
        for (int st = STATE_ALL_PERMANENT; st <= STATE_SPD_PERMANENT; st++) State(13, st) = {5, 8};
        Hit(c.id, 13, 0);
        EXPECT_EQ(boss->hp, c.after);
        EXPECT_EQ(h.battle->pendingHp[13], 0);
        EXPECT_EQ(State(13, STATE_ALL_PERMANENT).value, 5 + c.all);
        EXPECT_EQ(State(13, STATE_ATK_PERMANENT).value, 5 + c.atk);
        EXPECT_EQ(State(13, STATE_SPD_PERMANENT).value, 5 + c.spd);
        EXPECT_EQ(State(13, STATE_SPD_PERMANENT).aux, 8);
        EXPECT_EQ(State(0, STATE_ALL_PERMANENT).value, 0);
    }
}

// The fetters empty a hit target's MP and clear its raised states 10-49;
// lowered ones and the states below 10 stay; a miss keeps the MP.
TEST_F(Enemy20300Hooks, TheFettersEmptyMpAndClearRaisedStates) {
    for (int flag : {1, -1}) {
        SCOPED_TRACE(flag);
        CUnit* t = h.Unit(1);
        t->mp = 60;
        State(1, STATE_ATK) = {30, 2};
        State(1, STATE_DEF) = {-20, 2};
        State(1, 21) = {4, 5};
        State(1, kInvincible) = {1, 1};
        State(1, 50) = {9, 9};
        State(1, STATE_POISON) = {100, 3};
        CSpell* s = h.Build(20353, 13, 1);
        h.battle->targetFlags[1] = flag;
        h.battle->pendingHp[1] = 123;
        s->OnHit();
        EXPECT_EQ(t->mp, flag == 1 ? 0 : 60);
        for (int st : {(int)STATE_ATK, 21, kInvincible}) {
            EXPECT_EQ(State(1, st).value, 0) << st;
            EXPECT_EQ(State(1, st).aux, 0) << st;
        }
        EXPECT_EQ(State(1, STATE_DEF).value, -20);
        EXPECT_EQ(State(1, 50).value, 9);
        EXPECT_EQ(State(1, STATE_POISON).value, 100);
        EXPECT_EQ(h.battle->pendingHp[1], 123);
    }
    Remove(2);
    CSpell* s = h.Build(20353, 13, 2);
    h.battle->targetFlags[2] = 1;
    s->OnHit();  // an empty target slot changes nothing
}

// The burning canopy replaces each hit front-row member's damage by two
// thirds of its maximum HP, the third truncated first.
TEST_F(Enemy20300Hooks, TheCanopyTakesTwoThirdsOfTheMaximum) {
    struct Case {
        int slot, flag;
        int64_t maxHp, pending, after;
    } cases[] = {{0, 1, 100, 5, 66}, {1, 1, 2, 5, 0}, {2, -1, 900, 0, 0}, {3, 1, 1000000000000LL, 1, 666666666666LL}};
    CSpell* s = h.Build(20380, 13, 0);
    for (const Case& c : cases) {
        h.Unit(c.slot)->stats[STAT_MAX_HP] = c.maxHp;
        h.battle->targetFlags[c.slot] = c.flag;
        h.battle->pendingHp[c.slot] = c.pending;
    }
    h.battle->targetFlags[13] = 1;
    h.battle->pendingHp[13] = 7;
    s->OnHit();
    for (const Case& c : cases) EXPECT_EQ(h.battle->pendingHp[c.slot], c.after) << c.slot;
    EXPECT_EQ(h.battle->pendingHp[13], 7);
}

// The forms of the boss of the five forms: picture, maximum HP from its
// memory, statistics by the boss's level band, affinities and resistances.
TEST_F(Enemy20300Hooks, TheFormsTakeTheirTables) {
    struct Case {
        int id, level;
        int64_t atk, spd;
        int64_t fireAff, natureAff, windAff;
        int64_t poisonRes, deathRes, magDebuff;
        const char* picture;
    } cases[] = {
        {20384, 3999, 2080000, 12800, 500, 200, 200, 50, 1000, 100, "img4/Enemy/29_五行の覇王炎.png"},
        {20384, 4000, 48440000, 895880, 500, 200, 200, 50, 1000, 100, "img4/Enemy/29_五行の覇王炎.png"},
        {20394, 4400, 89480000, 645880, 40, 200, 200, 100, 1000, 0, "img4/Enemy/29_五行の覇王冷.png"},
        {20386, 4400, 42440000, 435440, 200, 500, 40, 50, 1000, 0, "img4/Enemy/29_五行の覇王樹.png"},
        {20395, 4400, 48440000, 435440, 200, 200, 40, 50, 1000, 0, "img4/Enemy/29_五行の覇王樹.png"},
        {20396, 1024, 1880000, 49900, 200, 40, 500, 100, 1000, 100, "img4/Enemy/29_五行の覇王風.png"},
        {20388, 1024, 1880000, 25000, 100, 100, 100, 0, 1000, 75, "img4/Enemy/29_五行の覇王最終.png"},
    };
    CUnit* boss = h.Unit(13);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << " level " << c.level);
        const int form = c.id <= 20388 ? (c.id - 20383) * 10 : (c.id - 20392) * 10;
        char path[256];
        enemy20300::FiveFormPicturePath(form, path, (int)sizeof path);
        EXPECT_STREQ(path, c.picture);
        boss->level = c.level;
        boss->hp = 100;
        boss->aiMemory[form + 1] = 89800000;
        boss->stats[STAT_EVA] = 4;
        boss->stats[STAT_ACC] = 100;
        boss->stats[STAT_AFFINITY + (int)ELEMENT_VOID] = 33;
        const int before = boss->picture;
        Hit(c.id, 13, 13, 7);
        EXPECT_GT(boss->picture, 0) << "the form's picture has its file";
        EXPECT_NE(boss->picture, before);
        EXPECT_EQ(boss->hp, 100);
        EXPECT_EQ(boss->stats[STAT_MAX_HP], 89800000);
        EXPECT_EQ(boss->stats[STAT_ATK], c.atk);
        EXPECT_EQ(boss->stats[STAT_SPD], c.spd);
        EXPECT_EQ(boss->stats[STAT_AFFINITY + (int)ELEMENT_FIRE], c.fireAff);
        EXPECT_EQ(boss->stats[STAT_AFFINITY + (int)ELEMENT_NATURE], c.natureAff);
        EXPECT_EQ(boss->stats[STAT_AFFINITY + (int)ELEMENT_WIND], c.windAff);
        EXPECT_EQ(boss->stats[STAT_AILMENT_RESIST + 0], c.poisonRes);
        EXPECT_EQ(boss->stats[STAT_AILMENT_RESIST + 6], c.deathRes);
        EXPECT_EQ(boss->stats[STAT_DEBUFF_RESIST + 2], c.magDebuff);
        EXPECT_EQ(boss->stats[STAT_EVA], 4);
        EXPECT_EQ(boss->stats[STAT_ACC], 100);
        EXPECT_EQ(boss->stats[STAT_AFFINITY + (int)ELEMENT_VOID], 33);
    }
}

// Whole actions through the battle, for an enemy and a party caster: the
// play ends and the party can go on.
TEST_F(Enemy20300Hooks, TheBattlePlaysEverySkillToItsEnd) {
    for (int slot = 0; slot <= 3; slot++) {
        for (int j = 0; j < 7; j++) h.Unit(slot)->stats[STAT_AILMENT_RESIST + j] = 1000;
    }
    std::vector<int> ids;
    for (int id = 20300; id <= 20399; id++) {
        if (CSpell* s = CreateEnemy20300Spell(id, 1, h.battle.get())) {
            ids.push_back(id);
            DeleteSpell(s);
        }
    }
    ASSERT_EQ(ids.size(), 93u);
    for (int id : ids) {
        SCOPED_TRACE(id);
        for (int slot = 0; slot <= 3; slot++) {
            if (h.Unit(slot) != nullptr) h.Unit(slot)->hp = h.Unit(slot)->stats[STAT_MAX_HP];
        }
        if (h.Unit(13) == nullptr) h.AddEnemy(13);
        CSpell* probe = h.Build(id, 13, 13);
        const bool self = probe->targetKind >= TARGET_ONE_ALLY;
        EXPECT_TRUE(h.Play(id, 13, self ? 13 : 0)) << "enemy caster";
        ASSERT_EQ(h.system->scene, SCENE_BATTLE);
        if (h.Unit(0) != nullptr) {
            if (h.Unit(13) == nullptr) h.AddEnemy(13);
            EXPECT_TRUE(h.Play(id, 0, self ? 0 : 13)) << "party caster";
        }
    }
}

}  // namespace
