// The action scripts of the late bosses of basement floor 41 and of floors
// 28-30: their summonings, phases, cycles, stances, stages and forms.
#include <gtest/gtest.h>

#include <set>

#include "tests/enemies/bosses22_50/late_boss_scene.h"

using namespace bosses22_50_test;

// ---- basement floor 41 and the cycle boss of floor 28

TEST(LateBossScripts, TheSpiritCallerSummonsOnlyOnFreeTurns) {
    EnemyScene s;
    s.FrontRow({0, 1, 2, 3});
    // Just under 75 % on the turn where m is 6: 20234, and the summoning on
    // the first turn that is not one of 6, 7 or 8 (turn 9).
    CUnit* u = s.Spawn(13, 9440, 1);
    u->aiMemory[99] = 5;
    u->hp = u->stats[STAT_MAX_HP] * 75 / 100 - 1;
    EXPECT_EQ(TurnOf(s, u).spellId, 20234);
    EXPECT_EQ(TurnOf(s, u).spellId, 20234);
    EXPECT_EQ(TurnOf(s, u).spellId, 20235);
    const Step call = TurnOf(s, u);
    EXPECT_EQ(call.spellId, 20257);
    EXPECT_EQ(call.level, 1);
    EXPECT_EQ(call.target, 13);
    EXPECT_EQ(u->aiMemory[99], 8);  // the summoning turn is not counted
    EXPECT_EQ(u->aiMemory[20], 1);
    EXPECT_EQ(u->aiMemory[21], 4);
    // The second statistics set calls up spirits of their second set.
    CUnit* strong = s.Spawn(13, 9440, 2);
    strong->aiMemory[99] = 1;
    SetHpPercent(strong, 70);
    EXPECT_EQ(TurnOf(s, strong).level, 2);
    // Below 40 %: 10060, 20244, 20244, 20245, none of them counted, once per battle.
    CUnit* low = s.Spawn(13, 9440, 1);
    low->aiMemory[10] = 1;
    low->aiMemory[99] = 1;
    SetHpPercent(low, 39);
    low->aiMemory[21] = 100;  // no later summoning in the way
    EXPECT_EQ(Spells(s, low, 4), (std::vector<int>{10060, 20244, 20244, 20245}));
    EXPECT_EQ(low->aiMemory[99], 1);
    EXPECT_EQ(low->aiMemory[11], 4);
    const std::vector<int> after = Spells(s, low, 24);
    EXPECT_EQ(std::count(after.begin(), after.end(), 10060), 0);
}

