// The roster shadows' scripts of characters 30-56 and the extra shadows: the
// actions of every call in every formation and at every HP, and the
// thresholds, follow-ups, charges, counters and partner tests of their
// classes.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <vector>

#include "tests/enemies/shadows/shadow_scene.h"

using namespace roster_shadows_test;

namespace {

std::vector<int> Ids30To61() {
    std::vector<int> ids;
    for (int id = 2030; id <= 2056; id++) ids.push_back(id);
    ids.push_back(2060);
    ids.push_back(2061);
    return ids;
}

// The actions a call must queue: two on the odd turns of 2041, none on the
// fifth turns of 2044 without a lowered modifier, one otherwise.
size_t ExpectedActions(const CUnit& u, int turn) {
    if (u.id == 2041 && turn % 2 == 1) return 2;
    if (u.id == 2044 && turn % 5 == 0 && u.aiMemory[20] != 1 && !(u.aiMemory[30] >= 1 && u.aiMemory[30] <= 3)) {
        bool lowered = false;
        for (int k = 10; k <= 14; k++) lowered = lowered || u.stateValues[k].value < 0;
        const bool first = u.aiMemory[20] == 0 && u.hp < u.stats[STAT_MAX_HP] * 75 / 100;
        const bool second = u.aiMemory[30] == 0 && u.hp < u.stats[STAT_MAX_HP] * 30 / 100;
        if (!first && !second) return lowered ? 1 : 0;
    }
    return 1;
}

}  // namespace

// Every call draws r, raises the turn counter by one and queues what the
// class queues on that turn, alone and in a full line-up, at full, middling
// and low HP.
TEST(RosterShadowScripts30To61, EveryCallCountsAndQueuesItsActions) {
    ScriptCalls calls;
    calls.ids = Ids30To61();
    calls.hpPercents = {100, 50, 10};
    calls.turns = 40;
    calls.seedEachCall = [](int id, int turn, int) { return id + turn; };
    calls.drawsR = true;
    calls.actions = ExpectedActions;
    calls.kinds = ShadowActions();
    for (bool crowd : {false, true}) {
        SCOPED_TRACE(testing::Message() << "crowd " << crowd);
        ShadowScene s;
        if (crowd) Fill(s, {12, 14, 15, 16});
        CheckScriptCalls(s, calls);
    }
}

// The first turn of 2041 queues two actions: 20248 or 20249 on itself, then 702.
TEST(RosterShadowScripts30To61, TheFortyFirstShadowActsTwiceOnOddTurns) {
    std::set<int> openers;
    for (uint32_t seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
        ShadowScene s;
        CUnit* u = s.Put(13, 2041);
        SeedRandom(seed);
        const std::vector<QueuedAction> q = s.Call(u);
        ASSERT_EQ(q.size(), 2u);
        EXPECT_TRUE(q[0].spellId == 20248 || q[0].spellId == 20249);
        EXPECT_EQ(q[0].targetSlot, 13);
        EXPECT_EQ(q[1].spellId, 702);
        openers.insert(q[0].spellId);
        // Turn 2 is even: one action.
        EXPECT_EQ(s.Call(u).size(), 1u);
    }
    EXPECT_EQ(openers.size(), 2u);
}

// A fifth turn of 2044 without a lowered modifier queues nothing; the next
// call raises t again, draws anew and runs the usual steps.
TEST(RosterShadowScripts30To61, TheFortyFourthShadowPassesOnQuietFifthTurns) {
    ShadowScene s;
    CUnit* u = s.Put(13, 2044);
    for (int t = 1; t <= 4; t++) s.Call(u);
    SeedRandom(3);
    EXPECT_TRUE(s.Call(u).empty());
    EXPECT_GE(DrawsSince(3), 1);
    EXPECT_EQ(u->aiMemory[99], 5);
    EXPECT_EQ(s.Call(u).size(), 1u);
    EXPECT_EQ(u->aiMemory[99], 6);
    // With a lowered modifier it mends itself on the fifth turns.
    u->stateValues[STATE_MAG].value = -5;
    for (int t = 7; t <= 9; t++) s.Call(u);
    const std::vector<QueuedAction> q = s.Call(u);
    ASSERT_EQ(q.size(), 1u);
    EXPECT_EQ(q[0].spellId, 718);
    EXPECT_EQ(q[0].targetSlot, 13);
}

