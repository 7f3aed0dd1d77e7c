// The roster shadows' scripts of characters 1-29: one counted action per call
// in every formation and at every HP, and the openers, cycles, alternations,
// thresholds and partner tests their classes are built from.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <vector>

#include "tests/enemies/shadows/shadow_scene.h"

using namespace roster_shadows_test;

// Every call of every shadow queues exactly one action of the shadow and
// raises its turn counter by one (2021 leaves its 20199 calls uncounted),
// alone and in a full line-up, at full, middling and low HP.
TEST(RosterShadowScripts01To29, EveryCallQueuesOneCountedAction) {
    ScriptCalls calls;
    for (int id = 2001; id <= 2029; id++) calls.ids.push_back(id);
    calls.hpPercents = {100, 55, 10};
    calls.turns = 40;
    calls.seedEachRun = [](int id, int percent) { return id * 7 + percent; };
    calls.kinds = ShadowActions();
    calls.counting = [](int) { return Counting::UNCHECKED; };
    calls.more = [](const CUnit& u, int64_t before, const std::vector<QueuedAction>& q) {
        const bool uncounted = u.id == 2021 && q[0].spellId == 20199;
        EXPECT_EQ(u.aiMemory[99] - before, uncounted ? 0 : 1);
    };
    for (bool crowd : {false, true}) {
        SCOPED_TRACE(testing::Message() << "crowd " << crowd);
        ShadowScene s;
        if (crowd) Fill(s, {12, 14, 15, 16});
        CheckScriptCalls(s, calls);
    }
}

// The counter is raised before any test, so t = 1 on the first call.
TEST(RosterShadowScripts01To29, OpenersOfTheFirstTurn) {
    struct Case {
        int id;
        bool allies;
        int spell, target, level;
    };
    const Case cases[] = {
        {2001, true, 503, 13, 90}, {2028, false, 20135, 13, 2}, {2024, false, 10060, 13, 1},
        {2013, false, 560, -1, 1}, {2005, false, 520, -1, 1},   {2004, true, 20195, 13, 1},
        {2004, false, 20196, 13, 1}, {2017, true, 20185, 13, 5}, {2017, false, 20045, 13, 12},
        {2002, false, 506, -1, 1}, {2002, true, 20018, -1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "enemy " << c.id << " allies " << c.allies);
        ShadowScene s;
        if (c.allies) Fill(s, {12});
        CUnit* u = s.Put(13, c.id);
        const Step a = s.Act(u);
        EXPECT_EQ(a.spellId, c.spell);
        EXPECT_EQ(a.level, c.level);
        if (c.target >= 0) {
            EXPECT_EQ(a.target, c.target);
        } else {
            EXPECT_LE(a.target, 3);
        }
    }
}

TEST(RosterShadowScripts01To29, FixedCycles) {
    struct Case {
        int id;
        bool allies;
        std::vector<int> spells;
    };
    const Case cases[] = {
        {2013, false, {560, 560, 563, 10060, 562, 561, 561, 563, 10060, 562, 560, 560}},
        {2002, false, {506, 20019, 505, 508, 506, 20019, 505, 508}},
        {2002, true, {20018, 20019, 505, 505, 506, 20018, 20019}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "enemy " << c.id << " allies " << c.allies);
        ShadowScene s;
        if (c.allies) Fill(s, {12});
        CUnit* u = s.Put(13, c.id);
        EXPECT_EQ(s.Spells(u, (int)c.spells.size()), c.spells);
    }
    // 2005: 520 and 20038 open each run of ten, 1300 at level 3 fills it.
    ShadowScene s;
    CUnit* u = s.Put(13, 2005);
    for (int t = 1; t <= 20; t++) {
        const Step a = s.Act(u);
        EXPECT_EQ(a.spellId, t % 10 == 1 ? 520 : t % 10 == 2 ? 20038 : 1300) << "turn " << t;
        if (a.spellId == 1300) {
            EXPECT_EQ(a.level, 3);
        }
    }
}

