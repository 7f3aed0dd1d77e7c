// Party queries, the EXP and raise price lists and the preview record.
#include <cstring>
#include <string>

#include "fixture.h"

namespace {

// The cost of the step up from level, at a rate in percent.
struct ExpCase {
    int level, rate;
    int64_t cost;
};
// The uncapped rows fit 8 * level * level + 28 * level + 20, times the rate and cut to a whole
// number: level 1 gives 56, and at 94 percent 52.64 becomes 52. From level 335409 at rate 100 the
// cost stays at 900000000000. Level 9999999 has its own price, which the rate does not lower.
const ExpCase kExp[] = {
    {1, 100, 56}, {1, 94, 52}, {2, 100, 108}, {5, 100, 360}, {10, 100, 1100}, {10, 94, 1034},
    {50, 100, 21420}, {99, 100, 81200}, {100, 90, 74538}, {1000, 100, 8028020},
    {10000, 100, 800280020}, {100000, 100, 80002800020LL},
    {335408, 100, 899997603156LL}, {335409, 100, 900000000000LL}, {9999998, 100, 900000000000LL},
    {9999999, 100, 999999999999999999LL}, {9999999, 1, 999999999999999999LL},
};

TEST(PartyPrices, ExpForLevel) {
    for (const ExpCase& c : kExp)
        EXPECT_EQ(CParty::ExpForLevel(c.level, c.rate), c.cost) << c.level << " at " << c.rate;
}

TEST(PartyPrices, ExpForLevels) {
    // Levels 1, 2 and 3 cost 56 + 108 + 176 = 340. A count of zero or less costs nothing.
    EXPECT_EQ(CParty::ExpForLevels(1, 3, 100), 340);
    EXPECT_EQ(CParty::ExpForLevels(1, 0, 100), 0);
    EXPECT_EQ(CParty::ExpForLevels(1, -4, 100), 0);
    // Each level is cut to a whole number before adding: 1034 + 1218 + 1417 + 1631 + 1861 = 7161.
    // Applying 94 percent to the whole sum of 7620 would give 7162.
    EXPECT_EQ(CParty::ExpForLevels(10, 5, 94), 7161);
    // Across the top: two capped levels and the last level, no cap on the sum.
    EXPECT_EQ(CParty::ExpForLevels(9999997, 3, 100), 900000000000LL * 2 + 999999999999999999LL);
}

// A price for one more raise of the statistic kind after n raises, at a rate in percent.
struct RaiseCase {
    int kind, n, rate;
    int64_t price;
};
// Kinds 0 to 5 and kinds 6 to 13 follow two separate price lists, and a kind outside 0 to 13 costs
// 0. The rate also applies here: 60017 at 90 percent is 54015. The last row passes the cap through
// its rate alone, with a raise count that still has an ordinary price.
const RaiseCase kRaise[] = {
    {0, 0, 100, 5}, {0, 1, 100, 7}, {0, 10, 100, 30}, {0, 50, 100, 180}, {0, 100, 100, 455},
    {5, 1000, 100, 24505}, {3, 10, 90, 27},
    {1, 6693238, 100, 999999876776LL}, {1, 6693239, 100, 999999999999LL}, {2, 99999999, 100, 999999999999LL},
    {6, 0, 100, 48}, {7, 1, 100, 62}, {8, 10, 100, 248}, {9, 50, 100, 4604}, {10, 99, 100, 60017},
    {13, 99, 90, 54015}, {14, 5, 100, 0}, {-1, 5, 100, 0},
    // Past raise 228 a resistance step leaves 32 bits: the price is the cap.
    {6, 228, 100, 21293727}, {6, 229, 100, 999999999999LL}, {13, 99999999, 100, 999999999999LL},
    {8, 2147483647, 100, 999999999999LL}, {7, 228, 2000000000, 999999999999LL},
};

TEST(PartyPrices, StatRaiseCost) {
    for (const RaiseCase& c : kRaise)
        EXPECT_EQ(CParty::StatRaiseCost(c.kind, c.n, c.rate), c.price) << c.kind << "/" << c.n;
}

TEST(PartyPrices, StatRaiseCostInt) {
    EXPECT_EQ(CParty::StatRaiseCostInt(0, 0, 100), 5);
    EXPECT_EQ(CParty::StatRaiseCostInt(0, 1, 100), 7);
    EXPECT_EQ(CParty::StatRaiseCostInt(0, 10, 100), 30);
    // The int variant grows more slowly here: 130 after 50 raises, where StatRaiseCost asks 180.
    EXPECT_EQ(CParty::StatRaiseCostInt(0, 50, 100), 130);
    EXPECT_EQ(CParty::StatRaiseCostInt(5, 100, 90), 229);
    EXPECT_EQ(CParty::StatRaiseCostInt(9, 10, 100), 248);
    EXPECT_EQ(CParty::StatRaiseCostInt(14, 10, 100), 0);
    EXPECT_EQ(CParty::StatRaiseCostInt(9, 228, 100), 21293727);
    // One raise further the price no longer fits, and this variant stops at the largest 32-bit int
    // instead of the cap of the wide one.
    EXPECT_EQ(CParty::StatRaiseCostInt(9, 229, 100), 2147483647);
}

TEST_F(TablesTest, CanLevelUp) {
    Rec(1)->RecomputeStats(1);  // EXP rate 94
    ResetRecord(10);
    // Set by hand because ResetRecord does not touch the rate. At 100 percent level 1 costs 56, so
    // 56 is just enough and 55 is one short.
    Rec(10)->expRate = 100;
    party->joined[10] = 1;
    Rec(10)->exp = 56;
    EXPECT_EQ(party->CanLevelUp(10), 1);
    Rec(10)->exp = 55;
    EXPECT_EQ(party->CanLevelUp(10), 0);
    // A character who has not joined is refused however much EXP the record holds.
    party->joined[10] = 0;
    Rec(10)->exp = 1000000;
    EXPECT_EQ(party->CanLevelUp(10), 0);
}

TEST(PartyObject, NewPartyState) {
    // A party of its own, not the shared one, so the values checked are those the constructor
    // leaves.
    CParty p;
    // The preview record has its joined flag set as well, yet the count is 4: it is not counted as
    // a member.
    EXPECT_EQ(p.CountJoined(), 4);
    EXPECT_EQ(p.GetAverageLevel(), 1);
    EXPECT_EQ(p.GetMaxLevel(), 1);
    EXPECT_EQ(p.money, 100);
    const int expected[12] = {1, 2, 3, 4, 0, 0, 0, 0, 0, 0, 0, 0};
    for (int i = 0; i < 12; ++i) EXPECT_EQ(p.formation[i], expected[i]);
    EXPECT_EQ(p.joined[PREVIEW_RECORD], 1);
    EXPECT_STREQ(p.classNames[0], "-クラス無し-");
    EXPECT_STREQ(p.classNames[100], "護衛士");
    EXPECT_STREQ(p.classNames[122], "*勝利者*の称号");
    EXPECT_EQ(p.classNames[57], nullptr);
    CCharacter* c5 = p.characters[5];
    EXPECT_EQ(c5->level, 1);
    EXPECT_EQ(c5->skillPoints, 3);
    for (int i = 0; i < STAT_COUNT; ++i) EXPECT_EQ(c5->statPercent[i], 100);
    EXPECT_GT(std::strlen(c5->fullName), 0u);
    EXPECT_EQ(p.characters[0]->fullName[0], 0);
    EXPECT_EQ(p.characters[77]->portraitSmall, 0);
    EXPECT_EQ(p.characters[99]->portraitTiny, 0);
}

// The two subclasses whose titles are fixed words: the title, the always-on
// skill row that carries it and the licence item that opens it all name it
// the same way.
struct FixedSubclass {
    int id, skill, item;
    const char* title;
};
const FixedSubclass kFixedSubclasses[] = {
    {120, 1200, 878, "天叢雲剣の加護"},
    {121, 1210, 923, "龍神の力"},
};

TEST_F(TablesTest, FixedSubclassTitlesAreNamedTheSameEverywhere) {
    for (const FixedSubclass& c : kFixedSubclasses) {
        const std::string quoted = std::string("「") + c.title + "」";
        EXPECT_STREQ(party->classNames[c.id], c.title) << c.id;
        EXPECT_STREQ(skills->name[c.skill], c.title) << c.skill;
        // The description needs only to contain the title in its brackets, whereas the names have
        // to match in full.
        EXPECT_NE(std::strstr(skills->description[0][c.skill], quoted.c_str()), nullptr) << c.skill;
        EXPECT_EQ(std::string(items->names[c.item]), std::string(c.title) + "の免許状") << c.item;
        EXPECT_NE(std::strstr(items->descriptionLines[0][c.item], quoted.c_str()), nullptr) << c.item;
    }
}

TEST_F(TablesTest, PositionAndSkillQueries) {
    // Slot 3 answers position 1 and slot 4 position 2. Character 11 has joined without a slot and
    // gives 0, and 12 has not joined and gives -1.
    party->formation[3] = 4;
    party->formation[4] = 10;
    party->joined[10] = 1;
    party->joined[11] = 1;
    EXPECT_EQ(party->GetPosition(4), 1);
    EXPECT_EQ(party->GetPosition(10), 2);
    EXPECT_EQ(party->GetPosition(11), 0);
    EXPECT_EQ(party->GetPosition(12), -1);

    // The same skill stands in two slots, the first at level 0. A search that stopped at the first
    // match would answer 0 instead of 3.
    Rec(2)->skills[5] = {207, 0};
    Rec(2)->skills[9] = {207, 3};
    EXPECT_EQ(party->GetSkillLevel(2, 207), 3);
    EXPECT_EQ(party->GetSkillLevel(100, 207), 0);
    EXPECT_EQ(party->GetSkillLevel(-1, 207), 0);
    EXPECT_EQ(party->GetBestSkillLevel(207), 3);
    EXPECT_EQ(party->GetBestFrontSkillLevel(207), 3);
    // Character 10 stands in slot 4, so its level 5 raises the best of the party but not the best
    // of the front.
    Rec(10)->skills[0] = {207, 5};
    EXPECT_EQ(party->GetBestSkillLevel(207), 5);
    EXPECT_EQ(party->GetBestFrontSkillLevel(207), 3);
    // Id 0 matches an empty equipment slot. Character 12 has empty slots too but has not joined,
    // so the same question gives 0.
    EXPECT_EQ(party->IsEquipped(1, 0), 1);
    Rec(1)->equipment[0] = 5;
    EXPECT_EQ(party->IsEquipped(1, 5), 1);
    EXPECT_EQ(party->IsEquipped(12, 0), 0);
    // The formation has to go back by hand, as SetUp does not reset it.
    party->formation[4] = 0;
    party->joined[10] = party->joined[11] = 0;
}

TEST_F(TablesTest, AverageLevelDividesByJoinedCountCappedAtTwelve) {
    // 13 joined, levels in the formation sum to 1205.
    for (int n = 1; n <= 13; ++n) party->joined[n] = 1;
    const int levels[12] = {100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 105};
    for (int s = 0; s < 12; ++s) {
        party->formation[s] = s + 1;
        Rec(s + 1)->level = levels[s];
    }
    // 1205 / 12 is 100 after truncation; dividing by all 13 joined would give 92.
    EXPECT_EQ(party->GetAverageLevel(), 100);
    EXPECT_EQ(party->GetMaxLevel(), 105);
    // Six joined, four placed at level 10.
    for (int n = 7; n <= 13; ++n) party->joined[n] = 0;
    for (int s = 0; s < 12; ++s) party->formation[s] = s < 4 ? s + 1 : 0;
    for (int n = 1; n <= 4; ++n) Rec(n)->level = 10;
    // The placed levels sum to 40, but the divisor is the six joined: 40 / 6 gives 6.
    EXPECT_EQ(party->GetAverageLevel(), 6);
    for (int s = 0; s < 12; ++s) party->formation[s] = 0;
    EXPECT_EQ(party->GetMaxLevel(), 0);
    EXPECT_EQ(party->GetBestSkillLevel(120), 0);
    for (int n = 0; n < 100; ++n) party->joined[n] = 0;
    // With nobody joined the average is 0, so the empty count must not be used as a divisor.
    EXPECT_EQ(party->GetAverageLevel(), 0);
    for (int s = 0; s < 4; ++s) party->formation[s] = s + 1;
}

TEST_F(TablesTest, SumBonusPointsAddsTheRaises) {
    for (int k = 0; k < 14; ++k) Rec(20)->statRaises[k] = k;
    // The raises are 0 to 13, whose sum is 91.
    EXPECT_EQ(party->SumBonusPoints(20), 91);
}

TEST_F(TablesTest, PreviewMatchesRecomputeWithFullValues) {
    CCharacter* c = Rec(2);
    c->level = 37;
    c->subclass = 104;
    c->equipment[0] = 58;
    c->equipment[1] = 205;
    c->boostUses[0] = 12;
    c->statRaises[3] = 4;
    c->levelBonus[5] = 2;
    c->SetBaseParameters(2);
    c->skills[20].level = 2;
    c->RecomputeStats(0);
    // Lowered so that the check below can tell a refilled MP from a copied one; HP is expected to
    // match the source.
    c->mp = 1;
    party->CopyCharacter(PREVIEW_RECORD, 2);
    party->RefreshCharacter();
    CCharacter* p = Rec(PREVIEW_RECORD);
    EXPECT_EQ(p->number, 2);
    for (int i = 0; i < STAT_COUNT; ++i) EXPECT_EQ(p->statEffective[i], c->statEffective[i]) << i;
    EXPECT_EQ(p->mp, p->statEffective[STAT_MAX_MP]);
    EXPECT_EQ(p->hp, c->hp);
    EXPECT_EQ(p->fullName[0], 0);  // the preview keeps its own (empty) names
    // The copy has given the preview the number 2 and the source's counters, which the next test
    // must not inherit.
    ResetRecord(PREVIEW_RECORD);
}

TEST_F(TablesTest, PreviewAppliesNoFloors) {
    ResetRecord(41);  // TP 8
    Rec(41)->equipment[0] = 36;  // TP -8
    party->CopyCharacter(PREVIEW_RECORD, 41);
    party->RefreshCharacter();
    // 8 - 8 leaves exactly 0, so a minimum of 1 applied to the preview would show here.
    EXPECT_EQ(Rec(PREVIEW_RECORD)->statEffective[STAT_MAX_TP], 0);
    ResetRecord(PREVIEW_RECORD);
}

TEST_F(TablesTest, PreviewLevelScaling) {
    CCharacter* p = Rec(PREVIEW_RECORD);
    p->number = 0;
    p->level = 9999999;
    p->RecomputeStats(1);
    // With no table row the base layer stays 0; set it by hand and scale.
    p->statBase[0] = 10000;
    p->ApplyLevelFormulas();
    // The result is larger than 32 bits can hold, so the scaling has to be done in 64 bits.
    EXPECT_EQ(p->statEffective[0], 10000005010LL);
    p->level = 1;
    p->statBase[0] = 120;
    p->statBase[3] = 92;
    p->statBase[7] = 98;
    p->ApplyLevelFormulas();
    // At level 1 the three statistics scale differently: 120 becomes 94, 92 becomes 50 and 98
    // becomes 3.
    EXPECT_EQ(p->statEffective[0], 94);
    EXPECT_EQ(p->statEffective[3], 50);
    EXPECT_EQ(p->statEffective[7], 3);
    ResetRecord(PREVIEW_RECORD);
}

}  // namespace
