// Units: speed compression, the level curve, target picks, drops and the
// party member's unit.
#include <gtest/gtest.h>

#include "battle_harness.h"
#include "platform/platform.h"

namespace {

// The band rule stepped band by band, as a reference.
int CompressSpeedByBands(int64_t speed) {
    // Speeds up to 100 pass through unchanged, negative ones included.
    if (speed <= 100) return (int)speed;
    // Band k is 100 * k wide and is worth 100 points, so each further point of speed counts for
    // less. For 250 the rest is 150: the first band takes 100, and the remaining 50 in band 2
    // gives 50 / 2 = 25, so the result is 225.
    int64_t result = 100, rest = speed - 100, k = 1;
    for (;;) {
        if (rest > 100 * k) {
            rest -= 100 * k;
            result += 100;
            k++;
        } else {
            // The division truncates, which is why 201 still gives 200: a rest of 1 in band 2 adds
            // nothing.
            return (int)(result + rest / k);
        }
    }
}

TEST(CompressSpeed, WorkedValues) {
    struct Case {
        int64_t speed;
        int expected;
    } cases[] = {
        {-7, -7}, {0, 0}, {100, 100}, {150, 150}, {200, 200}, {201, 200}, {250, 225}, {400, 300},
        {700, 400}, {1000, 475}, {5000, 1040}, {10000, 1457}, {9999999999999999LL, 1414213612},
    };
    for (const Case& c : cases) EXPECT_EQ(CBattle::CompressSpeed(c.speed), c.expected) << c.speed;
}

TEST(CompressSpeed, MatchesTheBandLoop) {
    // Every band edge up to a few thousand bands, their neighbours, and the cap.
    for (int64_t n = 0; n < 3000; n++) {
        // The widths 100, 200, up to 100 * n add up to 50 * n * (n + 1). For n = 2 the edge is 100
        // + 300 = 400, which compresses to 300.
        int64_t edge = 100 + 50 * n * (n + 1);
        for (int64_t d = -2; d <= 2; d++) {
            ASSERT_EQ(CBattle::CompressSpeed(edge + d), CompressSpeedByBands(edge + d)) << edge + d;
        }
    }
    // A fixed seed gives the same speeds on every run, so a mismatch can be reproduced.
    SeedRandom(7);
    for (int i = 0; i < 2000; i++) {
        // The cast comes before the multiplication, because three times the draw can exceed 32
        // bits.
        int64_t speed = (int64_t)RandomInt(2000000000) * 3 + RandomInt(1000);
        ASSERT_EQ(CBattle::CompressSpeed(speed), CompressSpeedByBands(speed)) << speed;
    }
    // Near the top the reference loop walks about 14 million bands, so only a few such speeds are
    // tried.
    for (int64_t speed : {9999999999999999LL, 9999999999999998LL, 5000000000000000LL, 123456789012345LL}) {
        EXPECT_EQ(CBattle::CompressSpeed(speed), CompressSpeedByBands(speed)) << speed;
    }
}

struct CurveCase {
    int level;
    int64_t maxHp, atk, def, spd, exp, money;
};

TEST(ApplyLevelCurve, LevelsAtFullPercentages) {
    const CurveCase cases[] = {
        {1, 31, 3, 4, 90, 0, 0},
        {10, 832, 121, 200, 91, 18, 4},
        {100, 62248, 8785, 14940, 224, 1397, 349},
    };
    BattleHarness h;
    for (const CurveCase& c : cases) {
        CTestEnemy e(h.battle.get(), 12, 101, 1);
        e.level = c.level;
        // Before the call hp and the statistics hold percentages of the curve, and the call
        // replaces them with the finished values. hp is the percentage for the maximum HP and ends
        // up equal to it.
        e.hp = 100;
        for (int k : {STAT_ATK, STAT_DEF, STAT_MAG, STAT_MND, STAT_SPD}) e.stats[k] = 100;
        e.exp = 100;
        e.money = 100;
        e.ApplyLevelCurve();
        EXPECT_EQ(e.stats[STAT_MAX_HP], c.maxHp) << c.level;
        EXPECT_EQ(e.hp, c.maxHp) << c.level;
        EXPECT_EQ(e.stats[STAT_ATK], c.atk) << c.level;
        // MAG follows the same curve as ATK, and MND the same as DEF, so the table has one column
        // for each pair.
        EXPECT_EQ(e.stats[STAT_MAG], c.atk) << c.level;
        EXPECT_EQ(e.stats[STAT_DEF], c.def) << c.level;
        EXPECT_EQ(e.stats[STAT_MND], c.def) << c.level;
        EXPECT_EQ(e.stats[STAT_SPD], c.spd) << c.level;
        EXPECT_EQ(e.exp, c.exp) << c.level;
        EXPECT_EQ(e.money, c.money) << c.level;
    }
}

TEST(ApplyLevelCurve, LevelAboveTheCapCountsAsTheCap) {
    BattleHarness h;
    // Builds an enemy on the heap and applies the curve to it. The caller owns the result and must
    // pass it to DeleteUnit.
    auto curve = [&](int level, int percent) {
        auto* e = new CTestEnemy(h.battle.get(), 12, 101, 1);
        e->level = level;
        e->hp = percent;
        for (int k : {STAT_ATK, STAT_DEF, STAT_MAG, STAT_MND, STAT_SPD}) e->stats[k] = percent;
        e->exp = e->money = percent;
        e->ApplyLevelCurve();
        return e;
    };
    for (int percent : {100, 200}) {
        CTestEnemy* atCap = curve(9999999, percent);
        CTestEnemy* above = curve(20000000, percent);
        for (int k : {STAT_MAX_HP, STAT_ATK, STAT_DEF, STAT_MAG, STAT_MND, STAT_SPD}) {
            EXPECT_EQ(atCap->stats[k], above->stats[k]);
            // Equality alone would also hold if both values had overflowed in the same way, so the
            // range is checked too.
            EXPECT_GT(atCap->stats[k], 0);
            EXPECT_LE(atCap->stats[k], STAT_CAP);
        }
        EXPECT_EQ(atCap->exp, above->exp);
        EXPECT_EQ(atCap->money, above->money);
        EXPECT_GT(atCap->exp, 0);
        DeleteUnit(atCap);
        DeleteUnit(above);
    }
}

class PickTargetTest : public ::testing::Test {
protected:
    BattleHarness h;
    // Puts characters 1 to 4 in slots 0 to 3. They have to be placed before CreateFriends turns
    // them into units.
    void FrontRow() {
        for (int n = 1; n <= 4; n++) {
            h.MakeCharacter(n, 1000, 100, 100, 100);
            h.Place(n, n - 1);
        }
        h.battle->CreateFriends();
    }
    // The slot a list of per-slot weights gives for one draw.
    static int Expected(const int* weights, int count, uint32_t seed) {
        int n = 0;
        for (int i = 0; i < count; i++) n += weights[i];
        SeedRandom(seed);
        // One draw over the sum of the weights, then a walk through the slots. With 60, 30, 10, 3
        // a draw of 95 leaves 35 after slot 0 and 5 after slot 1; 5 is below 10, so slot 2 is
        // picked.
        int r = RandomInt(n - 1);
        for (int i = 0; i < count; i++) {
            if (r < weights[i]) return i;
            r -= weights[i];
        }
        return -1;
    }
};

TEST_F(PickTargetTest, WeightsOfTheFrontRowModes) {
    FrontRow();
    CTestEnemy* e = h.AddEnemy(12, 101, 10, 1, 1, 1);
    struct Case {
        int mode;
        int weights[4];
    } cases[] = {
        {PICK_FIRST_BIASED, {60, 30, 10, 3}},
        {PICK_EVEN, {20, 20, 20, 20}},
        {PICK_LAST_BIASED, {10, 20, 30, 40}},
    };
    for (const Case& c : cases) {
        for (uint32_t seed = 1; seed <= 200; seed++) {
            int expected = Expected(c.weights, 4, seed);
            // Expected has used up the draw, so the generator is seeded again to give PickTarget
            // the same number. An extra draw ahead of the pick would break the match.
            SeedRandom(seed);
            ASSERT_EQ(e->PickTarget(c.mode), expected) << c.mode << " seed " << seed;
        }
    }
}

TEST_F(PickTargetTest, PassiveThatDrawsAimDoublesTheWeight) {
    FrontRow();
    h.Learn(3, 1001, 1);  // character 3 stands in slot 2
    CTestEnemy* e = h.AddEnemy(12, 101, 10, 1, 1, 1);
    // Slot 2 goes from 10 to 20, which also raises the sum from 103 to 123 and so shifts which
    // draws reach slot 3.
    const int weights[4] = {60, 30, 20, 3};
    for (uint32_t seed = 1; seed <= 200; seed++) {
        int expected = Expected(weights, 4, seed);
        SeedRandom(seed);
        ASSERT_EQ(e->PickTarget(PICK_FIRST_BIASED), expected);
    }
}

TEST_F(PickTargetTest, FirstOccupiedWithoutADraw) {
    h.MakeCharacter(2, 1000, 100, 100, 100);
    h.Place(2, 1);
    h.battle->CreateFriends();
    CTestEnemy* e = h.AddEnemy(12, 101, 10, 1, 1, 1);
    SeedRandom(99);
    // Peeks at the first number of the seed. If the pick drew nothing, the same number still comes
    // next afterwards.
    int before = RandomInt(1000000);
    SeedRandom(99);
    EXPECT_EQ(e->PickTarget(PICK_FIRST), 1);
    EXPECT_EQ(RandomInt(1000000), before);
}

TEST_F(PickTargetTest, NoCandidateGivesMinusOne) {
    // Only a reserve member: the front-row modes find nobody.
    h.MakeCharacter(5, 1000, 100, 100, 100);
    h.Place(5, 6);
    h.battle->CreateFriends();
    CTestEnemy* e = h.AddEnemy(12, 101, 10, 1, 1, 1);
    EXPECT_EQ(e->PickTarget(PICK_EVEN), -1);
    EXPECT_EQ(e->PickTarget(PICK_FIRST_BIASED), -1);
    // PICK_FIRST with an empty front row falls back to a draw over every unit.
    int r = e->PickTarget(PICK_FIRST);
    EXPECT_TRUE(r == 6 || r == 12);
    // The enemy is alone on its side, so every draw must land on it and never on the member in
    // slot 6.
    for (int i = 0; i < 50; i++) EXPECT_EQ(e->PickTarget(PICK_OWN_SIDE), 12);
    // With its slot emptied the enemy finds nobody on its own side, itself included.
    h.battle->units[12] = nullptr;
    EXPECT_EQ(e->PickTarget(PICK_OWN_SIDE), -1);
    DeleteUnit(e);  // no longer in a slot
}

TEST(Units, DropListKeepsTheFirstEight) {
    BattleHarness h;
    CTestEnemy e(h.battle.get(), 12, 101, 1);
    // The ninth drop, item 509, finds the list full and must not replace an entry.
    for (int i = 1; i <= 9; i++) e.AddDrop(500 + i, 100 * i);
    for (int i = 0; i < 8; i++) {
        EXPECT_EQ(e.dropList[i].itemId, 501 + i);
        EXPECT_EQ(e.dropList[i].rate, 100 * (i + 1));
    }
}

TEST(Units, FriendTakesTheRecord) {
    BattleHarness h;
    CCharacter* c = h.MakeCharacter(7, 900, 120, 80, 150);
    // Just this one entry of the record is set, yet the unit is expected to hold 30 at each index
    // from 26 to 32.
    c->statEffective[26] = 30;
    // Below the maximum of 900, so that a unit starting at full HP would be noticed.
    c->hp = 500;
    c->mp = 12;
    c->tp = 3;
    CFriend f(c, h.battle.get(), 5);
    EXPECT_EQ(f.id, 7);
    EXPECT_EQ(f.slot, 5);
    EXPECT_EQ(f.side, 0);
    EXPECT_EQ(f.hp, 500);
    EXPECT_EQ(f.mp, 12);
    EXPECT_EQ(f.tp, 3);
    EXPECT_EQ(f.stats[STAT_MAX_HP], 900);
    for (int k = 26; k <= 32; k++) EXPECT_EQ(f.stats[k], 30);
    EXPECT_EQ(f.reserveHpRegen, 10);
    EXPECT_EQ(f.picture, 0);
}

}  // namespace
