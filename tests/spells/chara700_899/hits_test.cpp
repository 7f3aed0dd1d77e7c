// The hits of the spells 700-803: one case per effect.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "platform/platform.h"
#include "tests/support/spells/set_checks.h"

namespace {

using spell_checks::NextRoll;

class Chara700Hits : public ::testing::Test {
protected:
    SpellHarness h;
    void SetUp() override {
        h.AddMember(41, 0);
        h.AddMember(2, 1);
        h.AddMember(3, 2);
        h.AddMember(4, 3);
        h.AddMember(5, 4);  // the reserve row
        h.Start();
        h.AddEnemy(13);
        h.AddEnemy(14);
    }
};

// The arrows cost (42 - 2 level) percent of the maximum HP, never the last
// point; only a front-row caster pays.
TEST_F(Chara700Hits, TheArrowsCostTheCasterHp) {
    struct Case {
        int actor, level;
        int64_t hp, expected;
    } cases[] = {
        {0, 1, 500, 100}, {0, 1, 400, 1}, {0, 1, 350, 1}, {0, 21, 500, 500}, {0, 10, 500, 280},
        {4, 1, 500, 500},   // the reserve row pays nothing
        {13, 1, 500, 500},  // nor an enemy
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "slot " << c.actor << " level " << c.level << " hp " << c.hp);
        CUnit* u = h.Unit(c.actor);
        u->stats[STAT_MAX_HP] = 1000;
        u->hp = c.hp;
        h.Build(700, c.actor, c.actor == 13 ? 0 : 13, c.level)->OnHit();
        EXPECT_EQ(u->hp, c.expected);
    }
}

// The columns take 1000 gauge from every front-row unit and 1 MP from every
// member but character 41; the sweep takes 2000 gauge, 2 MP and 10 of each
// modifier, not below -50. The reserve row keeps everything.
TEST_F(Chara700Hits, TheColumnsAndTheSweepDrainTheFrontRow) {
    struct Case {
        int id;
        int gauge, mp0, mp, modifier;  // what the front row ends with
    } cases[] = {
        {701, 1500, 5, 4, 30},
        {702, 500, 3, 3, -40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        for (int slot = 0; slot <= 4; slot++) {
            h.battle->actionGauge[slot] = 2500;
            h.Unit(slot)->mp = 5;
            for (int state = STATE_ATK; state <= STATE_SPD; state++)
                h.Unit(slot)->stateValues[state].value = c.id == 701 ? 30 : -30;
        }
        h.Unit(3)->mp = 0;
        h.battle->actionGauge[3] = 300;
        h.Unit(2)->stateValues[STATE_ATK].value = -45;
        h.Build(c.id, 0, 13)->OnHit();
        EXPECT_EQ(h.battle->actionGauge[0], c.gauge);
        EXPECT_EQ(h.Unit(0)->mp, c.mp0) << "character 41";
        EXPECT_EQ(h.Unit(1)->mp, c.mp);
        EXPECT_EQ(h.Unit(3)->mp, 0) << "no MP below 0";
        EXPECT_EQ(h.battle->actionGauge[3], 0) << "no gauge below 0";
        EXPECT_EQ(h.Unit(1)->stateValues[STATE_SPD].value, c.modifier);
        EXPECT_EQ(h.Unit(2)->stateValues[STATE_ATK].value, c.id == 701 ? -45 : -50);
        EXPECT_EQ(h.battle->actionGauge[4], 2500);
        EXPECT_EQ(h.Unit(4)->mp, 5);
    }
    // An enemy caster drains nothing.
    h.battle->actionGauge[1] = 2500;
    h.Build(702, 13, 0)->OnHit();
    EXPECT_EQ(h.battle->actionGauge[1], 2500);
}

// Passive 442 spares the caster when its one draw is below 50.
TEST_F(Chara700Hits, ThePassiveSkipsTheDrawbackHalfOfTheTime) {
    SpellHarness fresh;
    fresh.AddMember(41, 0);
    fresh.Learn(41, 442, 1);
    fresh.Start();
    fresh.AddEnemy(13);
    CUnit* u = fresh.Unit(0);
    u->stats[STAT_MAX_HP] = 1000;
    for (int roll : {0, 49, 50, 99}) {
        SCOPED_TRACE(roll);
        u->hp = 1000;
        CSpell* s = fresh.Build(700, 0, 13);
        NextRoll(roll);
        s->OnHit();
        EXPECT_EQ(u->hp, roll < 50 ? 1000 : 600);
    }
}

// 705 pushes its target's gauge back whether it hit or not; 707 every slot
// it hit; by the kind of battle.
TEST_F(Chara700Hits, TheDeathSpellsPushGaugesBack) {
    struct Case {
        int kind, id, gauge, expected;
    } cases[] = {
        {BATTLE_KIND_RANDOM, 705, 9000, 6000}, {BATTLE_KIND_BOSS, 705, 9000, 7650}, {BATTLE_KIND_RANDOM, 705, 1, 0},
        {BATTLE_KIND_RANDOM, 707, 8000, 6000}, {BATTLE_KIND_FOE, 707, 8000, 7360},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << " kind " << c.kind << " gauge " << c.gauge);
        SpellHarness fresh;
        fresh.AddMember(42, 0);
        fresh.Start(c.kind);
        fresh.AddEnemy(13);
        fresh.AddEnemy(14);
        fresh.AddEnemy(15);
        CSpell* s = fresh.Build(c.id, 0, 13);
        for (int slot = 0; slot < BATTLE_SLOT_COUNT; slot++) fresh.battle->actionGauge[slot] = c.gauge;
        fresh.battle->targetFlags[13] = c.id == 705 ? -1 : 1;  // 705 acts on a miss too
        fresh.battle->targetFlags[14] = -1;
        fresh.battle->targetFlags[15] = 0;
        s->OnHit();
        EXPECT_EQ(fresh.battle->actionGauge[13], c.expected);
        EXPECT_EQ(fresh.battle->actionGauge[14], c.gauge);
        EXPECT_EQ(fresh.battle->actionGauge[15], c.gauge);
        EXPECT_EQ(fresh.battle->actionGauge[0], c.gauge);
    }
}