// Standing alone, 2001 takes turns between 20218 at level 5 and its band list.
TEST(RosterShadowScripts01To29, TheFirstShadowAloneAlternates) {
    ShadowScene s;
    CUnit* u = s.Put(13, 2001);
    SeedRandom(5);
    for (int t = 1; t <= 8; t++) {
        const Step a = s.Act(u);
        if (t % 2 == 1) {
            EXPECT_EQ(a.spellId, 20218);
            EXPECT_EQ(a.level, 5);
            EXPECT_EQ(a.target, 13);
        } else {
            EXPECT_NE(a.spellId, 20218);
        }
    }
}

// HP exactly at a threshold is not below it.
TEST(RosterShadowScripts01To29, TheSixthShadowsBandsChangeBelowFortyPercent) {
    // A draw of r in 33-49: the upper list attacks, the lower one casts 525.
    const uint32_t seed = SeedWhere([](const std::vector<int>& r) { return r[0] >= 33 && r[0] <= 49; }, 1);
    for (int64_t hp : {400, 399}) {
        ShadowScene s;
        CUnit* u = s.Put(15, 2006);  // its own slot 15: step 4 passes on
        u->stats[STAT_MAX_HP] = 1000;
        u->hp = hp;
        SeedRandom(seed);
        EXPECT_EQ(s.Act(u).spellId, hp == 400 ? 10000 : 525) << "HP " << hp;
    }
}

TEST(RosterShadowScripts01To29, TheSixthShadowsPartnerAndConcentrate) {
    // In its own slot 15 it never raises a partner nor casts 528.
    {
        ShadowScene s;
        CUnit* u = s.Put(15, 2006);
        SeedRandom(3);
        std::vector<int> spells = s.Spells(u, 44);
        for (int a : spells) EXPECT_TRUE(a != 20197 && a != 528) << a;
        EXPECT_EQ(spells[10], 10060);  // turn 11 concentrates, turn 12 follows up
        EXPECT_EQ(spells[11], 527);
        EXPECT_EQ(u->stats[20], 80);
        EXPECT_EQ(u->stats[22], 80);
    }
    // A partner of slot 15 with its word set is raised at level 33.
    ShadowScene s;
    CUnit* partner = s.Put(15, kPartner);
    partner->aiMemory[10] = 1;
    CUnit* u = s.Put(13, 2006);
    u->stats[20] = u->stats[22] = 0;
    const Step a = s.Act(u);
    EXPECT_EQ(a.spellId, 20197);
    EXPECT_EQ(a.target, 15);
    EXPECT_EQ(a.level, 33);
    EXPECT_EQ(u->stats[20], 80);
    EXPECT_EQ(u->stats[22], 80);
    // Slot 15 empty: 528 on every fifth turn.
    s.Remove(15);
    std::vector<int> spells = s.Spells(u, 4);
    EXPECT_EQ(spells[3], 528);  // turn 5
}

TEST(RosterShadowScripts01To29, TheFourthShadowRaisesOnOddTurnsAndBlessesOnTheSixth) {
    ShadowScene s;
    CUnit* u = s.Put(13, 2004);
    SeedRandom(11);
    for (int t = 1; t <= 12; t++) {
        const Step a = s.Act(u);
        if (t % 2 == 1) {
            EXPECT_EQ(a.spellId, 20196) << t;
        } else if (t % 6 == 0) {
            EXPECT_TRUE(a.spellId == 517 || a.spellId == 518) << t;
            EXPECT_EQ(a.level, 5);
        }
    }
}