// Below 75 % and below 30 % it calls the extra shadows (20262 on itself),
// each call followed by its sequence.
TEST(RosterShadowScripts30To61, TheFortyFourthShadowsCallsAndSequences) {
    ShadowScene s;
    CUnit* u = s.Put(13, 2044);
    SetHpPercent(u, 74);
    std::vector<int> spells = s.Spells(u, 2);
    EXPECT_EQ(spells, (std::vector<int>{20262, 717}));
    SetHpPercent(u, 29);
    EXPECT_EQ(s.Spells(u, 4), (std::vector<int>{20262, 717, 20112, 719}));
    EXPECT_EQ(u->aiMemory[20], 2);
    EXPECT_EQ(u->aiMemory[30], 4);
    SeedRandom(40);
    for (int a : s.Spells(u, 3)) EXPECT_NE(a, 20262);
}

// With two enemies standing 2038 and 2039 make two extra draws when both
// miss, alone one, with three standing none.
TEST(RosterShadowScripts30To61, TheThirtyEighthAndNinthDrawByTheEnemiesStanding) {
    struct Case {
        int others;
        int extraDraws;
    };
    const Case cases[] = {{0, 1}, {1, 2}, {2, 0}, {4, 0}};
    for (int id : {2038, 2039}) {
        // Draws: r, the misses (all 99), the target pick.
        const uint32_t seed = SeedWhere([](const std::vector<int>& r) { return r[0] < 20 && r[1] >= 25 && r[2] >= 25; }, 3);
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << "enemy " << id << " with " << c.others << " others");
            ShadowScene s;
            const int slots[] = {12, 14, 15, 16};
            for (int k = 0; k < c.others; k++) s.Spawn(slots[k], kPartner, 1);
            CUnit* u = s.Put(13, id);
            SeedRandom(seed);
            const Step a = s.Act(u);
            // The band list's first band, aimed with one more draw.
            EXPECT_EQ(a.spellId, id == 2038 ? 10000 : 20012);
            EXPECT_EQ(DrawsSince(seed), 1 + c.extraDraws + 1);
        }
        // Hits: alone the draw of r2; with two standing r2, then r3.
        struct Hit {
            int others;
            int r1, r2;
            int spell;
        };
        const Hit hits[] = {{0, 10, 99, id == 2038 ? 688 : 693},
                            {1, 10, 99, id == 2038 ? 686 : 691},
                            {1, 60, 10, id == 2038 ? 687 : 692}};
        for (const Hit& h : hits) {
            ShadowScene s;
            if (h.others == 1) s.Spawn(12, kPartner, 1);
            CUnit* u = s.Put(13, id);
            SeedRandom(SeedWhere([&h](const std::vector<int>& r) { return (r[1] < 25) == (h.r1 < 25) && (r[2] < 25) == (h.r2 < 25); }, 3));
            EXPECT_EQ(s.Act(u).spellId, h.spell);
        }
    }
}

// 2032 draws once per wounded unit in slot order until a draw is below 50.
TEST(RosterShadowScripts30To61, TheThirtySecondShadowHealsTheWounded) {
    ShadowScene s;
    CUnit* a = s.Put(12, kPartner);
    CUnit* b = s.Put(14, kPartner);
    SetHpPercent(a, 50);
    SetHpPercent(b, 50);
    CUnit* u = s.Put(13, 2032);
    {
        SeedRandom(SeedWhere([](const std::vector<int>& r) { return r[1] >= 50 && r[2] < 50; }, 3));
        const Step h = s.Act(u);
        EXPECT_EQ(h.spellId, 657);
        EXPECT_EQ(h.target, 14);
        EXPECT_EQ(h.level, 1201);
    }
    {
        const uint32_t seed = SeedWhere([](const std::vector<int>& r) { return r[1] >= 50 && r[2] >= 50; }, 3);
        SeedRandom(seed);
        const Step h = s.Act(u);
        EXPECT_NE(h.spellId, 657);
        EXPECT_EQ(DrawsSince(seed), 4);  // r, two misses, the band's target
    }
    // A lowered modifier anywhere comes first: the last such slot is mended.
    a->stateValues[STATE_DEF].value = -1;
    b->stateValues[STATE_ATK].value = -1;
    const Step m = s.Act(u);
    EXPECT_EQ(m.spellId, 658);
    EXPECT_EQ(m.target, 14);
}