// 711 heals the caster's side by a tenth of each maximum HP and shows it; the
// reserve row heals nobody.
TEST_F(Chara700Hits, TheRisingDriftHealsTheCastersSide) {
    h.Unit(1)->stats[STAT_MAX_HP] = 1000;
    h.Unit(2)->stats[STAT_MAX_HP] = 2505;
    for (int slot = 0; slot < BATTLE_SLOT_COUNT; slot++) h.battle->targetFlags[slot] = 0;
    h.battle->pendingHp[13] = 400;
    h.battle->targetFlags[13] = 1;
    h.Build(711, 0, 13)->OnHit();
    EXPECT_EQ(h.battle->pendingHp[1], -100);
    EXPECT_EQ(h.battle->pendingHp[2], -250);
    EXPECT_EQ(h.battle->targetFlags[1], 1);
    EXPECT_EQ(h.battle->pendingHp[13], 400) << "the targets keep their damage";
    EXPECT_EQ(h.battle->pendingHp[4], 0) << "the reserve row is not healed";

    // An enemy heals the enemies.
    for (int64_t& p : h.battle->pendingHp) p = 0;
    h.Unit(14)->stats[STAT_MAX_HP] = 3000;
    h.Build(711, 13, 0)->OnHit();
    EXPECT_EQ(h.battle->pendingHp[14], -300);
    EXPECT_EQ(h.battle->pendingHp[1], 0);

    // A reserve caster gets nothing.
    for (int64_t& p : h.battle->pendingHp) p = 0;
    h.Build(711, 4, 13)->OnHit();
    for (int slot = 0; slot < BATTLE_SLOT_COUNT; slot++) EXPECT_EQ(h.battle->pendingHp[slot], 0) << slot;

    // Empty front slots are skipped.
    SpellHarness alone;
    alone.AddMember(43, 0);
    alone.Start();
    alone.AddEnemy(13);
    alone.Unit(0)->stats[STAT_MAX_HP] = 990;
    alone.Build(711, 0, 13)->OnHit();
    EXPECT_EQ(alone.battle->pendingHp[0], -99);
    EXPECT_EQ(alone.battle->targetFlags[1], 0);
}

// 712 feeds the ailments a struck unit carries; a missed one keeps its own.
TEST_F(Chara700Hits, TheFlaresFeedTheAilments) {
    for (int slot : {13, 14}) {
        CUnit* u = h.Unit(slot);
        u->stateValues[STATE_POISON] = {200, 3};
        u->stateValues[STATE_PARALYSIS].value = 40;
        u->stateValues[STATE_SILENCE].value = 3;
        u->stateValues[STATE_TERROR].value = 0;
        u->stateValues[STATE_DEATH].value = 8;
    }
    h.battle->targetFlags[13] = 1;
    h.battle->targetFlags[14] = -1;
    h.Build(712, 0, 13)->OnHit();
    CUnit* hit = h.Unit(13);
    EXPECT_EQ(hit->stateValues[STATE_POISON].value, 250);
    EXPECT_EQ(hit->stateValues[STATE_POISON].aux, 3);
    EXPECT_EQ(hit->stateValues[STATE_PARALYSIS].value, 45);
    EXPECT_EQ(hit->stateValues[STATE_SILENCE].value, 3);
    EXPECT_EQ(hit->stateValues[STATE_TERROR].value, 0);
    EXPECT_EQ(hit->stateValues[STATE_DEATH].value, 8);
    EXPECT_EQ(h.Unit(14)->stateValues[STATE_POISON].value, 200);
}

// An enemy's 717 ends the units in slots 12 and 14; a member's changes nothing.
TEST_F(Chara700Hits, TheEnemyBurstsEndTheShadows) {
    h.AddEnemy(12, 2060);
    h.Unit(13)->hp = 500;
    h.Unit(14)->hp = 500;
    h.Unit(12)->hp = 500;
    h.Build(717, 0, 13)->OnHit();
    EXPECT_EQ(h.Unit(12)->hp, 500);
    EXPECT_EQ(h.Unit(14)->hp, 500);
    h.Build(717, 13, 0)->OnHit();
    EXPECT_EQ(h.Unit(12)->hp, 0);
    EXPECT_EQ(h.Unit(14)->hp, 0);
    EXPECT_EQ(h.Unit(13)->hp, 500);
}

