// The abyss shadows' scripts of roster characters 30-56 and of the two
// companions: uncounted turns, strict thresholds, cycles, remembered
// choices, countdowns, double actions and the companions' search for their
// caller.
#include <gtest/gtest.h>

#include <vector>

#include "tests/enemies/shadows_abyss/abyss_scene.h"

using namespace shadows_test;

namespace {

struct LateScene : EnemyScene {
    LateScene() {
        dungeon->EnemyLv = 230;
        FrontRow({0, 1, 2, 3});
        battle->actorSlot = 13;
    }
    CUnit* Shadow(int id, int slot = 13) { return Spawn(slot, id, 1); }
};

}  // namespace

TEST(LateAbyssScripts, TurnsAtHighHpAreUncountedForTheBlade) {
    LateScene s;
    CUnit* u = s.Shadow(2131);
    for (int k = 0; k < 4; k++) {
        const int spell = TurnOf(s, u).spellId;
        EXPECT_TRUE(spell == 650 || spell == 651 || spell == 652) << spell;
        EXPECT_EQ(u->aiMemory[99], 0);
    }
    SetHpPercent(u, 89);
    const Step first = TurnOf(s, u);
    EXPECT_EQ(first.spellId, 20470);
    EXPECT_EQ(first.target, 13);
    EXPECT_EQ(TurnOf(s, u).spellId, 20472);
}

TEST(LateAbyssScripts, HalfHpIsNeitherBelowNorAbove) {
    LateScene s;
    // 2133 at exactly half HP: no chain, no 663, the list of step 6.
    for (uint32_t seed = 1; seed <= 20; seed++) {
        CUnit* u = s.Shadow(2133);
        u->stats[STAT_MAX_HP] = 1000;
        u->hp = 500;
        SeedRandom(seed);
        const int spell = TurnOf(s, u).spellId;
        EXPECT_TRUE(spell == 20483 || spell == 661 || spell == 20060 || spell == 20036 || spell == 20066) << spell;
        EXPECT_EQ(u->aiMemory[20], 0);
    }
    // Thresholds truncate: for a max HP of 55 the 70 % threshold of 2130 is 38.
    CUnit* v = s.Shadow(2130);
    v->stats[STAT_MAX_HP] = 55;
    v->hp = 38;
    TurnOf(s, v);
    EXPECT_EQ(v->aiMemory[10], 0);
    v->hp = 37;
    EXPECT_EQ(TurnOf(s, v).spellId, 20466);
    EXPECT_EQ(v->aiMemory[99], 1);  // uncounted: the turn before stays the count
}

TEST(LateAbyssScripts, CyclesBetweenUncountedOpeners) {
    LateScene s;
    CUnit* u = s.Shadow(2136);
    std::vector<int> counted;
    for (int k = 0; k < 14; k++) {
        const int spell = TurnOf(s, u).spellId;
        if (k % 2 == 0) { EXPECT_EQ(spell, 20493); }
        else counted.push_back(spell);
    }
    EXPECT_EQ(counted, (std::vector<int>{675, 10000, 675, 676, 675, 10000, 802}));
    // 2137 below half HP: 20496 at level 35, then four 680, all uncounted,
    // then the cycle where it stood.
    CUnit* v = s.Shadow(2137);
    EXPECT_EQ(TurnOf(s, v).spellId, 683);  // t = 1
    SetHpPercent(v, 45);
    const Step opener = TurnOf(s, v);
    EXPECT_EQ(opener.spellId, 20496);
    EXPECT_EQ(opener.level, 35);
    EXPECT_EQ(Spells(s, v, 4), (std::vector<int>{680, 680, 680, 680}));
    EXPECT_EQ(v->aiMemory[99], 1);
    EXPECT_EQ(TurnOf(s, v).spellId, 682);  // t = 2
}

