/*
 * Turns an enemy id into a new unit by table lookup, in two stages. The id first selects a block
 * by its wide range, then has to fall into one of that block's narrower runs, and only after that
 * is the block's set function called. An id that fails either stage gives nullptr without any set
 * being asked. The tables are constant and no state is kept between calls, so the lookups can be
 * made in any order.
 */
#include "enemies/enemy_factory.h"

#include <iterator>

namespace {

// Both ends of a run belong to it, so 115 has a class here while 116 to 139 lie in a gap and have
// none.
constexpr EnemyIdRun kIds101[] = {{101, 115}, {140, 145}, {150, 153}, {160, 164},
                                  {170, 176}, {180, 185}, {190, 195}};
constexpr EnemyIdRun kIds200[] = {{200, 208}, {210, 214}, {220, 223}, {230, 237}, {240, 245},
                                  {250, 254}, {260, 274}, {280, 282}, {290, 299}};
constexpr EnemyIdRun kIds300[] = {{300, 306}, {310, 316}, {320, 323}, {330, 334},
                                  {350, 357}, {368, 388}, {390, 398}};
constexpr EnemyIdRun kIds400[] = {{400, 406}};
constexpr EnemyIdRun kIds500[] = {{510, 515}, {520, 523}, {530, 532}, {535, 541}, {550, 556},
                                  {560, 563}, {570, 573}, {580, 586}, {590, 592}};
constexpr EnemyIdRun kIds600[] = {{600, 603}, {610, 617}};
constexpr EnemyIdRun kIds2001[] = {{2001, 2056}, {2060, 2061}};
constexpr EnemyIdRun kIds2101[] = {{2101, 2156}, {2170, 2171}};
constexpr EnemyIdRun kIds2201[] = {{2201, 2256}, {2270, 2271}};
// The runs repeat the ids of the class tables in the corridor set, for example 3701-3708,
// 3801-3807 and 3901-3905 for the deepest tiers. Both places have to change together when an id is
// added.
constexpr EnemyIdRun kIds3001[] = {{3001, 3012}, {3101, 3112}, {3201, 3211}, {3301, 3310},
                                   {3401, 3410}, {3501, 3510}, {3601, 3610}, {3701, 3708},
                                   {3801, 3807}, {3901, 3905}};
// A single id is written as a run whose two ends are equal.
constexpr EnemyIdRun kIds4001[] = {{4110, 4110}, {4120, 4120}, {4130, 4130}, {4140, 4140},
                                   {4150, 4151}, {4160, 4160}, {4170, 4170}, {4180, 4180}};
constexpr EnemyIdRun kIds8001[] = {{8001, 8002}, {8040, 8040}, {8060, 8061}, {8070, 8070},
                                   {8090, 8090}, {8100, 8101}, {8150, 8150}, {8160, 8160},
                                   {8170, 8170}};
constexpr EnemyIdRun kIds9001[] = {{9001, 9004}, {9030, 9032}, {9037, 9037}, {9040, 9042},
                                   {9050, 9051}, {9060, 9061}, {9070, 9081}, {9090, 9091},
                                   {9094, 9094}, {9100, 9100}};
constexpr EnemyIdRun kIds9101[] = {{9101, 9101}, {9120, 9124}, {9130, 9130}, {9140, 9141},
                                   {9150, 9151}, {9160, 9160}, {9180, 9182}, {9200, 9200}};
constexpr EnemyIdRun kIds9201[] = {{9201, 9202}};
constexpr EnemyIdRun kIds9301[] = {{9301, 9314}, {9341, 9343}, {9351, 9362}};
constexpr EnemyIdRun kIds9400[] = {{9400, 9403}, {9410, 9413}, {9420, 9424}, {9430, 9436},
                                   {9440, 9446}, {9450, 9454}, {9460, 9461}, {9465, 9467},
                                   {9470, 9470}, {9475, 9481}, {9490, 9492}};

// Takes the run pointer and the run count from the same array, so the two cannot drift apart. It
// needs the array's own name, since std::size does not accept a plain pointer.
#define ENEMY_BLOCK(lo, hi, ids, fn) {lo, hi, ids, (int)std::size(ids), fn}

// The ranges do not overlap, so at most one block fits an id and the order does not affect the
// result. Keep it that way when adding a block, because the search stops at the first fit and
// never tries a second.
const EnemyBlock kBlocks[] = {
    ENEMY_BLOCK(101, 199, kIds101, CreateFloor01To19Enemy),
    ENEMY_BLOCK(200, 299, kIds200, CreateFloor01To19Enemy),
    ENEMY_BLOCK(300, 399, kIds300, CreateFloor20To50Enemy),
    ENEMY_BLOCK(400, 499, kIds400, CreateFloor20To50Enemy),
    ENEMY_BLOCK(500, 599, kIds500, CreateFloor20To50Enemy),
    ENEMY_BLOCK(600, 699, kIds600, CreateFloor20To50Enemy),
    ENEMY_BLOCK(2001, 2099, kIds2001, CreateShadowEnemy),
    ENEMY_BLOCK(2101, 2199, kIds2101, CreateAbyssShadowEnemy),
    ENEMY_BLOCK(2201, 2299, kIds2201, CreateHeavenShadowEnemy),
    ENEMY_BLOCK(3001, 4000, kIds3001, CreateCorridorEnemy),
    ENEMY_BLOCK(4001, 5000, kIds4001, CreateCorridorEnemy),
    ENEMY_BLOCK(8001, 9000, kIds8001, CreateBossEnemy),
    ENEMY_BLOCK(9001, 9100, kIds9001, CreateSharedBossBlockEnemy),
    ENEMY_BLOCK(9101, 9200, kIds9101, CreateLaterBossEnemy),
    ENEMY_BLOCK(9201, 9300, kIds9201, CreateLaterBossEnemy),
    ENEMY_BLOCK(9301, 9399, kIds9301, CreateSharedBossBlockEnemy),
    ENEMY_BLOCK(9400, 9499, kIds9400, CreateLateBossEnemy),
};

#undef ENEMY_BLOCK

}  // namespace