// 718 gives the rest of the front row their turn and spends the caster's MP,
// each point above the cost shortening its wait by 400; an enemy caster ends
// its lowered modifiers instead.
TEST_F(Chara700Hits, TheDiscSpendsAllMp) {
    struct Case {
        int64_t mp;
        int mpAfter, gaugeAdded;
    } cases[] = {{50, 0, 16 * 400}, {34, 0, 0}, {10, 0, 0}, {0, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mp);
        for (int slot = 0; slot <= 4; slot++) h.battle->actionGauge[slot] = 3000;
        h.battle->actionGauge[2] = 12000;
        h.Unit(0)->mp = c.mp;
        CSpell* s = h.Build(718, 0, 0);
        ASSERT_EQ(s->cost, 34);
        const int gauge = s->gaugeAfterAction;
        s->OnHit();
        EXPECT_EQ(h.Unit(0)->mp, c.mpAfter);
        EXPECT_EQ(s->gaugeAfterAction, gauge + c.gaugeAdded);
        EXPECT_EQ(h.battle->actionGauge[0], 3000) << "the caster's own gauge is left to the battle";
        EXPECT_EQ(h.battle->actionGauge[1], 10000);
        EXPECT_EQ(h.battle->actionGauge[2], 12000) << "a full gauge is kept";
        EXPECT_EQ(h.battle->actionGauge[4], 3000) << "the reserve row waits";
    }
    CUnit* enemy = h.Unit(13);
    enemy->stateValues[STATE_ATK] = {-20, 3};
    enemy->stateValues[STATE_SPD].value = 15;
    h.battle->actionGauge[1] = 3000;
    h.Build(718, 13, 13)->OnHit();
    EXPECT_EQ(enemy->stateValues[STATE_ATK].value, 0);
    EXPECT_EQ(enemy->stateValues[STATE_ATK].aux, 3);
    EXPECT_EQ(enemy->stateValues[STATE_SPD].value, 15);
    EXPECT_EQ(h.battle->actionGauge[1], 3000);
}

// 720 quickens its caster by 2 level + 14, up to 100.
TEST_F(Chara700Hits, TheCometQuickensItsCaster) {
    struct Case {
        int level, start, expected;
    } cases[] = {{1, 95, 100}, {1, -40, -24}, {5, 0, 24}};
    for (const Case& c : cases) {
        h.Unit(0)->stateValues[STATE_SPD].value = c.start;
        h.Build(720, 0, 13, c.level)->OnHit();
        EXPECT_EQ(h.Unit(0)->stateValues[STATE_SPD].value, c.expected) << c.start;
    }
}

// 724 gives the ally (4 level + 36) percent of each raised modifier of the
// caster, up to 100; lowered ones give nothing.
TEST_F(Chara700Hits, TheOrbitersShareTheRaisedModifiers) {
    CUnit* caster = h.Unit(0);
    CUnit* ally = h.Unit(1);
    caster->stateValues[STATE_ATK].value = 50;
    caster->stateValues[STATE_DEF].value = -30;
    caster->stateValues[STATE_MAG].value = 1;
    caster->stateValues[STATE_MND].value = 50;
    caster->stateValues[STATE_EVA].value = 20;
    ally->stateValues[STATE_ATK] = {10, 2};
    ally->stateValues[STATE_DEF].value = 120;
    ally->stateValues[STATE_MAG].value = 7;
    ally->stateValues[STATE_MND].value = 90;
    h.Build(724, 0, 1)->OnHit();
    EXPECT_EQ(ally->stateValues[STATE_ATK].value, 30);
    EXPECT_EQ(ally->stateValues[STATE_ATK].aux, 2);
    EXPECT_EQ(ally->stateValues[STATE_DEF].value, 120) << "untouched, even above 100";
    EXPECT_EQ(ally->stateValues[STATE_MAG].value, 7);
    EXPECT_EQ(ally->stateValues[STATE_MND].value, 100);
    EXPECT_EQ(ally->stateValues[STATE_EVA].value, 8);
    // On the caster itself each raised modifier grows by its share.
    h.Build(724, 0, 0)->OnHit();
    EXPECT_EQ(caster->stateValues[STATE_ATK].value, 70);
    // An empty target slot: nothing happens.
    h.Build(724, 0, 11)->OnHit();
}

// 730 slows every front-row unit but the caster by a fifth of its gauge.
TEST_F(Chara700Hits, TheDialSlowsTheCastersCompanions) {
    h.battle->actionGauge[0] = 9000;
    h.battle->actionGauge[1] = 5000;
    h.battle->actionGauge[2] = 7777;
    h.battle->actionGauge[3] = 1;
    h.battle->actionGauge[4] = 5000;
    h.Build(730, 0, 13)->OnHit();
    EXPECT_EQ(h.battle->actionGauge[0], 9000);
    EXPECT_EQ(h.battle->actionGauge[1], 4000);
    EXPECT_EQ(h.battle->actionGauge[2], 6221);
    EXPECT_EQ(h.battle->actionGauge[3], 0);
    EXPECT_EQ(h.battle->actionGauge[4], 5000);
    // An enemy's dial slows the whole front row.
    h.Build(730, 13, 0)->OnHit();
    EXPECT_EQ(h.battle->actionGauge[0], 7200);
}

// 731 costs a member's front row a third of its current HP; an enemy's costs
// nothing.
TEST_F(Chara700Hits, TheCryCostsTheFrontRowHp) {
    const int64_t start[4] = {300, 100, 1, 0};
    for (int slot = 0; slot <= 3; slot++) h.Unit(slot)->hp = start[slot];
    h.Unit(4)->hp = 300;
    h.Build(731, 13, 13)->OnHit();
    EXPECT_EQ(h.Unit(0)->hp, 300);
    h.Build(731, 0, 0)->OnHit();
    const int64_t expected[4] = {200, 66, 0, 0};
    for (int slot = 0; slot <= 3; slot++) EXPECT_EQ(h.Unit(slot)->hp, expected[slot]) << slot;
    EXPECT_EQ(h.Unit(4)->hp, 300);
}

