// The heaven shadows' scripts: they act as the abyss shadows of the same
// characters, the first with a roll of its own, the beast hunter's calling
// its companions at level 2, the 49th character's casting its own spell at
// level 5; the heaven companions act as the abyss companions.
#include <gtest/gtest.h>

#include <vector>

#include "tests/enemies/shadows_heaven/heaven_scene.h"

using namespace heaven_test;

namespace {

struct HeavenScene : EnemyScene {
    HeavenScene() {
        dungeon->EnemyLv = 230;
        FrontRow({0, 1, 2, 3});
        battle->actorSlot = 13;
    }
};

// The actions of `turns` calls at an HP percentage, from a seed; the same
// maximum HP for every class, so that HP percentages compare.
std::vector<Step> Actions(HeavenScene& s, int id, int percent, uint32_t seed, int turns) {
    CUnit* u = s.Spawn(13, id, 1);
    u->stats[STAT_MAX_HP] = 1000000;
    SetHpPercent(u, percent);
    SeedRandom(seed);
    std::vector<Step> out;
    for (int t = 0; t < turns; t++) out.push_back(TurnOf(s, u));
    return out;
}

}  // namespace

TEST(HeavenScripts, EveryShadowButTheFirstActsAsItsAbyssCounterpart) {
    HeavenScene s;
    for (int id : HeavenIds()) {
        if (id == 2201) continue;
        for (int percent : {100, 45, 10}) {
            SCOPED_TRACE(testing::Message() << "enemy " << id << " at " << percent << " %");
            const std::vector<Step> heaven = Actions(s, id, percent, id, 30);
            const std::vector<Step> abyss = Actions(s, id - 100, percent, id, 30);
            for (size_t k = 0; k < heaven.size(); k++) {
                EXPECT_EQ(heaven[k].spellId, abyss[k].spellId) << "turn " << k + 1;
                EXPECT_EQ(heaven[k].target, abyss[k].target) << "turn " << k + 1;
                if (heaven[k].spellId == 20274) {
                    EXPECT_EQ(heaven[k].level, 2);  // the variant of the companions it calls
                    EXPECT_EQ(abyss[k].level, 1);
                } else if (heaven[k].spellId == 743) {
                    EXPECT_EQ(heaven[k].level, 5);
                    EXPECT_EQ(abyss[k].level, 9);
                } else {
                    EXPECT_EQ(heaven[k].level, abyss[k].level) << "turn " << k + 1;
                }
            }
        }
    }
}

TEST(HeavenScripts, TheFirstShadowsRollOfItsOwn) {
    struct Case {
        int r;
        int abyssSpell, heavenSpell;
    };
    const Case cases[] = {{0, 500, 500}, {50, 502, 502}, {56, 502, 502}, {57, 20036, 502}, {64, 20036, 502},
                          {65, 20036, 20036}, {99, 20103, 20103}};
    for (const Case& c : cases) {
        const uint32_t seed = SeedWhere([&](const std::vector<int>& r) { return r[0] == c.r; }, 1);
        for (int id : {2101, 2201}) {
            HeavenScene s;
            CUnit* u = s.Spawn(13, id, 1);
            SeedRandom(seed);
            EXPECT_EQ(TurnOf(s, u).spellId, id == 2101 ? c.abyssSpell : c.heavenSpell) << "enemy " << id << " r " << c.r;
        }
    }
    // At 59 % HP after a roll turn: 20218 at level 10, then the once rules.
    HeavenScene s;
    CUnit* u = s.Spawn(13, 2201, 1);
    TurnOf(s, u);
    SetHpPercent(u, 59);
    const Step a = TurnOf(s, u);
    EXPECT_EQ(a.spellId, 20218);
    EXPECT_EQ(a.level, 10);
    EXPECT_EQ(u->aiMemory[10], 0);
    const Step b = TurnOf(s, u);
    EXPECT_EQ(b.spellId, 503);
    EXPECT_EQ(b.level, 80);
}

TEST(HeavenScripts, LoweredModifiersBeyondFiftyCallTheRestore) {
    struct Case {
        int a, b;
        bool restores;
    };
    for (const Case& c : {Case{-30, -21, true}, Case{-30, -20, false}}) {
        HeavenScene s;
        CUnit* u = s.Spawn(13, 2208, 1);
        Spells(s, u, 2);  // turns 1 and 2 are fixed
        u->stateValues[STATE_ATK].value = c.a;
        u->stateValues[STATE_SPD].value = c.b;
        u->stateValues[STATE_DEF].value = 40;  // raised values do not count
        const int spell = TurnOf(s, u).spellId;  // t = 3
        EXPECT_EQ(spell == 537, c.restores) << spell;
        if (!c.restores) {
            EXPECT_EQ(spell, 20022);
        }
    }
}
