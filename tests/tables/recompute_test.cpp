// Recomputation of character statistics: values worked out by hand from the
// growth table, the level formulas and the layer arithmetic.
#include <functional>

#include "fixture.h"

namespace {

// Feeds hand-worked cases through CCharacter and compares the finished statistics, so a change in
// growth, level or layer arithmetic shows up as a number. Each case picks a character and level,
// lets SetBaseParameters lay out the skill slots, applies an optional change, and then has
// RecomputeStats combine the layers into statEffective. The change must come between the two
// calls, since skill levels are given by slot. Separate tests cover the refill argument, the
// floors and the cap.
struct RecomputeCase {
    const char* label;
    int number;
    int level;
    // These arrays have their own orders: ATK is entry 3 of boostUses but entry 1 of statRaises
    // and levelBonus, and statistic 10, fire, is statRaises[6]. Null means no change.
    std::function<void(CCharacter*, CParty*)> setup;
    int64_t maxHp, maxMp, maxTp, atk, spd;
    int stat;          // one more entry to check
    int64_t statValue;
};

// Without percent bonuses, HP fits base * (level + 6) / 10 + 10, rounded down: character 1 has
// base 124, so level 1 gives 86 + 10 = 96 and level 100 gives 1314 + 10 = 1324. The boost rows fit
// two base points per use up to 10 and one per use after that: 15 uses make the base 149, hence
// 114. The set bonus needs its four pieces in the slots shown; swapping the first two drops HP
// from 144 to 96.
const RecomputeCase kCases[] = {
    {"fresh character 1", 1, 1, nullptr, 96, 16, 16, 50, 103, STAT_MAG, 53},
    {"character 1 fire affinity", 1, 1, nullptr, 96, 16, 16, 50, 103, 10, 110},
    {"character 1 level 24 mp", 1, 24, nullptr, 382, 18, 16, 261, 109, STAT_EVA, 8},
    {"character 1 level 9999999", 1, 9999999, nullptr, 124000072, 32, 16, 92000031, 2750102, STAT_ACC, 100},
    {"character 1 level 100", 1, 100, nullptr, 1324, 24, 16, 960, 130, STAT_DEF, 815},
    {"boost HP 10", 1, 1, [](CCharacter* c, CParty*) { c->boostUses[0] = 10; }, 110, 16, 16, 50, 103, 0, 110},
    {"boost HP 15", 1, 1, [](CCharacter* c, CParty*) { c->boostUses[0] = 15; }, 114, 16, 16, 50, 103, 0, 114},
    {"boost HP 20", 1, 1, [](CCharacter* c, CParty*) { c->boostUses[0] = 20; }, 117, 16, 16, 50, 103, 0, 117},
    {"boost MP 15 adds n", 1, 1, [](CCharacter* c, CParty*) { c->boostUses[1] = 15; }, 96, 31, 16, 50, 103, 1, 31},
    {"boost TP 3 and ATK 12", 1, 1,
     [](CCharacter* c, CParty*) { c->boostUses[2] = 3; c->boostUses[3] = 12; }, 96, 16, 19, 61, 103, 3, 61},
    {"raises HP 5 and fire 7", 1, 1,
     [](CCharacter* c, CParty*) { c->statRaises[0] = 5; c->statRaises[6] = 7; }, 105, 16, 16, 50, 103, 10, 117},
    {"level bonus ATK 4", 1, 1, [](CCharacter* c, CParty*) { c->levelBonus[1] = 4; }, 96, 16, 16, 56, 103, 3, 56},
    {"item 33 trade-off", 1, 1, [](CCharacter* c, CParty*) { c->equipment[0] = 33; }, 96, 16, 16, 44, 103, STAT_MAG, 47},
    {"item 58 base and flat", 1, 1, [](CCharacter* c, CParty*) { c->equipment[0] = 58; }, 105, 28, 28, 56, 103, STAT_MAG, 59},
    {"item 205 ATK +12 %", 1, 1, [](CCharacter* c, CParty*) { c->equipment[1] = 205; }, 96, 16, 16, 56, 103, 3, 56},
    {"item 201 upgraded 3 times", 1, 1,
     [](CCharacter* c, CParty*) { c->equipment[1] = 201; CEquipList::upgradeLevel[201] = 3; }, 110, 16, 16, 50, 103, 0, 110},
    {"item 33 upgraded 3 times", 1, 1,
     [](CCharacter* c, CParty*) { c->equipment[0] = 33; CEquipList::upgradeLevel[33] = 3; }, 96, 16, 16, 42, 103, 3, 42},
    {"set bonus in order", 1, 1,
     [](CCharacter* c, CParty*) { c->equipment[0] = 5; c->equipment[1] = 257; c->equipment[2] = 265; c->equipment[3] = 249; },
     144, 19, 17, 80, 105, 22, 77},
    {"set bonus physical affinity", 1, 1,
     [](CCharacter* c, CParty*) { c->equipment[0] = 5; c->equipment[1] = 257; c->equipment[2] = 265; c->equipment[3] = 249; },
     144, 19, 17, 80, 105, 17, 172},
    {"set pieces out of order", 1, 1,
     [](CCharacter* c, CParty*) { c->equipment[0] = 257; c->equipment[1] = 5; c->equipment[2] = 265; c->equipment[3] = 249; },
     96, 19, 17, 55, 103, 17, 122},
    {"subclass 100", 1, 1, [](CCharacter* c, CParty*) { c->subclass = 100; }, 102, 16, 20, 50, 103, 17, 134},
    {"subclass 113 at level 100", 1, 100, [](CCharacter* c, CParty*) { c->subclass = 113; }, 1356, 24, 16, 992, 131, 0, 1356},
    {"HP boost skill level 5", 1, 1, [](CCharacter* c, CParty*) { c->skills[0].level = 5; }, 110, 16, 16, 50, 103, 0, 110},
    {"SPD boost skill level 5 at level 100", 1, 100, [](CCharacter* c, CParty*) { c->skills[7].level = 5; },
     1324, 24, 16, 960, 132, STAT_SPD, 132},
    {"element boost level 1 leaves void", 1, 1, [](CCharacter* c, CParty*) { c->skills[10].level = 1; },
     96, 16, 16, 50, 103, 18, 100},
    {"element boost level 1 fire", 1, 1, [](CCharacter* c, CParty*) { c->skills[10].level = 1; },
     96, 16, 16, 50, 103, 10, 116},
    {"skill 257 unjoined", 13, 1, [](CCharacter* c, CParty* p) { p->joined[13] = 0; c->skills[20].level = 1; c->equipment[0] = 58; },
     88, 27, 27, 64, 103, 0, 88},
    {"skill 257 joined doubles", 13, 1, [](CCharacter* c, CParty* p) { p->joined[13] = 1; c->skills[20].level = 1; c->equipment[0] = 58; },
     96, 39, 39, 70, 103, 0, 96},
    {"skill 359 joined doubles", 52, 1, [](CCharacter* c, CParty* p) { p->joined[52] = 1; c->skills[23].level = 1; c->equipment[0] = 58; },
     108, 50, 39, 51, 103, 0, 108},
    {"character without a row", 77, 1, nullptr, 10, 1, 1, 4, 100, STAT_EVA, 1},
};

class RecomputeTable : public TablesTest, public ::testing::WithParamInterface<RecomputeCase> {};

TEST_P(RecomputeTable, EffectiveStatistics) {
    const RecomputeCase& tc = GetParam();
    CCharacter* c = Rec(tc.number);
    c->level = tc.level;
    c->SetBaseParameters(tc.number);  // lays out the skill ids the setup refers to
    if (tc.setup) tc.setup(c, party);
    c->RecomputeStats(1);
    EXPECT_EQ(c->statEffective[STAT_MAX_HP], tc.maxHp);
    EXPECT_EQ(c->statEffective[STAT_MAX_MP], tc.maxMp);
    EXPECT_EQ(c->statEffective[STAT_MAX_TP], tc.maxTp);
    EXPECT_EQ(c->statEffective[STAT_ATK], tc.atk);
    EXPECT_EQ(c->statEffective[STAT_SPD], tc.spd);
    EXPECT_EQ(c->statEffective[tc.stat], tc.statValue);
    EXPECT_EQ(c->hp, tc.maxHp);
    // Recomputing again changes nothing.
    int64_t before[STAT_COUNT];
    for (int i = 0; i < STAT_COUNT; ++i) before[i] = c->statEffective[i];
    c->RecomputeStats(1);
    // RecomputeStats must rebuild the layers, not add to its last result. If they piled up, the
    // +12 MP of item 58 would turn 28 into 40 here.
    for (int i = 0; i < STAT_COUNT; ++i) EXPECT_EQ(c->statEffective[i], before[i]) << "entry " << i;
}

INSTANTIATE_TEST_SUITE_P(Cases, RecomputeTable, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<RecomputeCase>& info) {
                             std::string s = info.param.label;
                             // GoogleTest takes only letters, digits and underscores in these
                             // names and wants them unique, so labels must still differ after the
                             // replacement.
                             for (char& ch : s)
                                 if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             return s;
                         });

