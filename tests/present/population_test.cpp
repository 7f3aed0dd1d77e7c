// Building the battle's units: the party's units from the formation and the
// enemy factory's blocks of ids.
#include <gtest/gtest.h>

#include <set>

#include "enemies/enemy_factory.h"
#include "tests/present_fixture/fixture.h"

using namespace fixture;

TEST(EnemyFactory, BlocksHoldTheirIdsInOrder) {
    struct Expect {
        int first, last, count;
    };
    // The first two numbers bound a block's ids and the third counts those with a class. The
    // ranges have gaps: 101 to 199 spans 99 ids, but 49 of them can be built.
    const Expect expected[] = {
        {101, 199, 49},   {200, 299, 65},   {300, 399, 61},   {400, 499, 7},    {500, 599, 45},   {600, 699, 12},
        {2001, 2099, 58}, {2101, 2199, 58}, {2201, 2299, 58}, {3001, 4000, 95}, {4001, 5000, 9},  {8001, 9000, 12},
        {9001, 9100, 31}, {9101, 9200, 16}, {9201, 9300, 2},  {9301, 9399, 29}, {9400, 9499, 48},
    };
    int count = 0;
    const EnemyBlock* blocks = EnemyBlocks(&count);
    // This must stop the test, because the loop below uses the same index for expected, which has
    // 17 rows.
    ASSERT_EQ(count, 17);
    int total = 0;
    for (int b = 0; b < count; b++) {
        SCOPED_TRACE(b);
        EXPECT_EQ(blocks[b].first, expected[b].first);
        EXPECT_EQ(blocks[b].last, expected[b].last);
        int ids = 0;
        // EnemyIdHasClass gives 1 or 0, so the sum is the number of ids in the block that have a
        // class.
        for (int id = blocks[b].first; id <= blocks[b].last; id++) ids += EnemyIdHasClass(id);
        EXPECT_EQ(ids, expected[b].count);
        total += ids;
    }
    EXPECT_EQ(total, 655);
}

TEST(EnemyFactory, IdsOutsideTheClassesHaveNone) {
    // Some of these lie outside every block, such as 100 and 2100. Others are gaps within one,
    // such as 116 and 9493, so finding a block does not prove that an id can be built.
    for (int id : {0, -1, 100, 116, 700, 2000, 2057, 2100, 2200, 3000, 5000, 9000, 9493, 9500, 10000}) {
        SCOPED_TRACE(id);
        EXPECT_EQ(EnemyIdHasClass(id), 0);
        EXPECT_EQ(CreateEnemy(nullptr, 13, id, 1), nullptr);
    }
    for (int id : {101, 299, 2001, 2271, 3001, 3905, 4151, 8001, 9446, 9492}) {
        SCOPED_TRACE(id);
        EXPECT_EQ(EnemyIdHasClass(id), 1);
    }
    // The sets with their ranges: floor enemies, shadows, corridor, bosses.
    EXPECT_EQ(EnemyBlocks(nullptr)[FindEnemyBlock(3001)].create, &CreateCorridorEnemy);
    // FindEnemyBlock returns an index into the array from EnemyBlocks, which also accepts a null
    // count. The index is -1 for an id outside every block, so it must be checked before use
    // wherever the id is not known to be valid.
    EXPECT_EQ(EnemyBlocks(nullptr)[FindEnemyBlock(4151)].create, &CreateCorridorEnemy);
    EXPECT_EQ(EnemyBlocks(nullptr)[FindEnemyBlock(2001)].create, &CreateShadowEnemy);
    EXPECT_EQ(EnemyBlocks(nullptr)[FindEnemyBlock(2150)].create, &CreateAbyssShadowEnemy);
    EXPECT_EQ(EnemyBlocks(nullptr)[FindEnemyBlock(2250)].create, &CreateHeavenShadowEnemy);
    EXPECT_EQ(EnemyBlocks(nullptr)[FindEnemyBlock(8001)].create, &CreateBossEnemy);
    EXPECT_EQ(EnemyBlocks(nullptr)[FindEnemyBlock(9150)].create, &CreateLaterBossEnemy);
    // The bosses of floors 1-6 and their re-fights share blocks with the later bosses.
    EXPECT_EQ(EnemyBlocks(nullptr)[FindEnemyBlock(9301)].create, &CreateSharedBossBlockEnemy);
    EXPECT_EQ(EnemyBlocks(nullptr)[FindEnemyBlock(9001)].create, &CreateSharedBossBlockEnemy);
    EXPECT_EQ(FindEnemyBlock(100), -1);
    EXPECT_EQ(FindEnemyBlock(2100), -1);
}

