// Whole battles against every roster shadow, alone and in the line-ups of
// the basement floors' battles, headless from the first frame to the scene
// the battle hands over to: a party of four attacking, the game's own
// actions (an action that has no class yet is dropped and the shadow's turn
// passes). And the call of the extra shadows in a running battle.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "tests/enemies/shadows/shadow_scene.h"

using namespace roster_shadows_test;

namespace {

// Members that outlast any of the shadows, let them act first and then
// fell them.
void PartyAgainst(EnemyScene& s, const std::vector<int>& ids) {
    std::vector<CUnit*> probes;
    for (int id : ids) probes.push_back(CreateEnemy(s.battle.get(), 13, id, 1));
    JoinStrongParty(s, probes, {1000000000000LL, 0, 3, 4, 6});
}

void ExpectEnded(const BattleOutcome& out) {
    ExpectBattleEnded(out);
    EXPECT_TRUE(out.enemyQueued);
}

}  // namespace

TEST(RosterShadowBattles, EveryShadowFightEnds) {
    EnemyScene s;
    for (int id : ShadowIds()) {
        SCOPED_TRACE(testing::Message() << "enemy " << id);
        s.battle->Reset();
        s.system->scene = SCENE_DUNGEON;
        PartyAgainst(s, {id});
        s.Start(BATTLE_KIND_BOSS, id);
        SeedRandom(1000 + id);
        ExpectEnded(DriveBattle(s, 3000));
    }
}

// The line-ups of the basement floors' battles, by class and enemy slot.
TEST(RosterShadowBattles, EveryLineUpFightEnds) {
    struct Place {
        int id, slot;
    };
    const std::vector<std::vector<Place>> lineUps = {
        {{2001, 12}, {2002, 14}},
        {{2003, 12}, {2054, 14}},
        {{2004, 12}, {2017, 14}},
        {{2022, 12}, {2014, 14}},
        {{2025, 12}, {2055, 14}},
        {{2015, 12}, {2009, 14}, {2008, 15}, {2019, 16}},
        {{2021, 12}, {2045, 13}, {2049, 14}},
        {{2027, 12}, {2041, 13}, {2029, 14}},
        {{2030, 12}, {2016, 13}, {2031, 14}},
        {{2034, 12}, {2020, 13}, {2026, 14}},
        {{2020, 13}},
        {{2005, 13}, {2013, 15}, {2018, 16}},
        {{2011, 13}, {2046, 15}},
        {{2024, 13}, {2023, 16}},
        {{2035, 13}, {2012, 16}},
        {{2043, 13}, {2010, 16}},
        {{2006, 15}, {2042, 16}},
        {{2007, 13}},
        {{2028, 13}},
        {{2038, 12}, {2032, 13}, {2039, 14}},
        {{2051, 12}, {2052, 13}, {2053, 14}},
        {{2040, 12}, {2033, 14}},
        {{2036, 12}, {2037, 14}},
        {{2050, 13}, {2056, 15}},
        {{2047, 15}, {2048, 16}},
        {{2044, 13}},
    };
    EnemyScene s;
    std::vector<int> fought;
    for (const std::vector<Place>& lineUp : lineUps) {
        std::vector<int> ids;
        for (const Place& p : lineUp) ids.push_back(p.id);
        SCOPED_TRACE(testing::Message() << "line-up of " << ids[0]);
        s.battle->Reset();
        s.system->scene = SCENE_DUNGEON;
        PartyAgainst(s, ids);
        s.Start(BATTLE_KIND_BOSS, lineUp[0].id);
        // The line-up in its own slots, in place of the opening enemy of slot 13.
        DeleteUnit(s.battle->units[13]);
        s.battle->units[13] = nullptr;
        for (const Place& p : lineUp) s.battle->SpawnEnemy(p.slot, p.id, 1);
        SeedRandom(500 + ids[0]);
        ExpectEnded(DriveBattle(s, 3000));
        fought.insert(fought.end(), ids.begin(), ids.end());
    }
    // Every shadow of 2001-2056 stands in one of these line-ups.
    std::sort(fought.begin(), fought.end());
    fought.erase(std::unique(fought.begin(), fought.end()), fought.end());
    EXPECT_EQ(fought.size(), 56u);
}

// Below 75 % HP the shadow of roster character 44 calls the extra shadows:
// 2060 in slot 12 and 2061 in slot 14, each only while its slot is empty.
TEST(RosterShadowBattles, TheFortyFourthShadowCallsTheExtraShadows) {
    for (bool twelveTaken : {false, true}) {
        SCOPED_TRACE(testing::Message() << "slot 12 taken " << twelveTaken);
        EnemyScene s;
        for (int slot = 0; slot < 4; slot++) s.Member(slot + 1, slot, 1000000000000LL, 1, 1);
        s.Start(BATTLE_KIND_BOSS, 2044);
        if (twelveTaken) s.battle->SpawnEnemy(12, kPartner, 1);
        CUnit* shadow = s.battle->units[13];
        SetHpPercent(shadow, 70);
        SeedRandom(44);
        int frames = 0;
        while (frames < 2000 && (s.battle->units[14] == nullptr)) {
            s.Frame(0);
            frames++;
        }
        ASSERT_NE(s.battle->units[14], nullptr) << "no call after " << frames << " frames";
        EXPECT_EQ(s.battle->units[14]->id, 2061);
        ASSERT_NE(s.battle->units[12], nullptr);
        EXPECT_EQ(s.battle->units[12]->id, twelveTaken ? kPartner : 2060);
        EXPECT_EQ(shadow->aiMemory[20], 1);
        for (int slot : {12, 14}) {
            const CUnit* extra = s.battle->units[slot];
            EXPECT_EQ(extra->slot, slot);
            EXPECT_GT(extra->picture, 0);
        }
    }
}