// The self-raise alternation of 2008, 2009, 2015 and 2019: never among four
// or five enemies; at level 4 - n on every other call once n is below 4.
TEST(RosterShadowScripts01To29, SelfRaiseFollowsTheEnemiesStanding) {
    struct Case {
        int others;
        int level;  // 0: never
    };
    const Case cases[] = {{4, 0}, {3, 0}, {2, 1}, {1, 2}, {0, 3}};
    for (int id : {2008, 2009, 2015, 2019}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << "enemy " << id << " with " << c.others << " others");
            ShadowScene s;
            const int slots[] = {12, 14, 15, 16};
            for (int k = 0; k < c.others; k++) s.Spawn(slots[k], kPartner, 1);
            CUnit* u = s.Put(13, id);
            SeedRandom(id + c.others);
            for (int t = 1; t <= 12; t++) {
                const Step a = s.Act(u);
                const bool raise = c.level != 0 && t % 2 == 0;
                EXPECT_EQ(a.spellId == 20209, raise) << "turn " << t;
                if (raise) {
                    EXPECT_EQ(a.level, c.level);
                    EXPECT_EQ(a.target, 13);
                }
            }
        }
    }
    // The word waits at 1 while five stand: the raise comes on the first
    // call after the line-up thinned.
    ShadowScene s;
    Fill(s, {12, 14, 15, 16});
    CUnit* u = s.Put(13, 2008);
    s.Spells(u, 3);
    s.Remove(12);
    s.Remove(14);
    EXPECT_EQ(s.Act(u).spellId, 20209);
}

TEST(RosterShadowScripts01To29, TheEighthShadowHealsWhenItsModifiersAreLow) {
    struct Case {
        int atk, def;
        bool heals;
    };
    const Case cases[] = {{-25, -25, true}, {-49, 0, false}, {-60, 40, true}, {30, 30, false}};
    for (const Case& c : cases) {
        ShadowScene s;
        Fill(s, {12, 14, 15, 16});  // no self-raise
        CUnit* u = s.Put(13, 2008);
        u->stateValues[STATE_ATK].value = c.atk;
        u->stateValues[STATE_DEF].value = c.def;
        for (int t = 0; t < 4; t++) EXPECT_EQ(s.Act(u).spellId == 537, c.heals) << c.atk << " " << c.def;
    }
}

// 2003 heals whatever stands in slot 14 on even turns, at once when it is
// paralysed, and never with slot 14 empty.
TEST(RosterShadowScripts01To29, TheThirdShadowHealsSlotFourteen) {
    {
        ShadowScene s;
        CUnit* u = s.Put(14, 2003);  // itself in slot 14
        std::vector<int> spells = s.Spells(u, 6);
        for (int t = 1; t <= 6; t++) EXPECT_EQ(spells[t - 1] == 510, t % 2 == 0) << t;
    }
    {
        ShadowScene s;
        CUnit* partner = s.Put(14, kPartner);
        partner->stateValues[STATE_PARALYSIS].value = 2;
        CUnit* u = s.Put(12, 2003);
        for (int t = 0; t < 3; t++) {
            const Step a = s.Act(u);
            EXPECT_EQ(a.spellId, 510);
            EXPECT_EQ(a.target, 14);
            EXPECT_EQ(a.level, 1001);
        }
    }
    ShadowScene s;
    CUnit* u = s.Put(12, 2003);
    SeedRandom(8);
    for (int a : s.Spells(u, 30)) EXPECT_NE(a, 510);
}

TEST(RosterShadowScripts01To29, TheSeventhShadowPreysOnTerror) {
    ShadowScene s;
    CUnit* u = s.Put(13, 2007);
    s.battle->units[2]->stateValues[STATE_TERROR].value = 1;
    s.battle->units[2]->hp = 1;
    SeedRandom(21);
    for (int a : s.Spells(u, 10)) EXPECT_EQ(a, 20106);
    s.battle->units[2]->stateValues[STATE_TERROR].value = 0;
    for (int a : s.Spells(u, 10)) EXPECT_NE(a, 20106);
}

// 2020 at full HP takes the plain list when r2 < 90; at 10.9 % (p = 10) it
// always takes its own spells.
TEST(RosterShadowScripts01To29, TheTwentiethShadowDrawsAgainstItsHp) {
    const std::set<int> own = {595, 596, 597, 598};
    {
        ShadowScene s;
        CUnit* u = s.Put(13, 2020);
        const uint32_t low = SeedWhere([](const std::vector<int>& r) { return r[1] <= 89; }, 2);
        SeedRandom(low);
        EXPECT_EQ(own.count(s.Act(u).spellId), 0u);
        const uint32_t high = SeedWhere([](const std::vector<int>& r) { return r[1] >= 90; }, 2);
        SeedRandom(high);
        EXPECT_EQ(own.count(s.Act(u).spellId), 1u);
    }
    ShadowScene s;
    CUnit* u = s.Put(13, 2020);
    u->stats[STAT_MAX_HP] = 1000;
    u->hp = 109;
    SeedRandom(4);
    for (int a : s.Spells(u, 40)) EXPECT_EQ(own.count(a), 1u) << a;
}