TEST(LateBossScripts, LaterSummoningsNeedTheCooldownAndALuckyDraw) {
    EnemyScene s;
    s.FrontRow({0, 1, 2, 3});
    struct Case {
        const char* what;
        bool partner;    // one other enemy stands
        int cooldown;    // aiMemory[21] before the turn (lowered by 1 first)
        int draw;        // the second draw
        bool summons;
    };
    const Case cases[] = {
        {"alone, lucky", false, 1, 32, true},      {"alone, unlucky", false, 1, 33, false},
        {"alone, cooling", false, 2, 0, false},    {"with one, lucky", true, 0, 11, true},
        {"with one, unlucky", true, 0, 12, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CUnit* u = s.Spawn(13, 9440, 1);
        if (c.partner) {
            s.Spawn(12, 9442, 1);
        } else if (s.battle->units[12] != nullptr) {
            Remove(s, 12);
        }
        u->aiMemory[10] = 1;
        u->aiMemory[20] = 3;
        u->aiMemory[21] = c.cooldown;
        u->aiMemory[99] = 0;  // turn 1: m is 1, the table's turn
        SetHpPercent(u, 60);
        SeedRandom(SeedWhere([&](const std::vector<int>& r) { return r[1] == c.draw; }, 2));
        EXPECT_EQ(TurnOf(s, u).spellId == 20257, c.summons);
        EXPECT_EQ(u->aiMemory[20], c.summons ? 4 : 3);
        if (c.summons) {
            EXPECT_EQ(u->aiMemory[21], 10);
        }
    }
}

TEST(LateBossScripts, TheSpiritsKeepTheHeadsTurnPatterns) {
    EnemyScene s;
    s.FrontRow({0, 1, 2, 3});
    struct Case {
        int id, period, phase, spell, level;
    };
    for (const Case& c : {Case{9441, 2, 0, 20182, 41}, {9442, 3, 0, 20132, 6}, {9443, 2, 1, 20227, 24}}) {
        CUnit* u = s.Spawn(12, c.id, 1);
        for (int t = 1; t <= 6; t++) {
            const Step st = TurnWithR(s, u, (t * 41) % 100);
            EXPECT_EQ(st.spellId == c.spell && st.level == c.level, t % c.period == c.phase) << c.id << " turn " << t;
        }
    }
    // 9442's own table between its blasts: 20011 at r 25-74.
    EXPECT_EQ(TurnWithR(s, s.Spawn(12, 9442, 1), 25).spellId, 20011);
    EXPECT_EQ(TurnWithR(s, s.Spawn(12, 9442, 1), 75).spellId, 20058);
}

namespace {

// The shape-changer's cycle turns from a fresh unit at a fixed HP.
std::vector<int> ChangerTurns(EnemyScene& s, int hpPercent, int turns, uint32_t seed) {
    CUnit* u = s.Spawn(13, 9446, 1);
    SetHpPercent(u, hpPercent);
    SeedRandom(seed);
    return Spells(s, u, turns);
}

bool IsFormChange(int spell) { return spell >= 20329 && spell <= 20334; }
bool IsFinisher(int spell) {
    for (int f : {20303, 20308, 20313, 20318, 20323, 20328}) {
        if (spell == f) return true;
    }
    return false;
}

}  // namespace

TEST(LateBossScripts, TheShapeChangerCyclesByItsHpPhase) {
    EnemyScene s;
    s.FrontRow({0, 1, 2, 3});
    // Phases 0-2: a change and two, three or four actions, never a finisher.
    struct Case {
        int hp, length;
    };
    for (const Case& c : {Case{100, 3}, {80, 4}, {50, 5}}) {
        const std::vector<int> turns = ChangerTurns(s, c.hp, 4 * c.length, 77 + c.hp);
        for (int k = 0; k < (int)turns.size(); k++) {
            EXPECT_EQ(IsFormChange(turns[k]), k % c.length == 0) << c.hp << "% turn " << k + 1;
            EXPECT_FALSE(IsFinisher(turns[k])) << c.hp << "% turn " << k + 1;
        }
    }
    // Phase 4: four actions and the finisher on the sixth turn, then a change.
    const std::vector<int> last = ChangerTurns(s, 10, 14, 5);
    for (int k = 0; k < 14; k++) {
        EXPECT_EQ(IsFormChange(last[k]), k % 6 == 0) << k + 1;
        EXPECT_EQ(IsFinisher(last[k]), k % 6 == 5) << k + 1;
    }
    // Phase 3: on the sixth turn either 20335 and the finisher, or a new change.
    bool sawSpell = false, sawChange = false;
    for (uint32_t seed = 1; seed <= 12; seed++) {
        const std::vector<int> turns = ChangerTurns(s, 30, 7, seed);
        if (turns[5] == 20335) {
            sawSpell = true;
            EXPECT_TRUE(IsFinisher(turns[6])) << seed;
        } else {
            sawChange = true;
            EXPECT_TRUE(IsFormChange(turns[5])) << seed;
            EXPECT_FALSE(IsFormChange(turns[6])) << seed;
        }
    }
    EXPECT_TRUE(sawSpell && sawChange);
}

TEST(LateBossScripts, TheShapeChangersPhaseOnlyMovesBelowNinetyPercent) {
    EnemyScene s;
    s.FrontRow({0, 1, 2, 3});
    // Healed to 95 % after phase 3: the phase stays.
    CUnit* u = s.Spawn(13, 9446, 1);
    u->aiMemory[50] = 3;
    SetHpPercent(u, 95);
    TurnOf(s, u);
    EXPECT_EQ(u->aiMemory[50], 3);
    // Healed from phase 4 to phase 2 after its fifth turn: the sixth turn
    // queues nothing and the next one is the finisher.
    CUnit* h = s.Spawn(13, 9446, 1);
    SetHpPercent(h, 10);
    for (int k = 0; k < 5; k++) TurnOf(s, h);
    h->aiMemory[50] = 0;
    SetHpPercent(h, 50);
    h->ChooseAction();
    EXPECT_TRUE(s.TakeQueue().empty());
    EXPECT_EQ(h->aiMemory[99], 6);
    EXPECT_TRUE(IsFinisher(TurnOf(s, h).spellId));
    EXPECT_EQ(h->aiMemory[99], 0);
}

TEST(LateBossScripts, TheShapeChangersFormsAlternateHalvesAndRewriteItsGuard) {
    EnemyScene s;
    s.FrontRow({0, 1, 2, 3});
    CUnit* u = s.Spawn(13, 9446, 1);
    std::set<int64_t> firstHalf, secondHalf;
    for (int change = 1; change <= 40; change++) {
        SeedRandom(900 + change);
        const Step st = TurnOf(s, u);
        ASSERT_TRUE(IsFormChange(st.spellId));
        EXPECT_EQ(st.target, 13);
        const int64_t form = u->aiMemory[52];
        (change % 2 == 1 ? firstHalf : secondHalf).insert(form);
        EXPECT_EQ(st.spellId, change % 2 == 1 ? 20329 + form : 20332 + form - 3);
        // Two of the forms' written guards.
        if (form == 2) {
            EXPECT_EQ(u->stats[STAT_AILMENT_RESIST + (int)STATE_PARALYSIS], 150);
            EXPECT_EQ(u->stats[26], 40);
            EXPECT_EQ(u->stats[31], 100);
        }
        if (form == 5) {
            EXPECT_EQ(u->stats[STAT_AFFINITY + (int)ELEMENT_MYSTIC], 500);
            EXPECT_EQ(u->stats[30], 30);
            EXPECT_EQ(u->stats[STAT_AILMENT_RESIST + (int)STATE_DEATH], 1000);
        }
        TurnOf(s, u);
        TurnOf(s, u);  // phase 0: two actions, then the next change
    }
    EXPECT_EQ(firstHalf, (std::set<int64_t>{0, 1, 2}));
    EXPECT_EQ(secondHalf, (std::set<int64_t>{3, 4, 5}));
}

TEST(LateBossScripts, TheShapeChangerTendsItselfWhenAilingAndRunsDownItsWard) {
    EnemyScene s;
    s.FrontRow({0, 1, 2, 3});
    // Form 0 ailing (a lowered statistic): 20337 on turn 2 in place of 20300.
    struct Case {
        int state, value;
        int want;
    };
    for (const Case& c : {Case{STATE_SPD, -1, 20337}, {STATE_POISON, 1, 20337}, {STATE_DEATH, 1, 20300},
                          {STATE_EVA, -1, 20300}, {STATE_ATK, 1, 20300}}) {
        CUnit* u = s.Spawn(13, 9446, 1);
        u->aiMemory[99] = 1;  // its form is 0, the one it starts in
        u->stateValues[c.state].value = c.value;
        EXPECT_EQ(TurnOf(s, u).spellId, c.want) << "state " << c.state;
        EXPECT_EQ(u->aiMemory[60], c.want == 20337 ? 1 : 0);
    }
    // Its ward (state 49) lasts while the countdown runs.
    CUnit* w = s.Spawn(13, 9446, 1);
    w->aiMemory[80] = 2;
    w->stateValues[49].value = 1;
    TurnOf(s, w);
    EXPECT_EQ(w->stateValues[49].value, 1);
    TurnOf(s, w);
    EXPECT_EQ(w->aiMemory[80], 0);
    EXPECT_EQ(w->stateValues[49].value, 0);
}

// ---- floors 28 to 30, first group

TEST(LateBossScripts, TheFloor28CrystalHoldsEachStanceForItsLength) {
    EnemyScene s;
    s.FrontRow({0, 1, 2, 3});
    // Full HP: the rotation, 15 actions long.
    const std::vector<int> rotation = Spells(s, s.Spawn(13, 9450, 1), 15);
    EXPECT_EQ(rotation, (std::vector<int>{20343, 20344, 20345, 20346, 20189, 20343, 20344, 20345, 20346, 20139,
                                           20343, 20344, 20345, 20346, 20138}));
    // Below 60 % at once: stance 1 (80 %) for eight actions, then its end,
    // then stance 2 (60 %) for four, then its end, then the rotation.
    CUnit* u = s.Spawn(13, 9450, 1);
    SetHpPercent(u, 55);
    const std::vector<int> turns = Spells(s, u, 17);
    EXPECT_EQ(turns[0], 20339);
    EXPECT_EQ(u->aiMemory[10] + u->aiMemory[11], 2);
    for (int k = 1; k <= 8; k++) EXPECT_EQ(turns[k], 20341) << k;
    EXPECT_EQ(turns[9], 20338);
    EXPECT_EQ(turns[10], 20340);
    for (int k = 11; k <= 14; k++) EXPECT_EQ(turns[k], 20342) << k;
    EXPECT_EQ(turns[15], 20338);
    EXPECT_EQ(turns[16], 20343);
    EXPECT_EQ(u->stats[STAT_AFFINITY + (int)ELEMENT_NATURE], 100);
    EXPECT_EQ(u->stats[STAT_AILMENT_RESIST + (int)STATE_PARALYSIS], 100);
    // In stance 1 its dark affinity and shock resistance are 66.
    CUnit* v = s.Spawn(13, 9450, 1);
    SetHpPercent(v, 79);
    TurnOf(s, v);
    EXPECT_EQ(v->stats[STAT_AFFINITY + (int)ELEMENT_DARK], 66);
    EXPECT_EQ(v->stats[STAT_AILMENT_RESIST + (int)STATE_SHOCK], 66);
}

TEST(LateBossScripts, TheFloor30CrystalTakesPassedThresholdsOnePerTurn) {
    EnemyScene s;
    s.FrontRow({0, 1, 2, 3});
    CUnit* u = s.Spawn(13, 9451, 1);
    SetHpPercent(u, 50);  // 99, 79, 74 and 54 % passed; 50 is not below 49
    EXPECT_EQ(Spells(s, u, 4), (std::vector<int>{20583, 20582, 20584, 20582}));
    EXPECT_EQ(u->aiMemory[50], 0);
    EXPECT_EQ(u->stats[STAT_AFFINITY + (int)ELEMENT_DARK], 100);
    EXPECT_EQ(u->stats[STAT_AILMENT_RESIST + (int)STATE_SHOCK], 100);
    EXPECT_EQ(TurnOf(s, u).spellId, 20343);  // no stance: the rotation
    // Stance 1 then runs its three actions; stance 2 its own.
    SetHpPercent(u, 48);
    const Step enter = TurnOf(s, u);
    EXPECT_EQ(enter.spellId, 20583);
    EXPECT_EQ(u->stats[STAT_AFFINITY + (int)ELEMENT_NATURE], 50);
    EXPECT_EQ(u->stats[STAT_AILMENT_RESIST + (int)STATE_PARALYSIS], 66);
    const Step a = TurnOf(s, u), b = TurnOf(s, u), c = TurnOf(s, u);
    EXPECT_TRUE(a.spellId == 20585 && a.level == 6 && a.target == 13);
    EXPECT_TRUE(b.spellId == 20587 && b.level == 11 && b.target == 0);
    EXPECT_TRUE(c.spellId == 20588 && c.target == 0);
    SetHpPercent(u, 25);
    EXPECT_EQ(TurnOf(s, u).spellId, 20582);
    EXPECT_EQ(TurnOf(s, u).spellId, 20343 + 1);  // the rotation goes on where it was
}

TEST(LateBossScripts, TheCoreLengthensItsCycles) {
    EnemyScene s;
    s.FrontRow({0, 1, 2, 3});
    const std::vector<int> want = {20591, 20245, 20591, 20244, 20245, 20591, 20244, 20244, 20245, 20591};
    CUnit* u = s.Spawn(13, 9454, 1);
    const Step first = TurnOf(s, u);
    EXPECT_EQ(first.level, 12);
    std::vector<int> got = {first.spellId};
    for (int k = 1; k < (int)want.size(); k++) got.push_back(TurnOf(s, u).spellId);
    EXPECT_EQ(got, want);
    EXPECT_EQ(u->aiMemory[20], 4);
}

TEST(LateBossScripts, TheSwordKnightChangesStageWhenAloneAndBelowAFifth) {
    EnemyScene s;
    s.FrontRow({0, 1, 2, 3});
    // With its partner: five plain turns, a stance on the sixth, its three
    // actions, and the stance left on the tenth.
    CUnit* u = s.Spawn(12, 9460, 1);
    s.Spawn(14, 9461, 1);
    const std::vector<int> cycle = Spells(s, u, 10);
    EXPECT_EQ(cycle[0], 20348);
    EXPECT_EQ(cycle[1], 20174);
    EXPECT_TRUE(cycle[2] == 20349 || cycle[2] == 20350);
    EXPECT_EQ(cycle[3], 10000);
    EXPECT_EQ(cycle[4], 20348);
    EXPECT_TRUE(cycle[5] >= 20363 && cycle[5] <= 20365);
    const int64_t stance = cycle[5] - 20362;
    static const int kStance[3][3] = {{20352, 20353, 20352}, {20355, 20356, 20355}, {20358, 20359, 20358}};
    for (int k = 0; k < 3; k++) EXPECT_EQ(cycle[6 + k], kStance[stance - 1][k]) << k;
    EXPECT_EQ(cycle[9], 20362);
    EXPECT_EQ(u->aiMemory[50], 0);
    // The partner falls during a stance: the stance stays into stage 1,
    // whose odd counts are the ward at level 3 and whose count 2 draws anew.
    Spells(s, u, 6);  // c = 16: a stance taken
    ASSERT_NE(u->aiMemory[50], 0);
    const int64_t held = u->aiMemory[50];
    Remove(s, 14);
    EXPECT_EQ(TurnOf(s, u).spellId, 20376);
    EXPECT_EQ(u->aiMemory[51], 1);
    EXPECT_EQ(u->aiMemory[52], 0);
    EXPECT_EQ(u->aiMemory[50], held);
    const Step ward = TurnOf(s, u);
    EXPECT_TRUE(ward.spellId == 20045 && ward.level == 3 && ward.target == 12);
    const Step draw = TurnOf(s, u);  // c = 2
    EXPECT_TRUE(draw.spellId >= 20363 && draw.spellId <= 20365);
    // Below 20 %: the change of stage on an even count, then the ward at 5.
    TurnOf(s, u);
    SetHpPercent(u, 19);
    EXPECT_EQ(TurnOf(s, u).spellId, 20377);
    EXPECT_EQ(u->aiMemory[51], 2);
    EXPECT_EQ(TurnOf(s, u).level, 5);
    // Its ward's countdown clears state 49 when it runs out.
    u->aiMemory[60] = 1;
    u->stateValues[49].value = 1;
    TurnOf(s, u);
    EXPECT_EQ(u->stateValues[49].value, 0);
}

TEST(LateBossScripts, TheShieldKnightSteelsItselfOnceAloneAndHurt) {
    EnemyScene s;
    s.FrontRow({0, 1, 2, 3});
    CUnit* u = s.Spawn(14, 9461, 1);
    s.Spawn(12, 9460, 1);
    const std::vector<int> pair = Spells(s, u, 12);
    EXPECT_EQ(pair[0], 20369);
    EXPECT_EQ(pair[3], 20367);
    EXPECT_EQ(pair[6], 20368);
    EXPECT_EQ(pair[7], 20370);
    EXPECT_EQ(pair[11], 20371);
    // Its partner gone: 20374, t restarts, the 24-turn cycle from 1.
    Remove(s, 12);
    EXPECT_EQ(TurnOf(s, u).spellId, 20374);
    EXPECT_EQ(u->aiMemory[99], 0);
    EXPECT_EQ(TurnOf(s, u).spellId, 10060);
    EXPECT_EQ(TurnOf(s, u).spellId, 20372);
    // Below 50 %: 20375 once, then 20373 before every action; neither counts.
    SetHpPercent(u, 49);
    EXPECT_EQ(TurnOf(s, u).spellId, 20375);
    EXPECT_EQ(TurnOf(s, u).spellId, 20373);
    EXPECT_EQ(TurnOf(s, u).spellId, 20366);  // t = 3
    EXPECT_EQ(TurnOf(s, u).spellId, 20373);
    EXPECT_EQ(TurnOf(s, u).spellId, 20366);  // t = 4
    EXPECT_EQ(TurnOf(s, u).spellId, 20373);
    EXPECT_EQ(TurnOf(s, u).spellId, 20369);  // t = 5
    EXPECT_EQ(u->aiMemory[99], 5);
}

// ---- floor 29, second group

TEST(LateBossScripts, TheMaidensOpenThenEnterTheirSecondPhaseAlone) {
    EnemyScene s;
    s.FrontRow({0, 1, 2, 3});
    struct Case {
        int id, slot, opening, formSpell, firstOfPhase2, level;
    };
    for (const Case& c : {Case{9465, 12, 1, 20434, 20445, 1}, {9466, 14, 3, 20435, 20150, 40},
                          {9467, 13, 5, 20436, 20153, 1}}) {
        SCOPED_TRACE(testing::Message() << "enemy " << c.id);
        for (int slot : {12, 13, 14}) {
            if (s.battle->units[slot] != nullptr) Remove(s, slot);
        }
        // Alone from the start: the opening, the form change, then phase 2 at t = 0.
        CUnit* u = s.Spawn(c.slot, c.id, 1);
        for (int t = 1; t <= c.opening; t++) EXPECT_EQ(TurnOf(s, u).spellId, 20433) << t;
        const Step form = TurnOf(s, u);
        EXPECT_EQ(form.spellId, c.formSpell);
        EXPECT_EQ(form.target, c.slot);
        EXPECT_EQ(u->aiMemory[10], 1);
        EXPECT_EQ(u->aiMemory[99], 0);
        const Step next = TurnOf(s, u);
        EXPECT_EQ(u->aiMemory[10], 2);
        EXPECT_EQ(u->aiMemory[99], 0);
        EXPECT_EQ(next.spellId, c.firstOfPhase2);
        EXPECT_EQ(next.level, c.level);
    }
    // With the others standing the first phase goes on.
    CUnit* red = s.Spawn(12, 9465, 1);
    s.Spawn(13, 9467, 1);
    s.Spawn(14, 9466, 1);
    Spells(s, red, 2);
    EXPECT_EQ(Spells(s, red, 6), (std::vector<int>{20445, 20171, 20174, 20430, 20445, 20171}));
    EXPECT_EQ(red->aiMemory[10], 1);
}

TEST(LateBossScripts, TheCrimsonMaidensLastMoveComesOnAnEvenTurnOnce) {
    EnemyScene s;
    s.FrontRow({0, 1, 2, 3});
    struct Case {
        int hpPercent;
        bool moves;
    };
    for (const Case& c : {Case{29, true}, {30, false}}) {
        CUnit* u = s.Spawn(12, 9465, 1);
        u->aiMemory[10] = 2;
        SetHpPercent(u, c.hpPercent);
        const Step odd = TurnOf(s, u);  // t = 1
        EXPECT_TRUE(odd.spellId == 20437 && odd.level == 3);
        const Step even = TurnOf(s, u);  // t = 2
        EXPECT_EQ(even.spellId == 20139 && even.level == 50, c.moves) << c.hpPercent;
        TurnOf(s, u);
        EXPECT_NE(TurnOf(s, u).spellId, 20139);  // t = 4: only once
    }
}

TEST(LateBossScripts, TheAzureMaidensCurseDrawsItsTargetFirst) {
    EnemyScene s;
    s.FrontRow({0, 1, 2, 3});
    s.Spawn(12, 9465, 1);
    s.Spawn(13, 9467, 1);
    std::set<int> curses;
    for (uint32_t seed = 1; seed <= 40; seed++) {
        CUnit* u = s.Spawn(14, 9466, 1);
        u->aiMemory[10] = 1;
        u->aiMemory[99] = 1;  // t = 2: a curse
        SeedRandom(seed);
        const Step st = TurnOf(s, u);
        ASSERT_TRUE(st.spellId >= 20063 && st.spellId <= 20067);
        curses.insert(st.spellId);
        // The roll, the target's draw, then the curse's draw.
        SeedRandom(seed);
        RandomInt(99);
        const int target = u->PickTarget(PICK_FIRST_BIASED);
        EXPECT_EQ(st.target, target);
        EXPECT_EQ(st.spellId, 20063 + RandomInt(4));
    }
    EXPECT_EQ(curses.size(), 5u);
}

TEST(LateBossScripts, TheLordOfFiveFormsChangesFormOnItsSixthTurn) {
    EnemyScene s;
    s.FrontRow({0, 1, 2, 3});
    // Form 0: its six-turn cycle.
    EXPECT_EQ(Spells(s, s.Spawn(13, 9470, 1), 6), (std::vector<int>{20378, 10000, 20378, 10000, 10060, 20379}));
    // In form 20 with more HP than half the maximum: the pool it leaves is the maximum.
    CUnit* u = s.Spawn(13, 9470, 1);
    u->aiMemory[90] = 20;
    u->aiMemory[91] = 1;
    u->aiMemory[99] = 5;
    u->aiMemory[20] = 1000;
    u->hp = u->aiMemory[21] * 3 / 4;
    const Step change = TurnOf(s, u);
    EXPECT_EQ(u->aiMemory[20], u->aiMemory[21]);
    const int64_t to = u->aiMemory[90];
    EXPECT_TRUE(to == 10 || to == 30 || to == 40) << to;
    EXPECT_EQ(change.spellId, 20392 + to / 10);
    EXPECT_EQ(change.target, 13);
    EXPECT_EQ(u->hp, u->aiMemory[to]);
    EXPECT_EQ(u->aiMemory[99], 0);
    // With less: HP plus half the maximum; forms whose pool is empty never come.
    CUnit* w = s.Spawn(13, 9470, 1);
    w->aiMemory[90] = 10;
    w->aiMemory[91] = 3;
    w->aiMemory[99] = 5;
    w->aiMemory[20] = w->aiMemory[30] = 0;
    w->hp = 1000;
    TurnOf(s, w);
    EXPECT_EQ(w->aiMemory[10], 1000 + w->aiMemory[11] / 2);
    EXPECT_EQ(w->aiMemory[90], 40);
    // After four deaths the sixth turn is a first one, and the count goes on.
    CUnit* v = s.Spawn(13, 9470, 1);
    v->aiMemory[90] = 30;
    v->aiMemory[91] = 4;
    v->aiMemory[99] = 5;
    const int64_t hp = v->hp;
    const Step sixth = TurnOf(s, v);
    EXPECT_EQ(sixth.spellId, 20016);
    EXPECT_EQ(sixth.level, 11);
    EXPECT_EQ(v->aiMemory[99], 1);
    EXPECT_EQ(v->hp, hp);
    EXPECT_EQ(TurnOf(s, v).spellId, 20156);
    // The last form: 20392 at 4 on odd turns, 20379 on even ones.
    CUnit* last = s.Spawn(13, 9470, 1);
    last->aiMemory[90] = 50;
    const Step odd = TurnOf(s, last);
    EXPECT_TRUE(odd.spellId == 20392 && odd.level == 4 && odd.target == 13);
    EXPECT_EQ(TurnOf(s, last).spellId, 20379);
}

TEST(LateBossScripts, TheSummonerCallsInItsBodiesInTurn) {
    EnemyScene s;
    s.FrontRow({0, 1, 2, 3});
    // Alone: 20405, then 20406 (slot 12 holds 9476, not the next body), then t = 1.
    CUnit* u = s.Spawn(13, 9475, 1);
    const Step first = TurnOf(s, u);
    EXPECT_TRUE(first.spellId == 20405 && first.level == 1 && first.target == 13);
    s.Spawn(12, 9476, 1);
    EXPECT_EQ(TurnOf(s, u).spellId, 20406);
    EXPECT_EQ(u->aiMemory[99], 0);
    s.Spawn(14, 9477, 1);
    EXPECT_EQ(TurnOf(s, u).spellId, 20400);
    EXPECT_EQ(u->aiMemory[99], 1);
    // The second set summons bodies of their second set.
    Remove(s, 12);
    Remove(s, 14);
    EXPECT_EQ(TurnOf(s, s.Spawn(13, 9475, 2)).level, 2);
    struct Case {
        const char* what;
        int standing, slot;  // the one body standing (0: none)
        int64_t step;        // aiMemory[50] before the turn
        int spell;
        int64_t stepAfter;
    };
    const Case cases[] = {
        {"9478 in slot 14 is skipped", 9478, 14, 2, 20408, 4},
        {"9481 standing at the sixth", 9481, 12, 5, 20405, 7},
        {"the sixth body", 9476, 12, 5, 20410, 6},
        {"nobody standing", 0, 0, 3, 20408, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (int slot : {12, 14}) {
            if (s.battle->units[slot] != nullptr) Remove(s, slot);
        }
        if (c.standing != 0) s.Spawn(c.slot, c.standing, 1);
        CUnit* v = s.Spawn(13, 9475, 1);
        v->aiMemory[50] = c.step;
        EXPECT_EQ(TurnOf(s, v).spellId, c.spell);
        EXPECT_EQ(v->aiMemory[50], c.stepAfter);
        EXPECT_EQ(v->aiMemory[99], 0);
    }
    // After the sixth: 20439, 20404, 20438 at 20, even with three standing.
    s.Spawn(12, 9476, 1);
    s.Spawn(14, 9477, 1);
    CUnit* w = s.Spawn(13, 9475, 1);
    w->aiMemory[50] = 6;
    EXPECT_EQ(Spells(s, w, 3), (std::vector<int>{20439, 20404, 20438}));
    EXPECT_EQ(w->aiMemory[50], 0);
    EXPECT_EQ(w->aiMemory[99], 0);
    // Its 75 % move: not at exactly 75 %, below it once and not counted.
    SetHpPercent(w, 75);
    EXPECT_NE(TurnOf(s, w).spellId, 20411);
    SetHpPercent(w, 74);
    EXPECT_EQ(TurnOf(s, w).spellId, 20411);
    EXPECT_EQ(w->aiMemory[99], 1);
    EXPECT_NE(TurnOf(s, w).spellId, 20411);
}

TEST(LateBossScripts, TheBodiesRenewThemselvesEveryTenthTurn) {
    EnemyScene s;
    s.FrontRow({0, 1, 2, 3});
    CUnit* summoner = s.Spawn(13, 9475, 1);
    for (int id = 9476; id <= 9481; id++) {
        SCOPED_TRACE(testing::Message() << "enemy " << id);
        CUnit* u = s.Spawn(12, id, 1);
        const std::vector<int> turns = Spells(s, u, 12);
        EXPECT_EQ(turns[9], 20411);
        EXPECT_EQ(u->aiMemory[99], 2);
        EXPECT_EQ(turns[10], turns[0]);
        if (id == 9477) {
            EXPECT_EQ(turns[5], 20415);
        }
        if (id == 9480) {
            EXPECT_EQ(turns[7], 20414);
            EXPECT_EQ(turns[8], 20011);
        }
    }
    // 9476 answers the summoner's lowered statistics from its third turn,
    // never a raised one, and not when slot 13 is empty.
    struct Case {
        const char* what;
        int value;
        bool summonerStands;
        bool answers;
    };
    for (const Case& c : {Case{"lowered", -1, true, true}, {"raised", 2, true, false}, {"gone", -1, false, false}}) {
        SCOPED_TRACE(c.what);
        if (c.summonerStands && s.battle->units[13] == nullptr) summoner = s.Spawn(13, 9475, 1);
        if (!c.summonerStands && s.battle->units[13] != nullptr) Remove(s, 13);
        if (c.summonerStands) summoner->stateValues[STATE_MND].value = c.value;
        CUnit* u = s.Spawn(12, 9476, 1);
        const std::vector<int> turns = Spells(s, u, 4);
        EXPECT_NE(turns[0], 20414);
        EXPECT_NE(turns[1], 20414);
        EXPECT_EQ(turns[2] == 20414 && turns[3] == 20414, c.answers);
        if (!c.answers) {
            EXPECT_EQ(turns[2], 20412);
        }
    }
}