// At exactly half its max HP 2033 is not below 50 %, but at most 50 %.
TEST(RosterShadowScripts30To61, TheThirtyThirdShadowAtExactlyHalf) {
    ShadowScene s;
    CUnit* u = s.Put(14, 2033);
    u->aiMemory[10] = 2;  // past its 55 % opener
    u->stats[STAT_MAX_HP] = 1000;
    u->hp = 500;
    SeedRandom(SeedWhere([](const std::vector<int>& r) { return r[0] >= 40 && r[0] <= 59; }, 1));
    EXPECT_EQ(s.Act(u).spellId, 661);  // the first list's 40-59
    EXPECT_EQ(u->aiMemory[11], 0);
    // Below half: 663 on itself once, and its debuff resistances drop to 0.
    u->hp = 499;
    const Step a = s.Act(u);
    EXPECT_EQ(a.spellId, 663);
    EXPECT_EQ(a.target, 14);
    for (int k = 26; k <= 32; k++) EXPECT_EQ(u->stats[k], 0) << k;
    // And from full HP: 662 below 55 %, then 661.
    ShadowScene t;
    CUnit* v = t.Put(14, 2033);
    SetHpPercent(v, 54);
    EXPECT_EQ(t.Spells(v, 2), (std::vector<int>{662, 661}));
}

// 2050 swaps its defences every fifth turn and reshuffles its affinities
// every eighth; on turn 40 the swap wins.
TEST(RosterShadowScripts30To61, TheFiftiethShadowSwapsItsDefences) {
    ShadowScene s;
    CUnit* u = s.Put(13, 2050);
    u->aiMemory[99] = 4;
    u->stats[STAT_DEF] = 800000;
    EXPECT_EQ(s.Act(u).spellId, 748);
    EXPECT_EQ(u->stats[STAT_DEF], 880000);
    EXPECT_EQ(u->stats[STAT_MND], 64000);
    u->aiMemory[99] = 9;
    s.Act(u);
    EXPECT_EQ(u->stats[STAT_DEF], 64000);
    EXPECT_EQ(u->stats[STAT_MND], 880000);
    u->aiMemory[99] = 7;
    EXPECT_EQ(s.Act(u).spellId, 747);
    int sixty = 0;
    for (int k = 10; k <= 17; k++) {
        EXPECT_TRUE(u->stats[k] == 150 || u->stats[k] == 60) << k;
        sixty += u->stats[k] == 60 ? 1 : 0;
    }
    EXPECT_EQ(sixty, 1);
    EXPECT_EQ(u->stats[18], 400 - 300);  // void keeps its value
    u->aiMemory[99] = 39;
    EXPECT_EQ(s.Act(u).spellId, 748);
}

// With slot 12 empty 2037 casts 682, 20137 and 683 on itself in turn; below
// half HP it casts 20137 on ten calls in a row.
TEST(RosterShadowScripts30To61, TheThirtySeventhShadowsCycleAndVolley) {
    {
        ShadowScene s;
        CUnit* u = s.Put(14, 2037);
        EXPECT_EQ(s.Spells(u, 6), (std::vector<int>{682, 20137, 683, 682, 20137, 683}));
    }
    ShadowScene s;
    s.Put(12, kPartner);
    CUnit* u = s.Put(14, 2037);
    SetHpPercent(u, 40);
    for (int a : s.Spells(u, 10)) EXPECT_EQ(a, 20137);
    u->hp = u->stats[STAT_MAX_HP];
    SeedRandom(6);
    int volley = 0;
    for (int a : s.Spells(u, 20)) volley += a == 20137 ? 1 : 0;
    EXPECT_EQ(volley, 0);
}