TEST_F(TablesTest, RestoreFillsOrOnlyClampsMpAndTp) {
    CCharacter* c = Rec(1);
    c->mp = 5;
    c->tp = 500;
    // With 0, MP keeps its 5 although 16 is allowed, while TP 500 is cut to the maximum of 16.
    // With 1, MP is filled as well.
    c->RecomputeStats(0);
    EXPECT_EQ(c->mp, 5);
    EXPECT_EQ(c->tp, 16);
    EXPECT_EQ(c->hp, 96);
    c->RecomputeStats(1);
    EXPECT_EQ(c->mp, 16);
    EXPECT_EQ(c->tp, 16);
}

TEST_F(TablesTest, FloorsRaiseTpAndRegeneration) {
    CCharacter* c = Rec(16);  // TP 12, reserve HP 6, reserve MP 1
    c->equipment[0] = 34;     // flat MP and TP -5
    c->equipment[1] = 0;
    c->RecomputeStats(1);
    EXPECT_EQ(c->statEffective[STAT_MAX_TP], 7);
    c->equipment[0] = 31;  // reserve HP -8
    c->RecomputeStats(1);
    // 6 - 8 would be -2 and is lifted to 1. Reserve MP has a lower floor: 1 - 2 ends at 0.
    EXPECT_EQ(c->reserveHpRegen, 1);
    c->equipment[0] = 32;  // reserve MP -2
    c->RecomputeStats(1);
    EXPECT_EQ(c->reserveMpRegen, 0);
    // Stacking TP losses below zero: the floor keeps max TP at 1.
    c->equipment[0] = 36;  // TP -8
    // A subclass or TP boosts could add to max TP, so both are cleared to make 12 - 8 = 4 exact.
    c->subclass = 0;
    c->boostUses[2] = 0;
    c->RecomputeStats(1);
    EXPECT_EQ(c->statEffective[STAT_MAX_TP], 4);
    ResetRecord(41);  // TP 8
    Rec(41)->equipment[0] = 36;
    Rec(41)->RecomputeStats(1);
    EXPECT_EQ(Rec(41)->statEffective[STAT_MAX_TP], 1);
}

TEST_F(TablesTest, CapKeepsGrowthStatisticsBelowTheLimit) {
    CCharacter* c = Rec(1);
    c->level = 9999999;
    // 10^9 times level 10^7, divided by 10, is 10^15, and 2,100 percent makes it 2.1 * 10^16,
    // above the cap. Multiplying everything before dividing would pass 10^19, too large for
    // int64_t.
    c->boostUses[3] = 1000000000;  // ATK growth about 10^9
    c->statRaises[1] = 1000;       // ATK percent 2,100
    c->RecomputeStats(1);
    EXPECT_EQ(c->statEffective[STAT_ATK], 9999999999999999LL);
    EXPECT_LT(c->statEffective[STAT_DEF], 9999999999999999LL);
}

}  // namespace
