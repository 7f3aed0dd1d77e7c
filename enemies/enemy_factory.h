// The enemy factory: from an enemy id to the unit of its class. Ids are
// grouped in blocks; each block is served by the factory function of the
// enemy set that holds its classes, in that set's own directory. A set's
// function returns nullptr for an id it has no class for (yet), which leaves
// the battle slot empty.
#pragma once

class CBattle;
class CUnit;

// One block of enemy ids: the range tested first, the ids inside it that
// have a class (as inclusive runs), and the set function that builds them.
struct EnemyIdRun {
    int first;
    int last;
};
struct EnemyBlock {
    int first;
    int last;
    const EnemyIdRun* runs;
    int runCount;
    CUnit* (*create)(CBattle* battle, int slot, int id, int variant);
};

// The blocks in the order they are tested.
const EnemyBlock* EnemyBlocks(int* count);
// Index of the block whose range holds id, or -1.
int FindEnemyBlock(int id);
// 1 when id is one of the enemy ids that have a class, else 0.
int EnemyIdHasClass(int id);
// A new unit of the class of id built with (battle, slot, variant), or
// nullptr when id has no class or its set does not provide it yet.
CUnit* CreateEnemy(CBattle* battle, int slot, int id, int variant);

// The factory functions of the enemy sets (one per directory).
CUnit* CreateFloor01To19Enemy(CBattle* battle, int slot, int id, int variant);  // floor01_19/
CUnit* CreateFloor20To50Enemy(CBattle* battle, int slot, int id, int variant);  // floor20_50/
CUnit* CreateShadowEnemy(CBattle* battle, int slot, int id, int variant);       // shadows/
CUnit* CreateAbyssShadowEnemy(CBattle* battle, int slot, int id, int variant);  // abyss/
CUnit* CreateHeavenShadowEnemy(CBattle* battle, int slot, int id, int variant); // heaven/
CUnit* CreateCorridorEnemy(CBattle* battle, int slot, int id, int variant);     // corridor/
CUnit* CreateBossEnemy(CBattle* battle, int slot, int id, int variant);         // bosses/
CUnit* CreateLaterBossEnemy(CBattle* battle, int slot, int id, int variant);    // bosses05_20/
CUnit* CreateLateBossEnemy(CBattle* battle, int slot, int id, int variant);     // bosses22_50/
// The blocks the two boss sets share: each id goes to the set with its class.
CUnit* CreateSharedBossBlockEnemy(CBattle* battle, int slot, int id, int variant);