// The k-th turn of 2048 with slot 15 empty casts 735 when r2 < 7k + 7, and
// each cast lowers DEF and MND by a tenth.
TEST(RosterShadowScripts30To61, TheFortyEighthShadowsGrowingChance) {
    struct Case {
        int turn;
        int r2;
        bool casts;
    };
    const Case cases[] = {{1, 13, true}, {1, 14, false}, {2, 20, true}, {2, 21, false}, {5, 41, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "turn " << c.turn << " r2 " << c.r2);
        ShadowScene s;
        CUnit* u = s.Put(16, 2048);
        u->aiMemory[11] = c.turn - 1;
        const int64_t def = u->stats[STAT_DEF], mnd = u->stats[STAT_MND];
        SeedRandom(SeedWhere([&c](const std::vector<int>& r) { return r[1] == c.r2; }, 2));
        EXPECT_EQ(s.Act(u).spellId == 735, c.casts);
        EXPECT_EQ(u->aiMemory[11], c.turn);
        EXPECT_EQ(u->stats[STAT_DEF], c.casts ? def * 90 / 100 : def);
        EXPECT_EQ(u->stats[STAT_MND], c.casts ? mnd * 90 / 100 : mnd);
    }
    // With its partner standing the counter stays.
    ShadowScene s;
    s.Put(15, kPartner);
    CUnit* u = s.Put(16, 2048);
    s.Spells(u, 10);
    EXPECT_EQ(u->aiMemory[11], 0);
}

// On turns divisible by 3, 2054 picks its target before the draw that
// chooses 766 or 767.
TEST(RosterShadowScripts30To61, TheFiftyFourthShadowPicksBeforeItDraws) {
    ShadowScene s;
    CUnit* u = s.Put(14, 2054);
    u->aiMemory[99] = 2;
    SeedRandom(31);
    const Step a = s.Act(u);
    SeedRandom(31);
    RandomInt(99);  // r
    CUnit probe = *s.battle->units[14];
    const int target = probe.PickTarget(PICK_FIRST_BIASED);
    const int pick = RandomInt(1);
    EXPECT_EQ(a.spellId, 766 + pick);
    EXPECT_EQ(a.target, target);
    // Below a third of its HP: 20087 on itself, then 20088.
    SetHpPercent(u, 30);
    EXPECT_EQ(s.Spells(u, 2), (std::vector<int>{20087, 20088}));
}

// With both partners fallen, 2049's 20200 raises ATK twice, the second time
// from the raised value.
TEST(RosterShadowScripts30To61, TheFortyNinthShadowsRaisesCompound) {
    ShadowScene s;
    CUnit* u = s.Put(14, 2049);
    u->stats[STAT_ATK] = 1000;
    s.Act(u);  // arms both words
    const Step a = s.Act(u);
    EXPECT_EQ(a.spellId, 20200);
    EXPECT_EQ(u->stats[STAT_ATK], 1102);
    // Slot 12 standing, slot 13 empty: 20199 at level 20, then 20200 with one raise.
    ShadowScene t;
    t.Put(12, kPartner);
    CUnit* v = t.Put(14, 2049);
    v->stats[STAT_ATK] = 1000;
    t.Act(v);
    const Step b = t.Act(v);
    EXPECT_EQ(b.spellId, 20199);
    EXPECT_EQ(b.level, 20);
    EXPECT_EQ(t.Act(v).spellId, 20200);
    EXPECT_EQ(v->stats[STAT_ATK], 1050);
}