// 735 doubles every pending damage when its draw falls below 10 per level of
// the passive 188.
TEST_F(Chara700Hits, TheVoidMayDoubleAllDamage) {
    struct Case {
        int skill, roll;
        bool doubles;
    } cases[] = {{0, 0, false}, {10, 99, true}, {3, 29, true}, {3, 30, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "188: " << c.skill << " roll " << c.roll);
        SpellHarness fresh;
        fresh.AddMember(48, 0);
        if (c.skill > 0) fresh.Learn(48, 188, c.skill);
        fresh.Start();
        fresh.AddEnemy(13);
        CSpell* s = fresh.Build(735, 0, 13);
        fresh.battle->pendingHp[13] = 300;
        fresh.battle->pendingHp[14] = 0;
        fresh.battle->pendingHp[1] = -50;
        NextRoll(c.roll);
        s->OnHit();
        EXPECT_EQ(fresh.battle->pendingHp[13], c.doubles ? 600 : 300);
        EXPECT_EQ(fresh.battle->pendingHp[14], 0);
        EXPECT_EQ(fresh.battle->pendingHp[1], -50);
    }
}

// 737 costs a member (75 - 5 level - 5 x passive 187) percent of its current
// HP; an enemy pays nothing, and a share below 0 gains nothing.
TEST_F(Chara700Hits, TheRisingRingsCostHp) {
    struct Case {
        int actor, level, skill;
        int64_t hp, expected;
    } cases[] = {{0, 1, 0, 1000, 300}, {0, 1, 0, 1, 1}, {0, 5, 10, 1000, 1000}, {0, 5, 11, 1000, 1000},
                 {0, 3, 2, 1000, 500}, {13, 1, 0, 1000, 1000}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "slot " << c.actor << " level " << c.level << " 187: " << c.skill);
        SpellHarness fresh;
        fresh.AddMember(48, 0);
        if (c.skill > 0) fresh.Learn(48, 187, c.skill);
        fresh.Start();
        fresh.AddEnemy(13);
        fresh.Unit(c.actor)->hp = c.hp;
        fresh.Build(737, c.actor, c.actor, c.level)->OnHit();
        EXPECT_EQ(fresh.Unit(c.actor)->hp, c.expected);
    }
}

// 740 heals a wounded caster by (level + 4) percent of its maximum HP, up to
// the maximum.
TEST_F(Chara700Hits, TheOrbsHealTheirCaster) {
    struct Case {
        int actor, level;
        int64_t hp, expected;
    } cases[] = {{0, 1, 500, 550}, {0, 5, 500, 590}, {0, 1, 980, 1000}, {0, 1, 1000, 1000}, {13, 1, 500, 550}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "slot " << c.actor << " level " << c.level << " hp " << c.hp);
        CUnit* u = h.Unit(c.actor);
        u->stats[STAT_MAX_HP] = 1000;
        u->hp = c.hp;
        h.Build(740, c.actor, c.actor == 0 ? 13 : 0, c.level)->OnHit();
        EXPECT_EQ(u->hp, c.expected);
    }
}

// 743 spends a member's wrath; an enemy keeps its counter.
TEST_F(Chara700Hits, TheBeatSpendsTheWrath) {
    h.Unit(0)->stateValues[41] = {30, 4};
    h.Unit(13)->stateValues[41] = {30, 4};
    h.Build(743, 13, 13)->OnHit();
    EXPECT_EQ(h.Unit(13)->stateValues[41].value, 30);
    h.Build(743, 0, 0)->OnHit();
    EXPECT_EQ(h.Unit(0)->stateValues[41].value, 0);
    EXPECT_EQ(h.Unit(0)->stateValues[41].aux, 0);
}

// The hits that do nothing leave the battle as they find it.
TEST_F(Chara700Hits, TheQuietHitsChangeNothing) {
    for (int id : {706, 708, 710, 713, 715, 716, 719, 721, 722, 723, 725, 726, 727, 736, 738, 741, 742, 745, 746, 747, 753, 760, 762, 770, 771, 802, 803}) {
        SCOPED_TRACE(id);
        h.battle->pendingHp[13] = 500;
        h.battle->actionGauge[13] = 5000;
        h.battle->targetFlags[13] = 1;
        h.Unit(0)->hp = 300;
        CSpell* s = h.Build(id, 0, 13);
        const int gauge = s->gaugeAfterAction;
        s->OnHit();
        EXPECT_EQ(h.battle->pendingHp[13], 500);
        EXPECT_EQ(h.battle->actionGauge[13], 5000);
        EXPECT_EQ(h.Unit(0)->hp, 300);
        EXPECT_EQ(s->gaugeAfterAction, gauge);
    }
}