TEST(LateAbyssScripts, RememberedChoicesAndDrawnWeaknesses) {
    struct Remembered {
        int skill, spell, level;
    };
    for (const Remembered& c : {Remembered{20500, 700, 21}, Remembered{20501, 701, 6}, Remembered{20502, 702, 11}}) {
        LateScene s;
        CUnit* u = s.Shadow(2141);
        uint32_t seed = 1;
        // A seed whose second draw (the skill's r2) picks the wanted skill.
        for (; seed < 1000; seed++) {
            SeedRandom(seed);
            RandomInt(99);
            if (RandomInt(2) == c.skill - 20500) break;
        }
        SeedRandom(seed);
        EXPECT_EQ(TurnOf(s, u).spellId, c.skill);
        const Step next = TurnOf(s, u);
        EXPECT_EQ(next.spellId, c.spell);
        EXPECT_EQ(next.level, c.level);
    }
    struct Weakness {
        int element, first, second, fifth;
    };
    for (const Weakness& c : {Weakness{0, 20010, 20011, 20058}, Weakness{7, 20024, 20025, 1441}}) {
        LateScene s;
        CUnit* u = s.Shadow(2150);
        uint32_t seed = 1;
        for (; seed < 1000; seed++) {
            SeedRandom(seed);
            RandomInt(99);
            if (RandomInt(7) == c.element) break;
        }
        SeedRandom(seed);
        const Step change = TurnOf(s, u);
        EXPECT_EQ(change.spellId, 20533);
        EXPECT_EQ(change.level, c.element);
        for (int e = 0; e <= 7; e++) EXPECT_EQ(u->stats[STAT_AFFINITY + e], e == c.element ? 66 : 500) << e;
        EXPECT_EQ(u->stats[STAT_AFFINITY + (int)ELEMENT_VOID], 50);  // as built
        const std::vector<int> cycle = Spells(s, u, 5);
        EXPECT_EQ(cycle[0], c.first);
        EXPECT_EQ(cycle[1], 745);  // the first change: an odd count
        EXPECT_EQ(cycle[2], c.second);
        EXPECT_EQ(cycle[3], c.fifth);
        EXPECT_EQ(cycle[4], 747);
    }
}

TEST(LateAbyssScripts, MissesGiveTheDancerASecondAction) {
    LateScene s;
    CUnit* u = s.Shadow(2155);
    u->stateValues[81].value = 3;
    u->ChooseAction();
    EXPECT_EQ(s.TakeQueue().size(), 2u);
    EXPECT_EQ(u->stateValues[81].value, 0);
    EXPECT_EQ(s.Turn(u).actorSlot, 13);  // no miss since: one action
}

TEST(LateAbyssScripts, CountdownsClearTheStatesTheSkillsSet) {
    LateScene s;
    CUnit* u = s.Shadow(2156);
    EXPECT_EQ(TurnOf(s, u).spellId, 20543);
    u->stateValues[18] = {1, 5};  // what the skill sets
    for (int t = 2; t <= 6; t++) {
        TurnOf(s, u);
        EXPECT_EQ(u->stateValues[18].value, 1) << "turn " << t;
    }
    TurnOf(s, u);  // turn 7
    EXPECT_EQ(u->stateValues[18].value, 0);
    EXPECT_EQ(u->stateValues[18].aux, 0);
    // 2145's invulnerability ends at the start of the second call after the
    // level-2 ward.
    CUnit* w = s.Shadow(2145, 14);
    SetHpPercent(w, 65);
    EXPECT_EQ(TurnOf(s, w).level, 2);
    w->stateValues[49].value = 1;
    TurnOf(s, w);
    EXPECT_EQ(w->stateValues[49].value, 1);
    TurnOf(s, w);
    EXPECT_EQ(w->stateValues[49].value, 0);
}

TEST(LateAbyssScripts, CompanionsAimAtTheirCallerOrFallBack) {
    struct Case {
        int id;
        int turns;  // calls before the caller is looked for
        int skill, fallback;
    };
    // The heaven family's companions look for the abyss shadow as well.
    for (const Case& c : {Case{2170, 2, 20275, 10000}, Case{2171, 3, 20276, 20015}, Case{2270, 2, 20275, 10000},
                          Case{2271, 3, 20276, 20015}}) {
        for (bool caller : {true, false}) {
            SCOPED_TRACE(testing::Message() << "enemy " << c.id << (caller ? " with" : " without") << " caller");
            LateScene s;
            // The heaven shadow of the beast hunter calls the same companions,
            // but is no caller they look for.
            s.Spawn(13, caller ? 2120 : 2220, 1);
            CUnit* u = s.Spawn(c.id % 100 == 70 ? 12 : 14, c.id, c.id < 2200 ? 2 : 1);
            s.battle->actorSlot = u->slot;
            for (int t = 0; t < c.turns; t++) TurnOf(s, u);
            const Step next = TurnOf(s, u);
            EXPECT_EQ(next.spellId, caller ? c.skill : c.fallback);
            if (caller) {
                EXPECT_EQ(next.target, 13);
                EXPECT_EQ(next.level, 10);
            }
        }
    }
}