// Alone, 2043 opens with a concentrate and then alternates 713 and 10060;
// in company its charge brings a special once it reaches 5.
TEST(RosterShadowScripts30To61, TheFortyThirdShadowsAlternationAndCharge) {
    {
        ShadowScene s;
        CUnit* u = s.Put(13, 2043);
        EXPECT_EQ(s.Spells(u, 5), (std::vector<int>{10060, 713, 10060, 713, 10060}));
    }
    ShadowScene s;
    s.Put(16, kPartner);
    CUnit* u = s.Put(13, 2043);
    SeedRandom(43);
    const std::set<int> specials = {20078, 20176, 711, 712};
    std::vector<int> spells = s.Spells(u, 4);
    for (int a : spells) EXPECT_EQ(specials.count(a), 0u) << a;
    EXPECT_EQ(specials.count(s.Act(u).spellId), 1u);  // the fifth turn
    EXPECT_TRUE(u->aiMemory[10] == 4 || u->aiMemory[10] == 3 || u->aiMemory[10] == 2 || u->aiMemory[10] == 0);
    // A partner below half its HP is healed at level 300.
    SetHpPercent(s.battle->units[16], 49);
    const Step h = s.Act(u);
    EXPECT_EQ(h.spellId, 1340);
    EXPECT_EQ(h.target, 16);
    EXPECT_EQ(h.level, 300);
}

// 2045 whose own raised values add up to less than 100 never queues 724;
// at 100 or more it lends its raise to a partner that has less than half.
TEST(RosterShadowScripts30To61, TheFortyFifthShadowSharesItsRaises) {
    ShadowScene s;
    CUnit* partner = s.Put(12, kPartner);
    CUnit* u = s.Put(13, 2045);
    u->stateValues[STATE_ATK].value = 60;
    u->stateValues[STATE_ACC].value = 39;
    u->stateValues[STATE_DEF].value = -80;
    SeedRandom(45);
    for (int a : s.Spells(u, 20)) EXPECT_NE(a, 724);
    u->stateValues[STATE_ACC].value = 40;  // 100 with the accuracy raise
    partner->stateValues[STATE_ATK].value = 49;
    u->aiMemory[99] = 1;  // an even turn next
    const Step a = s.Act(u);
    EXPECT_EQ(a.spellId, 724);
    EXPECT_EQ(a.target, 12);
    EXPECT_EQ(a.level, 16);
}

TEST(RosterShadowScripts30To61, TheFiftyFirstShadowChargesItsSpell) {
    ShadowScene s;
    Fill(s, {12, 14});
    CUnit* u = s.Put(13, 2051);
    u->aiMemory[99] = 7;
    u->stateValues[98].value = 6;
    const Step a = s.Act(u);
    EXPECT_EQ(a.spellId, 20201);
    EXPECT_EQ(a.level, 7);
    // Alone, 20202 after six turns since the last one.
    s.Remove(12);
    s.Remove(14);
    u->aiMemory[20] = 0;
    std::vector<int> spells = s.Spells(u, 6);
    EXPECT_EQ(spells[5], 20202);
    for (int k = 0; k < 5; k++) EXPECT_NE(spells[k], 20202) << k;
}

// 2052 with one or two enemies standing casts 20207 on itself on every
// other turn, at level 24 alone and 12 with a partner.
TEST(RosterShadowScripts30To61, TheFiftySecondShadowsSelfCast) {
    for (int others : {0, 1}) {
        ShadowScene s;
        if (others == 1) Fill(s, {12});
        CUnit* u = s.Put(13, 2052);
        for (int t = 1; t <= 8; t++) {
            const Step a = s.Act(u);
            EXPECT_EQ(a.spellId == 20207, t % 2 == 0) << "turn " << t;
            if (a.spellId == 20207) {
                EXPECT_EQ(a.level, others == 0 ? 24 : 12);
            }
        }
    }
}