// 748 raises every damage by 18 percent for each of the characters 30, 16,
// 31 and 39 in the front row; healing stays, the reserve row does not count,
// and an enemy's light changes nothing.
TEST_F(Chara700Hits, TheLightGrowsWithItsCompanions) {
    struct Case {
        const char* what;
        std::vector<int> front, reserve;
        int actor;
        int64_t damage, expected;
    } cases[] = {
        {"none of them", {2, 3, 4}, {16}, 0, 1000, 1000},
        {"one of them", {16, 3, 4}, {}, 0, 99, 116},
        {"two", {30, 39, 4}, {}, 0, 1000, 1360},
        {"all four", {30, 16, 31}, {}, 1, 1000, 1720},  // 39 in slot 0 casts
        {"an enemy caster", {30, 16, 31}, {}, 13, 1000, 1000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SpellHarness fresh;
        fresh.AddMember(c.actor == 1 ? 39 : 50, 0);
        for (size_t k = 0; k < c.front.size(); k++) fresh.AddMember(c.front[k], 1 + (int)k);
        for (size_t k = 0; k < c.reserve.size(); k++) fresh.AddMember(c.reserve[k], 4 + (int)k);
        fresh.Start();
        fresh.AddEnemy(13);
        fresh.AddEnemy(14);
        CSpell* s = fresh.Build(748, c.actor == 1 ? 0 : c.actor, c.actor == 13 ? 0 : 13);
        for (int slot = 0; slot < BATTLE_SLOT_COUNT; slot++) fresh.battle->pendingHp[slot] = 0;
        fresh.battle->pendingHp[13] = c.damage;
        fresh.battle->pendingHp[14] = c.damage;
        fresh.battle->pendingHp[2] = -200;
        s->OnHit();
        EXPECT_EQ(fresh.battle->pendingHp[13], c.expected);
        EXPECT_EQ(fresh.battle->pendingHp[14], c.expected);
        EXPECT_EQ(fresh.battle->pendingHp[2], -200) << "healing stays";
        EXPECT_EQ(fresh.battle->pendingHp[0], 0);
    }
}

// The hits of 750-752: a party caster with the passive 352 gains a dish up to
// the passive's level; an enemy gains two of its own (98) while below ten; a
// party caster without the passive gains none.
TEST_F(Chara700Hits, TheDishesAreCounted) {
    struct Case {
        const char* what;
        int actor, skill352, count, expected;
    } cases[] = {
        {"below the passive's level", 0, 3, 2, 3}, {"at it", 0, 3, 3, 3}, {"above it", 0, 1, 4, 4},
        {"no passive", 0, 0, 2, 2},                {"an enemy at 9", 13, 0, 9, 11}, {"an enemy at 10", 13, 0, 10, 10},
        {"an enemy at 0", 13, 0, 0, 2},
    };
    for (int id : {750, 751, 752}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << id << ": " << c.what);
            SpellHarness fresh;
            fresh.AddMember(51, 0);
            if (c.skill352 > 0) fresh.Learn(51, 352, c.skill352);
            fresh.Start();
            fresh.AddEnemy(13);
            const int state = c.actor == 13 ? 98 : 42;
            const int other = c.actor == 13 ? 42 : 98;
            fresh.Unit(c.actor)->stateValues[state].value = c.count;
            fresh.Unit(c.actor)->stateValues[state].aux = 7;
            fresh.Unit(c.actor)->stateValues[other].value = 1;
            fresh.battle->pendingHp[c.actor == 13 ? 0 : 13] = 300;
            fresh.Build(id, c.actor, c.actor == 13 ? 0 : 13)->OnHit();
            EXPECT_EQ(fresh.Unit(c.actor)->stateValues[state].value, c.expected);
            EXPECT_EQ(fresh.Unit(c.actor)->stateValues[state].aux, 7) << "the value half only";
            EXPECT_EQ(fresh.Unit(c.actor)->stateValues[other].value, 1);
            EXPECT_EQ(fresh.battle->pendingHp[c.actor == 13 ? 0 : 13], 300);
        }
    }
}

