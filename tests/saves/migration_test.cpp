// Loading hand-made slots of older format versions: the repairs of every
// load and the migrations bounded by version.
#include "tests/saves/save_fixture.h"
#include "tests/saves/slot_builder.h"

using saves_test::SlotBuilder;

namespace {

class MigrationTest : public saves_test::SaveTest {
protected:
    void Load(const SlotBuilder& b, int slot = 1) {
        b.Write(SlotDir(slot));
        sys->LoadGame(slot);
    }
    int32_t Flag(int i) const { return g.eventList->flags[i]; }
    int Owned(int i) const { return CEquipList::ownedCount[i]; }
};

TEST_F(MigrationTest, CurrentVersionRunsOnlyTheEveryLoadRepairs) {
    SlotBuilder b;
    b.SetProgress(16, 8, 5000);        // money
    b.Set("EVF01.ngd", 2484, 2);       // would add money below version 28
    b.Set("PAM01.ngd", 140, 2);        // would grant item 881 below version 28
    b.Set("EVF01.ngd", 44, 2);         // step 1: enemy 8001
    b.Set("EVF01.ngd", 2213, 2);       // step 1: enemy 9413
    b.Set("PKO01.ngd", 9002, 7);       // step 1 keeps a count that is set
    b.Set("EVF01.ngd", 111, 2);
    b.Set("EVF01.ngd", 516, 2);        // step 3
    b.Set("EVF01.ngd", 721, 2);        // step 4
    b.Set("EVF01.ngd", 1113, 1);       // step 5 (flag 1612 below 2)
    b.Set("EVF01.ngd", 700, 2);        // past floor 7's arrival: its patch
    Load(b);
    EXPECT_EQ(party->money, 5000);
    EXPECT_EQ(Owned(881), 0);
    EXPECT_EQ(party->enemyDefeats[8001], 1);
    EXPECT_EQ(party->enemyDefeats[9413], 100);
    EXPECT_EQ(party->enemyDefeats[9002], 7);
    EXPECT_EQ(Owned(841), 1);
    EXPECT_EQ(CEquipList::everObtained[841], 1);
    EXPECT_EQ(party->enemyDefeats[9077], 1);
    EXPECT_EQ(party->enemyDefeats[9078], 1);
    EXPECT_EQ(Flag(1113), 0);
    EXPECT_EQ(Flag(53), 2);
}

// A game saved before its first arrival on floor 7 gets floor 7's patch
// there, by the stairs, as a game played on does: the load leaves its
// story as it was saved.
TEST_F(MigrationTest, FloorSevensPatchWaitsForTheFloor) {
    SlotBuilder b;
    b.Set("EVF01.ngd", 53, 0);
    b.Set("EVF01.ngd", 700, 0);
    b.Set("EVF01.ngd", 1710, 1);
    Load(b);
    EXPECT_EQ(Flag(53), 0);
    EXPECT_EQ(Flag(825), 0);
    EXPECT_EQ(Flag(2021), 0);
    EXPECT_EQ(Flag(1710), 1);
}

TEST_F(MigrationTest, ItemRepairWaitsForCharacter29) {
    SlotBuilder b;
    b.Set("EVF01.ngd", 614, 2);
    b.Set("PCF01.ngd", 29, 1);
    Load(b);
    EXPECT_EQ(Owned(842), 0);
}

TEST_F(MigrationTest, FlagPatchesRunOnceAndMarkThemselves) {
    SlotBuilder b;
    b.Set("EVF01.ngd", 53, 0);
    b.Set("EVF01.ngd", 70, 0);
    b.Set("EVF01.ngd", 1710, 1);
    b.Set("EVF01.ngd", 700, 2);
    Load(b);
    EXPECT_EQ(Flag(53), 2);
    EXPECT_EQ(Flag(70), 2);
    EXPECT_EQ(Flag(825), 1);
    EXPECT_EQ(Flag(2801), 1);
    EXPECT_EQ(Flag(1710), 0);
    // Step 17 follows the patch: flag 53 is now at least 1.
    EXPECT_EQ(Flag(1415), 1);
    EXPECT_EQ(Flag(1416), 1);
    EXPECT_EQ(Flag(1417), 1);

    // Saved and loaded again, the patch does not run a second time.
    g.eventList->flags[825] = 2;
    sys->SaveGame(2);
    sys->LoadGame(2);
    EXPECT_EQ(Flag(825), 2);
}

TEST_F(MigrationTest, Character47Trials) {
    SlotBuilder b;
    b.Set("PCF01.ngd", 47, 1);
    b.Set("EVF01.ngd", 1710, 2);
    b.Set("PKO01.ngd", 9342, 5);
    Load(b);
    EXPECT_EQ(Flag(1610), 2);
    EXPECT_EQ(party->enemyDefeats[9341], 100);
    EXPECT_EQ(party->enemyDefeats[9342], 5);
    EXPECT_EQ(Flag(1811), 2);
    EXPECT_EQ(party->enemyDefeats[9343], 100);
}

TEST_F(MigrationTest, MoneyAndItemGrantsByVersion) {
    struct Case {
        int version;
        int64_t money;
        int item881;
        int item596;
        int item811;
        int item864;
    };
    const Case cases[] = {
        {37, 1000, 0, 0, 0, 0},  {31, 1000, 0, 0, 0, 0},  {30, 1000, 0, 1, 0, 0},
        {28, 1000, 0, 1, 0, 0},  {27, 145000, 1, 1, 0, 1}, {22, 145000, 1, 1, 0, 1},
        {21, 145000, 2, 1, 0, 1}, {12, 145000, 2, 1, 0, 1}, {11, 145000, 2, 1, 2, 1},
    };
    for (const Case& c : cases) {
        SlotBuilder b;
        b.SetVersion(c.version);
        b.SetProgress(16, 8, 1000);
        b.Set("EVF01.ngd", 2484, 2);
        b.Set("EVF01.ngd", 4883, 2);
        b.Set("PAM01.ngd", 140, 2);
        b.Set("PAM01.ngd", 159, 2);
        b.Set("PAM01.ngd", 65, 2);
        b.Set("EVF01.ngd", 4613, 2);  // weight 4
        b.Set("EVF01.ngd", 4221, 2);  // weight 3
        b.Set("EVF01.ngd", 4113, 2);  // weight 1
        b.Set("EVF01.ngd", 4112, 1);  // not finished: no weight
        b.Set("EEN01.ngd", 861, 50);
        Load(b);
        EXPECT_EQ(party->money, c.money) << "version " << c.version;
        EXPECT_EQ(Owned(881), c.item881) << "version " << c.version;
        EXPECT_EQ(Owned(596), c.item596) << "version " << c.version;
        EXPECT_EQ(Owned(811), c.item811) << "version " << c.version;
        EXPECT_EQ(Owned(864), c.item864) << "version " << c.version;
        EXPECT_EQ(Owned(861), c.version <= 27 ? 8 : 50) << "version " << c.version;
        EXPECT_EQ(CEquipList::everObtained[861], 0) << "version " << c.version;
    }
}

TEST_F(MigrationTest, ItemsFromDefeatCountsUpToVersion10) {
    for (int version : {10, 11}) {
        SlotBuilder b;
        b.SetVersion(version);
        b.Set("PKO01.ngd", 9141, 1);
        b.Set("PKO01.ngd", 9180, 3);
        b.Set("EEN01.ngd", 262, 4);
        Load(b);
        const int gain = version <= 10 ? 1 : 0;
        EXPECT_EQ(Owned(24), gain);
        EXPECT_EQ(Owned(262), 4 + gain);
        EXPECT_EQ(Owned(8), gain);
        EXPECT_EQ(Owned(280), 0);
    }
}

TEST_F(MigrationTest, Characters49To56StartAnewBelowVersion20) {
    for (int version : {19, 20}) {
        SlotBuilder b;
        b.SetVersion(version);
        for (int n : {48, 49, 56}) b.Char(n).Level(50);
        Load(b);
        EXPECT_EQ(party->characters[48]->level, 50);
        EXPECT_EQ(party->characters[49]->level, version < 20 ? 1 : 50);
        EXPECT_EQ(party->characters[56]->level, version < 20 ? 1 : 50);
    }
}

TEST_F(MigrationTest, Character48ResetUpToVersion14) {
    for (int version : {14, 15}) {
        SlotBuilder b;
        b.SetVersion(version);
        b.SetProgress(0, 8, 777777);  // EXP total
        b.Set("PCF01.ngd", 48, 1);
        b.Char(48).Level(300);
        b.Char(48).Exp(1234);
        b.Char(48).SkillPoints(40);
        b.Char(48).BonusStock(9);
        b.Char(48).LevelBonus(2, 5);
        b.Char(48).SkillLevel(20, 3);
        Load(b);
        const CCharacter* c = party->characters[48];
        if (version <= 14) {
            EXPECT_EQ(c->level, 1);
            EXPECT_EQ(c->exp, 777777);
            EXPECT_EQ(c->skillPoints, 3);
            EXPECT_EQ(c->levelBonusStock, 0);
            EXPECT_EQ(c->levelBonus[2], 0);
            EXPECT_EQ(c->skills[20].level, 0);
        } else {
            EXPECT_EQ(c->level, 300);
            EXPECT_EQ(c->exp, 1234);
            EXPECT_EQ(c->skillPoints, 40);
        }
    }
}

TEST_F(MigrationTest, ExpTotalFromTheStrongestCharacterUpToVersion15) {
    struct Case {
        int version;
        uint32_t level;
        int64_t expTotal;
        bool raised;
    };
    const Case cases[] = {
        {15, 899, 0, false},
        {15, 900, 0, true},
        {15, 400000, 0, true},   // past the first level at the cost cap
        {15, 9999998, 0, true},  // the highest level below the top one
        {16, 900, 0, false},
        {15, 900, 4000000000000000000LL, false},  // the total already exceeds the estimate
    };
    for (const Case& c : cases) {
        SlotBuilder b;
        b.SetVersion(c.version);
        b.SetProgress(0, 8, static_cast<uint64_t>(c.expTotal));
        b.Set("PCF01.ngd", 10, 1);
        b.Set("PCF01.ngd", 12, 1);
        b.Char(10).Level(c.level);
        b.Char(10).Exp(2100000001);
        b.Char(12).Level(c.level);  // equal level, higher number: not used
        b.Char(12).Exp(5);
        Load(b);
        const CCharacter* ch = party->characters[10];
        const int64_t t = CParty::ExpForLevels(1, ch->level, ch->expRate) + 2100000001;
        EXPECT_EQ(party->totalExp, c.raised ? t : c.expTotal) << c.version << " " << c.level;
    }
}

TEST_F(MigrationTest, StatRaisesRepricedUpToVersion12) {
    // Counts below, at and past whole runs of 40 raises, across runs of
    // 4,480, and past the most a refund counts.
    for (int count : {30, 40, 41, 81, 4481, 12345, 250000, 1000001, 2100000000}) {
        SlotBuilder b;
        b.SetVersion(12);
        b.Set("PCF01.ngd", 5, 1);
        b.Char(5).StatRaise(0, 1);      // the raise numbered 0 is not refunded
        b.Char(5).StatRaise(1, count);  // re-bought at the new prices
        b.Char(5).StatRaise(7, 9);      // affinity raises stay
        b.Char(6).StatRaise(1, 30);     // not joined: untouched
        Load(b);
        CCharacter* c = party->characters[5];
        EXPECT_EQ(c->statRaises[0], 0);
        EXPECT_EQ(c->statRaises[7], 9);
        EXPECT_EQ(party->characters[6]->statRaises[1], 30);

        // The re-purchase by hand: the old prices of raises count - 1 down
        // to 1, spent on the new prices from 0 up.
        const int rate = c->statRaiseRate;
        int64_t refund = 0;
        const int top = count > 1000000 ? 1000000 : count;
        for (int n = top - 1; n >= 1; --n) refund += CParty::StatRaiseCostInt(1, n, rate);
        int bought = 0;
        while (CParty::StatRaiseCost(1, bought, rate) > 0 && refund >= CParty::StatRaiseCost(1, bought, rate)) {
            refund -= CParty::StatRaiseCost(1, bought, rate);
            ++bought;
        }
        EXPECT_EQ(c->statRaises[1], bought) << count;
    }

    // At version 13 nothing is re-priced.
    SlotBuilder later;
    later.SetVersion(13);
    later.Set("PCF01.ngd", 5, 1);
    later.Char(5).StatRaise(1, 30);
    Load(later);
    EXPECT_EQ(party->characters[5]->statRaises[1], 30);
}

TEST_F(MigrationTest, LibraryTotalAtVersion1) {
    SlotBuilder b;
    b.SetVersion(1);
    b.SetProgress(118, 8, 999);
    b.Char(1).StatRaise(0, 4);
    b.Char(19).StatRaise(13, 6);
    b.Char(20).StatRaise(0, 100);  // outside records 1-19
    Load(b);
    EXPECT_EQ(party->libraryRaises, 10);
}

}  // namespace