TEST(RosterShadowScripts30To61, PartnerWordsAndStatistics) {
    // 2046 arms the word of the unit in slot 13 with 20212.
    {
        ShadowScene s;
        CUnit* partner = s.Put(13, 2011);
        CUnit* u = s.Put(15, 2046);
        SeedRandom(SeedWhere([](const std::vector<int>& r) { return r[1] < 25; }, 2));
        const Step a = s.Act(u);
        EXPECT_EQ(a.spellId, 20212);
        EXPECT_EQ(a.target, 13);
        EXPECT_EQ(partner->aiMemory[20], 2);
        SeedRandom(7);
        for (int k : s.Spells(u, 10)) EXPECT_NE(k, 20212);  // the word is set
    }
    // 2042's concentrate lowers the resistances of slot 13 and is followed by 708.
    {
        ShadowScene s;
        CUnit* partner = s.Put(13, kPartner);
        CUnit* u = s.Put(16, 2042);
        SeedRandom(SeedWhere([](const std::vector<int>& r) { return r[0] >= 85; }, 1));
        EXPECT_EQ(s.Act(u).spellId, 10060);
        EXPECT_EQ(partner->stats[20], 50);
        EXPECT_EQ(partner->stats[22], 50);
        const Step f = s.Act(u);
        EXPECT_EQ(f.spellId, 708);
        EXPECT_EQ(f.level, 4);
    }
    // 2047 prepares its follow-up every fifth turn.
    {
        ShadowScene s;
        s.Put(16, kPartner);
        CUnit* u = s.Put(15, 2047);
        u->aiMemory[99] = 3;
        const Step prep = s.Act(u);
        const Step follow = s.Act(u);
        if (prep.spellId == 20216) {
            EXPECT_EQ(follow.spellId, 730);
        } else {
            EXPECT_EQ(prep.spellId, 10060);
            EXPECT_EQ(follow.spellId, 731);
            EXPECT_EQ(follow.level, 80);
        }
    }
    // 2035 raises the shadow of roster character 12 in slot 16, nobody else.
    for (int other : {2012, kPartner}) {
        ShadowScene s;
        s.Put(16, other);
        CUnit* u = s.Put(13, 2035);
        SeedRandom(SeedWhere([](const std::vector<int>& r) { return r[1] < 66; }, 2));
        const Step a = s.Act(u);
        EXPECT_EQ(a.spellId == 20260, other == 2012) << other;
        if (other == 2012) {
            EXPECT_EQ(a.target, 16);
            EXPECT_EQ(a.level, 66);
        }
    }
}

// A sharp drop fires the pending once-steps of 2040 one per turn, highest first.
TEST(RosterShadowScripts30To61, TheFortiethShadowsThresholds) {
    ShadowScene s;
    CUnit* u = s.Put(12, 2040);
    s.Act(u);  // turn 1: 698
    SetHpPercent(u, 20);
    // r2 >= 40 on each call, so the front-row scan does not run.
    std::vector<int> spells;
    for (int t = 0; t < 5; t++) {
        SeedRandom(SeedWhere([](const std::vector<int>& r) { return r[1] >= 40; }, 2));
        spells.push_back(s.Act(u).spellId);
    }
    EXPECT_EQ(spells, (std::vector<int>{20161, 696, 20161, 696, 20161}));
    // A front-row member raised by 100 or more draws 697.
    s.battle->units[1]->stateValues[STATE_ATK].value = 60;
    s.battle->units[1]->stateValues[STATE_MAG].value = 40;
    s.battle->units[1]->stateValues[STATE_DEF].value = -90;
    SeedRandom(SeedWhere([](const std::vector<int>& r) { return r[1] < 40; }, 2));
    const Step a = s.Act(u);
    EXPECT_EQ(a.spellId, 697);
    EXPECT_EQ(a.target, 1);
}

// The extra shadows draw r on every turn and concentrate.
TEST(RosterShadowScripts30To61, ExtraShadowsConcentrate) {
    for (int id : {2060, 2061}) {
        ShadowScene s;
        CUnit* u = s.Put(id == 2060 ? 12 : 14, id);
        for (int t = 1; t <= 3; t++) {
            SeedRandom(60);
            const Step a = s.Act(u);
            EXPECT_EQ(DrawsSince(60), 1);
            EXPECT_EQ(a.spellId, 10060);
            EXPECT_EQ(a.target, u->slot);
        }
        EXPECT_EQ(u->aiMemory[99], 3);
    }
}