// 755 in the evil stance cancels each raised modifier (ATK to EVA) of its
// target with a chance of 5 level + 30 in 100, one draw for each raised one.
TEST_F(Chara700Hits, TheEvilPillarCancelsRaisedModifiers) {
    const int before[7] = {20, -10, 0, 5, 1, 3, 2};  // ATK, DEF, MAG, MND, SPD, ACC, EVA
    struct Case {
        const char* what;
        int evil, level, roll;  // roll: the first draw (-1: any)
        std::vector<int> after;
        int draws;
    } cases[] = {
        {"a sure cancel clears every raised one", 1, 14, -1, {0, -10, 0, 0, 0, 0, 0}, 5},
        {"a roll of 34 at level 1 cancels", 1, 1, 34, {0}, 1},
        {"a roll of 35 at level 1 does not", 1, 1, 35, {20}, 1},
        {"no stance, no cancel", 0, 14, -1, {20, -10, 0, 5, 1, 3, 2}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        h.Unit(0)->stateValues[44].value = c.evil;
        CUnit* t = h.Unit(13);
        for (int k = 0; k < 7; k++) {
            t->stateValues[STATE_ATK + k] = {c.roll >= 0 && k > 0 ? 0 : before[k], 9};
        }
        CSpell* s = h.Build(755, 0, 13, c.level);
        if (c.roll >= 0) NextRoll(c.roll);
        else SeedRandom(77);
        s->OnHit();
        const int next = RandomInt(99999);
        if (c.roll < 0) {
            SeedRandom(77);
            for (int n = 0; n < c.draws; n++) RandomInt(99);
            EXPECT_EQ(next, RandomInt(99999)) << "one draw per raised modifier";
        }
        for (size_t k = 0; k < c.after.size(); k++) {
            EXPECT_EQ(t->stateValues[STATE_ATK + k].value, c.after[k]) << k;
            EXPECT_EQ(t->stateValues[STATE_ATK + k].aux, 9) << k;
        }
    }
}

// An enemy's 756 ends its own invincibility (49); a member's changes nothing.
TEST_F(Chara700Hits, TheHaloEndsAnEnemysInvincibility) {
    for (int actor : {13, 0}) {
        SCOPED_TRACE(actor);
        h.Unit(actor)->stateValues[49] = {3, 5};
        h.Build(756, actor, actor == 0 ? 13 : 0)->OnHit();
        EXPECT_EQ(h.Unit(actor)->stateValues[49].value, actor == 13 ? 0 : 3);
        EXPECT_EQ(h.Unit(actor)->stateValues[49].aux, 5);
    }
}

// 757's heal grows by a fifth and gives one MP for each ailment (poison to
// death, 1 or more) and each lowered modifier (ATK to EVA) of the ally; no MP
// above the maximum, and no state removed.
TEST_F(Chara700Hits, ThePrayerHealsMoreTheMoreTheAllySuffers) {
    struct Case {
        const char* what;
        std::vector<std::pair<int, int>> states;
        int64_t mp, heal, expectedHeal, expectedMp;
    } cases[] = {
        {"poison and a lowered DEF", {{STATE_POISON, 1}, {STATE_DEF, -20}}, 50, -1000, -1400, 52},
        {"nothing to count", {{STATE_ATK, 20}, {STATE_POISON, 0}}, 50, -1000, -1000, 50},
        {"death and EVA, near the MP cap", {{STATE_DEATH, 3}, {STATE_EVA, -1}, {STATE_SILENCE, 1}}, 99, -999, -1598, 100},
        {"no heal to raise", {{STATE_TERROR, 1}}, 10, 0, 0, 11},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CUnit* t = h.Unit(1);
        for (int state = 0; state < 20; state++) t->stateValues[state] = {0, 0};
        for (auto [state, value] : c.states) t->stateValues[state].value = value;
        t->stats[STAT_MAX_MP] = 100;
        t->mp = c.mp;
        h.battle->pendingHp[1] = c.heal;
        h.Build(757, 0, 1)->OnHit();
        EXPECT_EQ(h.battle->pendingHp[1], c.expectedHeal);
        EXPECT_EQ(t->mp, c.expectedMp);
        for (auto [state, value] : c.states) EXPECT_EQ(t->stateValues[state].value, value) << state;
    }
}

// 761 raises its caster's morale (20) by one, to no more than its level.
TEST_F(Chara700Hits, TheStrikeRaisesMorale) {
    struct Case {
        int actor, level, before, after;
    } cases[] = {{0, 3, 1, 2}, {0, 3, 2, 3}, {0, 3, 3, 3}, {0, 3, 5, 3}, {13, 1, 0, 1}, {13, 2, -4, -3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "caster " << c.actor << " level " << c.level << " morale " << c.before);
        h.Unit(c.actor)->stateValues[20] = {c.before, 6};
        h.Build(761, c.actor, c.actor == 0 ? 13 : 0, c.level)->OnHit();
        EXPECT_EQ(h.Unit(c.actor)->stateValues[20].value, c.after);
        EXPECT_EQ(h.Unit(c.actor)->stateValues[20].aux, 6);
    }
}

constexpr int READING_STATE = 59;

// Finds a seed whose next two RandomInt(99) satisfy `wanted` and seeds it.
void SeedForTwoRolls(bool (*wanted)(int first, int second)) {
    for (int seed = 1;; seed++) {
        SeedRandom(seed);
        const int a = RandomInt(99), b = RandomInt(99);
        if (!wanted(a, b)) continue;
        SeedRandom(seed);
        return;
    }
}

// 765 spends the reading, value and auxiliary value; without it nothing.
TEST_F(Chara700Hits, TheBlowSpendsTheReading) {
    for (int reading : {0, 1, 2}) {
        SCOPED_TRACE(reading);
        h.Unit(0)->stateValues[READING_STATE] = {reading, 3};
        h.Build(765, 0, 13)->OnHit();
        EXPECT_EQ(h.Unit(0)->stateValues[READING_STATE].value, 0);
        EXPECT_EQ(h.Unit(0)->stateValues[READING_STATE].aux, reading >= 1 ? 0 : 3);
    }
}

// The ice and the flame start the reading with a chance of 8 x (479) + 40 in
// 100, and with the passive 169 stop it again 12 times in 100: one draw, or
// two with the passive.
TEST_F(Chara700Hits, TheIceAndTheFlameMayStartTheReading) {
    struct Case {
        const char* what;
        int skill479, skill169, before;
        bool (*rolls)(int, int);
        int after, draws;
    } cases[] = {
        {"a roll of 39 starts it", 0, 0, 0, [](int a, int) { return a == 39; }, 1, 1},
        {"a roll of 40 does not", 0, 0, 0, [](int a, int) { return a == 40; }, 0, 1},
        {"nor stops it", 0, 0, 1, [](int a, int) { return a == 99; }, 1, 1},
        {"479 at 8 always starts it", 8, 0, 0, [](int a, int) { return a == 99; }, 1, 1},
        {"169 stops it below 12", 8, 1, 0, [](int, int b) { return b == 11; }, 0, 2},
        {"169 keeps it from 12", 8, 1, 0, [](int, int b) { return b == 12; }, 1, 2},
        {"169 stops a reading that did not start", 0, 1, 1, [](int a, int b) { return a >= 40 && b < 12; }, 0, 2},
    };
    for (int id : {766, 767}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << id << ": " << c.what);
            SpellHarness fresh;
            fresh.AddMember(54, 0);
            if (c.skill479 > 0) fresh.Learn(54, 479, c.skill479);
            if (c.skill169 > 0) fresh.Learn(54, 169, c.skill169);
            fresh.Start();
            fresh.AddEnemy(13);
            fresh.Unit(0)->stateValues[READING_STATE] = {c.before, 4};
            CSpell* s = fresh.Build(id, 0, 13);
            SeedForTwoRolls(c.rolls);
            s->OnHit();
            const int next = RandomInt(99999);
            EXPECT_EQ(fresh.Unit(0)->stateValues[READING_STATE].value, c.after);
            EXPECT_EQ(fresh.Unit(0)->stateValues[READING_STATE].aux, 4);
            SeedForTwoRolls(c.rolls);
            for (int n = 0; n < c.draws; n++) RandomInt(99);
            EXPECT_EQ(next, RandomInt(99999)) << "the draws of the hit";
        }
    }
}