TEST(EnemyFactory, CorridorTierIdsHaveClasses) {
    // These twelve are the ids that the corridor lottery enters for tier 1, so each of them must
    // be buildable.
    for (int id = 3001; id <= 3012; id++) EXPECT_EQ(EnemyIdHasClass(id), 1) << id;
    for (int id = 3801; id <= 3807; id++) EXPECT_EQ(EnemyIdHasClass(id), 1) << id;
}

TEST(Population, CreateFriendsFollowsTheFormationOnly) {
    Scene s;
    for (int n = 1; n <= 4; n++) s.Member(n, n - 1, 100, 10, 10);
    s.party->joined[3] = 0;  // the formation alone decides
    s.battle->SpawnEnemy(14, FIXTURE_WEAK_ENEMY, 1);
    // The pointer is kept to show that CreateFriends leaves this very unit in place, not merely
    // some enemy in the slot.
    CUnit* enemy = s.battle->units[14];
    s.battle->CreateFriends();
    for (int i = 0; i < 4; i++) {
        ASSERT_NE(s.battle->units[i], nullptr) << i;
        EXPECT_EQ(s.battle->units[i]->id, i + 1);
        EXPECT_EQ(s.battle->units[i]->side, 0);
    }
    // Slots 4 to 11 stay empty with a party of four: the members fill slots 0 to 3 in the order of
    // the formation.
    for (int i = 4; i < 12; i++) EXPECT_EQ(s.battle->units[i], nullptr) << i;
    EXPECT_EQ(s.battle->units[14], enemy);
    // A second call builds a fresh set.
    s.battle->units[0]->hp = 1;
    // The hit points lowered to 1 come back as 100, so the new unit takes them from the party's
    // data and not from the unit it replaces.
    s.battle->CreateFriends();
    ASSERT_NE(s.battle->units[0], nullptr);
    EXPECT_EQ(s.battle->units[0]->id, 1);
    EXPECT_EQ(s.battle->units[0]->hp, 100);
}

TEST(Population, SpawnEnemyReplacesTheSlotAndClearsStates) {
    Scene s;
    // The action gauge is kept by the battle per slot, not by the unit. Spawning clears the unit's
    // states but must leave this value alone.
    s.battle->actionGauge[13] = 1234;
    s.battle->SpawnEnemy(13, FIXTURE_WEAK_ENEMY, 1);
    CUnit* u = s.battle->units[13];
    ASSERT_NE(u, nullptr);
    EXPECT_EQ(u->id, FIXTURE_WEAK_ENEMY);
    for (const auto& v : u->stateValues) {
        EXPECT_EQ(v.value, 0);
        EXPECT_EQ(v.aux, 0);
    }
    EXPECT_EQ(s.battle->actionGauge[13], 1234);
    s.battle->SpawnEnemy(13, FIXTURE_STRONG_ENEMY, 1);
    ASSERT_NE(s.battle->units[13], nullptr);
    EXPECT_EQ(s.battle->units[13]->id, FIXTURE_STRONG_ENEMY);
    // An id without a class leaves the slot empty, even when it held a unit.
    for (int id : {0, -1, 100, 116, 9493}) {
        // The slot is filled again for each id, so an empty slot afterwards can only come from the
        // spawn that found no class.
        s.battle->SpawnEnemy(13, FIXTURE_WEAK_ENEMY, 1);
        s.battle->SpawnEnemy(13, id, 1);
        EXPECT_EQ(s.battle->units[13], nullptr) << id;
    }
    // Variant 0 builds the unit without its picture.
    s.battle->SpawnEnemy(12, FIXTURE_WEAK_ENEMY, 0);
    ASSERT_NE(s.battle->units[12], nullptr);
    EXPECT_EQ(s.battle->units[12]->picture, 0);
}