// The pre-step of 2021 neither draws nor counts: with slot 13 empty and a
// partner in slot 14, 20199 at level 20 takes every other call.
TEST(RosterShadowScripts01To29, TheTwentyFirstShadowsUncountedCalls) {
    ShadowScene s;
    s.Put(14, kPartner);
    CUnit* u = s.Put(12, 2021);
    std::vector<int> counted;
    for (int call = 1; call <= 8; call++) {
        SeedRandom(17);
        const Step a = s.Act(u);
        const int draws = DrawsSince(17);
        if (call % 2 == 0) {
            EXPECT_EQ(a.spellId, 20199);
            EXPECT_EQ(a.level, 20);
            EXPECT_EQ(draws, 0);
        } else {
            EXPECT_NE(a.spellId, 20199);
            EXPECT_GE(draws, 1);
            counted.push_back(a.spellId);
        }
    }
    EXPECT_EQ(u->aiMemory[99], 4);
    EXPECT_EQ(counted[2], 20168);  // the third counted call: t mod 3 = 0
    // With slot 13 occupied there is no pre-step.
    s.Put(13, kPartner);
    for (int a : s.Spells(u, 6)) EXPECT_NE(a, 20199);
}

// A lowered modifier brings 20052 on one draw in three; otherwise the call
// goes on with its next steps.
TEST(RosterShadowScripts01To29, TheTwentySecondShadowMendsItself) {
    ShadowScene s;
    CUnit* u = s.Put(13, 2022);
    u->stateValues[STATE_SPD].value = -10;
    SeedRandom(12);
    std::map<int, int> seen;
    for (int t = 1; t <= 300; t++) seen[s.Act(u).spellId]++;
    EXPECT_GT(seen[20052], 70);
    EXPECT_LT(seen[20052], 130);
    EXPECT_GT(seen[605], 70);  // even turns that went on
    u->stateValues[STATE_SPD].value = 0;
    u->stateValues[STATE_SILENCE].value = 1;
    for (int a : s.Spells(u, 5)) EXPECT_EQ(a, 20051);
}

// 2025 draws one of 111 character spells with equal chance: the first two
// of each character, 620 alone for its own, 690 and 692 for character 39.
TEST(RosterShadowScripts01To29, TheTwentyFifthShadowCopiesTheRoster) {
    std::set<int> want;
    for (int c = 1; c <= 56; c++) {
        const int first = 500 + 5 * (c - 1);
        want.insert(first);
        if (c != 25) want.insert(c == 39 ? first + 2 : first + 1);
    }
    ASSERT_EQ(want.size(), 111u);
    ShadowScene s;
    Fill(s, {12});
    CUnit* u = s.Put(13, 2025);
    SeedRandom(25);
    std::set<int> seen;
    for (int t = 0; t < 3000; t++) {
        const Step a = s.Act(u);
        seen.insert(a.spellId);
        EXPECT_EQ(a.level, 1);
        if (a.spellId == 510 || a.spellId == 511 || a.spellId == 775 || a.spellId == 776) {
            EXPECT_GE(a.target, 12) << a.spellId;
        } else if (a.spellId == 676 || a.spellId == 731) {
            EXPECT_EQ(a.target, 13) << a.spellId;
        } else if (a.spellId == 520 || a.spellId == 526) {
            EXPECT_EQ(a.target, 0) << a.spellId;
        } else {
            EXPECT_LE(a.target, 3) << a.spellId;
        }
    }
    EXPECT_EQ(seen, want);
    EXPECT_EQ(seen.count(621), 0u);
    EXPECT_EQ(seen.count(691), 0u);
}