// 768 halves the front row's ailments and lowered modifiers and heals each
// wounded unit by (max MP - MP + 10) percent of its maximum HP, 12 more while
// the caster reads, never above the maximum; the reading may start after.
TEST_F(Chara700Hits, TheCrystalEasesAndHealsTheFrontRow) {
    struct Member {
        int64_t maxHp, hp, maxMp, mp, expected;
    };
    struct Case {
        const char* what;
        int reading;
        Member members[4];
    } cases[] = {
        {"no reading",
         0,
         {{1000, 400, 50, 50, 500}, {1000, 0, 200, 0, 1000}, {1000, 1000, 50, 0, 1000}, {500, 499, 10, 10, 500}}},
        {"reading", 1, {{1000, 400, 50, 50, 620}, {2000, 100, 50, 30, 940}, {1000, 1200, 0, 0, 1200}, {10, 1, 0, 0, 3}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SpellHarness fresh;
        fresh.AddMember(54, 0);
        fresh.AddMember(2, 1);
        fresh.AddMember(3, 2);
        fresh.AddMember(4, 3);
        fresh.AddMember(5, 4);
        fresh.Learn(54, 479, 8);
        fresh.Start();
        fresh.AddEnemy(13);
        for (int slot = 0; slot <= 3; slot++) {
            CUnit* u = fresh.Unit(slot);
            const Member& m = c.members[slot];
            u->stats[STAT_MAX_HP] = m.maxHp;
            u->hp = m.hp;
            u->stats[STAT_MAX_MP] = m.maxMp;
            u->mp = m.mp;
            u->stateValues[STATE_POISON].value = 5;
            u->stateValues[STATE_DEATH].value = 1;
            u->stateValues[STATE_ATK].value = -7;
            u->stateValues[STATE_DEF].value = -1;
            u->stateValues[STATE_SPD].value = 20;
        }
        CUnit* reserve = fresh.Unit(4);
        reserve->hp = 1;
        reserve->stateValues[STATE_POISON].value = 5;
        fresh.Unit(0)->stateValues[READING_STATE].value = c.reading;
        fresh.Build(768, 0, 0)->OnHit();
        for (int slot = 0; slot <= 3; slot++) {
            SCOPED_TRACE(slot);
            CUnit* u = fresh.Unit(slot);
            EXPECT_EQ(u->hp, c.members[slot].expected);
            EXPECT_EQ(u->stateValues[STATE_POISON].value, 2);
            EXPECT_EQ(u->stateValues[STATE_DEATH].value, 0);
            EXPECT_EQ(u->stateValues[STATE_ATK].value, -3);
            EXPECT_EQ(u->stateValues[STATE_DEF].value, 0);
            EXPECT_EQ(u->stateValues[STATE_SPD].value, 20);
        }
        EXPECT_EQ(reserve->hp, 1) << "the reserve row is not healed";
        EXPECT_EQ(reserve->stateValues[STATE_POISON].value, 5);
        EXPECT_EQ(fresh.Unit(0)->stateValues[READING_STATE].value, 1) << "479 at 8 starts the reading";
    }
}

// 772's blow grows by half on each terrified target and by half again on
// each silenced one; heals, zeros and empty slots stay.
TEST_F(Chara700Hits, TheEmbersGrowOnTheFrightenedAndTheSilenced) {
    struct Case {
        int slot;
        bool terror, silence;
        int64_t pending, expected;
    } cases[] = {
        {13, true, true, 1000, 2250}, {14, true, false, 1000, 1500}, {1, false, true, 1000, 1500},
        {2, false, false, 1000, 1000}, {3, true, true, -500, -500},  {0, true, true, 0, 0},
        {12, false, false, 1000, 1000},  // no unit
        {4, true, false, 3, 4},
    };
    for (const Case& c : cases) {
        if (CUnit* u = h.Unit(c.slot)) {
            u->stateValues[STATE_TERROR].value = c.terror ? 2 : 0;
            u->stateValues[STATE_SILENCE].value = c.silence ? 1 : 0;
        }
        h.battle->pendingHp[c.slot] = c.pending;
    }
    h.Build(772, 0, 13)->OnHit();
    for (const Case& c : cases) EXPECT_EQ(h.battle->pendingHp[c.slot], c.expected) << "slot " << c.slot;
}

// 773 ends the ally's ailments and turns each of its modifiers into a heal of
// half its percent of the maximum HP, never above it; the modifiers end
// whether or not they heal.
TEST_F(Chara700Hits, TheBreathTurnsModifiersIntoHealing) {
    struct Case {
        const char* what;
        int64_t hp, expected;
        int atk, spd;
    } cases[] = {
        {"a wounded ally", 500, 800, 40, -20},
        {"an ally at full HP", 1000, 1000, 40, -20},
        {"an ally near it", 990, 1000, 40, -20},
        {"odd percents", 500, 575, 15, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CUnit* t = h.Unit(1);
        t->stats[STAT_MAX_HP] = 1000;
        t->hp = c.hp;
        for (int state = 0; state < 20; state++) t->stateValues[state] = {0, 5};
        t->stateValues[STATE_POISON].value = 3;
        t->stateValues[STATE_PARALYSIS].value = 1;
        t->stateValues[STATE_ATK].value = c.atk;
        t->stateValues[STATE_SPD].value = c.spd;
        t->stateValues[STATE_OVERHEAT].value = 4;
        h.Build(773, 0, 1)->OnHit();
        EXPECT_EQ(t->hp, c.expected);
        for (int state = 0; state <= STATE_EVA; state++) {
            EXPECT_EQ(t->stateValues[state].value, 0) << state;
            EXPECT_EQ(t->stateValues[state].aux, 5) << state;
        }
        EXPECT_EQ(t->stateValues[STATE_OVERHEAT].value, 4) << "no other state";
    }
}

// 775 and 776 set their ward (66, 67) to exactly one on the chosen ally;
// with the passive 166 a roll below 20 wards the whole front row instead.
TEST_F(Chara700Hits, TheWardsCoverAnAllyOrTheFrontRow) {
    struct Case {
        const char* what;
        int skill166, roll;  // roll -1: none drawn
        int target;
        bool frontRow;
    } cases[] = {
        {"no passive: the chosen ally", 0, -1, 2, false},
        {"no passive, a reserve ally", 0, -1, 4, false},
        {"the passive, a roll of 19: the front row", 1, 19, 4, true},
        {"the passive, a roll of 20: the chosen ally", 3, 20, 2, false},
    };
    for (int id : {775, 776}) {
        const int state = id == 775 ? 66 : 67;
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << id << ": " << c.what);
            SpellHarness fresh;
            fresh.AddMember(56, 0);
            for (int slot = 1; slot <= 4; slot++) fresh.AddMember(slot + 1, slot);
            if (c.skill166 > 0) fresh.Learn(56, 166, c.skill166);
            fresh.Start();
            fresh.AddEnemy(13);
            for (int slot = 0; slot <= 4; slot++) fresh.Unit(slot)->stateValues[state] = {slot == 2 ? 3 : 0, 8};
            CSpell* s = fresh.Build(id, 0, c.target);
            if (c.roll >= 0) NextRoll(c.roll);
            else SeedRandom(5);
            s->OnHit();
            if (c.roll < 0) {
                const int next = RandomInt(99999);
                SeedRandom(5);
                EXPECT_EQ(next, RandomInt(99999)) << "no draw without the passive";
            }
            for (int slot = 0; slot <= 4; slot++) {
                const bool warded = c.frontRow ? slot <= 3 : slot == c.target;  // the front row alone
                EXPECT_EQ(fresh.Unit(slot)->stateValues[state].value, warded ? 1 : slot == 2 ? 3 : 0) << slot;
                EXPECT_EQ(fresh.Unit(slot)->stateValues[state].aux, 8) << slot;
            }
        }
    }
}

// Seeds the generator so that its next RandomInt(1) gives `value`.
void SeedForCoin(int value) {
    for (int seed = 1;; seed++) {
        SeedRandom(seed);
        if (RandomInt(1) != value) continue;
        SeedRandom(seed);
        return;
    }
}

// 800 heals every hit member (2 level + 10) percent of its maximum HP in
// place of the computed heal; on an even chance every member's lowered
// modifiers end, value and auxiliary value, the reserve row's too.
TEST_F(Chara700Hits, TheBlessingHealsAndMayClearTheLoweredModifiers) {
    struct Case {
        int level, coin;
        int64_t expected0;  // the heal of slot 0, maximum HP 999
    } cases[] = {{1, 0, -119}, {5, 1, -199}, {1, 1, -119}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << " coin " << c.coin);
        for (int slot : {0, 1, 4, 13}) {
            h.Unit(slot)->stateValues[STATE_ATK] = {-20, 3};
            h.Unit(slot)->stateValues[STATE_DEF] = {20, 3};
            h.Unit(slot)->stateValues[STATE_EVA] = {-1, 3};
        }
        h.Unit(0)->stats[STAT_MAX_HP] = 999;
        h.battle->pendingHp[0] = -50;
        h.battle->pendingHp[1] = 0;
        h.battle->pendingHp[4] = 0;
        h.battle->pendingHp[13] = 700;
        CSpell* s = h.Build(800, 0, 0, c.level);
        SeedForCoin(c.coin);
        s->OnHit();
        EXPECT_EQ(h.battle->pendingHp[0], c.expected0);
        EXPECT_EQ(h.battle->pendingHp[1], 0) << "no heal where none was computed";
        EXPECT_EQ(h.battle->pendingHp[13], 700) << "the enemies are not its allies";
        for (int slot : {0, 1, 4}) {
            SCOPED_TRACE(slot);
            const StateValue cleared = {0, 0}, lowered = {-20, 3};
            const StateValue atk = h.Unit(slot)->stateValues[STATE_ATK];
            EXPECT_EQ(atk.value, c.coin == 1 ? cleared.value : lowered.value);
            EXPECT_EQ(atk.aux, c.coin == 1 ? cleared.aux : lowered.aux);
            EXPECT_EQ(h.Unit(slot)->stateValues[STATE_EVA].value, c.coin == 1 ? 0 : -1);
            EXPECT_EQ(h.Unit(slot)->stateValues[STATE_DEF].value, 20) << "raised modifiers stay";
        }
        EXPECT_EQ(h.Unit(13)->stateValues[STATE_ATK].value, -20);
    }
}

// 801 gives its caster the quarter guard (65) and the double strikes (64),
// at 1 whatever it held.
TEST_F(Chara700Hits, TheStanceGuardsAndDoublesTheCaster) {
    for (int before : {0, 3}) {
        SCOPED_TRACE(before);
        h.Unit(0)->stateValues[64] = {before, 2};
        h.Unit(0)->stateValues[65] = {before, 2};
        h.Unit(0)->hp = 300;
        h.Build(801, 0, 0)->OnHit();
        EXPECT_EQ(h.Unit(0)->stateValues[64].value, 1);
        EXPECT_EQ(h.Unit(0)->stateValues[65].value, 1);
        EXPECT_EQ(h.Unit(0)->stateValues[64].aux, 2);
        EXPECT_EQ(h.Unit(0)->hp, 300);
    }
}

}  // namespace