// Passing a null count is allowed and yields just the table, which stays owned by this file.
const EnemyBlock* EnemyBlocks(int* count) {
    if (count != nullptr) *count = (int)std::size(kBlocks);
    return kBlocks;
}

// Finding a block does not mean the id has a class: 3709 gets the index of the 3001-4000 block
// although no run contains it. Ids between blocks, such as 2100, give -1.
int FindEnemyBlock(int id) {
    for (int b = 0; b < (int)std::size(kBlocks); b++) {
        if (id >= kBlocks[b].first && id <= kBlocks[b].last) return b;
    }
    return -1;
}

int EnemyIdHasClass(int id) {
    int b = FindEnemyBlock(id);
    if (b < 0) return 0;
    const EnemyBlock& block = kBlocks[b];
    for (int r = 0; r < block.runCount; r++) {
        if (id >= block.runs[r].first && id <= block.runs[r].last) return 1;
    }
    return 0;
}

// For ranges whose ids are spread over two sets. The second set is asked only when the first
// returns nullptr, so an id known to both would come from CreateBossEnemy.
CUnit* CreateSharedBossBlockEnemy(CBattle* battle, int slot, int id, int variant) {
    CUnit* unit = CreateBossEnemy(battle, slot, id, variant);
    return unit != nullptr ? unit : CreateLaterBossEnemy(battle, slot, id, variant);
}

CUnit* CreateEnemy(CBattle* battle, int slot, int id, int variant) {
    if (EnemyIdHasClass(id) == 0) return nullptr;
    // The check above succeeds only for an id that has a block, so the index cannot be -1 here.
    return kBlocks[FindEnemyBlock(id)].create(battle, slot, id, variant);
}