// 2011 waits with 20210 while its partner of slot 15 stands and its word is
// 0; two 20211 spend the word the partner set to 2.
TEST(RosterShadowScripts01To29, TheEleventhShadowWaitsForItsPartner) {
    ShadowScene s;
    s.Put(15, kPartner);
    CUnit* u = s.Put(13, 2011);
    for (int a : s.Spells(u, 5)) EXPECT_EQ(a, 20210);
    u->aiMemory[20] = 2;
    SeedRandom(30);
    int spent = 0;
    for (int t = 0; t < 200 && u->aiMemory[20] > 0; t++) {
        const Step a = s.Act(u);
        EXPECT_NE(a.spellId, 20210);
        spent += a.spellId == 20211 ? 1 : 0;
    }
    EXPECT_EQ(spent, 2);
    EXPECT_EQ(u->aiMemory[20], 0);
    EXPECT_EQ(s.Act(u).spellId, 20210);
    // With slot 15 empty the word is ignored.
    s.Remove(15);
    for (int a : s.Spells(u, 20)) EXPECT_TRUE(a != 20210 && a != 20211) << a;
    EXPECT_EQ(u->aiMemory[20], 0);
}

TEST(RosterShadowScripts01To29, TheTwelfthShadowWithAndWithoutSlotThirteen) {
    ShadowScene s;
    s.Put(13, kPartner);
    CUnit* u = s.Put(16, 2012);
    SeedRandom(2);
    for (int a : s.Spells(u, 20)) EXPECT_TRUE(a == 555 || a == 556 || a == 20028 || a == 10000) << a;
    s.Remove(13);
    std::vector<int> spells = s.Spells(u, 5);
    EXPECT_EQ(spells[4], 557);  // turn 25
}

TEST(RosterShadowScripts01To29, TheSixteenthShadowAlone) {
    ShadowScene s;
    CUnit* u = s.Put(13, 2016);
    for (int a : s.Spells(u, 5)) EXPECT_EQ(a, 578);
    s.Put(12, kPartner);
    for (int a : s.Spells(u, 10)) EXPECT_TRUE(a == 575 || a == 576 || a == 577) << a;
}

// 2027 heals the first shadow of roster character 41 in slot order.
TEST(RosterShadowScripts01To29, TheTwentySeventhShadowHealsTheFortyFirst) {
    ShadowScene s;
    s.Put(14, 2041);
    s.Put(16, 2041);
    CUnit* u = s.Put(12, 2027);
    const Step a = s.Act(u);
    EXPECT_EQ(a.spellId, 633);
    EXPECT_EQ(a.target, 14);
    s.Remove(14);
    EXPECT_EQ(s.Act(u).target, 16);
    s.Remove(16);
    for (int k : s.Spells(u, 10)) EXPECT_NE(k, 633);
}

// The HP phases of 2028 play once each, one per call, highest first; the
// chance of 20135 falls with the enemies standing.
TEST(RosterShadowScripts01To29, TheTwentyEighthShadowsPhasesAndGuard) {
    {
        ShadowScene s;
        CUnit* u = s.Put(13, 2028);
        s.Act(u);  // turn 1
        SetHpPercent(u, 20);
        EXPECT_EQ(s.Spells(u, 3), (std::vector<int>{638, 636, 638}));
        u->hp = u->stats[STAT_MAX_HP];
        SetHpPercent(u, 20);
        SeedRandom(9);
        for (int a : s.Spells(u, 10)) EXPECT_TRUE(a != 638) << a;  // never again
    }
    // Alone: 20135 when r2 < 80.
    for (bool hit : {true, false}) {
        ShadowScene s;
        CUnit* u = s.Put(13, 2028);
        s.Act(u);
        SeedRandom(SeedWhere([hit](const std::vector<int>& r) { return (r[1] < 80) == hit; }, 2));
        EXPECT_EQ(s.Act(u).spellId == 20135, hit);
    }
    // With four others standing, never after turn 1.
    ShadowScene s;
    Fill(s, {12, 14, 15, 16});
    CUnit* u = s.Put(13, 2028);
    EXPECT_EQ(s.Act(u).spellId, 20135);
    SeedRandom(77);
    for (int a : s.Spells(u, 60)) EXPECT_NE(a, 20135);
}
